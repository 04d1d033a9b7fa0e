// Where sliders go in their parents: the placement arithmetic that creation and layout share, and
// the layout after the parent changes size.
#include <GL/glut.h>

#include "glui/glui_internal.h"

namespace glui_internal {

// Smallest window side in pixels: the X server refuses a window of no pixels, and that error
// ends the program.
constexpr int kSmallestWindowSide = 1;
// Largest window side in pixels: what the GL driver can draw into (GL_MAX_VIEWPORT_DIMS, 16384
// in Mesa's llvmpipe, no less in the other drivers at hand); a larger window crashes llvmpipe.
constexpr int kLargestWindowSide = 16384;
// Reach of a position, a requested side and a parent's side, either way: X holds them in 16 bits
// and Xlib wraps larger ones, and the placement's sums of them then stay far within an int.
constexpr int kWindowReach = 32767;

static int clamp(int value, int lowest, int highest) {
  if (value < lowest) return lowest;
  return value > highest ? highest : value;
}

int _gluiWithinReach(int requested) {
  return clamp(requested, -kWindowReach, kWindowReach);
}

int _gluiParentSide(int side) {
  return clamp(side, 0, kWindowReach);
}

// A requested position: as given, or from the far edge when negative.
static int placedPosition(int requested, int size, int parentSize) {
  return _gluiWithinReach(requested < 0 ? parentSize - size + requested + 1 : requested);
}

// A requested side: as given, or relative to the parent's side when negative.
static int placedSide(int requested, int position, int parentSize) {
  return requested < 0 ? parentSize + requested - position : requested;
}

Placement _gluiPlacement(const GLUIslider* slider, int positionsWidth, int positionsHeight,
                         int sidesWidth, int sidesHeight) {
  const int width = placedSide(slider->win_w, slider->win_x, sidesWidth);
  const int height = placedSide(slider->win_h, slider->win_y, sidesHeight);
  const int along = slider->type == GLUI_HORIZONTAL ? width : height;
  return {placedPosition(slider->win_x, slider->win_w, positionsWidth),
          placedPosition(slider->win_y, slider->win_h, positionsHeight),
          clamp(width, kSmallestWindowSide, kLargestWindowSide),
          clamp(height, kSmallestWindowSide, kLargestWindowSide),
          along > kLargestWindowSide ? kLargestWindowSide : along};
}

void _gluiTakePlacement(GLUIslider* slider, const Placement& placement) {
  slider->placed_x = placement.x;
  slider->placed_y = placement.y;
  slider->placed_w = placement.width;
  slider->placed_h = placement.height;
  // From the kept fraction, not from the old knob: truncation then costs a pixel only once.
  slider->length = placement.length;
  _gluiPlaceKnob(slider);
}

// ---- layout ----------------------------------------------------------------------------------

// Places a slider, moving its window only when its place changed: each move binds that window's
// GL context. Sets *switched when it made a window current.
static void placeSlider(GLUIslider* slider, int positionsWidth, int positionsHeight, int sidesWidth,
                        int sidesHeight, bool* switched) {
  const Placement at =
      _gluiPlacement(slider, positionsWidth, positionsHeight, sidesWidth, sidesHeight);
  const bool moved = at.x != slider->placed_x || at.y != slider->placed_y;
  const bool resized = at.width != slider->placed_w || at.height != slider->placed_h;
  if (moved || resized) {
    glutSetWindow(slider->window);
    *switched = true;
  }
  if (moved) glutPositionWindow(at.x, at.y);
  if (resized) glutReshapeWindow(at.width, at.height);
  slider->parent_w = sidesWidth;
  slider->parent_h = sidesHeight;
  _gluiTakePlacement(slider, at);
}

// Places every slider of `parent`.
static void layOutParent(int parent, int positionsWidth, int positionsHeight, int sidesWidth,
                         int sidesHeight, bool* switched) {
  for (GLUIslider* slider = _glui.sliders; slider; slider = slider->next) {
    if (slider->parent == parent) {
      placeSlider(slider, positionsWidth, positionsHeight, sidesWidth, sidesHeight, switched);
    }
  }
}

}  // namespace glui_internal

using namespace glui_internal;

void gluiReshape(int width, int height) {
  // The size is the current window's, from its reshape handler: only its own sliders take it, so
  // one handler shared by a program's windows moves each window's sliders alone.
  const int current = glutGetWindow();
  if (current == 0) return;
  const int parentWidth = _gluiParentSide(width);
  const int parentHeight = _gluiParentSide(height);
  bool switched = false;
  layOutParent(current, parentWidth, parentHeight, parentWidth, parentHeight, &switched);
  if (switched) glutSetWindow(current);
}

void gluiPlaceSlider(int window, int x, int y, int width, int height) {
  GLUIslider* slider = _glutSliderFromWindow(window);
  if (!slider) return;
  slider->win_x = _gluiWithinReach(x);
  slider->win_y = _gluiWithinReach(y);
  slider->win_w = _gluiWithinReach(width);
  slider->win_h = _gluiWithinReach(height);
  // The parent's present size: its own while it is current (in its reshape handler, before any
  // layout took the new size), else the last layout's, else asked of it.
  const int current = glutGetWindow();
  bool switched = false;
  int parentWidth = slider->parent_w;
  int parentHeight = slider->parent_h;
  if (current == slider->parent || parentWidth < 0) {
    if (current != slider->parent) {
      glutSetWindow(slider->parent);
      switched = true;
    }
    parentWidth = _gluiParentSide(glutGet(GLUT_WINDOW_WIDTH));
    parentHeight = _gluiParentSide(glutGet(GLUT_WINDOW_HEIGHT));
  }
  placeSlider(slider, parentWidth, parentHeight, parentWidth, parentHeight, &switched);
  glutPostWindowRedisplay(window);
  if (switched && current != 0) glutSetWindow(current);
}
