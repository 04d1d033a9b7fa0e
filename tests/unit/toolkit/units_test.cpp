// Values in units: a slider's range, linear or logarithmic, its values at the ends and at steps,
// the refusals, and the exact way from every pixel to its value and back.
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "tests/unit/common/fixture.h"

namespace {

using namespace glui_internal;

// Stands for the unusable bound that a range refuses, and for a value beyond either end, which a
// slider clamps.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Compares unequal to everything, itself included, so the tests look for it with value != value
// and never with EXPECT_EQ.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A slider, its range as asked for, and the values it then gives at fractions and at steps.
struct RangeCase {
  const char* name;
  double lower, upper;
  int logarithmic;    // asked for after the range
  int steps;          // 0: continuous; the values then are the fractions'
  double atStart;     // the value at fraction 0 (step 0)
  double atEnd;       // the value at fraction 1 (the last step)
  double at, middle;  // a fraction (or a step), and its value
  // A refused call leaves the earlier setting in force, so the values of a row with refusals are
  // those of the slider before that call: the range 0 to 1 after a bad bound, the linear scale
  // after a bad logarithm.
  int refusals;       // lines on standard error
};

void PrintTo(const RangeCase& c, std::ostream* out) {
  *out << c.name << ": [" << c.lower << ", " << c.upper << "]" << (c.logarithmic ? " log" : "")
       << (c.steps ? " in " + std::to_string(c.steps) + " steps" : std::string());
}

// Serves two suites: the table's, run once per RangeCase, and through the alias Units the plain
// tests further down. Those have no parameter, so they must not call GetParam().
class Ranges : public test::ToolkitTest, public ::testing::WithParamInterface<RangeCase> {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    parent = makeParent(400, 100);
    slider = gluiHorizontalSlider(parent, 0, 0, 300, 20, 0.5f, test::recordUpdate);
  }
  int parent = 0, slider = 0;
};

// The calls go in the order range, logarithm, steps, because the logarithm is judged against the
// bounds already set. The ends are compared exactly, the value between within the few units in the
// last place that EXPECT_DOUBLE_EQ allows.
TEST_P(Ranges, GiveTheBoundsExactlyAtTheEndsAndTheValuesBetween) {
  const RangeCase& c = GetParam();
  const int knob = record(slider)->knob;
  // Descriptor 2 is standard error. The capture starts before the first setting, so the count
  // covers refusals by any of the three calls.
  test::StdoutCapture err(2);
  gluiSetSliderRange(slider, c.lower, c.upper);
  if (c.logarithmic) gluiSetSliderLogarithmic(slider, 1);
  if (c.steps) gluiSetSliderSteps(slider, c.steps);
  EXPECT_EQ(err.lines().size(), static_cast<size_t>(c.refusals)) << err.text();
  // Steps are left out here because they may move the knob to the nearest step's pixel.
  if (!c.steps) {
    EXPECT_EQ(record(slider)->knob, knob) << "a range leaves the knob where it is";
  }

  gluiSetSlider(slider, 0.0f);
  EXPECT_EQ(gluiGetSliderValue(slider), c.atStart);
  gluiSetSlider(slider, 1.0f);
  EXPECT_EQ(gluiGetSliderValue(slider), c.atEnd);
  // With steps, c.at is a step's number and is turned into a fraction first: step 60 of 72 becomes
  // 60 / 72, and -60 + 60 is the 0 expected. Without steps it is the fraction itself: 0.75 on -60
  // to 12 gives -60 + 0.75 * 72 = -6.
  if (c.steps) {
    gluiSetSlider(slider, static_cast<float>(c.at) / static_cast<float>(c.steps));
  } else {
    gluiSetSlider(slider, static_cast<float>(c.at));
  }
  EXPECT_DOUBLE_EQ(gluiGetSliderValue(slider), c.middle);
  // 0 and -0 compare equal, so the line above would let a negative zero through; the sign needs a
  // check of its own.
  EXPECT_EQ(std::signbit(gluiGetSliderValue(slider)), std::signbit(c.middle)) << "no -0";
  EXPECT_TRUE(test::reports().empty()) << "values call no callback";
}

