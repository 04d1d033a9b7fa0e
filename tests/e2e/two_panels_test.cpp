// End-to-end tests of the two panels example, a C program: keys over its sliders, the wheel,
// values set and read from code, two windows resized in turn, and a slider removed, with real
// XTEST keys, buttons and resizes, read back from its narration and its pixels.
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

// ---- the program and its windows ---------------------------------------------------------------

constexpr int kPanels = 2;
const char* const kTitles[kPanels] = {"Panel 1", "Panel 2"};
// Each window's first size.
constexpr int kWidths[kPanels] = {400, 300};
constexpr int kHeights[kPanels] = {300, 200};
// A slider's gap from the window's edges, its thickness, and the warmth slider's top.
constexpr int kEdgeGap = 10;
constexpr int kThickness = 20;
constexpr int kWarmthTop = 30;
// The fraction both sliders of each panel start at.
constexpr float kStart = 0.5f;

// ---- the knob --------------------------------------------------------------------------------

// The knob's face runs from 17 pixels before its position to 20 after it (exclusive), between
// rows 6 and 14 of a 20-pixel strip from its bottom: row 10 is in it.
constexpr int kFaceBefore = 17;
constexpr int kFaceAfter = 20;
constexpr int kFaceRow = 10;
// The raised knob's face, (0.575, 0.5, 0.5), as Mesa stores it.
constexpr xh::Rgb kKnobFace = {147, 128, 128};
// A page is the track's length over this.
constexpr double kPagesPerTrack = 25.0;

// ---- waits -----------------------------------------------------------------------------------

// Bound on the wait for a line, a window or a pixel that should come at once.
constexpr int kTimeoutMs = 5000;

// A fraction as the program prints it.
std::string printed(float fraction) {
  char text[32];
  std::snprintf(text, sizeof text, "%f", static_cast<double>(fraction));
  return text;
}

// The fraction the toolkit reports for a knob on a track of `length` pixels.
float fractionOf(int knob, int length) {
  return static_cast<float>(static_cast<double>(knob - glui_knob::kKnobMin) /
                            (length - glui_knob::kNoTravelLength));
}

// A knob one page on, truncated toward zero, held within the track.
int paged(int knob, int length, int direction) {
  const int moved = static_cast<int>(knob + direction * (length / kPagesPerTrack));
  const int highest = length - 26;
  return moved > highest ? highest : moved < glui_knob::kKnobMin ? glui_knob::kKnobMin : moved;
}

struct Placed {
  int x, y, width, height;
  bool operator==(const Placed& other) const {
    return x == other.x && y == other.y && width == other.width && height == other.height;
  }
};

// Where the layout puts a panel's brightness and warmth sliders in a window of this size.
std::vector<Placed> layoutFor(int width, int height) {
  return {{kEdgeGap, 0, width - 2 * kEdgeGap, kThickness},
          {width - kEdgeGap - kThickness, kWarmthTop, kThickness, height - kEdgeGap - kWarmthTop}};
}

class TwoPanels : public ::testing::Test {
 protected:
  void SetUp() override {
    display = xh::gServer.display;
    ASSERT_NE(display, nullptr) << "no X server";
    xh::movePointer(display, xh::kParkX, xh::kParkY);
    std::string error;
    ASSERT_TRUE(xh::spawn(&app, TWO_PANELS_PATH, {}, xh::gServer.name, &error,
                          wavorin_environment::programEnvironment()))
        << error;
    for (int i = 0; i < kPanels; ++i) {
      windows[i] = xh::findWindowByTitle(display, kTitles[i], kTimeoutMs);
      ASSERT_NE(windows[i], static_cast<Window>(None)) << kTitles[i];
    }
    for (int i = 0; i < kPanels; ++i) {
      ASSERT_TRUE(xh::waitUntil([&] { return sliders(i) == layoutFor(kWidths[i], kHeights[i]); },
                                kTimeoutMs))
          << kTitles[i];
    }
  }

  void TearDown() override {
    xh::killAndReap(&app);
    EXPECT_EQ(app.errText.find("glut"), std::string::npos) << app.errText;
    EXPECT_EQ(app.errText.find("X Error"), std::string::npos) << app.errText;
  }

  // A panel's sliders as placed in its window: the brightness slider first, then the warmth one
  // while it exists.
  std::vector<Placed> sliders(int panel) {
    std::vector<Placed> found;
    for (Window child : xh::childWindows(display, windows[panel])) {
      xh::Geometry g;
      if (!xh::windowGeometry(display, child, &g)) continue;
      const Placed each = {g.x, g.y, g.width, g.height};
      if (g.width > g.height) {
        found.insert(found.begin(), each);
      } else {
        found.push_back(each);
      }
    }
    return found;
  }

