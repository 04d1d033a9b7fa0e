// Stepped sliders set by the program: gluiSetSlider and gluiSetSliderSteps snap to the nearest
// step silently, cap the count where neighbouring steps would share a float, and layouts keep the
// step.
#include <climits>
#include <cmath>
#include <ostream>
#include <vector>

#include "tests/unit/toolkit/steps_fixture.h"

namespace test {
namespace {

using namespace glui_internal;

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
