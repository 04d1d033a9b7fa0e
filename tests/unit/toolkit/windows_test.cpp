// Sliders in more than one window, and creation that could not work before: sides of 0 and a
// parent that names no window.
#include <ostream>
#include <string>
#include <vector>

#include "tests/unit/common/fixture.h"
#include "tests/unit/toolkit/two_windows.h"

namespace {

using namespace glui_internal;
using test::placed;
using test::Placed;
using test::reports;
using test::sliderCount;
using test::TwoWindows;

using Destroy = test::StripAndColumnTest;

// ---- two windows -----------------------------------------------------------------------------

TEST_F(TwoWindows, ARelativeSizeResolvesFromItsOwnParent) {
  // A size of -10 ends the slider 10 pixels before the parent's far edge: 400 - 10 - 10 = 380 for
  // the strip and 300 - 30 - 10 = 260 for the column.
  EXPECT_EQ(record(firstStrip)->length, 380);
  EXPECT_EQ(record(secondStrip)->length, 280);
  EXPECT_EQ(record(firstColumn)->length, 260);
  EXPECT_EQ(record(secondColumn)->length, 160);
  // A column's x of -11 counts from the right edge, with -1 touching it: 400 - 11 + 1 - 20 = 370.
  // The parentheses around Placed{...} are needed because the macro would split its arguments at
  // the commas inside the braces.
  EXPECT_EQ(placed(firstColumn), (Placed{370, 30, 20, 260}));
  EXPECT_EQ(placed(secondColumn), (Placed{270, 30, 20, 160})) << "inside its 300-pixel window";

  // Created while the other window is current, it still takes its own parent's size.
  glutSetWindow(first);
  // No reshape follows, so the size and place checked below come from the creation itself.
  const int late = gluiHorizontalSlider(second, 10, 100, -10, 20, 0.5f, nullptr);
  EXPECT_EQ(record(late)->length, 280);
  EXPECT_EQ(placed(late), (Placed{10, 100, 280, 20})) << "placed at once";
  EXPECT_EQ(sim::current(), first) << "the caller's window stays current";
}

// A parent resized since its sliders were made gives a new relative slider its new size, and a
// parent that is not current and holds no slider places its first one at once, for its own size.
TEST_F(TwoWindows, ARelativeSliderTakesItsParentsSizeAsItIsNow) {
  // Resized after SetUp laid it out at 400 pixels; the new strip must come out at 500 - 10 - 10 =
  // 480 and not 380.
  sim::reshape(first, 500, 350);
  glutSetWindow(second);
  const int late = gluiHorizontalSlider(first, 10, 40, -10, 20, 0.5f, nullptr);
  EXPECT_EQ(placed(late), (Placed{10, 40, 480, 20}));
  EXPECT_EQ(record(late)->length, 480);

  glutInitWindowSize(250, 150);
  const int bare = glutCreateWindow("bare");
  // glutCreateWindow made the new window current, so another is chosen to have a parent that is
  // not current.
  glutSetWindow(second);
  // This local hides the fixture's window of the same name: from here to the end of the test,
  // first is the new slider. In its 250 x 150 parent it belongs at x 250 - 11 + 1 - 20 = 220 with
  // a length of 150 - 30 - 10 = 110; the current window's size would give 270 and 160.
  const int first = gluiVerticalSlider(bare, -11, 30, 20, -10, 0.5f, nullptr);
  EXPECT_EQ(placed(first), (Placed{220, 30, 20, 110})) << "not the current window's 300 x 200";
  EXPECT_EQ(record(first)->length, 110);
  EXPECT_EQ(sim::current(), second);
}

// Checked in both directions, since a layout that went through the whole registry would also move
// the other window's sliders, by the wrong parent's size.
TEST_F(TwoWindows, EachReshapeLaysOutOnlyItsOwnWindowsSliders) {
  const std::vector<Placed> secondBefore = {placed(secondStrip), placed(secondColumn)};
  const int secondKnob = record(secondColumn)->knob;
  sim::reshape(first, 500, 350);
  EXPECT_EQ(placed(firstStrip), (Placed{10, 0, 480, 20}));
  EXPECT_EQ(placed(firstColumn), (Placed{470, 30, 20, 310}));
  EXPECT_EQ(record(firstColumn)->knob, 153) << "(310 - 49) * 0.5 + 23 = 153.5";
  EXPECT_EQ((std::vector<Placed>{placed(secondStrip), placed(secondColumn)}), secondBefore);
  EXPECT_EQ(record(secondColumn)->knob, secondKnob);
  EXPECT_EQ(sim::current(), first) << "the reshaped window stays current";

  // Taken after the first window's reshape, so that it holds the new places, which the second
  // window's reshape must leave alone.
  const std::vector<Placed> firstBefore = {placed(firstStrip), placed(firstColumn)};
  sim::reshape(second, 320, 240);
  EXPECT_EQ(placed(secondStrip), (Placed{10, 0, 300, 20}));
  EXPECT_EQ(placed(secondColumn), (Placed{290, 30, 20, 200}));
  EXPECT_EQ((std::vector<Placed>{placed(firstStrip), placed(firstColumn)}), firstBefore);
  EXPECT_EQ(sim::current(), second);
  EXPECT_TRUE(reports().empty());
}

// One reshape handler shared by every window, as GLUT programs write it: a window holding no
// slider (a subwindow of the program's, another top-level window) moves none.
TEST_F(TwoWindows, FromAWindowWithoutSlidersNoSliderMoves) {
  const int sliders[] = {firstStrip, firstColumn, secondStrip, secondColumn};
  // Where every slider is.
  auto places = [&] {
    std::vector<Placed> all;
    all.reserve(sizeof sliders / sizeof sliders[0]);
    for (const int slider : sliders) all.push_back(placed(slider));
    return all;
  };
  const std::vector<Placed> before = places();
  const int view = glutCreateSubWindow(first, 0, 30, 60, 60);
  const int other = glutCreateWindow("no sliders");
  // Zeroed after the windows are made, so that the sum at the end counts size queries from the two
  // gluiReshape calls and none from the setup.
  sim::window(first).sizeQueries = 0;
  sim::window(second).sizeQueries = 0;
  for (const int window : {view, other}) {
    glutSetWindow(window);
    // Read after the test's own glutSetWindow, which would otherwise count as a switch made by the
    // handler.
    const int switches = sim::windowSwitches();
    // Called directly, as a program's own handler would do. It is given no window, so it has to go
    // by the current one.
    gluiReshape(60, 60);
    EXPECT_EQ(places(), before) << "reshaped from window " << window;
    EXPECT_EQ(sim::windowSwitches(), switches) << "no window made current";
  }
  EXPECT_EQ(sim::window(first).sizeQueries + sim::window(second).sizeQueries, 0);
  EXPECT_TRUE(reports().empty());
}

// ---- creation guards -------------------------------------------------------------------------

struct ZeroCase {
  const char* name;
  int type, width, height;
  float atTheEnd;  // the fraction End reports: 0 on a track with no travel
};

// Each case reads as its fields in test names and failures, not as its bytes.
void PrintTo(const ZeroCase& c, std::ostream* out) {
  *out << (c.type == GLUI_HORIZONTAL ? "horizontal " : "vertical ") << c.width << " x " << c.height
       << ", End reports " << c.atTheEnd;
}

class ZeroSides : public test::ToolkitTest, public ::testing::WithParamInterface<ZeroCase> {};

// After creation the slider goes through a layout, a redraw, the mouse, a key and the wheel, so
// that a side of 0 is met by each path that works with the track's size.
TEST_P(ZeroSides, MakeAWorkingSliderInAWindowOfAtLeastOnePixel) {
  const ZeroCase& c = GetParam();
  const int parent = makeParent(640, 480);
  const int window =
      c.type == GLUI_HORIZONTAL
          ? gluiHorizontalSlider(parent, 10, 10, c.width, c.height, 0.5f, test::recordUpdate)
          : gluiVerticalSlider(parent, 10, 10, c.width, c.height, 0.5f, test::recordUpdate);
  ASSERT_NE(window, 0);
  EXPECT_GE(sim::window(window).width, 1);
  EXPECT_GE(sim::window(window).height, 1);
  sim::reshape(parent, 640, 480);
  sim::runRedisplays();
  sim::press(window, 0, 0);
  sim::release(0, 0);
  sim::special(window, GLUT_KEY_END, 0, 0);
  sim::wheel(window, kWheelDown, 0, 0);
  // One report for the press and release together, one for End and one for the wheel. It is an
  // assertion because the next line reads the second of them.
  ASSERT_EQ(reports().size(), 3u);
  EXPECT_EQ(reports()[1].value, c.atTheEnd);
  // The record has to hold the size the window really has, at least 1, and not the 0 asked for.
  EXPECT_EQ(record(window)->placed_w, sim::window(window).width);
  EXPECT_EQ(record(window)->placed_h, sim::window(window).height);
}

// A thickness of 0 leaves the travel alone: a length of 60 still has 60 - 49 = 11 pixels, so End
// reaches 1. A length of 0 has none, and End reports 0.
INSTANTIATE_TEST_SUITE_P(
    Sides, ZeroSides,
    ::testing::Values(ZeroCase{"NoLength", GLUI_HORIZONTAL, 0, 20, 0.0f},
                      ZeroCase{"NoThickness", GLUI_HORIZONTAL, 60, 0, 1.0f},
                      ZeroCase{"Nothing", GLUI_HORIZONTAL, 0, 0, 0.0f},
                      ZeroCase{"NoVerticalLength", GLUI_VERTICAL, 20, 0, 0.0f},
                      ZeroCase{"NoVerticalThickness", GLUI_VERTICAL, 0, 60, 1.0f}),
    [](const ::testing::TestParamInfo<ZeroCase>& info) { return std::string(info.param.name); });

// Does nothing; it gives the parent a display callback that can be recognised afterwards.
void parentDisplay() {}

// GLUT sets callbacks on the current window, so a creation that carried on without a window of its
// own would overwrite those of whichever window is current. The test runs once with a plain window
// current and once with a slider's, and compares both before and after.
TEST_F(Destroy, AParentThatNamesNoWindowMakesNothingAndSaysSo) {
  for (const int current : {parent, strip}) {
    glutSetWindow(current);
    glutDisplayFunc(current == parent ? parentDisplay : _gluiDisplay);
    const std::vector<int> windows = sim::windowIds();
    // A copy, not a reference, so that it keeps the state from before the calls; after, below,
    // refers to the window as it then is.
    const sim::Window before = sim::window(current);
    for (const int missing : {0, -5, 999}) {
      test::StdoutCapture out;
      test::StdoutCapture err(2);
      EXPECT_EQ(gluiHorizontalSlider(missing, 10, 0, -10, 20, 0.5f, test::recordUpdate), 0);
      EXPECT_EQ(gluiVerticalSlider(missing, 0, 0, 20, 100, 0.5f, nullptr), 0);
      EXPECT_EQ(out.text(), "") << "the word goes to standard error";
      const std::vector<std::string> lines = err.lines();
      // One line for each of the two calls, the horizontal and the vertical.
      ASSERT_EQ(lines.size(), 2u);
      for (const std::string& line : lines) {
        EXPECT_EQ(line, "glui: no window " + std::to_string(missing) + " to hold a slider");
      }
    }
    EXPECT_EQ(sim::current(), current);
    EXPECT_EQ(sim::windowIds(), windows);
    const sim::Window& after = sim::window(current);
    EXPECT_EQ(after.display, before.display);
    EXPECT_EQ(after.mouse, before.mouse);
    EXPECT_EQ(after.keyboard, before.keyboard);
    EXPECT_EQ(after.special, before.special);
    EXPECT_EQ(after.lightingDisabled, before.lightingDisabled);
    // Still the fixture's strip and column: a refused creation leaves no record behind.
    EXPECT_EQ(sliderCount(), 2);
  }
  EXPECT_TRUE(reports().empty());
}

}  // namespace
