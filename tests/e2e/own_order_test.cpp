// End-to-end tests of a C program in charge of its sliders, with real input on a private Xvfb: a
// value it snaps during a drag ends where the pointer asks, the sliders it places follow the
// window's width, it hears each new focused slider, and a slider it hides stays hidden through a
// layout and out of Tab's turn.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "glui_knob.h"
#include "wavorin_environment.h"
#include "x_harness.h"
#include "x_server_environment.h"

namespace {

// The window on the screen, and its sliders as own_order.c places them.
constexpr int kWindowX = 100, kWindowY = 150, kWindowWidth = 640;
constexpr int kThickness = 20;
constexpr int kSnappedX = 10, kSnappedY = 10, kSnappedLength = 300;
constexpr int kRowY = 50;
// The snapped slider's knob at 0.5, and how far the drags take the pointer from it.
constexpr int kStartKnob = 148;
constexpr int kDragPixels = 60;
// A place in the window on no slider.
constexpr int kRestX = 320, kRestY = 150;
// Bound on a wait for what should come at once; the quiet after which no more lines come; and a
// pause that lets the program take a motion before the next.
constexpr int kTimeoutMs = 5000;
constexpr int kQuietMs = 300;
constexpr int kSettleMs = 20;

std::string printed(const char* what, float value) {
  char text[48];
  std::snprintf(text, sizeof text, "%s %.9g", what, static_cast<double>(value));
  return text;
}

class OwnOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    display = xh::gServer.display;
    ASSERT_NO_FATAL_FAILURE(
        xh::startOnServer(&app, OWN_ORDER_PATH, {}, wavorin_environment::programEnvironment()));
    window = xh::findWindowByTitle(display, "Own order", kTimeoutMs);
    ASSERT_NE(window, static_cast<Window>(None));
    ASSERT_TRUE(
        xh::waitUntil([&] { return sliders().size() == 3 && rowFor(kWindowWidth); }, kTimeoutMs));
    xh::movePointer(display, kWindowX + kRestX, kWindowY + kRestY);
  }

  void TearDown() override {
    xh::killAndReap(&app);
    EXPECT_EQ(app.errText.find("glut"), std::string::npos) << app.errText;
    EXPECT_EQ(app.errText.find("X Error"), std::string::npos) << app.errText;
  }

  // The sliders' windows in creation order: snapped, left, right.
  std::vector<Window> sliders() { return xh::childWindows(display, window); }

  // True when left and right lie where the program places them for a window `width` wide, shown.
  bool rowFor(int width) {
    const std::vector<Window> all = sliders();
    xh::Geometry left, right;
    return all.size() == 3 && xh::windowGeometry(display, all[1], &left) &&
           xh::windowGeometry(display, all[2], &right) && shown(all[1]) && shown(all[2]) &&
           left.x == 10 && left.y == kRowY && left.width == width / 2 - 15 &&
           right.x == width / 2 + 5 && right.y == kRowY && right.width == width / 2 - 15 &&
           left.height == kThickness && right.height == kThickness;
  }

  bool shown(Window slider) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, slider, &attributes) && attributes.map_state == IsViewable;
  }

  // The program's lines for a step that makes it say `count` of them, less its Tabs' own.
  std::vector<std::string> said(size_t count) {
    std::vector<std::string> focus;
    for (const std::string& line : xh::nextLines(&app, 2 * count, kTimeoutMs, kQuietMs)) {
      if (line.rfind("tab at ", 0) != 0) focus.push_back(line);
    }
    return focus;
  }

  ::Display* display = nullptr;
  Window window = None;
  xh::Process app;
};

// Pressed on the knob and moved 60 pixels in motions of 3 or 15: each motion tells the pointer's
// fraction, the program snaps it, and the drag ends at 0.7 where 0.737 is asked.
class SnappedDrag : public OwnOrder, public ::testing::WithParamInterface<int> {};

