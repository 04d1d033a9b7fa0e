// Stepped sliders: every fraction is k / steps on every track, and a drag shows and reports the
// step nearest the place the pointer gives the knob.
#include <ostream>
#include <vector>

#include "tests/unit/toolkit/steps_fixture.h"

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

}  // namespace
}  // namespace test
