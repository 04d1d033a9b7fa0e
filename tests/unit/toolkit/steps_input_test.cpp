// A stepped slider's keys, wheel and pages: whole steps, a page of max(1, round(steps / 25))
// steps with the auto-repeat, and a report only when the fraction changes.
#include <ostream>
#include <vector>

#include "tests/unit/toolkit/steps_fixture.h"

namespace test {
namespace {

using namespace glui_internal;

// ---- keys and the wheel ----------------------------------------------------------------------

// A key (GLUT_KEY_...) or, when `wheel`, a notch of that wheel button.
struct Input {
  bool wheel;
  int code;
};

// `start` and `expected` are step numbers, not fractions or pixels; `length` is the track in
// pixels.
struct InputCase {
  int steps, length, start;
  Input input;
  int expected;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// InputCase; otherwise a failing case is shown as raw bytes.
void PrintTo(const InputCase& c, std::ostream* out) {
  *out << (c.input.wheel ? "wheel button " : "key ") << c.input.code << ": step " << c.start
       << " of " << c.steps << " -> " << c.expected << " on " << c.length << " pixels";
}

class StepKeys : public StepsTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(StepKeys, MoveWholeStepsAndReportOnlyANewFraction) {
  const InputCase& c = GetParam();
  steppedSlider(c.length, c.steps);
  // Setting the start must itself report nothing, since the checks below count every call from the
  // slider's creation on.
  gluiSetSlider(slider, stepFraction(c.start, c.steps));
  if (c.input.wheel) {
    sim::wheel(slider, c.input.code, 100, 10);
  } else {
    sim::special(slider, c.input.code, 100, 10);
  }
  // Compared exactly: the fraction has to be the float quotient k / steps, which a running sum of
  // 1 / steps could miss by a bit.
  EXPECT_EQ(gluiGetSlider(slider), stepFraction(c.expected, c.steps));
  if (c.expected == c.start) {
    EXPECT_TRUE(calls().empty()) << "nothing changed: nothing reported";
  } else {
    EXPECT_EQ(calls(),
              (std::vector<Call>{{'c', slider, stepFraction(c.expected, c.steps), &data, parent}}))
        << "one change, and no release: a key or a notch is no press";
  }
  const long long travel = c.length - kNoTravel;
  // Adding `steps` before dividing by 2 * steps rounds half up in integers. On 380 pixels the
  // travel is 331, so step 5 of 10 lies at 165.5: (3310 + 10) / 20 = 166, knob 189. Without travel
  // the knob's place depends on the length alone: 4 for 30 pixels, 23 for 49.
  const int place = travel > 0
                        ? static_cast<int>(kLowestKnob + (2 * travel * c.expected + c.steps) /
                                                             (2 * static_cast<long long>(c.steps)))
                        : c.length - 26;
  EXPECT_EQ(knob(), place) << "the knob at its step's place, rounded half up";
}

constexpr Input kLeft = {false, GLUT_KEY_LEFT}, kRight = {false, GLUT_KEY_RIGHT},
                kUp = {false, GLUT_KEY_UP}, kDown = {false, GLUT_KEY_DOWN},
                kPageUp = {false, GLUT_KEY_PAGE_UP}, kPageDown = {false, GLUT_KEY_PAGE_DOWN},
                kHome = {false, GLUT_KEY_HOME}, kEnd = {false, GLUT_KEY_END}, kWheelUp = {true, 3},
                kWheelDown = {true, 4}, kWheelLeft = {true, 5}, kWheelRight = {true, 6};

// In the fine cases steps 500 and 501 of 1000 both round to pixel 166 of the travel, so the knob
// stays while the change is still reported; step 499 rounds to 165.
INSTANTIATE_TEST_SUITE_P(
    OneStepEach, StepKeys,
    ::testing::Values(InputCase{10, 380, 5, kLeft, 4}, InputCase{10, 380, 5, kDown, 4},
                      InputCase{10, 380, 5, kRight, 6}, InputCase{10, 380, 5, kUp, 6},
                      InputCase{10, 380, 5, kWheelUp, 6}, InputCase{10, 380, 5, kWheelRight, 6},
                      InputCase{10, 380, 5, kWheelDown, 4}, InputCase{10, 380, 5, kWheelLeft, 4},
                      // Finer than the pixels: the fraction moves a step, the knob maybe not.
                      InputCase{1000, 380, 500, kRight, 501},
                      InputCase{1000, 380, 500, kWheelDown, 499}));

// The counts sit on both sides of the rounding: 37 / 25 = 1.48 pages by 1 and 38 / 25 = 1.52 by 2,
// 62 / 25 = 2.48 by 2 and 63 / 25 = 2.52 by 3. With 1000 steps a page is 40, so the last two cases
// would overshoot and must stop at the end step.
INSTANTIATE_TEST_SUITE_P(
    Pages, StepKeys,
    ::testing::Values(InputCase{10, 380, 5, kPageUp, 6},  // round(0.4) = 0: one step
                      InputCase{10, 380, 5, kPageDown, 4}, InputCase{37, 380, 5, kPageUp, 6},
                      InputCase{38, 380, 5, kPageUp, 7}, InputCase{62, 380, 5, kPageUp, 7},
                      InputCase{63, 380, 5, kPageUp, 8}, InputCase{100, 620, 50, kPageUp, 54},
                      InputCase{100, 620, 50, kPageDown, 46},
                      InputCase{1000, 620, 990, kPageUp, 1000},
                      InputCase{1000, 620, 10, kPageDown, 0}));

INSTANTIATE_TEST_SUITE_P(
    Ends, StepKeys,
    ::testing::Values(InputCase{10, 380, 5, kHome, 0}, InputCase{10, 380, 5, kEnd, 10},
                      InputCase{10, 380, 10, kEnd, 10}, InputCase{10, 380, 10, kRight, 10},
                      InputCase{10, 380, 10, kPageUp, 10}, InputCase{10, 380, 10, kWheelUp, 10},
                      InputCase{10, 380, 0, kHome, 0}, InputCase{10, 380, 0, kLeft, 0},
                      InputCase{10, 380, 0, kPageDown, 0}, InputCase{10, 380, 0, kWheelDown, 0},
                      // Keys move the steps even where the knob has no travel.
                      InputCase{4, 30, 0, kEnd, 4}, InputCase{4, 49, 4, kDown, 3}));

// ---- pages from the track, and their repeat --------------------------------------------------

struct HoldCase {
  // The side of the knob on which `x` falls sets the direction. `pages` lists the steps reported,
  // in order, down to 0 or up to `steps`; it needs two entries or more, because the test reads the
  // time of the second.
  int steps, start, x;  // x: where the press falls, beside the knob
  std::vector<int> pages;
};

void PrintTo(const HoldCase& c, std::ostream* out) {
  *out << c.steps << " steps from " << c.start << ", held at " << c.x;
}

class StepHold : public StepsTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(StepHold, PagesInStepsAtOnceThenRepeatsToTheEndThenTheOneRelease) {
  const HoldCase& c = GetParam();
  steppedSlider(620, c.steps);
  gluiSetSlider(slider, stepFraction(c.start, c.steps));
  sim::press(slider, c.x, 10);
  std::vector<long long> times;
  std::vector<float> fractions;
  // Calls already recorded here came from the press itself, before the clock moved, so they are
  // dated 0.
  for (const Call& call : calls()) {
    times.push_back(0);
    fractions.push_back(call.percent);
  }
  // Advancing 1 ms at a time dates each page exactly. The longest case has 24 pages, the last at
  // 500 + 22 * 20 = 940 ms, so 2000 leaves room to notice a repeat that fails to stop.
  while (sim::now() < 2000) {
    const size_t before = calls().size();
    sim::advance(1);
    for (size_t i = before; i < calls().size(); ++i) {
      times.push_back(sim::now());
      fractions.push_back(calls()[i].percent);
    }
  }
  std::vector<float> expected;
  for (const int step : c.pages) expected.push_back(stepFraction(step, c.steps));
  // The pointer does not stop the pages: from step 1 of 3, held at 500, step 2 puts the knob at
  // 404 and step 3 at 594, beyond the pointer.
  EXPECT_EQ(fractions, expected) << "every page a report, past the pointer to the end";
  // These two must be ASSERTs, as times[1] below would be out of range after a shorter run.
  ASSERT_EQ(times.size(), c.pages.size());
  ASSERT_GE(times.size(), 2u);
  EXPECT_EQ(times[1], 500);
  for (size_t i = 2; i < times.size(); ++i) EXPECT_EQ(times[i] - times[i - 1], 20);
  // The button is still down here, so it is reaching the end, not the release, that has to cancel
  // the timer.
  EXPECT_TRUE(sim::pendingTimers().empty()) << "the chain stopped at the end";
  for (const Call& call : calls()) EXPECT_EQ(call.current, parent);