  // The screen position of the point (x, y) of a panel's window.
  void pointAt(int panel, int x, int y) {
    xh::Geometry g;
    ASSERT_TRUE(xh::windowGeometry(display, windows[panel], &g));
    xh::movePointer(display, g.rootX + x, g.rootY + y);
  }

  // Types a key where the pointer is and waits for the line it prints.
  void typeAndExpect(const std::string& key, const std::string& line) {
    ASSERT_TRUE(xh::typeKey(display, key)) << key;
    std::vector<std::string> seen;
    EXPECT_TRUE(xh::waitForLine(
        &app, [&](const std::string& got) { return got == line; }, kTimeoutMs, &seen))
        << "after " << key << ", expected \"" << line << "\", saw " << seen.size() << " lines"
        << (seen.empty() ? "" : ", the last \"" + seen.back() + "\"");
  }

  // One notch of the wheel (X's buttons 4 up, 5 down, 6 left, 7 right) over panel 1's brightness
  // slider at x; waits until the other panel has followed, and checks there was one report.
  void notch(unsigned button, int x, float expected) {
    pointAt(0, kEdgeGap + x, kThickness / 2);
    xh::pressButton(display, button);
    xh::releaseButton(display, button);
    std::vector<std::string> seen;
    const std::string followed = "panel 2 brightness set to " + printed(expected);
    ASSERT_TRUE(xh::waitForLine(
        &app, [&](const std::string& got) { return got == followed; }, kTimeoutMs, &seen))
        << "button " << button << ": expected \"" << followed << "\"";
    std::vector<std::string> reports;
    for (const std::string& line : seen) {
      if (line.rfind("panel 1 brightness(", 0) == 0) reports.push_back(line);
    }
    EXPECT_EQ(reports, std::vector<std::string>{"panel 1 brightness(" + printed(expected) + ")"})
        << "one report per notch, button " << button;
  }

  // True once a horizontal slider at `slider` in a panel shows its knob's face exactly from
  // knob - 17 to knob + 19.
  bool showsKnobAt(int panel, const Placed& slider, int knob) {
    xh::Geometry g;
    if (!xh::windowGeometry(display, windows[panel], &g)) return false;
    const int row = g.rootY + slider.y + kFaceRow;
    const int left = g.rootX + slider.x;
    const auto face = [&](int column) {
      return xh::near(xh::readPixel(display, left + column, row), kKnobFace, xh::kColourTolerance);
    };
    return face(knob - kFaceBefore) && face(knob + kFaceAfter - 1) &&
           !face(knob - kFaceBefore - 1) && !face(knob + kFaceAfter);
  }

  // The knob a horizontal slider shows: its face's first column plus 17; -1 when none shows.
  int knobSeen(int panel, const Placed& slider) {
    xh::Geometry g;
    if (!xh::windowGeometry(display, windows[panel], &g)) return -1;
    xh::Image strip;
    if (!xh::readRect(display, g.rootX + slider.x, g.rootY + slider.y + kFaceRow, slider.width, 1,
                      &strip)) {
      return -1;
    }
    for (int column = 0; column < slider.width; ++column) {
      if (xh::near(strip.at(column, 0), kKnobFace, xh::kColourTolerance)) {
        return column + kFaceBefore;
      }
    }
    return -1;
  }

  ::Display* display = nullptr;
  xh::Process app;
  Window windows[kPanels] = {None, None};
};

TEST_F(TwoPanels, KeysOverASliderReachTheProgramInItsWindowsCoordinates) {
  // Over the brightness slider, 50 pixels into it; over the warmth slider; over the window.
  pointAt(0, 60, 7);
  typeAndExpect("p", "panel 1 at (60, 7): brightness 0.500000, warmth 0.500000");
  typeAndExpect("F1", "panel 1 special key 1 at (60, 7)");
  pointAt(0, 375, 130);
  typeAndExpect("x", "panel 1 key 120 at (375, 130)");
  pointAt(0, 200, 150);
  typeAndExpect("x", "panel 1 key 120 at (200, 150)");
  pointAt(1, 275, 40);
  typeAndExpect("p", "panel 2 at (275, 40): brightness 0.500000, warmth 0.500000");
}

