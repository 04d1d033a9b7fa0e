/* glui: bevelled sliders in GLUT subwindows, for C and C++ programs.
 *
 * A slider is a subwindow of an application window that shows a sunken track with a raised knob
 * and reports the knob's position as a fraction in [0, 1] (0 at the left or bottom end, 1 at the
 * right or top end, the other way round when inverted) through a callback; a range gives it a
 * value in the program's units. Positions and sizes are pixels in the parent; a negative
 * x or y places the slider from the parent's right or bottom edge, and a negative width or height
 * is relative to the parent's size. Call gluiReshape from the parent's reshape handler.
 *
 * Every handler the toolkit runs for a slider's window ends with the slider's parent current, as
 * its callbacks to the program have it, so the program's own glutPostRedisplay goes to its window.
 *
 * The header is C89, C99 and C++; every function has C linkage. */
#ifndef GLUI_GLUI_H
#define GLUI_GLUI_H

/* The toolkit's exported functions; everything else in a shared build stays hidden. On Windows
 * the DLL exports them and its users import them; a program linking the static library defines
 * GLUI_STATIC (its CMake target does). */
#if defined(_WIN32)
#if defined(GLUI_BUILDING_DLL)
#define GLUI_API __declspec(dllexport)
#elif defined(GLUI_STATIC)
#define GLUI_API
#else
#define GLUI_API __declspec(dllimport)
#endif
#elif defined(__GNUC__) && __GNUC__ >= 4
#define GLUI_API __attribute__((visibility("default")))
#else
#define GLUI_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- constants ------------------------------------------------------------------------------ */

/* Orientation of a slider. */
enum { GLUI_HORIZONTAL = 0, GLUI_VERTICAL = 1 };

/* The parts of a slider's picture that gluiSetSliderColour colours. */
enum {
  GLUI_TRACK_COLOUR = 0,
  GLUI_KNOB_COLOUR = 1,
  GLUI_LIGHT_COLOUR = 2,
  GLUI_DARK_COLOUR = 3,
  GLUI_TEXT_COLOUR = 4,
  GLUI_FOCUS_COLOUR = 5
};

/* ---- records -------------------------------------------------------------------------------- */

/* The creation's callback: told the knob's new fraction whenever the user moves it, with the
 * slider's parent current. */
typedef void (*GLUIupdate)(float percent);

/* A slider's own callback (gluiChangeFunc, gluiReleaseFunc): the slider's window id, its fraction
 * and the pointer given with the callback, with the slider's parent current. */
typedef void (*GLUIchange)(int window, float percent, void* data);

/* The size of the last frame a window drew; zero it before the window's first frame. */
typedef struct GLUIframe {
  int width;
  int height;
} GLUIframe;

/* One slider, owned by the toolkit from its creation to gluiDestroySlider; a slider is named by
 * its window id, so no call takes or returns the record. */
typedef struct GLUIslider GLUIslider;

/* ---- creation and removal ------------------------------------------------------------------- */

/* Creates a horizontal slider in `parent` at fraction `percent` and returns its window id, 0 when
 * it cannot. The slider is placed at once for the parent's size and draws in a GL context of its
 * own, whatever the program asked for its windows; the current window stays as it was. */
GLUI_API int gluiHorizontalSlider(int parent, int x, int y, int width, int height, float percent,
                                  GLUIupdate update);

/* Creates a vertical slider, as gluiHorizontalSlider. */
GLUI_API int gluiVerticalSlider(int parent, int x, int y, int width, int height, float percent,
                                GLUIupdate update);

/* Removes the slider whose subwindow is `window`, destroys that subwindow and frees its record. */
GLUI_API void gluiDestroySlider(int window);

/* ---- layout --------------------------------------------------------------------------------- */

/* Moves and resizes the sliders of the current window for its new size, keeping each knob's
 * fraction; from a window that holds none it does nothing. Calls no callback; the current window
 * stays as it was. */
GLUI_API void gluiReshape(int width, int height);
/* Gives the slider whose subwindow is `window` a new place, with the creation's rules, and lays
 * it out at once for its parent's present size, keeping its fraction; the current window stays. */
GLUI_API void gluiPlaceSlider(int window, int x, int y, int width, int height);

/* ---- values and callbacks ------------------------------------------------------------------- */

/* Puts the knob of the slider whose subwindow is `window` at `percent` and redraws it; calls no
 * callback. */
GLUI_API void gluiSetSlider(int window, float percent);
/* The fraction of the slider whose subwindow is `window`; -1 when it holds no slider. */
GLUI_API float gluiGetSlider(int window);
/* Gives the slider whose subwindow is `window` a callback with a pointer of the program's, which
 * then hears every change instead of the creation's update; NULL leaves it with no callback. */
