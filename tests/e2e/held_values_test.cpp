// End-to-end tests of the values a program hears from a slider under real input, in a C program:
// a program that writes every value back through float arithmetic, and one that destroys the
// slider's parent from the slider's own callback during a drag.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "glui_knob.h"
#include "wavorin_environment.h"
#include "x_harness.h"
#include "x_server_environment.h"

namespace {

// The program's window on the screen, and its slider there: a 620-pixel track at (10, 10).
constexpr int kWindowX = 100, kWindowY = 150;
constexpr int kSliderX = 10, kSliderY = 10, kThickness = 20, kLength = 620;
// The knob's position at the start, fraction 0.5.
constexpr int kStartKnob = 308;
// Arrow presses each way.
constexpr int kArrows = 20;
// Motions of the drag after the one whose report destroys the parent, and pixels each.
constexpr int kLaterMotions = 40;
constexpr int kMotionPixels = 2;
// Bound on a wait for what should come at once; the quiet after which no more lines come; and a
// pause that lets the program take a motion before the next ones.
constexpr int kTimeoutMs = 5000;
constexpr int kQuietMs = 300;
constexpr int kSettleMs = 50;

std::string printed(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "slider %.9g", static_cast<double>(value));
  return text;
}

class HeldValues : public ::testing::Test {
 protected:
  void start(const std::string& mode) {
    display = xh::gServer.display;
    ASSERT_NO_FATAL_FAILURE(xh::startOnServer(&app, HELD_VALUES_PATH, {mode},
                                              wavorin_environment::programEnvironment()));
    const Window window = xh::findWindowByTitle(display, "Held values", kTimeoutMs);
    ASSERT_NE(window, static_cast<Window>(None));
    // The panel, and the slider in it, placed.
    ASSERT_TRUE(xh::waitUntil(
        [&] {
          const std::vector<Window> panels = xh::childWindows(display, window);
          if (panels.size() != 1) return false;
          const std::vector<Window> sliders = xh::childWindows(display, panels[0]);
          xh::Geometry g;
          XWindowAttributes attributes;
          // Placed and shown, so that keys and the pointer reach it.
          return sliders.size() == 1 && xh::windowGeometry(display, sliders[0], &g) &&
                 g.width == kLength && XGetWindowAttributes(display, sliders[0], &attributes) &&
                 attributes.map_state == IsViewable;
        },
        kTimeoutMs));
  }

  void TearDown() override {
    xh::killAndReap(&app);
    EXPECT_EQ(app.errText.find("glut"), std::string::npos) << app.errText;
    EXPECT_EQ(app.errText.find("X Error"), std::string::npos) << app.errText;
  }

  // Puts the pointer `along` pixels from the slider's start, on its middle row.
  void pointAt(int along) {
    xh::movePointer(display, kWindowX + kSliderX + along, kWindowY + kSliderY + kThickness / 2);
  }

  // The lines until the program has been quiet a while.
  std::vector<std::string> linesUntilQuiet() {
    return xh::collectUntilQuiet(&app, kQuietMs, kTimeoutMs);
  }

  ::Display* display = nullptr;
  xh::Process app;
};

// Every arrow moves a written-back slider one pixel, as it moves one without the write-back.
TEST_F(HeldValues, AWrittenBackValueKeepsItsPixel) {
  ASSERT_NO_FATAL_FAILURE(start("write-back"));
  pointAt(100);
  std::vector<std::string> expected;
  for (int i = 1; i <= kArrows; ++i) {
    ASSERT_TRUE(xh::typeKey(display, "Left"));
    expected.push_back(printed(glui_knob::knobFraction(kStartKnob - i, kLength)));
  }
  for (int i = 1; i <= kArrows; ++i) {
    ASSERT_TRUE(xh::typeKey(display, "Right"));
    expected.push_back(printed(glui_knob::knobFraction(kStartKnob - kArrows + i, kLength)));
  }
  std::vector<std::string> seen;
  std::string line;
  while (seen.size() < expected.size() && xh::readLine(&app, kTimeoutMs, &line)) {
    seen.push_back(line);
  }
  EXPECT_EQ(seen, expected);
}

// The parent destroyed from the slider's callback during a drag, and the slider also removed
// there or not: the drag's later motions and its release report nothing, and the slider goes
// with its parent.
class ParentDestroyed : public HeldValues, public ::testing::WithParamInterface<const char*> {};

TEST_P(ParentDestroyed, TheSliderTellsNothingMore) {
  ASSERT_NO_FATAL_FAILURE(start(GetParam()));
  pointAt(kStartKnob);
  xh::pressButton(display);
  pointAt(kStartKnob + kMotionPixels);
  xh::waitUntil([] { return false; }, kSettleMs);
  for (int i = 2; i <= kLaterMotions + 1; ++i) pointAt(kStartKnob + i * kMotionPixels);
  xh::releaseButton(display);

  std::vector<std::string> expected = {
      printed(0.5f), printed(glui_knob::knobFraction(kStartKnob + kMotionPixels, kLength))};
  // Removed then, the slider leaves the current window as freeglut left it: none.
  if (std::string(GetParam()) == "remove-too") expected.push_back("current 0");
  expected.push_back("the slider reads -1.000000");
  std::vector<std::string> seen;
  std::string line;
  while (xh::readLine(&app, kTimeoutMs, &line)) seen.push_back(line);
  EXPECT_EQ(seen, expected);
  ASSERT_TRUE(xh::waitForExit(&app, kTimeoutMs));
  EXPECT_TRUE(WIFEXITED(app.status) && WEXITSTATUS(app.status) == 0)
      << "status " << app.status << "\n"
      << app.errText;
}

INSTANTIATE_TEST_SUITE_P(DuringADrag, ParentDestroyed,
                         ::testing::Values("destroy-parent", "remove-too"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           for (char& c : name) {
                             if (c == '-') c = '_';
                           }
                           return name;
                         });

}  // namespace
