// End-to-end tests of a GLUT program written with GLUT's habits and a slider added: its idle
// animation and its timer after every kind of slider event, one reshape handler for a window and
// its subwindow, a menu of its own over the slider, and a key released over the slider.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "wavorin_environment.h"
#include "x_harness.h"
#include "x_server_environment.h"

namespace {

// Bound on a wait for what should come at once; the quiet that ends a drain of stale lines, below
// the program's 100 ms between its frame reports; and the quiet after which no more lines come.
constexpr int kTimeoutMs = 5000;
constexpr int kDrainQuietMs = 40;
constexpr int kQuietMs = 300;
// The slider along the bottom of the 300 x 200 window, and its knob at 138 from its left end.
constexpr int kSliderX = 10, kSliderY = 170, kSliderWidth = 280, kSliderHeight = 20;
constexpr int kKnob = 138;
// Beside the knob, toward the start: a press there pages.
constexpr int kBesideKnob = 30;
// A point of the window on neither the slider nor the subwindow.
constexpr int kProgramX = 200, kProgramY = 80;
// Pixels from where the menu opened to a point on its first entry.
constexpr int kIntoFirstEntry = 10;

struct Placed {
  int x, y, width, height;
  bool operator==(const Placed& other) const {
    return x == other.x && y == other.y && width == other.width && height == other.height;
  }
};
void PrintTo(const Placed& p, std::ostream* out) {
  *out << "(" << p.x << ", " << p.y << ") " << p.width << " x " << p.height;
}

class GlutHabits : public ::testing::Test {
 protected:
  void TearDown() override {
    if (app.pid < 0) return;
    xh::killAndReap(&app);
    EXPECT_EQ(app.errText.find("glut"), std::string::npos) << app.errText;
    EXPECT_EQ(app.errText.find("X Error"), std::string::npos) << app.errText;
  }

  // Starts the program in `mode`, reads its windows' ids and waits until its slider is placed.
  void start(const std::string& mode) {
    display = xh::gServer.display;
    ASSERT_NO_FATAL_FAILURE(xh::startOnServer(&app, GLUT_HABITS_PATH, {mode},
                                              wavorin_environment::programEnvironment()));
    window = xh::findWindowByTitle(display, "GLUT habits", kTimeoutMs);
    ASSERT_NE(window, static_cast<Window>(None));
    const std::string ready = lineStarting("ready ");
    ASSERT_EQ(std::sscanf(ready.c_str(), "ready %d %d", &windowId, &sliderId), 2) << ready;
    ASSERT_TRUE(xh::waitUntil([&] { return slider() == kPlaced; }, kTimeoutMs));
  }

  // The next line that starts with `prefix`, or "" when none comes.
  std::string lineStarting(const std::string& prefix) {
    return xh::nextLineStarting(&app, prefix, kTimeoutMs);
  }

  // Where the slider's window is in the program's window: its only child that is no subwindow of
  // the program's own, the one at the slider's x.
  Placed slider() {
    for (Window child : xh::childWindows(display, window)) {
      xh::Geometry g;
      if (xh::windowGeometry(display, child, &g) && g.x == kSliderX) {
        return {g.x, g.y, g.width, g.height};
      }
    }
    return {};
  }

  // The screen's pixel at (x, y) of the program's window.
  xh::Rgb pixel(int x, int y) {
    xh::Geometry g;
    if (!xh::windowGeometry(display, window, &g)) return {};
    return xh::readPixel(display, g.rootX + x, g.rootY + y);
  }

  // Moves the pointer to (x, y) in the program's window.
  void pointAt(int x, int y) {
    xh::Geometry g;
    ASSERT_TRUE(xh::windowGeometry(display, window, &g));
    xh::movePointer(display, g.rootX + x, g.rootY + y);
  }

  // Two frame reports after whatever the program was told: the frames went on between them, and
  // each timer found the program's window current.
  void expectFramesGoOn(const std::string& after) {
    xh::collectUntilQuiet(&app, kDrainQuietMs, kTimeoutMs);  // reports from before the step
    unsigned long first = 0, second = 0;
    char where[16] = "", later[16] = "";
    const std::string a = lineStarting("frames ");
    const std::string b = lineStarting("frames ");
    ASSERT_EQ(std::sscanf(a.c_str(), "frames %lu %15s", &first, where), 2) << after << ": " << a;
    ASSERT_EQ(std::sscanf(b.c_str(), "frames %lu %15s", &second, later), 2) << after << ": " << b;
    EXPECT_GT(second, first) << "after " << after << ": the animation stopped";
    EXPECT_EQ(std::string(where), "own") << "after " << after << ": " << a;
    EXPECT_EQ(std::string(later), "own") << "after " << after << ": " << b;
  }

