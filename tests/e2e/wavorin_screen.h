// What wavorin shows on a private X server with no window manager: its window and slider strip.
#ifndef TESTS_E2E_WAVORIN_SCREEN_H
#define TESTS_E2E_WAVORIN_SCREEN_H

#include "glui_knob.h"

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

}  // namespace wavorin_screen

#endif  // TESTS_E2E_WAVORIN_SCREEN_H
