// The fixture of the two panels example's end-to-end tests: the program started on the binary's
// private Xvfb with both panels laid out, and what its windows and knobs are expected to show.
#ifndef TESTS_E2E_TWO_PANELS_FIXTURE_H
#define TESTS_E2E_TWO_PANELS_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "x_harness.h"

namespace two_panels {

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

// ---- waits -----------------------------------------------------------------------------------

// Bound on the wait for a line, a window or a pixel that should come at once.
constexpr int kTimeoutMs = 5000;

// ---- what the program shows ------------------------------------------------------------------

// A fraction as the program prints it.
std::string printed(float fraction);

struct Placed {
  int x, y, width, height;
  bool operator==(const Placed& other) const {
    return x == other.x && y == other.y && width == other.width && height == other.height;
  }
};

// Where the layout puts a panel's brightness and warmth sliders in a window of this size.
std::vector<Placed> layoutFor(int width, int height);

// ---- fixture: the program with both panels laid out ------------------------------------------

class TwoPanels : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A panel's sliders as placed in its window: the brightness slider first, then the warmth one
  // while it exists.
  std::vector<Placed> sliders(int panel);
  // The screen position of the point (x, y) of a panel's window.
  void pointAt(int panel, int x, int y);
  // Types a key where the pointer is and waits for the line it prints.
  void typeAndExpect(const std::string& key, const std::string& line);
  // One notch of the wheel (X's buttons 4 up, 5 down, 6 left, 7 right) over panel 1's brightness
  // slider at x; waits until the other panel has followed, and checks there was one report.
  void notch(unsigned button, int x, float expected);
  // True once a horizontal slider at `slider` in a panel shows its knob's face exactly from
  // knob - 17 to knob + 19.
  bool showsKnobAt(int panel, const Placed& slider, int knob);
  // The knob a horizontal slider shows: its face's first column plus 17; -1 when none shows.
  int knobSeen(int panel, const Placed& slider);

  ::Display* display = nullptr;
  xh::Process app;
  Window windows[kPanels] = {None, None};
};

}  // namespace two_panels

#endif  // TESTS_E2E_TWO_PANELS_FIXTURE_H
