// Stepped sliders: every fraction is k / steps on every track, a drag shows and reports the step
// nearest the place the pointer gives the knob, and setting snaps to the nearest step silently.
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <vector>

#include "tests/unit/steps_fixture.h"

namespace test {
namespace {

using namespace glui_internal;

// ---- every place of a drag, on every track ---------------------------------------------------

struct Track {
  int steps, length;
};

void PrintTo(const Track& c, std::ostream* out) {
  *out << c.steps << " steps on a " << c.length << "-pixel track";
}

class EveryPlace : public StepsTest, public ::testing::WithParamInterface<Track> {};

// The knob stands within half a pixel of step k's exact place, k / steps of the travel; where the
// steps are no finer than the pixels, its pixel is nearer step k than any other.
void expectKnobShowsStep(long long knob, long long step, long long travel, long long steps) {
  if (travel <= 0) return;
  const long long shown = knob - kLowestKnob;
  EXPECT_LE(std::llabs(2 * shown * steps - 2 * travel * step), steps)
      << "knob " << knob << " for step " << step;
  if (travel >= steps) {
    EXPECT_EQ(nearestStep(shown, travel, steps), step) << "knob " << knob;
  }
}

TEST_P(EveryPlace, ADragThroughEveryPixelShowsAndReportsTheNearestStepOnceEach) {
  const long long steps = GetParam().steps, length = GetParam().length;
  const long long travel = length - kNoTravel;
  steppedSlider(GetParam().length, GetParam().steps);
  pressKnob();
  EXPECT_TRUE(calls().empty()) << "a press on the knob that leaves it reports nothing";

  // Along the track and back, one pixel a motion; the pointer stays on the knob's place.
  std::vector<long long> places;
  for (long long offset = 1; offset <= travel; ++offset) places.push_back(offset);
  for (long long offset = travel - 1; offset >= 0; --offset) places.push_back(offset);
  std::vector<float> expected;
  long long last = 0;
  for (const long long offset : places) {
    sim::drag(static_cast<int>(kLowestKnob + offset), 10);
    const long long step = nearestStep(offset, travel, steps);
    if (step != last) expected.push_back(stepFraction(step, steps));
    last = step;
    ASSERT_EQ(gluiGetSlider(slider), stepFraction(step, steps)) << "at offset " << offset;
    expectKnobShowsStep(knob(), step, travel, steps);
    if (::testing::Test::HasFailure()) return;
  }
  // A track with no travel: the pointer anywhere along it moves nothing.
  const int knobBefore = knob();
  if (travel <= 0) {
    for (int p = 4; p < length - 6; ++p) sim::drag(p, 10);
    EXPECT_EQ(knob(), knobBefore);
  }

  std::vector<float> reported;
  for (const Call& call : changes()) {
    reported.push_back(call.percent);
    EXPECT_EQ(call.current, parent);
    EXPECT_EQ(call.data, &data);
  }
  EXPECT_EQ(reported, expected) << "each new step once, in order";
  if (travel >= steps) {
    EXPECT_EQ(reported.size(), 2 * static_cast<size_t>(steps)) << "every step both ways";
  }
  sim::release(knob(), 10);
  EXPECT_EQ(calls().back(), (Call{'r', slider, 0.0f, &data, parent}));
}

std::vector<Track> everyTrack() {
  std::vector<Track> all;
  for (int steps : {1, 2, 3, 4, 10, 25, 26, 100, 1000}) {
    // 30: no travel, less than none; 149: an even travel of 100, where a drag meets ties.
    for (int length : {30, 49, 50, 60, 149, 380, 620, 2000}) all.push_back({steps, length});
  }
  return all;
}

INSTANTIATE_TEST_SUITE_P(StepsByLengths, EveryPlace, ::testing::ValuesIn(everyTrack()));

// ---- the place a drag keeps ------------------------------------------------------------------

using DragPlace = StepsTest;

// 3 steps on a 380-pixel track: 110.33 pixels a step, the knob at 133 for step 1.
TEST_F(DragPlace, WigglesWithinHalfAStepNeverMoveTheKnobHoweverLong) {
  steppedSlider(380, 3);
  gluiSetSlider(slider, 1.0f / 3.0f);
  ASSERT_EQ(knob(), 133);
  pressKnob();
  for (int i = 0; i < 200; ++i) {
    sim::drag(133 + 55, 10);
    sim::drag(133 - 55, 10);
  }
  EXPECT_TRUE(calls().empty()) << "the place stays where the pointer puts it, unsnapped";
  EXPECT_EQ(knob(), 133);
  sim::drag(133 + 56, 10);  // past half a step: step 2, at 166.33 pixels
  sim::drag(370, 10);       // past the track's end: the place holds at the end, 331
  sim::drag(310, 10);       // 60 back: 271 is nearer step 2 (220.67) than 3
  EXPECT_EQ(knob(), 244) << "step 2 again, where an unheld place would still show step 3";
  const std::vector<float> expected = {2.0f / 3.0f, 1.0f, 2.0f / 3.0f};
  std::vector<float> reported;
  for (const Call& call : calls()) reported.push_back(call.percent);
  EXPECT_EQ(reported, expected);
}

// One motion from the knob to far beyond an end goes as far as a slow drag: to the end's step.
TEST_F(DragPlace, AFlickBeyondAnEndReachesItsStep) {
  steppedSlider(380, 3);
  pressKnob();
  sim::drag(5000, 10);
  EXPECT_EQ(gluiGetSlider(slider), 1.0f);
  sim::drag(-5000, 10);
  EXPECT_EQ(gluiGetSlider(slider), 0.0f);
  EXPECT_EQ(changes().size(), 2u);
}

// A new count of steps during a drag: the next motion goes on from the step then shown.
TEST_F(DragPlace, ANewCountOfStepsDuringADragGoesOnFromTheStepShown) {
  steppedSlider(380, 3);
  gluiSetSlider(slider, 1.0f / 3.0f);
  pressKnob();
  sim::drag(133 + 40, 10);        // within half a step: still step 1
  gluiSetSliderSteps(slider, 5);  // 1/3 is nearest step 2 of 5, its knob at 155
  ASSERT_EQ(knob(), 155);
  sim::drag(133 + 40 + 40, 10);  // 40 on from 155: 195 is nearest step 3 (221.6), not 2 (155.4)
  EXPECT_EQ(gluiGetSlider(slider), 0.6f);
}

// Dragged past the start, a stepped knob follows the pointer as soon as it comes back.
TEST_F(DragPlace, AKnobDraggedPastTheStartFollowsAsSoonAsThePointerComesBack) {
  steppedSlider(380, 10);
  gluiSetSlider(slider, 0.5f);
  pressKnob();
  sim::drag(10, 10);  // far past the start: the place holds at step 0
  EXPECT_EQ(gluiGetSlider(slider), 0.0f);
  sim::drag(10 + 17, 10);  // 17 pixels back of 33.1 a step: nearer step 1
  EXPECT_EQ(gluiGetSlider(slider), 0.1f);
}

// Each drag starts from the step the knob shows, whatever moved it since the last drag.
TEST_F(DragPlace, EachDragStartsAtTheStepTheKnobShows) {
  steppedSlider(380, 3);
  pressKnob();
  sim::drag(300, 10);
  sim::release(300, 10);
  EXPECT_EQ(gluiGetSlider(slider), 1.0f);
  sim::special(slider, GLUT_KEY_HOME, 10, 10);
  calls().clear();
  pressKnob();
  sim::drag(knob() + 50, 10);
  EXPECT_EQ(gluiGetSlider(slider), 0.0f);
  EXPECT_EQ(calls(), (std::vector<Call>{})) << "less than half a step from step 0";
}

// A layout during a drag: the drag goes on from the step the knob shows on the new track.
TEST_F(DragPlace, ALayoutDuringADragGoesOnFromTheStepShown) {
  slider = gluiHorizontalSlider(parent, 0, 0, -1720, 20, 0.0f, nullptr);  // 380 pixels
  gluiChangeFunc(slider, recordChange, &data);
  gluiSetSliderSteps(slider, 3);
  sim::reshape(parent, 2100, 100);
  gluiSetSlider(slider, 1.0f / 3.0f);
  pressKnob();
  sim::drag(183, 10);                     // 50 on: 160.33 pixels, still step 1 (110.33)
  sim::reshape(parent, 1720 + 680, 100);  // 680 pixels: 631 of travel, step 1 at 210.33
  EXPECT_EQ(knob(), 233);
  // From 210.33, the step shown, half way to step 2 (420.67) is 315.5: 105 on stays, 106 is past.
  sim::drag(183 + 105, 10);
  EXPECT_EQ(gluiGetSlider(slider), 1.0f / 3.0f);
  sim::drag(183 + 106, 10);
  EXPECT_EQ(gluiGetSlider(slider), 2.0f / 3.0f) << "from the step shown, not the old place";
  EXPECT_EQ(knob(), 444);
  EXPECT_EQ(calls().size(), 1u);
}

// ---- setting the fraction and the steps ------------------------------------------------------

class Snapping : public StepsTest, public ::testing::WithParamInterface<int> {};

// The step nearest a fraction, from its distance to the two steps around it; ties toward 0.
long long nearestOf(float fraction, long long steps) {
  const double place = static_cast<double>(fraction) * static_cast<double>(steps);
  const double below = std::floor(place);
  const long long step = static_cast<long long>(below);
  return place - below > 0.5 ? step + 1 : step;
}

TEST_P(Snapping, SetSliderSnapsToTheNearestStepSilentlyAndMovesTheKnob) {
  const long long steps = GetParam();
  steppedSlider(620, GetParam());
  // Quarter steps, and the float nearest each half step.
  std::vector<float> fractions;
  for (long long j = 0; j <= 4 * steps; ++j) fractions.push_back(stepFraction(j, 4 * steps));
  for (long long k = 0; k < steps; ++k) {
    fractions.push_back(static_cast<float>((2.0 * static_cast<double>(k) + 1.0) /
                                           (2.0 * static_cast<double>(steps))));
  }
  glutSetWindow(parent);
  for (const float fraction : fractions) {
    const int requests = sim::window(slider).redisplayRequests;
    gluiSetSlider(slider, fraction);
    const long long step = nearestOf(fraction, steps);
    ASSERT_EQ(gluiGetSlider(slider), stepFraction(step, steps)) << "set to " << fraction;
    expectKnobShowsStep(knob(), step, 620 - kNoTravel, steps);
    EXPECT_EQ(sim::window(slider).redisplayRequests, requests + 1);
  }
  gluiSetSlider(slider, -1.0f);
  EXPECT_EQ(gluiGetSlider(slider), 0.0f);
  gluiSetSlider(slider, 2.0f);
  EXPECT_EQ(gluiGetSlider(slider), 1.0f);
  gluiSetSlider(slider, std::nanf(""));
  EXPECT_EQ(gluiGetSlider(slider), 0.0f);
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(sim::current(), parent);
}

INSTANTIATE_TEST_SUITE_P(Steps, Snapping, ::testing::Values(1, 2, 3, 4, 10, 25, 26, 100, 1000));

struct StepsCase {
  float fraction;
  int steps;
  float snapped;
};

void PrintTo(const StepsCase& c, std::ostream* out) {
  *out << c.fraction << " with " << c.steps << " steps -> " << c.snapped;
}

class SetSteps : public StepsTest, public ::testing::WithParamInterface<StepsCase> {};

TEST_P(SetSteps, SnapsThePresentFractionMovesTheKnobAndCallsNothing) {
  steppedSlider(380, 0);
  gluiSetSlider(slider, GetParam().fraction);
  const int requests = sim::window(slider).redisplayRequests;
  glutSetWindow(parent);
  gluiSetSliderSteps(slider, GetParam().steps);
  EXPECT_EQ(gluiGetSlider(slider), GetParam().snapped);
  // 331 pixels of travel: the snapped fraction's place, rounded.
  EXPECT_EQ(knob(), 23 + static_cast<int>(std::lround(331.0 * GetParam().snapped)));
  EXPECT_EQ(sim::window(slider).redisplayRequests, requests + 1);
  EXPECT_EQ(sim::current(), parent);
  EXPECT_TRUE(calls().empty()) << "not even when the fraction stays";
}

INSTANTIATE_TEST_SUITE_P(Ties, SetSteps,
                         ::testing::Values(StepsCase{0.25f, 2, 0.0f}, StepsCase{0.75f, 2, 0.5f},
                                           StepsCase{0.5f, 1, 0.0f}, StepsCase{0.5f, 3, 1.0f / 3},
                                           StepsCase{0.7f, 1, 1.0f}, StepsCase{0.2f, 5, 0.2f},
                                           StepsCase{1.0f, 7, 1.0f}, StepsCase{0.0f, 5, 0.0f}));

TEST_F(SetSteps, ZeroOrLessMakesItContinuousAgainAtTheFractionItHeld) {
  for (const int continuous : {0, -1, -1000}) {
    steppedSlider(380, 4);
    gluiSetSlider(slider, 0.6f);  // step 2 of 4
    gluiSetSliderSteps(slider, continuous);
    EXPECT_EQ(gluiGetSlider(slider), 0.5f);
    EXPECT_EQ(knob(), 23 + 165) << "the continuous knob of 0.5, truncated";
    sim::special(slider, GLUT_KEY_RIGHT, 10, 10);
    EXPECT_EQ(knob(), 23 + 166) << "an arrow moves a pixel again";
    EXPECT_EQ(calls().back().percent, static_cast<float>(166.0 / 331.0));
    gluiDestroySlider(slider);
  }
}

// Beyond 2^24 steps neighbouring ones would share a float: a count above it counts as 2^24, and
// every arrow, either way, is heard with a fraction of its own.
TEST_F(SetSteps, CountsAbove2To24AreCappedSoThatEveryStepIsHeard) {
  steppedSlider(620, 1);
  for (const int steps : {(1 << 24) + 1, 1 << 30, INT_MAX}) {
    gluiSetSliderSteps(slider, steps);
    EXPECT_EQ(record(slider)->steps, 1 << 24) << steps;
  }
  gluiSetSliderSteps(slider, 1 << 24);
  EXPECT_EQ(record(slider)->steps, 1 << 24);
  gluiSetSlider(slider, 0.5f);
  for (int i = 0; i < 1000; ++i) sim::special(slider, GLUT_KEY_RIGHT, 10, 10);
  for (int i = 0; i < 10; ++i) {
    sim::special(slider, GLUT_KEY_LEFT, 10, 10);
    sim::special(slider, GLUT_KEY_RIGHT, 10, 10);
  }
  const std::vector<Call> heard = changes();
  ASSERT_EQ(heard.size(), 1020u) << "every arrow";
  for (size_t i = 0; i < 1000; ++i) {
    EXPECT_EQ(heard[i].percent, (8388608.0f + static_cast<float>(i + 1)) / 16777216.0f) << i;
  }
  EXPECT_EQ(heard.back().percent, heard[999].percent);
}

TEST_F(SetSteps, AWindowWithNoSliderIsLeftAlone) {
  steppedSlider(380, 0);
  gluiSetSlider(slider, 0.3f);
  glutSetWindow(slider);
  gluiSetSliderSteps(parent, 4);
  gluiSetSliderSteps(slider + 100, 4);
  EXPECT_EQ(gluiGetSlider(slider), 0.3f);
  EXPECT_EQ(sim::current(), slider);
  sim::special(slider, GLUT_KEY_RIGHT, 10, 10);
  EXPECT_EQ(knob(), 23 + 99 + 1) << "still continuous";
}

// A layout keeps the step, and puts the knob at its place on the new track.
TEST_F(SetSteps, ALayoutKeepsTheStep) {
  slider = gluiHorizontalSlider(parent, 0, 0, -100, 20, 0.0f, nullptr);
  gluiSetSliderSteps(slider, 3);
  gluiSetSlider(slider, 0.7f);
  for (const int width : {449, 149, 129, 2100}) {
    sim::reshape(parent, width, 100);
    const long long travel = width - 100 - kNoTravel;
    EXPECT_EQ(gluiGetSlider(slider), 2.0f / 3.0f) << width;
    if (travel > 0) expectKnobShowsStep(knob(), 2, travel, 3);
  }
}

}  // namespace
}  // namespace test
