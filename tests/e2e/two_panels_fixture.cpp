// The two panels fixture: the program started and laid out, and its windows, keys, wheel and
// knobs read back.
#include "two_panels_fixture.h"

#include <cstdio>
#include <string>
#include <vector>

#include "glui_knob.h"
#include "wavorin_environment.h"
#include "x_harness.h"
#include "x_server_environment.h"

namespace two_panels {

namespace {

// ---- the knob --------------------------------------------------------------------------------

// The knob's face runs from 17 pixels before its position to 20 after it (exclusive), between
// rows 6 and 14 of a 20-pixel strip from its bottom: row 10 is in it.
constexpr int kFaceBefore = 17;
constexpr int kFaceAfter = 20;
constexpr int kFaceRow = 10;
// The raised knob's face, (0.575, 0.5, 0.5), as Mesa stores it.
constexpr xh::Rgb kKnobFace = {147, 128, 128};

}  // namespace

// The result is compared with the program's output as text, so all six decimals count: 0.5 gives
// "0.500000".
std::string printed(float fraction) {
  char text[32];
  std::snprintf(text, sizeof text, "%f", static_cast<double>(fraction));
  return text;
}

// The order, brightness then warmth, has to match the one sliders() builds, since the two vectors
// are compared element by element. For a 400 x 300 window this gives {10, 0, 380, 20} and {370,
// 30, 20, 260}.
std::vector<Placed> layoutFor(int width, int height) {
  return {{kEdgeGap, 0, width - 2 * kEdgeGap, kThickness},
          {width - kEdgeGap - kThickness, kWarmthTop, kThickness, height - kEdgeGap - kWarmthTop}};
}

// ---- fixture: the program with both panels laid out ------------------------------------------

void TwoPanels::SetUp() {
  display = xh::gServer.display;
  ASSERT_NO_FATAL_FAILURE(
      xh::startOnServer(&app, TWO_PANELS_PATH, {}, wavorin_environment::programEnvironment()));
  for (int i = 0; i < kPanels; ++i) {
    windows[i] = xh::findWindowByTitle(display, kTitles[i], kTimeoutMs);
    ASSERT_NE(windows[i], static_cast<Window>(None)) << kTitles[i];
  }
  // A window can be found by its title before its sliders are in place, so this polls until
  // exactly the two expected rectangles are there; a missing or extra child keeps it waiting.
  for (int i = 0; i < kPanels; ++i) {
    ASSERT_TRUE(
        xh::waitUntil([&] { return sliders(i) == layoutFor(kWidths[i], kHeights[i]); }, kTimeoutMs))
        << kTitles[i];
  }
}

// Runs even when an assertion in SetUp fails, so the program is stopped in that case too.
void TwoPanels::TearDown() {
  xh::killAndReap(&app);
  EXPECT_EQ(app.errText.find("glut"), std::string::npos) << app.errText;
  EXPECT_EQ(app.errText.find("X Error"), std::string::npos) << app.errText;
}

std::vector<Placed> TwoPanels::sliders(int panel) {
  std::vector<Placed> found;
  for (Window child : xh::childWindows(display, windows[panel])) {
    xh::Geometry g;
    // A child whose geometry cannot be read is left out, which makes the list shorter rather than
    // failing the test.
    if (!xh::windowGeometry(display, child, &g)) continue;
    const Placed each = {g.x, g.y, g.width, g.height};
    // Shape tells the sliders apart, so the result does not depend on the order the children are
    // listed in: one wider than tall goes to the front, any other to the back.
    if (g.width > g.height) {
      found.insert(found.begin(), each);
    } else {
      found.push_back(each);
    }
  }
  return found;
}

// The window's place is read afresh on each call. A failed assertion here returns from this helper
// only, and the caller goes on.
void TwoPanels::pointAt(int panel, int x, int y) {
  xh::Geometry g;
  ASSERT_TRUE(xh::windowGeometry(display, windows[panel], &g));
  xh::movePointer(display, g.rootX + x, g.rootY + y);
}

void TwoPanels::typeAndExpect(const std::string& key, const std::string& line) {
  ASSERT_TRUE(xh::typeKey(display, key)) << key;
  std::vector<std::string> seen;
  EXPECT_TRUE(xh::waitForLine(
      &app, [&](const std::string& got) { return got == line; }, kTimeoutMs, &seen))
      << "after " << key << ", expected \"" << line << "\", saw " << seen.size() << " lines"
      << (seen.empty() ? "" : ", the last \"" + seen.back() + "\"");
}

// Here x counts from the slider's left end, not the window's: 50 puts the pointer at (60, 10) in
// the window.
void TwoPanels::notch(unsigned button, int x, float expected) {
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
    // The opening parenthesis is part of the prefix, so only lines in the form of a report are
    // counted.
    if (line.rfind("panel 1 brightness(", 0) == 0) reports.push_back(line);
  }
  EXPECT_EQ(reports, std::vector<std::string>{"panel 1 brightness(" + printed(expected) + ")"})
      << "one report per notch, button " << button;
}

// Checks both edges of the face from inside and outside: for knob 190, columns 173 and 209 must
// have the face's colour, 172 and 210 must not.
bool TwoPanels::showsKnobAt(int panel, const Placed& slider, int knob) {
  xh::Geometry g;
  if (!xh::windowGeometry(display, windows[panel], &g)) return false;
  const int row = g.rootY + slider.y + kFaceRow;
  const int left = g.rootX + slider.x;
  const auto face = [&](int column) {
    return xh::near(xh::readPixel(display, left + column, row), kKnobFace, xh::kColourTolerance);
  };
  return face(knob - kFaceBefore) && face(knob + kFaceAfter - 1) && !face(knob - kFaceBefore - 1) &&
         !face(knob + kFaceAfter);
}

// Finds the left edge alone, scanning from the left: a first match at column 173 gives 190. Unlike
// showsKnobAt, it does not check the face's width.
int TwoPanels::knobSeen(int panel, const Placed& slider) {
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

}  // namespace two_panels