TEST_P(SnappedDrag, EndsWhereThePointerAsks) {
  const int motion = GetParam();
  const int x = kWindowX + kSnappedX, y = kWindowY + kSnappedY + kThickness / 2;
  xh::movePointer(display, x + kStartKnob, y);
  xh::pressButton(display);
  for (int along = kStartKnob + motion; along <= kStartKnob + kDragPixels; along += motion) {
    xh::waitUntil([] { return false; }, kSettleMs);
    xh::movePointer(display, x + along, y);
  }
  xh::waitUntil([] { return false; }, kSettleMs);
  xh::releaseButton(display);
  std::vector<std::string> lines;
  ASSERT_TRUE(xh::waitForLine(
      &app, [](const std::string& line) { return line.rfind("released", 0) == 0; }, kTimeoutMs,
      &lines));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2],
            printed("snapped", glui_knob::knobFraction(kStartKnob + kDragPixels, kSnappedLength)));
  EXPECT_EQ(lines.back(), printed("released", 0.7f));
}

INSTANTIATE_TEST_SUITE_P(Motions, SnappedDrag, ::testing::Values(3, 15));

// Tab over a slider reaches the program's handler in the window's pixels, whose call of
// gluiKeyboard moves the focus.
TEST_F(OwnOrder, TabOverASliderGoesToTheProgram) {
  xh::movePointer(display, kWindowX + 100, kWindowY + kRowY + 5);
  ASSERT_TRUE(xh::typeKey(display, "Tab"));
  EXPECT_EQ(xh::nextLines(&app, 2, kTimeoutMs, kQuietMs),
            (std::vector<std::string>{"tab at 100, 55", "focus snapped in main"}));
}

TEST_F(OwnOrder, PlacedSlidersFollowTheWindowsWidth) {
  xh::resizeWindow(display, window, 800, 240);
  EXPECT_TRUE(xh::waitUntil([&] { return rowFor(800); }, kTimeoutMs));
  xh::resizeWindow(display, window, 500, 240);
  EXPECT_TRUE(xh::waitUntil([&] { return rowFor(500); }, kTimeoutMs));
}

TEST_F(OwnOrder, TheProgramHearsTheFocusAndAHiddenSliderStaysOutOfTabsTurn) {
  ASSERT_TRUE(xh::typeKey(display, "Tab"));
  ASSERT_TRUE(xh::typeKey(display, "Tab"));
  EXPECT_EQ(said(2), (std::vector<std::string>{"focus snapped in main", "focus left in main"}));
  ASSERT_TRUE(xh::typeKey(display, "h"));
  const Window right = sliders()[2];
  ASSERT_TRUE(xh::waitUntil([&] { return !shown(right); }, kTimeoutMs));
  // A layout keeps it hidden.
  xh::resizeWindow(display, window, 700, 240);
  xh::Geometry placed;
  ASSERT_TRUE(xh::waitUntil(
      [&] { return xh::windowGeometry(display, right, &placed) && placed.x == 355; }, kTimeoutMs));
  EXPECT_FALSE(shown(right));
  ASSERT_TRUE(xh::typeKey(display, "Tab"));
  EXPECT_EQ(said(1), (std::vector<std::string>{"focus snapped in main"})) << "right passed by";
  ASSERT_TRUE(xh::typeKey(display, "s"));
  ASSERT_TRUE(xh::waitUntil([&] { return shown(right); }, kTimeoutMs));
  ASSERT_TRUE(xh::typeKey(display, "Tab"));
  ASSERT_TRUE(xh::typeKey(display, "Tab"));
  EXPECT_EQ(said(2), (std::vector<std::string>{"focus left in main", "focus right in main"}));
  // A press on another slider moves the focus there, and the program hears it.
  xh::movePointer(display, kWindowX + kSnappedX + 250, kWindowY + kSnappedY + kThickness / 2);
  xh::pressButton(display);
  xh::releaseButton(display);
  std::vector<std::string> lines;
  EXPECT_TRUE(xh::waitForLine(
      &app, [](const std::string& line) { return line == "focus snapped in main"; }, kTimeoutMs,
      &lines));
}

}  // namespace
