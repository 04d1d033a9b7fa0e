// Keys and the wheel over a slider: the keys a slider uses, the keys it hands on to the parent's
// handlers, and the wheel's notches.
#include <ostream>
#include <vector>

#include "tests/unit/common/fixture.h"

namespace {

using namespace glui_internal;
using test::reports;

// One call of the application's keyboard or special handler, and the window current during it.
struct Key {
  int key, x, y, current;
  bool operator==(const Key& other) const {
    return key == other.key && x == other.x && y == other.y && current == other.current;
  }
};

// The handlers are plain function pointers with no user data, so they share this list. It outlives
// each test, which is why SetUp empties it.
std::vector<Key>& keys() {
  static std::vector<Key> all;
  return all;
}
void recordKey(unsigned char key, int x, int y) {
  keys().push_back({key, x, y, glutGetWindow()});
}
void recordSpecial(int key, int x, int y) {
  // The sign keeps the two kinds apart in one list: GLUT_KEY_INSERT is 108, the same number as
  // 'l'.
  keys().push_back({-key, x, y, glutGetWindow()});  // negative: a special key
}

class Keys : public test::StripAndColumnTest {
 protected:
  void SetUp() override {
    StripAndColumnTest::SetUp();
    keys().clear();
  }

  // A report made with the slider's own window current would send the program's GLUT calls to the
  // wrong window, so each recorded report is checked for the window it saw.
  void expectEveryReportWithTheParentCurrent() {
    for (const test::Report& report : reports()) EXPECT_EQ(report.current, parent);
  }
};

// ---- keys handed on --------------------------------------------------------------------------

TEST_F(Keys, EveryOrdinaryKeyReachesTheParentsHandlerInItsCoordinates) {
  gluiKeyboardFunc(recordKey);
  gluiSpecialFunc(recordSpecial);
  // The expected places add the slider's origin in its parent: (10, 0) for the strip, so (50, 7)
  // becomes (60, 7), and (620, 30) for the column, so (5, 100) becomes (625, 130).
  sim::key(strip, 'q', 50, 7);
  sim::key(strip, '+', 0, 0);
  sim::key(column, 27, 5, 100);  // Escape
  sim::key(column, 'r', 19, 439);
  const std::vector<Key> expected = {
      {'q', 60, 7, parent}, {'+', 10, 0, parent}, {27, 625, 130, parent}, {'r', 639, 469, parent}};
  EXPECT_EQ(keys(), expected);
  EXPECT_TRUE(reports().empty());
  EXPECT_EQ(record(strip)->knob, 308);
}

TEST_F(Keys, SpecialKeysTheSliderDoesNotUseReachTheParentsSpecialHandler) {
  gluiKeyboardFunc(recordKey);
  gluiSpecialFunc(recordSpecial);
  sim::special(strip, GLUT_KEY_F1, 50, 7);
  sim::special(column, GLUT_KEY_INSERT, 5, 100);
  const std::vector<Key> expected = {{-GLUT_KEY_F1, 60, 7, parent},
                                     {-GLUT_KEY_INSERT, 625, 130, parent}};
  EXPECT_EQ(keys(), expected);
  EXPECT_TRUE(reports().empty());
}

TEST_F(Keys, WithoutHandlersKeysAreDroppedQuietly) {
  // Capturing starts before the first key, so anything printed about a missing handler would show
  // up in the last check.
  test::StdoutCapture out;
  sim::key(strip, 'q', 50, 7);
  sim::special(strip, GLUT_KEY_F1, 50, 7);
  gluiKeyboardFunc(recordKey);
  // Setting a handler and then null must leave none: the next 'q' would otherwise be recorded.
  gluiKeyboardFunc(nullptr);
  sim::key(strip, 'q', 50, 7);
  EXPECT_TRUE(keys().empty());
  EXPECT_TRUE(reports().empty());
  EXPECT_EQ(out.text(), "");
}

TEST_F(Keys, KeysGoOnFromWhereTheLayoutPutTheSlider) {
  gluiKeyboardFunc(recordKey);
  sim::reshape(parent, 300, 200);  // the column moves to (280, 30)
  // The slider's new origin is added, not the one it was created with: 280 + 1 = 281 and 30 + 2 =
  // 32.
  sim::key(column, 'x', 1, 2);
  ASSERT_EQ(keys().size(), 1u);
  EXPECT_EQ(keys()[0], (Key{'x', 281, 32, parent}));
}

// Every release over a slider reaches the program's release handlers as if its window had heard
// it, a slider key's among them, so a program that moves while a key is held stops.
TEST_F(Keys, EveryReleaseReachesTheParentsReleaseHandlersInItsCoordinates) {
  gluiKeyboardUpFunc(recordKey);
  gluiSpecialUpFunc(recordSpecial);
  sim::keyUp(strip, 'w', 50, 7);
  sim::special(column, GLUT_KEY_UP, 5, 100);  // the column moves; its release goes on
  sim::specialUp(column, GLUT_KEY_UP, 5, 100);
  sim::specialUp(strip, GLUT_KEY_F2, 0, 0);
  const std::vector<Key> expected = {
      {'w', 60, 7, parent}, {-GLUT_KEY_UP, 625, 130, parent}, {-GLUT_KEY_F2, 10, 0, parent}};
  EXPECT_EQ(keys(), expected);
  // Key presses and releases take different routes: the slider uses the Up press itself, which
  // gives the one report, while its release is passed on and appears in the list above.
  ASSERT_EQ(reports().size(), 1u) << "the press moved the column; releases move nothing";
  gluiKeyboardUpFunc(nullptr);
  gluiSpecialUpFunc(nullptr);
  sim::keyUp(strip, 'w', 50, 7);
  sim::specialUp(strip, GLUT_KEY_F2, 0, 0);
  EXPECT_EQ(keys().size(), expected.size());
}

// ---- keys the slider uses --------------------------------------------------------------------

struct SliderKeyCase {
  const char* name;
  int key;
  float start;  // the fraction set before the key
  int knob;     // the strip's knob after the key
};

// Each case reads as its fields in test names and failures, not as its bytes.
void PrintTo(const SliderKeyCase& c, std::ostream* out) {
  *out << "special key " << c.key << " from fraction " << c.start << " -> knob " << c.knob;
}

// Keys already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SliderKey : public Keys, public ::testing::WithParamInterface<SliderKeyCase> {};

TEST_P(SliderKey, MovesTheKnobAndReportsOnceWithTheParentCurrent) {
  const SliderKeyCase& c = GetParam();
  gluiSpecialFunc(recordSpecial);
  // Setting the fraction from the program makes no report, so the single report expected below
  // belongs to the key.
  gluiSetSlider(strip, c.start);
  // Read after the fraction is set, so that a redraw asked for by that call is not counted against
  // the key.
  const int requests = sim::window(strip).redisplayRequests;
  sim::special(strip, c.key, 50, 7);

  EXPECT_EQ(record(strip)->knob, c.knob);
  ASSERT_EQ(reports().size(), 1u);
  // The 620-pixel strip lets the knob run from 23 to 594, a travel of 571 pixels. Knob 309, for
  // example, reports 286 / 571.
  EXPECT_EQ(reports()[0].value, (c.knob - 23) / 571.0f);
  EXPECT_EQ(gluiGetSlider(strip), reports()[0].value);
  EXPECT_EQ(sim::window(strip).redisplayRequests, requests + 1);
  EXPECT_TRUE(keys().empty()) << "a key the slider uses goes no further";
  EXPECT_TRUE(sim::pendingTimers().empty()) << "keys do not repeat by themselves";
  expectEveryReportWithTheParentCurrent();
}

// A page is 620 / 25 = 24.8 pixels, truncated toward zero after the move, as a press pages.
INSTANTIATE_TEST_SUITE_P(
    Strip, SliderKey,
    ::testing::Values(SliderKeyCase{"Left", GLUT_KEY_LEFT, 0.5f, 307},
                      SliderKeyCase{"Down", GLUT_KEY_DOWN, 0.5f, 307},
                      SliderKeyCase{"Right", GLUT_KEY_RIGHT, 0.5f, 309},
                      SliderKeyCase{"Up", GLUT_KEY_UP, 0.5f, 309},
                      SliderKeyCase{"PageDown", GLUT_KEY_PAGE_DOWN, 0.5f, 283},
                      SliderKeyCase{"PageUp", GLUT_KEY_PAGE_UP, 0.5f, 332},
                      SliderKeyCase{"Home", GLUT_KEY_HOME, 0.5f, 23},
                      SliderKeyCase{"End", GLUT_KEY_END, 0.5f, 594},
                      // At the ends the knob holds, and the report still comes.
                      SliderKeyCase{"LeftAtTheStart", GLUT_KEY_LEFT, 0.0f, 23},
                      SliderKeyCase{"PageDownAtTheStart", GLUT_KEY_PAGE_DOWN, 0.0f, 23},
                      SliderKeyCase{"HomeAtTheStart", GLUT_KEY_HOME, 0.0f, 23},
                      SliderKeyCase{"RightAtTheEnd", GLUT_KEY_RIGHT, 1.0f, 594},
                      SliderKeyCase{"PageUpAtTheEnd", GLUT_KEY_PAGE_UP, 1.0f, 594},
                      SliderKeyCase{"EndAtTheEnd", GLUT_KEY_END, 1.0f, 594},
                      SliderKeyCase{"RightFromTheStart", GLUT_KEY_RIGHT, 0.0f, 24},
                      SliderKeyCase{"LeftFromTheEnd", GLUT_KEY_LEFT, 1.0f, 593}),
    [](const ::testing::TestParamInfo<SliderKeyCase>& info) {
      // GoogleTest builds the test's name from this, so each case name must be unique within the
      // suite and hold only letters, digits and underscores.
      return std::string(info.param.name);
    });

TEST_F(Keys, UpAndRightMoveAVerticalKnobTowardTheTop) {
  // The column's 440-pixel track: knob (391 * 0.5 + 23) = 218; the top is the end.
  const struct {
    // The knob expected after this key and the ones before it, as the steps build on each other.
    // Page Up comes after Home: a page is 440 / 25 = 17.6 pixels, and 23 + 17.6 = 40.6 truncates
    // to 40. End stops at 440 - 26 = 414.
    int key, knob;
  } steps[] = {{GLUT_KEY_UP, 219},  {GLUT_KEY_RIGHT, 220}, {GLUT_KEY_DOWN, 219},
               {GLUT_KEY_END, 414}, {GLUT_KEY_HOME, 23},   {GLUT_KEY_PAGE_UP, 40}};
  for (const auto& step : steps) {
    sim::special(column, step.key, 10, 10);
    EXPECT_EQ(record(column)->knob, step.knob) << "key " << step.key;
  }
  EXPECT_EQ(reports().size(), std::size(steps));
  // The strip shares the parent window, and must not move for keys sent to the column.
  EXPECT_EQ(record(strip)->knob, 308);
  expectEveryReportWithTheParentCurrent();
}

// ---- the wheel -------------------------------------------------------------------------------

struct WheelCase {
  const char* name;
  // The pointer's x lies before, on or after the knob at 308, yet the expected knob depends on the
  // button alone.
  int button, x, knob;
};

void PrintTo(const WheelCase& c, std::ostream* out) {
  *out << "wheel button " << c.button << " at x " << c.x << " -> knob " << c.knob;
}

class Wheel : public Keys, public ::testing::WithParamInterface<WheelCase> {};

// Unlike a press beside the knob, which pages toward the pointer, a notch pages by its button. Up
// and right give 308 + 24.8 = 332.8, truncated to 332; down and left give 283.2, truncated to 283.
TEST_P(Wheel, PagesByItsDirectionWhereverThePointerIs) {
  const WheelCase& c = GetParam();
  sim::hover(strip, 308, 10);  // lights the knob; the notch's release must leave that
  sim::wheel(strip, c.button, c.x, 10);
  EXPECT_EQ(record(strip)->knob, c.knob);
  ASSERT_EQ(reports().size(), 1u) << "one report per notch, on its press";
  EXPECT_EQ(reports()[0].value, (c.knob - 23) / 571.0f);
  EXPECT_TRUE(sim::pendingTimers().empty()) << "no auto-repeat";
  // The cases at x 308 matter here, since an ordinary press at that place takes hold of the knob.
  EXPECT_EQ(_glui.press.dragged, nullptr) << "no drag, even on the knob";
  EXPECT_EQ(_glui.press.direction, 0);
  EXPECT_EQ(record(strip)->lit, 1);
  expectEveryReportWithTheParentCurrent();
}

INSTANTIATE_TEST_SUITE_P(Notches, Wheel,
                         ::testing::Values(WheelCase{"UpBeforeTheKnob", kWheelUp, 100, 332},
                                           WheelCase{"UpOnTheKnob", kWheelUp, 308, 332},
                                           WheelCase{"UpAfterTheKnob", kWheelUp, 500, 332},
                                           WheelCase{"RightBeforeTheKnob", kWheelRight, 100, 332},
                                           WheelCase{"DownBeforeTheKnob", kWheelDown, 100, 283},
                                           WheelCase{"DownOnTheKnob", kWheelDown, 308, 283},
                                           WheelCase{"DownAfterTheKnob", kWheelDown, 500, 283},
                                           WheelCase{"LeftAfterTheKnob", kWheelLeft, 500, 283}),
                         [](const ::testing::TestParamInfo<WheelCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(Keys, TheWheelStopsAtTheEndsAndStillReports) {
  // Truncation makes each notch up worth 24 pixels: eleven bring the knob from 308 to 572, and the
  // twelfth would reach 596 but is held at 594. The remaining eight move nothing and still report.
  for (int notch = 0; notch < 20; ++notch) sim::wheel(strip, kWheelUp, 100, 10);
  EXPECT_EQ(record(strip)->knob, 594);
  EXPECT_EQ(reports().size(), 20u);
  EXPECT_EQ(reports().back().value, 1.0f);
}

TEST_F(Keys, TheWheelLeavesADraggedKnobUnderThePointer) {
  // The press takes the knob at its centre, so the knob then follows the pointer's x exactly.
  sim::press(strip, 308, 10);
  sim::drag(350, 10);
  ASSERT_EQ(record(strip)->knob, 350);
  const size_t before = reports().size();
  // An up and a down notch would not cancel out if they were obeyed: 350 would go to 374 and then,
  // by truncation, to 349. The check for 350 therefore catches a pair that moved the knob.
  sim::wheel(strip, kWheelUp, 350, 10);
  sim::wheel(strip, kWheelDown, 350, 10);
  EXPECT_EQ(record(strip)->knob, 350);
  EXPECT_EQ(reports().size(), before) << "the notches are ignored while dragging";
  EXPECT_EQ(_glui.press.dragged, record(strip)) << "the notch's release does not end the drag";
  // The drag has to go on working after the notches, not merely still be recorded.
  sim::drag(360, 10);
  EXPECT_EQ(record(strip)->knob, 360);
  sim::release(360, 10);
  EXPECT_EQ(_glui.press.dragged, nullptr);
}

TEST_F(Keys, TheWheelPagesOnWhileAPressBesideTheKnobRepeats) {
  sim::press(strip, 100, 10);  // 308 - 24.8 = 283.2: 283, and the repeat armed
  sim::wheel(strip, kWheelUp, 100, 10);
  EXPECT_EQ(record(strip)->knob, 307) << "283 + 24.8, truncated";
  EXPECT_EQ(_glui.press.direction, -1) << "the notch's release does not end the paging";
  // Long enough for one repeat and no more: 307 - 24.8 = 282.2 gives 282. The repeat starts from
  // where the wheel left the knob, and the three reports are the press, the notch and this repeat.
  sim::advance(500);
  EXPECT_EQ(record(strip)->knob, 282) << "the held button's repeat, toward the start";
  EXPECT_EQ(reports().size(), 3u);
  sim::release(100, 10);
  expectEveryReportWithTheParentCurrent();
}

}  // namespace
