// A disabled slider: it ignores every input, ends the press under way, draws greyed, and once
// enabled again is the slider it was.
#include <cmath>
#include <functional>
#include <ostream>
#include <vector>

#include "tests/unit/common/fixture.h"

namespace {

using namespace glui_internal;
using test::reports;

// One list for the whole run, because GLUT handlers are plain functions and cannot reach the
// fixture. SetUp has to clear it, or keys from an earlier test would be counted.
std::vector<int>& keysHandedOn() {
  static std::vector<int> all;
  return all;
}
void recordKey(unsigned char key, int /*x*/, int /*y*/) {
  keysHandedOn().push_back(key);
}
// Negated so that special keys and characters can share one list: GLUT_KEY_RIGHT is 102, which is
// also the code of 'f'.
void recordSpecial(int key, int /*x*/, int /*y*/) {
  keysHandedOn().push_back(-key);
}

int releases = 0;
void countRelease(int /*window*/, float /*percent*/, void* /*data*/) {
  ++releases;
}

class Disabled : public test::StripAndColumnTest {
 protected:
  void SetUp() override {
    // This must come first: the base class makes the strip that the calls below refer to.
    StripAndColumnTest::SetUp();
    keysHandedOn().clear();
    releases = 0;
    gluiKeyboardFunc(recordKey);
    gluiSpecialFunc(recordSpecial);
    gluiReleaseFunc(strip, countRelease, nullptr);
  }