  sim::release(c.x, 10);
  sim::advance(1000);
  EXPECT_EQ(calls().back(), (Call{'r', slider, expected.back(), &data, parent}));
  EXPECT_EQ(calls().size(), c.pages.size() + 1) << "one release after the pages, then nothing";
}

// 620 pixels: 571 of travel.
INSTANTIATE_TEST_SUITE_P(
    Holds, StepHold,
    ::testing::Values(
        HoldCase{3, 1, 500, {2, 3}}, HoldCase{3, 2, 20, {1, 0}},
        HoldCase{100, 50, 600, {54, 58, 62, 66, 70, 74, 78, 82, 86, 90, 94, 98, 100}},
        HoldCase{1000, 500, 30, {460, 420, 380, 340, 300, 260, 220, 180, 140, 100, 60, 20, 0}},
        HoldCase{26, 24, 100, {23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12,
                               11, 10, 9,  8,  7,  6,  5,  4,  3,  2,  1,  0}}));

// Uses the parameterized fixture without a parameter, so GetParam() must not be called here.
TEST_F(StepHold, AClickReleasedBeforeTheRepeatPagesOnce) {
  steppedSlider(620, 100);
  gluiSetSlider(slider, 0.5f);
  sim::press(slider, 100, 10);
  // 300 ms falls short of the 500 ms before the first repeat, so only the press pages: a page of
  // 100 steps is 4, from step 50 to 46.
  sim::advance(300);
  sim::release(100, 10);
  // Long enough for a repeat left pending by the release to fire and show up as an extra call.
  sim::advance(2000);
  EXPECT_EQ(calls(), (std::vector<Call>{{'c', slider, 0.46f, &data, parent},
                                        {'r', slider, 0.46f, &data, parent}}))
      << "its change before its release";
}

}  // namespace
}  // namespace test
