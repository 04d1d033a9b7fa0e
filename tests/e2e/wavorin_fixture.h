// The end-to-end tests' fixture: a fresh wavorin on the binary's private Xvfb with its first frame
// drawn, and what its plot and slider are expected to show there.
#ifndef TESTS_E2E_WAVORIN_FIXTURE_H
#define TESTS_E2E_WAVORIN_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wavorin_screen.h"
#include "x_harness.h"

namespace wavorin_e2e {

using namespace wavorin_screen;

// ---- what the plot shows ---------------------------------------------------------------------

// Pan fraction the program starts with.
constexpr double kStartPan = 0.5;

// ---- the slider ------------------------------------------------------------------------------

// Knob position, in slider pixels, of a 620-pixel slider at fraction 0.5.
constexpr int kStartKnob = 308;
// Window x of a point on the knob's face at the start, clear of the grip lines.
constexpr int kKnobFaceX = kStripMargin + kStartKnob - 13;

// ---- colours (Mesa stores a component c as round(255 c)) -------------------------------------

constexpr xh::Rgb kWhite = {255, 255, 255};     // the plot's background
constexpr xh::Rgb kTrackFace = {121, 77, 77};   // sunken track face (0.475, 0.3, 0.3)
constexpr xh::Rgb kKnobFace = {147, 128, 128};  // raised knob face (0.575, 0.5, 0.5)

// ---- waits -----------------------------------------------------------------------------------

// Bound on the wait for a line, a window or a pixel that should come at once.
constexpr int kTimeoutMs = 5000;
// Output quiet this long means a burst of redraws is over.
constexpr int kQuietMs = 300;

// ---- where the curve lies --------------------------------------------------------------------

// Slack in columns for where the curve's peak is found.
constexpr double kPeakSlack = 2.0;

// The fraction a 620-pixel slider reports for a knob at `knob`, in single precision as printed.
float knobFraction(int knob);
// The width of x the plot shows in a window of the given size.
float expectedWorldWidth(int width, int height);
// The column where a 640 × 480 window at pan `fraction` draws x = 0, the curve's peak.
double expectedPeakColumn(double fraction);
// The window row where a 640 × 480 window at pan 0.5 draws the curve at the middle of `column`.
double expectedCurveRow(int column);
// The window column of the last sample the plot draws in a window of the given size at pan 0.5.
double lastSampleColumn(int width, int height);
// First row from `top` down in `column` of `image` that is blue, or -1.
int firstBlueRow(const xh::Image& image, int column, int top);
// Mean column of the blue pixels in the top-most row below `top` that has any, or NAN.
double peakColumn(const xh::Image& image, int top);

// ---- fixture: a fresh wavorin with its first frame drawn -------------------------------------

class Wavorin : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Moves the pointer to (x, y) in the main window, which starts at (100, 150) on the screen.
  void moveTo(int x, int y);
  void press();
  void release();

  // Next line of narration, or "" after the timeout.
  std::string nextLine(int timeoutMs = kTimeoutMs);
  // Reads lines until `expected`; the lines before it go to *before when given.
  bool waitForExactLine(const std::string& expected, std::vector<std::string>* before = nullptr,
                        int timeoutMs = kTimeoutMs);

  // Polls the main window's pixel at (x, y) until `match` holds; false after the timeout.
  template <typename Match>
  bool waitForWindowPixel(int x, int y, Match match, xh::Rgb* last = nullptr) {
    xh::Rgb seen;
    const bool found = xh::waitUntil(
        [&] {
          seen = xh::readPixel(display_, screenX(x), screenY(y));
          return match(seen);
        },
        kTimeoutMs);
    if (last) *last = seen;
    return found;
  }

  // Expects the main window's pixel at (x, y) to come to `expected`.
  void expectWindowPixel(int x, int y, const xh::Rgb& expected);
  // Saves the screen as PNG in the working directory, for a failure's message; returns the path.
  std::string saveScreen();
  // The main window's pixels, `width` × `height` from its top-left corner.
  xh::Image windowImage(int width, int height);
  // Polls until the curve's peak lies within `slack` columns of `column`; returns the last seen.
  double waitForPeakAt(double column, double slack);

  ::Display* display_ = nullptr;
  Window window_ = None;
  xh::Process program_;
  std::vector<std::string> startLines_;  // narration up to the settled first frame
  bool buttonHeld_ = false;
};

}  // namespace wavorin_e2e

#endif  // TESTS_E2E_WAVORIN_FIXTURE_H