  // Expects the strip as SetUp left it: knob at 308, nothing reported, lit, held or repeating.
  void expectUntouched(const char* what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(record(strip)->knob, 308);
    EXPECT_EQ(gluiGetSlider(strip), 0.5f);
    EXPECT_TRUE(reports().empty());
    EXPECT_EQ(record(strip)->lit, 0);
    // The press state belongs to the toolkit as a whole, not to one slider, so it is read from
    // _glui and must show neither a drag nor a page, and no direction.
    EXPECT_EQ(_glui.press.dragged, nullptr);
    EXPECT_EQ(_glui.press.paged, nullptr);
    EXPECT_EQ(_glui.press.direction, 0);
    // Lets simulated time run on, so that a repeat timer left armed by a held press would fire and
    // report before the next check.
    sim::advance(1000);
    EXPECT_TRUE(reports().empty()) << "no repeat";
    EXPECT_EQ(releases, 0);
    // gluiFocusedSlider takes no window argument, so the sliders' parent is made current before
    // asking. A result of 0 shows that the input gave the strip no focus.
    glutSetWindow(parent);
    EXPECT_EQ(gluiFocusedSlider(), 0);
  }
};

// ---- input -----------------------------------------------------------------------------------

struct InputCase {
  const char* name;
  // Takes the strip as an argument because its window id is not known until SetUp has run, long
  // after the cases are built.
  std::function<void(int strip)> input;
  std::vector<int> handedOn;  // the keys the program's handlers hear (special keys negative)
};
void PrintTo(const InputCase& c, std::ostream* out) {
  *out << c.name;
}

class DisabledInput : public Disabled, public ::testing::WithParamInterface<InputCase> {};

TEST_P(DisabledInput, ChangesNothingAndKeysGoOnToTheProgram) {
  gluiSetSliderEnabled(strip, 0);
  GetParam().input(strip);
  // The whole list is compared, so the order counts, and the mouse cases, whose lists are empty,
  // fail if any key reaches the program.
  EXPECT_EQ(keysHandedOn(), GetParam().handedOn);
  expectUntouched(GetParam().name);
}

// The knob is at 308, so x 308 presses on it and x 100 presses the track beside it.
// PressBesideTheKnobAndHold never releases, which leaves expectUntouched's time advance to catch a
// repeat.
INSTANTIATE_TEST_SUITE_P(
    Strip, DisabledInput,
    ::testing::Values(InputCase{"PressOnTheKnob",
                                [](int s) {
                                  sim::press(s, 308, 10);
                                  sim::release(308, 10);
                                },
                                {}},
                      InputCase{
                          "PressBesideTheKnobAndHold", [](int s) { sim::press(s, 100, 10); }, {}},
                      InputCase{"Drag",
                                [](int s) {
                                  sim::press(s, 308, 10);
                                  sim::drag(400, 10);
                                  sim::release(400, 10);
                                },
                                {}},
                      InputCase{"Wheel",
                                [](int s) {
                                  sim::wheel(s, kWheelUp, 308, 10);
                                  sim::wheel(s, kWheelDown, 100, 10);
                                },
                                {}},
                      InputCase{"HoverOverTheKnob", [](int s) { sim::hover(s, 308, 10); }, {}},
                      InputCase{"SliderKeys",
                                [](int s) {
                                  sim::special(s, GLUT_KEY_RIGHT, 308, 10);
                                  sim::special(s, GLUT_KEY_END, 308, 10);
                                  sim::key(s, 'a', 308, 10);
                                },
                                {-GLUT_KEY_RIGHT, -GLUT_KEY_END, 'a'}}),
    [](const ::testing::TestParamInfo<InputCase>& info) { return std::string(info.param.name); });

// ---- a press under way -----------------------------------------------------------------------

TEST_F(Disabled, EndsAHeldPageAtOnceWithNoFurtherReportOrRelease) {
  sim::press(strip, 100, 10);  // a page toward the start: 283
  // The page must have been reported once already, or the later count of 1 would not show that
  // disabling stopped the repeat.
  ASSERT_EQ(reports().size(), 1u);
  gluiSetSliderEnabled(strip, 0);
  sim::advance(1000);
  sim::release(100, 10);
  // Disabling ends the press but does not undo it: the knob stays 25 below its start at 308.
  EXPECT_EQ(record(strip)->knob, 283);
  EXPECT_EQ(reports().size(), 1u) << "no repeat once disabled";
  EXPECT_EQ(releases, 0);
  EXPECT_EQ(_glui.press.paged, nullptr);
  EXPECT_EQ(_glui.press.direction, 0);
}

TEST_F(Disabled, EndsADragAtOnceAndItsReleaseTellsNothing) {
  sim::press(strip, 308, 10);
  sim::drag(320, 10);
  ASSERT_EQ(record(strip)->knob, 320);
  // Counted rather than fixed, since only reports made after the slider is disabled matter here.
  const size_t before = reports().size();
  gluiSetSliderEnabled(strip, 0);
  sim::drag(400, 10);
  EXPECT_EQ(record(strip)->knob, 320);
  // Enabled again with the button still down: the press ended, so the release says nothing.
  gluiSetSliderEnabled(strip, 1);
  // Moves well away from 320, so that a drag that came back to life on enabling would visibly move
  // the knob.
  sim::drag(410, 10);
  sim::release(410, 10);
  EXPECT_EQ(record(strip)->knob, 320);
  EXPECT_EQ(reports().size(), before);
  EXPECT_EQ(releases, 0);
}

TEST_F(Disabled, TheProgramsCallsWorkAsUsual) {
  gluiSetSliderEnabled(strip, 0);
  gluiSetSlider(strip, 1.0f);
  EXPECT_EQ(record(strip)->knob, 594);
  EXPECT_EQ(gluiGetSlider(strip), 1.0f);
  // Four steps allow only quarters: 0.3 * 4 is 1.2, which goes to the nearest step, 1, and so
  // reads back as 0.25.
  gluiSetSliderSteps(strip, 4);
  gluiSetSlider(strip, 0.3f);
  EXPECT_EQ(gluiGetSlider(strip), 0.25f);
  EXPECT_TRUE(reports().empty());
  // Enabled by any value but 0, it answers at once.
  gluiSetSliderEnabled(strip, 7);
  // One key press moves one step, from 0.25 to 0.5. It also shows that the value and steps set
  // while disabled were kept.
  sim::special(strip, GLUT_KEY_RIGHT, 10, 10);
  ASSERT_EQ(reports().size(), 1u);
  EXPECT_EQ(reports()[0].value, 0.5f);
}

// ---- the picture -----------------------------------------------------------------------------

// A colour as the pixel's bytes hold it.
long byteOf(float component) {
  // Rounds to the nearest byte rather than cutting off: 0.65 * 255 is 165.75 and gives 166.
  return std::lrint(component * 255.0f);
}

TEST_F(Disabled, DrawsTheSameShapesGreyedNeverLitAndAfterwardsAsBefore) {
  sim::display(strip);
  // A copy, because the next display of the strip replaces the frame held by the simulated window.
  const std::vector<sim::Shape> enabled = sim::window(strip).frame;
  gluiSetSliderEnabled(strip, 0);
  EXPECT_TRUE(sim::window(strip).redisplayPending);
  record(strip)->lit = 1;  // as a hover just before would leave it
  sim::display(strip);
  const std::vector<sim::Shape> disabled = sim::window(strip).frame;
  // Stops the test on a mismatch, since the loop and the fixed indices below rely on both frames
  // having the same shapes.
  ASSERT_EQ(disabled.size(), enabled.size());
  for (size_t i = 0; i < disabled.size(); ++i) {
    EXPECT_EQ(disabled[i].vertices.size(), enabled[i].vertices.size()) << "shape " << i;
    for (size_t k = 0; k < disabled[i].vertices.size(); ++k) {
      EXPECT_EQ(disabled[i].vertices[k].x, enabled[i].vertices[k].x) << "shape " << i;
      EXPECT_EQ(disabled[i].vertices[k].y, enabled[i].vertices[k].y) << "shape " << i;
    }
    EXPECT_EQ(byteOf(disabled[i].colour.red), byteOf(disabled[i].colour.green)) << "grey " << i;
    EXPECT_EQ(byteOf(disabled[i].colour.red), byteOf(disabled[i].colour.blue)) << "grey " << i;
  }
  // The faces and the grip, as the bytes a pixel holds.
  EXPECT_EQ(byteOf(disabled[6].colour.red), 166) << "track face, 0.65";
  // Shapes come in drawing order: six track rings (0 to 5), the track face (6), six knob rings (7
  // to 12), the knob face (13), then the grip's light and dark lines. An unfocused strip has no
  // focus ring, which would shift everything after the track face by one.
  EXPECT_EQ(byteOf(disabled[13].colour.red), 191) << "knob face, 0.75, unlit";
  EXPECT_EQ(byteOf(disabled[14].colour.red), 217) << "light grip lines, 0.85";
  EXPECT_EQ(byteOf(disabled[15].colour.red), 140) << "dark grip lines, 0.55";

  gluiSetSliderEnabled(strip, 1);
  // The test set this flag by hand, and an enabled slider would draw a lit knob, unlike the first
  // frame.
  record(strip)->lit = 0;
  sim::display(strip);
  const std::vector<sim::Shape>& again = sim::window(strip).frame;
  ASSERT_EQ(again.size(), enabled.size());
  for (size_t i = 0; i < again.size(); ++i) {
    // Compared as exact floats, not bytes: the same colour parts go through the same arithmetic,
    // so nothing of the greys may remain.
    EXPECT_EQ(again[i].colour.red, enabled[i].colour.red) << "shape " << i;
    EXPECT_EQ(again[i].colour.green, enabled[i].colour.green) << "shape " << i;
    EXPECT_EQ(again[i].colour.blue, enabled[i].colour.blue) << "shape " << i;
  }
}

}  // namespace
