// What wavorin shows on a private X server with no window manager: its window and slider strip.
#ifndef TESTS_HARNESS_WAVORIN_SCREEN_H
#define TESTS_HARNESS_WAVORIN_SCREEN_H

#include "glui_knob.h"
#include "x_harness.h"

namespace wavorin_screen {

using glui_knob::kKnobMin;
using glui_knob::knobPosition;
using glui_knob::kNoTravelLength;

// Title of the main window.
constexpr const char* kTitle = "Wavorin v4";
// Where the main window's top-left corner lies on the screen; with no window manager it stays.
constexpr int kWindowX = 100;
constexpr int kWindowY = 150;
// Size the main window starts with.
constexpr int kStartWidth = 640;
constexpr int kStartHeight = 480;
// The frame's line at the start size: the width of x the plot shows there.
constexpr const char* kStartFrame = "worldWidth = 1.697391";
// Height of the slider strip along the top edge; the plot lies below it.
constexpr int kStripHeight = 20;
// Gap between the slider and the main window's left and right edges.
constexpr int kStripMargin = 10;
// A row through the middle of the slider strip, clear of the bevels.
constexpr int kStripRow = 10;

// Length of the slider's track in a main window `windowWidth` wide.
constexpr int trackLength(int windowWidth) {
  return windowWidth - 2 * kStripMargin;
}
// Length of the slider's track at the start size.
constexpr int kStartTrackLength = trackLength(kStartWidth);

// Screen coordinates of the main window's point (x, y).
constexpr int screenX(int x) {
  return kWindowX + x;
}
constexpr int screenY(int y) {
  return kWindowY + y;
}

// The plot's blue, loosely: lines may blend a little with the white background.
inline bool isBlue(const xh::Rgb& c) {
  constexpr int kBlueMin = 200;   // the curve is (0, 0, 255)
  constexpr int kOtherMax = 100;  // red and green of the curve are 0
  return c.b >= kBlueMin && c.r <= kOtherMax && c.g <= kOtherMax;
}

}  // namespace wavorin_screen

#endif  // TESTS_HARNESS_WAVORIN_SCREEN_H