TEST_F(TwoPanels, SliderKeysMoveTheKnobAndTheOtherPanelFollowsThroughASet) {
  const int length = kWidths[0] - 2 * kEdgeGap;       // 380
  const int otherLength = kWidths[1] - 2 * kEdgeGap;  // 280
  pointAt(0, 60, 7);
  const struct {
    const char* key;
    int knob;
  } steps[] = {
      {"End", length - 26},
      {"Left", length - 27},
      {"Home", glui_knob::kKnobMin},
      {"Page_Up", paged(glui_knob::kKnobMin, length, 1)},
      {"Up", paged(glui_knob::kKnobMin, length, 1) + 1},
      {"Down", paged(glui_knob::kKnobMin, length, 1)},
      {"Right", paged(glui_knob::kKnobMin, length, 1) + 1},
      {"Page_Down", glui_knob::kKnobMin},
      {"Right", glui_knob::kKnobMin + 1},
  };
  for (const auto& step : steps) {
    const float fraction = fractionOf(step.knob, length);
    typeAndExpect(step.key, "panel 1 brightness(" + printed(fraction) + ")");
    typeAndExpect("p", "panel 1 at (60, 7): brightness " + printed(fraction) + ", warmth 0.500000");
  }
  // The other panel's knob stands where the set fraction puts it on its own track.
  const float last = fractionOf(glui_knob::kKnobMin + 1, length);
  const Placed otherStrip = layoutFor(kWidths[1], kHeights[1])[0];
  EXPECT_TRUE(xh::waitUntil(
      [&] { return showsKnobAt(1, otherStrip, glui_knob::knobPosition(otherLength, last)); },
      kTimeoutMs));

  typeAndExpect("r", "panel 1 reset");
  typeAndExpect("p", "panel 1 at (60, 7): brightness 0.500000, warmth 0.500000");
  EXPECT_TRUE(xh::waitUntil(
      [&] { return showsKnobAt(1, otherStrip, glui_knob::knobPosition(otherLength, kStart)); },
      kTimeoutMs));
}

TEST_F(TwoPanels, TheWheelPagesByItsDirectionOnEitherSideOfTheKnob) {
  const int length = kWidths[0] - 2 * kEdgeGap;
  int knob = glui_knob::knobPosition(length, kStart);
  const struct {
    unsigned button;
    int x;  // in the slider: before the knob, after it, or on it
    int direction;
  } notches[] = {{4, 50, 1}, {5, 50, -1},  {5, 300, -1}, {4, 300, 1},
                 {7, 50, 1}, {6, 300, -1}, {4, -1, 1},   {5, -1, -1}};
  for (const auto& n : notches) {
    const int x = n.x < 0 ? knob : n.x;
    knob = paged(knob, length, n.direction);
    notch(n.button, x, fractionOf(knob, length));
  }
}

TEST_F(TwoPanels, TheWheelLeavesADraggedKnobUnderThePointer) {
  const int length = kWidths[0] - 2 * kEdgeGap;
  const int knob = glui_knob::knobPosition(length, kStart);
  // The press on the knob, a drag of 20 pixels, a notch while the button is held (X sends it to
  // the pressed window), and 10 pixels more.
  pointAt(0, kEdgeGap + knob, kThickness / 2);
  xh::pressButton(display);
  pointAt(0, kEdgeGap + knob + 20, kThickness / 2);
  xh::pressButton(display, 4);
  xh::releaseButton(display, 4);
  pointAt(0, kEdgeGap + knob + 30, kThickness / 2);
  xh::releaseButton(display);
  pointAt(0, 200, 150);
  ASSERT_TRUE(xh::typeKey(display, "p"));

  const std::string last = "panel 1 at (200, 150): brightness " +
                           printed(fractionOf(knob + 30, length)) + ", warmth 0.500000";
  std::vector<std::string> seen;
  ASSERT_TRUE(xh::waitForLine(
      &app, [&](const std::string& got) { return got == last; }, kTimeoutMs, &seen))
      << last;
  std::vector<std::string> reports;
  for (const std::string& got : seen) {
    if (got.rfind("panel 1 brightness(", 0) == 0) reports.push_back(got);
  }
  const std::vector<std::string> expected = {
      "panel 1 brightness(" + printed(fractionOf(knob, length)) + ")",
      "panel 1 brightness(" + printed(fractionOf(knob + 20, length)) + ")",
      "panel 1 brightness(" + printed(fractionOf(knob + 30, length)) + ")"};
  EXPECT_EQ(reports, expected);
}

TEST_F(TwoPanels, EachWindowsResizeMovesOnlyItsOwnSliders) {
  const std::vector<Placed> secondBefore = sliders(1);
  xh::resizeWindow(display, windows[0], 500, 350);
  EXPECT_TRUE(xh::waitUntil([&] { return sliders(0) == layoutFor(500, 350); }, kTimeoutMs));
  EXPECT_EQ(sliders(1), secondBefore);

  const std::vector<Placed> firstBefore = sliders(0);
  xh::resizeWindow(display, windows[1], 320, 240);
  EXPECT_TRUE(xh::waitUntil([&] { return sliders(1) == layoutFor(320, 240); }, kTimeoutMs));
  EXPECT_EQ(sliders(0), firstBefore);
  EXPECT_TRUE(xh::isAlive(&app));
}

