// glui: bevelled sliders in GLUT subwindows.
//
// A slider is a subwindow of an application window that shows a sunken track with a raised knob
// and reports the knob's position as a fraction in [0, 1] (0 at the left or bottom end, 1 at the
// right or top end) through a callback. Positions and sizes are pixels in the parent; a negative
// x or y places the slider from the parent's right or bottom edge, and a negative width or height
// is relative to the parent's size. Call gluiReshape from the parent's reshape handler.
#ifndef GLUI_GLUI_H
#define GLUI_GLUI_H

// ---- constants -------------------------------------------------------------------------------

// Orientation of a slider, the `type` of its record.
enum { GLUI_HORIZONTAL = 0, GLUI_VERTICAL = 1 };

// ---- records ---------------------------------------------------------------------------------

// Told the knob's new fraction whenever the user moves it; the slider's parent is current.
typedef void (*GLUIupdate)(float percent);

// One slider. The toolkit owns every record; they live until the process ends.
struct GLUIslider {
  int type;           // GLUI_HORIZONTAL, or any other value for vertical
  int parent;         // window id of the application window holding the slider
  int window;         // window id of the slider's own subwindow
  int win_x;          // requested x from the parent's left edge; negative: from the right edge
  int win_y;          // requested y from the parent's top edge; negative: from the bottom edge
  int win_w;          // requested width; negative: relative to the parent's width
  int win_h;          // requested height; negative: relative to the parent's height
  int length;         // track length in pixels along the slider's axis, always resolved
  int knob;           // knob position in pixels from the track's left or bottom end
  int lit;            // 1 while the pointer hovers over the knob
  GLUIupdate update;  // the application's callback
  GLUIslider* next;   // next record of the registry, older
  int drawn_w;        // width of the last frame drawn, to draw once more after a resize
  int drawn_h;        // height of the last frame drawn
};

// ---- creation --------------------------------------------------------------------------------

// Creates a horizontal slider in `parent` at fraction `percent` and returns its window id. The
// new slider's window is current afterwards, or the parent's when `width` is negative.
int gluiHorizontalSlider(int parent, int x, int y, int width, int height, float percent,
                         GLUIupdate update);

// Creates a vertical slider, as gluiHorizontalSlider; the parent stays current when `height` is
// negative.
int gluiVerticalSlider(int parent, int x, int y, int width, int height, float percent,
                       GLUIupdate update);

// ---- layout ----------------------------------------------------------------------------------

// Moves and resizes every slider for a parent of the new size, keeping each knob's fraction. The
// oldest slider's window is current afterwards. Calls no update callback.
void gluiReshape(int width, int height);

#endif  // GLUI_GLUI_H