  const Placed kPlaced = {kSliderX, kSliderY, kSliderWidth, kSliderHeight};
  ::Display* display = nullptr;
  xh::Process app;
  Window window = None;
  int windowId = 0, sliderId = 0;
};

TEST_F(GlutHabits, AnIdleAnimationGoesOnAfterEverySliderEvent) {
  ASSERT_NO_FATAL_FAILURE(start("idle"));
  ASSERT_NO_FATAL_FAILURE(expectFramesGoOn("the start"));
  const int row = kSliderY + kSliderHeight / 2;
  ASSERT_NO_FATAL_FAILURE(pointAt(kSliderX + kKnob + 60, row));
  ASSERT_NO_FATAL_FAILURE(expectFramesGoOn("a hover"));
  ASSERT_NO_FATAL_FAILURE(pointAt(kSliderX + kKnob, row));
  xh::pressButton(display);
  ASSERT_NO_FATAL_FAILURE(pointAt(kSliderX + kKnob + 20, row));
  xh::releaseButton(display);
  ASSERT_NO_FATAL_FAILURE(expectFramesGoOn("a drag"));
  ASSERT_NO_FATAL_FAILURE(pointAt(kSliderX + kBesideKnob, row));
  xh::pressButton(display);
  xh::releaseButton(display);
  ASSERT_NO_FATAL_FAILURE(expectFramesGoOn("a page"));
  ASSERT_TRUE(xh::typeKey(display, "Right"));
  ASSERT_NO_FATAL_FAILURE(expectFramesGoOn("a key"));
  xh::pressButton(display, 4);
  xh::releaseButton(display, 4);
  ASSERT_NO_FATAL_FAILURE(expectFramesGoOn("a wheel notch"));
}

TEST_F(GlutHabits, OneReshapeHandlerForAWindowAndItsSubwindowMovesOnlyTheWindowsSlider) {
  ASSERT_NO_FATAL_FAILURE(start("shared"));
  ASSERT_NO_FATAL_FAILURE(pointAt(kProgramX, kProgramY));
  ASSERT_TRUE(xh::typeKey(display, "r"));  // the subwindow grows to 80 x 80
  const std::string grown = " 80 80";
  ASSERT_TRUE(xh::waitForLine(
      &app,
      [&](const std::string& l) {
        return l.rfind("reshape ", 0) == 0 && l.size() > grown.size() &&
               l.compare(l.size() - grown.size(), grown.size(), grown) == 0;
      },
      kTimeoutMs))
      << "the subwindow's reshape";
  // A round trip of the program's after its layout: whatever it asked of the server is done.
  ASSERT_TRUE(xh::typeKey(display, "p"));
  ASSERT_NE(lineStarting("ping"), "");
  EXPECT_EQ(slider(), kPlaced);
  // The window's own reshape still lays its slider out.
  xh::resizeWindow(display, window, 400, 250);
  EXPECT_TRUE(xh::waitUntil([&] { return slider() == (Placed{10, 220, 380, 20}); }, kTimeoutMs));
}

TEST_F(GlutHabits, AMenuAttachedOverTheSliderOpensThereAndTheSliderDoesNotPage) {
  ASSERT_NO_FATAL_FAILURE(start("menu"));
  const int row = kSliderY + kSliderHeight / 2;
  ASSERT_NO_FATAL_FAILURE(pointAt(kSliderX + kBesideKnob, row));
  // The right button opens the menu there, with its corner at the pointer, and leaves it open.
  const int entryX = kSliderX + kBesideKnob + kIntoFirstEntry, entryY = row + kIntoFirstEntry;
  const xh::Rgb before = pixel(entryX, entryY);
  xh::pressButton(display, 3);
  xh::releaseButton(display, 3);
  EXPECT_EQ(lineStarting("menu"), "menu in use");
  ASSERT_TRUE(
      xh::waitUntil([&] { return !xh::near(pixel(entryX, entryY), before, 0); }, kTimeoutMs))
      << "the menu does not show";
  // A press beside the menu, on the slider's other side of where it opened, closes it; neither
  // that press nor the one that opened it pages.
  ASSERT_NO_FATAL_FAILURE(pointAt(kSliderX + kBesideKnob - kIntoFirstEntry, row));
  xh::pressButton(display);
  xh::releaseButton(display);
  const std::vector<std::string> lines = xh::collectUntilQuiet(&app, kQuietMs, kTimeoutMs);
  EXPECT_EQ(lines, (std::vector<std::string>{"menu done"})) << "a slider line: it paged";
  // With the menu closed, the left button pages there again.
  xh::pressButton(display);
  xh::releaseButton(display);
  EXPECT_NE(lineStarting("slider "), "");
}

TEST_F(GlutHabits, AKeyPressedOverTheProgramAndReleasedOverTheSliderIsHeardReleased) {
  ASSERT_NO_FATAL_FAILURE(start("keys"));
  const int overX = kSliderX + kBesideKnob, overY = kSliderY + kSliderHeight / 2;
  const struct {
    const char* keysym;
    const char* down;
    const char* up;
  } keys[] = {{"w", "down 119", "up 119"}, {"F2", "special 2", "special-up 2"}};
  for (const auto& key : keys) {
    ASSERT_NO_FATAL_FAILURE(pointAt(kProgramX, kProgramY));
    xh::collectUntilQuiet(&app, kDrainQuietMs, kTimeoutMs);
    ASSERT_TRUE(xh::pressKey(display, key.keysym));
    EXPECT_EQ(lineStarting(key.down), std::string(key.down) + " " + std::to_string(kProgramX) +
                                          " " + std::to_string(kProgramY) + " own");
    ASSERT_NO_FATAL_FAILURE(pointAt(overX, overY));
    ASSERT_TRUE(xh::releaseKey(display, key.keysym));
    EXPECT_EQ(xh::collectUntilQuiet(&app, kQuietMs, kTimeoutMs),
              (std::vector<std::string>{std::string(key.up) + " " + std::to_string(overX) + " " +
                                        std::to_string(overY) + " own"}))
        << key.keysym << " released over the slider";
  }
}

}  // namespace
