// glui: bevelled sliders in GLUT subwindows, for C and C++ programs.
//
// A slider is a subwindow of an application window that shows a sunken track with a raised knob
// and reports the knob's position as a fraction in [0, 1] (0 at the left or bottom end, 1 at the
// right or top end) through a callback. Positions and sizes are pixels in the parent; a negative
// x or y places the slider from the parent's right or bottom edge, and a negative width or height
// is relative to the parent's size. Call gluiReshape from the parent's reshape handler.
//
// The header is C99 and C++; every function has C linkage.
#ifndef GLUI_GLUI_H
#define GLUI_GLUI_H

// The toolkit's exported functions; everything else in a shared build stays hidden.
#if defined(__GNUC__) && __GNUC__ >= 4
#define GLUI_API __attribute__((visibility("default")))
#else
#define GLUI_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

// ---- constants -------------------------------------------------------------------------------

// Orientation of a slider, the `type` of its record.
enum { GLUI_HORIZONTAL = 0, GLUI_VERTICAL = 1 };

// ---- records ---------------------------------------------------------------------------------

// Told the knob's new fraction whenever the user moves it; the slider's parent is current.
typedef void (*GLUIupdate)(float percent);

// The size of the last frame a window drew; zero it before the window's first frame.
typedef struct GLUIframe {
  int width;
  int height;
} GLUIframe;

// One slider. The toolkit owns every record, from its creation to gluiDestroySlider.
typedef struct GLUIslider GLUIslider;
struct GLUIslider {
  int type;                 // GLUI_HORIZONTAL, or any other value for vertical
  int parent;               // window id of the application window holding the slider
  int window;               // window id of the slider's own subwindow
  int win_x;                // requested x from the parent's left edge; negative: from the right
  int win_y;                // requested y from the parent's top edge; negative: from the bottom
  int win_w;                // requested width; negative: relative to the parent's width
  int win_h;                // requested height; negative: relative to the parent's height
  int length;               // track length in pixels along the slider's axis, always resolved
  int knob;                 // knob position in pixels from the track's left or bottom end
  int lit;                  // 1 while the pointer hovers over the knob
  GLUIupdate update;        // the application's callback
  struct GLUIslider* next;  // next record of the registry, older
  float percent;            // the fraction the knob shows, last set or reported
  int placed_w;             // width of the slider's window as the last layout placed it
  int placed_h;             // height of the slider's window as the last layout placed it
  GLUIframe drawn;          // size of the last frame drawn, to draw once more after a resize
  int placed_x;             // x of the slider's window in the parent as last placed
  int placed_y;             // y of the slider's window in the parent as last placed
  int serial;               // the slider's own number, never reused, carried by its timers
};

// ---- creation and removal --------------------------------------------------------------------

// Creates a horizontal slider in `parent` at fraction `percent` and returns its window id. The
// new slider's window is current afterwards, or the parent's when `width` is negative.
GLUI_API int gluiHorizontalSlider(int parent, int x, int y, int width, int height, float percent,
                                  GLUIupdate update);

// Creates a vertical slider, as gluiHorizontalSlider; the parent stays current when `height` is
// negative.
GLUI_API int gluiVerticalSlider(int parent, int x, int y, int width, int height, float percent,
                                GLUIupdate update);

// Removes the slider whose subwindow is `window`, destroys that subwindow and frees its record.
GLUI_API void gluiDestroySlider(int window);

// ---- layout ----------------------------------------------------------------------------------

// Moves and resizes the sliders of the current window (every slider when it holds none) for a
// parent of the new size, keeping each knob's fraction. Calls no update callback.
GLUI_API void gluiReshape(int width, int height);

// ---- values ----------------------------------------------------------------------------------

// Puts the knob of the slider whose subwindow is `window` at `percent` and redraws it; calls no
// callback and leaves the current window as it was.
GLUI_API void gluiSetSlider(int window, float percent);
// The fraction of the slider whose subwindow is `window`; -1 when it holds no slider.
GLUI_API float gluiGetSlider(int window);

// ---- keys ------------------------------------------------------------------------------------

// Keys the sliders do not use, handed on as if the parent had received them (parent current).
GLUI_API void gluiKeyboardFunc(void (*keyboard)(unsigned char key, int x, int y));
GLUI_API void gluiSpecialFunc(void (*special)(int key, int x, int y));

// ---- frames ----------------------------------------------------------------------------------

// Swaps the current window's buffers and asks for one more frame when width x height differs
// from `last`, which it then holds: Mesa's software buffers take a new size only at a swap.
GLUI_API void gluiSwapBuffers(GLUIframe* last, int width, int height);

#ifdef __cplusplus
}  // extern "C"
#endif

#endif  // GLUI_GLUI_H
