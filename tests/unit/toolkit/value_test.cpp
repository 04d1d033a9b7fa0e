// A slider's fraction: set and read from code, and kept by the layout without drifting.
#include <cmath>
#include <limits>
#include <ostream>

#include "tests/unit/common/fixture.h"

namespace {

using namespace glui_internal;
using test::reports;

using Value = test::StripAndColumnTest;

struct SetCase {
  const char* name;
  float set, kept;
  int knob;
};

// Each case reads as its fields in test names and failures, not as its bytes.
void PrintTo(const SetCase& c, std::ostream* out) {
  *out << "set " << c.set << " -> kept " << c.kept << ", knob " << c.knob;
}

class SetSlider : public Value, public ::testing::WithParamInterface<SetCase> {};

TEST_P(SetSlider, PutsTheKnobAtTheNearestFractionAndRedrawsItSilently) {
  const SetCase& c = GetParam();
  const int requests = sim::window(strip).redisplayRequests;
  test::StdoutCapture out;
  gluiSetSlider(strip, c.set);

  EXPECT_EQ(record(strip)->knob, c.knob);
  EXPECT_EQ(gluiGetSlider(strip), c.kept);
  EXPECT_FALSE(std::signbit(gluiGetSlider(strip))) << "a negative zero prints as -0.000000";
  EXPECT_EQ(sim::window(strip).redisplayRequests, requests + 1);
  EXPECT_TRUE(reports().empty()) << "setting calls no callback";
  EXPECT_EQ(out.text(), "");
  EXPECT_EQ(gluiGetSlider(column), 0.5f) << "the other slider keeps its own";
}

INSTANTIATE_TEST_SUITE_P(
    Fractions, SetSlider,
    ::testing::Values(SetCase{"Quarter", 0.25f, 0.25f, 165}, SetCase{"Start", 0.0f, 0.0f, 23},
                      SetCase{"End", 1.0f, 1.0f, 594}, SetCase{"BelowTheStart", -0.5f, 0.0f, 23},
                      SetCase{"NegativeZero", -0.0f, 0.0f, 23},
                      SetCase{"BeyondTheEnd", 1.5f, 1.0f, 594},
                      SetCase{"Infinite", std::numeric_limits<float>::infinity(), 1.0f, 594},
                      SetCase{"NaN", std::nanf(""), 0.0f, 23}),
    [](const ::testing::TestParamInfo<SetCase>& info) { return std::string(info.param.name); });

TEST_F(Value, SettingLeavesWhicheverWindowWasCurrent) {
  const int third = glutCreateWindow("no sliders");
  for (const int current : {parent, strip, column, third}) {
    glutSetWindow(current);
    gluiSetSlider(strip, 0.75f);
    EXPECT_EQ(sim::current(), current);
  }
  // In a timer no window is current; none is made current either.
  static int currentAfter;
  currentAfter = -1;
  glutTimerFunc(
      10,
      [](int window) {
        gluiSetSlider(window, 0.25f);
        currentAfter = glutGetWindow();
      },
      strip);
  sim::advance(10);
  EXPECT_EQ(currentAfter, 0);
  EXPECT_EQ(record(strip)->knob, 165);
}

TEST_F(Value, AWindowWithoutASliderReadsMinusOneAndIgnoresASet) {
  test::StdoutCapture out;
  for (const int window : {parent, 0, -1, strip + column + 100}) {
    EXPECT_EQ(gluiGetSlider(window), -1.0f) << "window " << window;
    gluiSetSlider(window, 0.25f);
  }
  EXPECT_EQ(record(strip)->knob, 308);
  EXPECT_EQ(gluiGetSlider(strip), 0.5f);
  EXPECT_EQ(out.text(), "");
  EXPECT_EQ(sim::current(), parent) << "the layout's, untouched";
}

TEST_F(Value, ReadsWhatTheCallbackWasLastTold) {
  EXPECT_EQ(gluiGetSlider(strip), 0.5f) << "as created, before any report";
  sim::press(strip, 100, 10);  // a page toward the start
  sim::release(100, 10);
  ASSERT_EQ(reports().size(), 1u);
  EXPECT_EQ(gluiGetSlider(strip), reports().back().value);

  // A press on the knob moves nothing, and tells the fraction set, which stays.
  gluiSetSlider(strip, 0.5f);
  sim::press(strip, 308, 10);
  EXPECT_EQ(reports().back().value, 0.5f);
  EXPECT_EQ(gluiGetSlider(strip), 0.5f);
}

TEST_F(Value, ASetFractionSurvivesTheNextLayout) {
  gluiSetSlider(strip, 0.3f);
  sim::reshape(parent, 1010, 480);  // a 990-pixel track: 941 * 0.3 + 23 = 305.3
  EXPECT_EQ(record(strip)->knob, 305);
  EXPECT_EQ(gluiGetSlider(strip), 0.3f);
  EXPECT_TRUE(reports().empty());
}

// ---- no drift --------------------------------------------------------------------------------

TEST_F(Value, ResizingBackAndForthLeavesTheKnobWhereItWas) {
  // The plot's strip in a window resized between 437 and 400 pixels, then many times between two
  // other sizes, and back.
  sim::reshape(parent, 437, 480);
  const int knobAt437 = record(strip)->knob;
  sim::reshape(parent, 400, 480);
  const int knobAt400 = record(strip)->knob;
  EXPECT_EQ(knobAt437, 207) << "(417 - 49) * 0.5 + 23";
  EXPECT_EQ(knobAt400, 188) << "(380 - 49) * 0.5 + 23 = 188.5, truncated";
  for (int i = 0; i < 30; ++i) {
    sim::reshape(parent, 437, 480);
    EXPECT_EQ(record(strip)->knob, knobAt437);
    sim::reshape(parent, 400, 480);
    EXPECT_EQ(record(strip)->knob, knobAt400);
  }
  for (int i = 0; i < 100; ++i) {
    sim::reshape(parent, 333, 211);
    sim::reshape(parent, 901, 99);
  }
  sim::reshape(parent, 640, 480);
  EXPECT_EQ(record(strip)->knob, 308);
  EXPECT_EQ(record(column)->knob, 218) << "(440 - 49) * 0.5 + 23 = 218.5, truncated";
  EXPECT_EQ(gluiGetSlider(strip), 0.5f);
  EXPECT_EQ(gluiGetSlider(column), 0.5f);
  EXPECT_TRUE(reports().empty());
}

TEST_F(Value, A60PixelTrackKeepsItsPixelThroughLayouts) {
  // Knob 30 on a 60-pixel track tells 7/11 in single precision, a little below 7/11, and that
  // fraction, the pixel's own, maps back to 30: no layout moves the knob.
  const int short60 = gluiHorizontalSlider(parent, 0, 100, 60, 20, 0.0f, test::recordUpdate);
  sim::reshape(parent, 640, 480);
  sim::press(short60, 23, 10);
  sim::drag(30, 10);
  sim::release(30, 10);
  ASSERT_EQ(record(short60)->knob, 30);
  EXPECT_EQ(gluiGetSlider(short60), 0.63636363f);

  sim::reshape(parent, 640, 480);
  EXPECT_EQ(record(short60)->knob, 30);
  sim::reshape(parent, 640, 480);
  EXPECT_EQ(record(short60)->knob, 30) << "a second layout at the same size moves nothing";
  EXPECT_EQ(gluiGetSlider(short60), 0.63636363f);
}

}  // namespace