TEST_F(TwoPanels, AKnobStaysPutThroughManyResizes) {
  // Thirty resizes, back and forth between 400 and 437 pixels: the knob stands where the first
  // layout at 437 put it.
  for (int i = 0; i < 15; ++i) {
    for (const int width : {400, 437}) {
      xh::resizeWindow(display, windows[0], width, kHeights[0]);
      const std::string line =
          "panel 1 reshape(" + std::to_string(width) + ", " + std::to_string(kHeights[0]) + ")";
      ASSERT_TRUE(xh::waitForLine(
          &app, [&](const std::string& got) { return got == line; }, kTimeoutMs))
          << line;
    }
  }
  const int length = 437 - 2 * kEdgeGap;
  const Placed strip = layoutFor(437, kHeights[0])[0];
  EXPECT_TRUE(xh::waitUntil(
      [&] { return showsKnobAt(0, strip, glui_knob::knobPosition(length, kStart)); }, kTimeoutMs))
      << "knob at " << knobSeen(0, strip) << ", expected "
      << glui_knob::knobPosition(length, kStart);
  pointAt(0, 200, 150);
  typeAndExpect("p", "panel 1 at (200, 150): brightness 0.500000, warmth 0.500000");
}

TEST_F(TwoPanels, RemovingASliderTakesItsWindowAway) {
  pointAt(0, 375, 130);
  typeAndExpect("d", "panel 1 warmth removed");
  ASSERT_TRUE(xh::waitUntil([&] { return sliders(0).size() == 1u; }, kTimeoutMs));

  // The pointer is over the window itself now; a second removal does nothing.
  ASSERT_TRUE(xh::typeKey(display, "d"));
  ASSERT_TRUE(xh::typeKey(display, "p"));
  std::vector<std::string> seen;
  EXPECT_TRUE(xh::waitForLine(
      &app,
      [](const std::string& got) {
        return got == "panel 1 at (375, 130): brightness 0.500000, warmth -1.000000";
      },
      kTimeoutMs, &seen));
  EXPECT_EQ(seen.size(), 1u) << seen.front();

  xh::resizeWindow(display, windows[0], 450, 320);
  EXPECT_TRUE(xh::waitUntil(
      [&] { return sliders(0) == std::vector<Placed>{layoutFor(450, 320)[0]}; }, kTimeoutMs));
  EXPECT_EQ(sliders(1), layoutFor(kWidths[1], kHeights[1]));
  xh::Geometry g;
  ASSERT_TRUE(xh::windowGeometry(display, windows[0], &g));
  EXPECT_EQ(g.width, 450) << "the layout leaves the window's own size alone";
  EXPECT_TRUE(xh::isAlive(&app));
}

TEST_F(TwoPanels, ClosingOnePanelLeavesTheOtherWorking) {
  xh::closeWindow(display, windows[1]);
  ASSERT_TRUE(xh::waitForLine(
      &app, [](const std::string& got) { return got == "panel 2 closed"; }, kTimeoutMs));

  // The brightness no longer has a panel to follow it.
  pointAt(0, 60, 7);
  ASSERT_TRUE(xh::typeKey(display, "End"));
  ASSERT_TRUE(xh::typeKey(display, "p"));
  std::vector<std::string> seen;
  EXPECT_TRUE(xh::waitForLine(
      &app,
      [](const std::string& got) {
        return got == "panel 1 at (60, 7): brightness 1.000000, warmth 0.500000";
      },
      kTimeoutMs, &seen));
  EXPECT_EQ(seen,
            (std::vector<std::string>{"panel 1 brightness(1.000000)",
                                      "panel 1 at (60, 7): brightness 1.000000, warmth 0.500000"}));

  xh::resizeWindow(display, windows[0], 450, 320);
  EXPECT_TRUE(xh::waitUntil([&] { return sliders(0) == layoutFor(450, 320); }, kTimeoutMs));

  // Closing the last panel ends the program.
  xh::closeWindow(display, windows[0]);
  EXPECT_TRUE(xh::waitForExit(&app, kTimeoutMs));
  xh::killAndReap(&app);  // reads what is left of its standard error
  EXPECT_TRUE(WIFEXITED(app.status) && WEXITSTATUS(app.status) == 0) << app.status << "\n"
                                                                     << app.errText;
}

}  // namespace