GLUI_API void gluiChangeFunc(int window, GLUIchange change, void* data);
/* Makes the slider whose subwindow is `window` take only the fractions k / steps, k = 0 ... steps:
 * the arrows and the wheel then move one step, a page max(1, steps / 25 rounded) steps, and a
 * callback hears only a new step. Snaps the present fraction to the nearest step (ties toward the
 * start), moves the knob and redraws; calls no callback. 0 or less: continuous, the default.
 * More than 16777216 (2^24) steps count as 16777216, the most a float tells apart. */
GLUI_API void gluiSetSliderSteps(int window, int steps);
/* Gives the slider whose subwindow is `window` a callback called once, with the parent current,
 * when the button that pressed it (on the knob or beside it) is released: with its fraction then.
 * The wheel and keys make no press; it goes beside the change callback; NULL clears it. */
GLUI_API void gluiReleaseFunc(int window, GLUIchange release, void* data);
/* Disables (0) a slider, greyed and deaf to all input, or enables it again (non-zero). */
GLUI_API void gluiSetSliderEnabled(int window, int enabled);

/* ---- values in units ----------------------------------------------------------------------- */

/* Makes the value of the slider whose subwindow is `window` go from `lower` at fraction 0 to
 * `upper` at 1 (reversed when upper < lower), [0, 1] until set; the knob stays. */
GLUI_API void gluiSetSliderRange(int window, double lower, double upper);
/* Makes the value go logarithmically, lower * (upper / lower)^fraction (bounds of one sign), or
 * linearly again (0). */
GLUI_API void gluiSetSliderLogarithmic(int window, int logarithmic);
/* The value of the slider's fraction, exactly lower at 0 and upper at 1; NaN for no slider. */
GLUI_API double gluiGetSliderValue(int window);
/* Puts the knob at `value`, held within the range, as gluiSetSlider would; calls no callback. */
GLUI_API void gluiSetSliderValue(int window, double value);

/* ---- scroll bars ---------------------------------------------------------------------------- */

/* Makes the slider a scroll bar whose knob shows `span` of its content (0 < span < 1); 1 or more
 * fills the track, leaving nothing to move; 0 or less gives back the fixed knob. */
GLUI_API void gluiSetSliderSpan(int window, float span);
/* Puts fraction 0 at the right or top end (1), the picture and the keys mirrored, or back (0). */
GLUI_API void gluiSetSliderInverted(int window, int inverted);

/* ---- colours and the value as text --------------------------------------------------------- */

/* Colours one part of a slider; window 0 colours every slider without its own, and later ones. */
GLUI_API void gluiSetSliderColour(int window, int part, float red, float green, float blue);
/* Shows a slider's value on its track as `format` (one %f, %e or %g) makes it; NULL: none. */
GLUI_API void gluiSetSliderFormat(int window, const char* format);

/* ---- keys ----------------------------------------------------------------------------------- */

/* Keys the sliders do not use, Tab too, handed on as if the parent had received them (parent
 * current); with no keyboard handler Tab over a slider moves the focus. */
GLUI_API void gluiKeyboardFunc(void (*keyboard)(unsigned char key, int x, int y));
GLUI_API void gluiSpecialFunc(void (*special)(int key, int x, int y));
/* Every key release over a slider, handed on as if the parent had received it (parent current). */
GLUI_API void gluiKeyboardUpFunc(void (*keyboardUp)(unsigned char key, int x, int y));
GLUI_API void gluiSpecialUpFunc(void (*specialUp)(int key, int x, int y));

/* ---- keyboard focus ------------------------------------------------------------------------- */

/* Gives a slider its top-level window's keys, from anywhere in it while the ring shows; 0 clears
 * the current one's. */
GLUI_API void gluiFocusSlider(int window);
/* The focused slider of the current window's top-level window; 0 when none. */
GLUI_API int gluiFocusedSlider(void);
/* Called whenever a top-level window's focused slider changes, with the top-level window current:
 * the newly focused slider's window (0 when none) and `data`; NULL removes it. */
GLUI_API void gluiFocusFunc(void (*focus)(int window, void* data), void* data);
/* First in the program's keyboard handler: Tab moves the focus; 1 when a slider used the key. */
GLUI_API int gluiKeyboard(unsigned char key, int x, int y);
/* First in the program's special handler: moves the focused slider while its ring shows; 1 when a
 * slider used the key. */
GLUI_API int gluiSpecial(int key, int x, int y);

/* ---- scale ---------------------------------------------------------------------------------- */

/* Draws and measures every slider at an integer scale of 1 to 4; other values change nothing. */
GLUI_API void gluiSetScale(int scale);
/* The sliders' scale, 1 to 4: initially 1, or GLUI_SCALE from the environment. */
GLUI_API int gluiGetScale(void);

/* ---- frames --------------------------------------------------------------------------------- */

/* Swaps the current window's buffers and asks for one more frame when width x height differs
 * from `last`, which it then holds: Mesa's software buffers take a new size only at a swap. */
GLUI_API void gluiSwapBuffers(GLUIframe* last, int width, int height);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* GLUI_GLUI_H */