// On a logarithmic scale the middle is the geometric mean: 20 to 20000 at 0.5 gives sqrt(20 *
// 20000), about 632.46, and two negative bounds give the same with a minus sign. Bounds of
// opposite sign, or a bound of 0, have no logarithmic scale, so those rows expect linear values,
// such as -1 + 0.75 * 2 = 0.5.
INSTANTIATE_TEST_SUITE_P(
    Table, Ranges,
    ::testing::Values(
        RangeCase{"Default", 0, 1, 0, 0, 0, 1, 0.25, 0.25, 0},
        RangeCase{"Ordinary", -60, 12, 0, 0, -60, 12, 0.75, -6, 0},
        RangeCase{"Reversed", 10, -10, 0, 0, 10, -10, 0.25, 5, 0},
        // lower + (upper - lower) misses upper here, and lower * (upper / lower) below.
        RangeCase{"UnevenBounds", -7.3, 6.9, 0, 0, -7.3, 6.9, 0.25, -3.75, 0},
        RangeCase{"UnevenLogarithmic", 0.7, 100.3, 1, 0, 0.7, 100.3, 0.5, 8.379140767405689, 0},
        RangeCase{"EqualBounds", 5, 5, 0, 0, 5, 5, 0.5, 5, 0},
        RangeCase{"DecibelSteps", -60, 12, 0, 72, -60, 12, 60, 0, 0},
        RangeCase{"Logarithmic", 20, 20000, 1, 0, 20, 20000, 0.5, 632.45553203367592, 0},
        RangeCase{"LogarithmicSteps", 20, 20000, 1, 3, 20, 20000, 2, 2000, 0},
        RangeCase{"NegativeLogarithmic", -1000, -1, 1, 0, -1000, -1, 0.5, -31.622776601683793, 0},
        RangeCase{"LogarithmicAcrossZeroRefused", -1, 1, 1, 0, -1, 1, 0.75, 0.5, 1},
        RangeCase{"LogarithmicFromZeroRefused", 0, 100, 1, 0, 0, 100, 0.5, 50, 1},
        RangeCase{"InfiniteBoundRefused", 0, kInfinity, 0, 0, 0, 1, 0.5, 0.5, 1},
        RangeCase{"NaNBoundRefused", kNaN, 10, 0, 0, 0, 1, 0.5, 0.5, 1}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

using Units = Ranges;

// The fraction k / steps is mostly inexact in single precision: 1 / 100 is stored a little below
// 0.01, and 100 times that is not 1. The exact comparison therefore holds only if the value is
// worked out from the step and not from the fraction passed in.
TEST_F(Units, EveryStepOfAWholeRangeIsItsIntegerExactly) {
  for (const int steps : {100, 72}) {
    const double lower = steps == 100 ? 0 : -60;
    gluiSetSliderRange(slider, lower, lower + steps);
    gluiSetSliderSteps(slider, steps);
    for (int k = 0; k <= steps; ++k) {
      gluiSetSlider(slider, static_cast<float>(k) / static_cast<float>(steps));
      const double value = gluiGetSliderValue(slider);
      EXPECT_EQ(value, lower + k) << "step " << k << " of " << steps;
      // Zero comes up at step 0 of the first range and at step 60 of the second, where -60 + 60
      // could pick up a sign.
      EXPECT_EQ(std::signbit(value), value < 0) << "no -0 at step " << k;
    }
  }
}

// The knob stays at 0.5 throughout, so the value alone tells which scale is in force: on 1 to 100
// it is 10 when logarithmic and 50.5 when linear.
TEST_F(Units, ARangeThatBreaksTheLogarithmMakesTheSliderLinearAgainWithALine) {
  gluiSetSliderRange(slider, 1, 100);
  gluiSetSliderLogarithmic(slider, 1);
  gluiSetSlider(slider, 0.5f);
  EXPECT_DOUBLE_EQ(gluiGetSliderValue(slider), 10);
  test::StdoutCapture err(2);
  gluiSetSliderRange(slider, 0, 100);
  EXPECT_EQ(err.lines().size(), 1u) << err.text();
  EXPECT_EQ(gluiGetSliderValue(slider), 50) << "linear again";
  // These bounds would allow a logarithm again, but the earlier setting is not remembered: the
  // program has to ask for it anew.
  gluiSetSliderRange(slider, 1, 100);
  EXPECT_EQ(gluiGetSliderValue(slider), 50.5) << "and it stays linear";
  gluiSetSliderLogarithmic(slider, 1);
  gluiSetSliderLogarithmic(slider, 0);
  EXPECT_EQ(gluiGetSliderValue(slider), 50.5) << "0 makes it linear";
  // Still the one line from the range starting at 0; the later calls are all valid and print
  // nothing.
  EXPECT_EQ(err.lines().size(), 1u) << err.text();
}

// The range runs downwards, so clamping has to work with lower above upper: 50 is (50 - 100) /
// -200 = 0.25 of the way, -1e9 stops at the -100 end, fraction 1, and infinity at the 100 end,
// fraction 0.
TEST_F(Units, SettingAValueClampsItCallsNothingAndANaNChangesNothing) {
  gluiSetSliderRange(slider, 100, -100);
  const int requests = sim::window(slider).redisplayRequests;
  gluiSetSliderValue(slider, 50);
  EXPECT_EQ(gluiGetSlider(slider), 0.25f);
  EXPECT_EQ(gluiGetSliderValue(slider), 50);
  EXPECT_GT(sim::window(slider).redisplayRequests, requests);
  gluiSetSliderValue(slider, -1e9);
  EXPECT_EQ(gluiGetSlider(slider), 1.0f);
  EXPECT_EQ(gluiGetSliderValue(slider), -100);
  // Sent while the knob is at the far end, so that a NaN taken for 0 or for the start would show.
  gluiSetSliderValue(slider, kNaN);
  EXPECT_EQ(gluiGetSlider(slider), 1.0f);
  gluiSetSliderValue(slider, kInfinity);
  EXPECT_EQ(gluiGetSliderValue(slider), 100);
  EXPECT_TRUE(test::reports().empty());
}

// The span is 0, so no value can be turned into a fraction by dividing by it. The knob keeps its
// place, and the value reads 5 whatever was set.
TEST_F(Units, EqualBoundsKeepTheKnobWhereItIs) {
  gluiSetSliderRange(slider, 5, 5);
  const int knob = record(slider)->knob;
  for (const double value : {5.0, 7.0, -1.0}) {
    gluiSetSliderValue(slider, value);
    EXPECT_EQ(record(slider)->knob, knob);
    EXPECT_EQ(gluiGetSlider(slider), 0.5f);
    EXPECT_EQ(gluiGetSliderValue(slider), 5);
  }
}

TEST_F(Units, AWindowWithoutASliderReadsNaNAndIgnoresTheCalls) {
  test::StdoutCapture out;
  // A real window that holds no slider, two numbers that name no window, and one well past those
  // in use.
  for (const int window : {parent, 0, -1, slider + 100}) {
    const double value = gluiGetSliderValue(window);
    EXPECT_NE(value, value) << "window " << window;
    gluiSetSliderRange(window, 0, 10);
    gluiSetSliderLogarithmic(window, 1);
    gluiSetSliderValue(window, 3);
  }
  // The real slider still has its range of 0 to 1 and its fraction, so none of the calls reached
  // it by mistake.
  EXPECT_EQ(gluiGetSliderValue(slider), 0.5);
  EXPECT_EQ(out.text(), "");
}

// ---- the round trip --------------------------------------------------------------------------

struct TripCase {
  const char* name;
  double lower, upper;
  int logarithmic, steps;
};

void PrintTo(const TripCase& c, std::ostream* out) {
  *out << c.name;
}

class RoundTrip : public test::ToolkitTest, public ::testing::WithParamInterface<TripCase> {};

// Every pixel the knob takes under the arrow keys, on tracks from one pixel of travel to many:
// its value, set from the far end, brings back that pixel and that value; set where it is, it
// changes nothing.
TEST_P(RoundTrip, TakesEveryPixelsValueBackToThatPixelExactly) {
  const TripCase& c = GetParam();
  const int parent = makeParent(2100, 100);
  // A track has length - 49 pixels of travel, so 50 gives one pixel of travel and two positions,
  // and 2048 gives 2000 positions.
  for (const int length : {50, 51, 117, 300, 1033, 2048}) {
    const int slider = gluiHorizontalSlider(parent, 0, 0, length, 20, 0.0f, nullptr);
    gluiSetSliderRange(slider, c.lower, c.upper);
    gluiSetSliderLogarithmic(slider, c.logarithmic);
    gluiSetSliderSteps(slider, c.steps);
    // Starts the walk at the first pixel or step; the right arrow then takes it to the end.
    sim::special(slider, GLUT_KEY_HOME, 5, 5);
    int positions = 0;
    for (;;) {
      const int knob = record(slider)->knob;
      const int step = record(slider)->step;
      const double value = gluiGetSliderValue(slider);
      gluiSetSliderValue(slider, value);
      ASSERT_EQ(record(slider)->knob, knob) << length << " pixels, set where it is";
      // Moves the knob to the end farther from it, so that the next call has to find the pixel
      // from the value alone and cannot pass by leaving the knob alone.
      gluiSetSlider(slider, gluiGetSlider(slider) < 0.5f ? 1.0f : 0.0f);
      gluiSetSliderValue(slider, value);
      ASSERT_EQ(record(slider)->knob, knob) << length << " pixels, value " << value;
      ASSERT_EQ(record(slider)->step, step) << length << " pixels, value " << value;
      ASSERT_EQ(gluiGetSliderValue(slider), value) << length << " pixels, knob " << knob;
      ++positions;
      sim::special(slider, GLUT_KEY_RIGHT, 5, 5);
      // The knob alone cannot tell the end of the walk: 72 steps on one pixel of travel share two
      // pixels, so a step may change the value and not the knob. The walk ends when the arrow
      // changes neither.
      if (record(slider)->knob == knob && gluiGetSliderValue(slider) == value) break;
    }
    // One more than the steps, or than the pixels of travel: 73 for 72 steps on any of these
    // tracks, 300 - 48 = 252 for a continuous slider 300 pixels long. A skipped or repeated
    // position shows up here.
    EXPECT_EQ(positions, c.steps ? c.steps + 1 : length - 48) << length << " pixels";
    gluiDestroySlider(slider);
  }
}

// Offset has a span of 1 far from zero: single precision has steps of 1/128 near 1e5, too coarse
// to tell 2000 pixels apart, so its values need double precision all the way.
INSTANTIATE_TEST_SUITE_P(
    Table, RoundTrip,
    ::testing::Values(TripCase{"Fraction", 0, 1, 0, 0}, TripCase{"Decibels", -60, 12, 0, 0},
                      TripCase{"Reversed", 1e6, -3, 0, 0}, TripCase{"Offset", 1e5, 1e5 + 1, 0, 0},
                      TripCase{"Frequency", 20, 20000, 1, 0},
                      TripCase{"NegativeLogarithmic", -5000, -0.001, 1, 0},
                      TripCase{"SteppedFrequency", 20, 20000, 1, 37},
                      TripCase{"SteppedDecibels", -60, 12, 0, 72}),
    [](const ::testing::TestParamInfo<TripCase>& info) { return std::string(info.param.name); });

}  // namespace
