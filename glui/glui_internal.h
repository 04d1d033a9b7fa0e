// Private to glui/: the registry, the knob arithmetic and the window handlers. The names keep the
// toolkit's leading underscore, so they live in a namespace of their own.
#ifndef GLUI_GLUI_INTERNAL_H
#define GLUI_GLUI_INTERNAL_H

#include "glui/glui.h"

// ---- the slider record -----------------------------------------------------------------------

// One slider. The toolkit allocates it at creation and frees it at its removal.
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
  GLUIupdate update;        // the creation's callback, until gluiChangeFunc replaces it
  struct GLUIslider* next;  // next record of the registry, older
  float percent;            // the fraction the knob shows, last set or reported
  int placed_w;             // width of the slider's window as the last layout placed it
  int placed_h;             // height of the slider's window as the last layout placed it
  GLUIframe drawn;          // size of the last frame drawn, to draw once more after a resize
  int placed_x;             // x of the slider's window in the parent as last placed
  int placed_y;             // y of the slider's window in the parent as last placed
  GLUIchange change;        // the slider's own callback, from gluiChangeFunc
  void* change_data;        // handed to `change` with every report
  int steps;                // the steps the fraction takes, k / steps; 0 for a continuous slider
  int step;                 // k of the fraction k / steps a stepped slider holds
  GLUIchange release;       // called at the release that ends a press of the slider, or none
  void* release_data;       // handed to `release`
  int parent_w;             // the parent's width the slider was last placed for; -1 unknown
  int parent_h;             // the parent's height the slider was last placed for; -1 unknown
  int shown_lit;            // the highlight the last frame drew: hover redraws when it changes
  GLUIframe projected;      // window size the viewport and projection were last set for
  int held_knob;            // knob position `percent` was kept at: an event leaving it reports it
  int disabled;             // 1 while gluiSetSliderEnabled has the slider disabled
  int focused;              // 1 while the slider has its top-level window's keys
  int ring;                 // 1 while the focus shows: it came from the keyboard, not a press
  int top;                  // the top-level window holding the slider; 0 until first needed
  unsigned long long made;  // creation number: Tab goes through a window's sliders in this order
};

namespace glui_internal {

// ---- constants -------------------------------------------------------------------------------

// Width in pixels of a bevel: the track's rim, and the knob's inset from the track's long sides.
constexpr int kBevel = 3;
// Pixels of the knob before its position, along the track; also the hot zone's reach each side.
constexpr int kKnobBefore = 20;
// Pixels of the knob from its position on, along the track.
constexpr int kKnobAfter = 23;
// Length in pixels of the drawn knob along the track.
constexpr int kKnobLength = kKnobBefore + kKnobAfter;
// Lowest knob position: the knob's start touches the rim at the track's start.
constexpr int kKnobMin = kBevel + kKnobBefore;
// Pixels between the highest knob position and the track's end.
constexpr int kKnobEndGap = kKnobAfter + kBevel;
// Track length that leaves the knob no travel.
constexpr int kNoTravelLength = kKnobMin + kKnobEndGap;
// A page moves the knob by the track's length over this.
constexpr double kPagesPerTrack = 25.0;
// Pixels at the track's end where a drag stops following the pointer.
constexpr int kDragEndMargin = 6;
// First pixel along the track where a drag follows the pointer, at scale 1: the hot zone's start
// edge, one past the rim (which scales; the one pixel past it does not).
constexpr int kDragZoneStart = kBevel + 1;
// Pixels from the hot zone's last pixel, its end edge, to the track's end, at scale 1: one more
// than the end's margin.
constexpr int kDragZoneEndGap = kDragEndMargin + 1;
// Delay in milliseconds from a press beside the knob to its first repeated page.
constexpr unsigned kRepeatDelayMs = 500;
// Delay in milliseconds between repeated pages while the button stays down.
constexpr unsigned kRepeatIntervalMs = 20;
// Buttons GLUT reports for the wheel's notches, each as a press and a release.
constexpr int kWheelUp = 3;
constexpr int kWheelDown = 4;
constexpr int kWheelLeft = 5;
constexpr int kWheelRight = 6;
// Pixels an arrow key moves the knob.
constexpr int kKeyStep = 1;
// The scales a program or GLUI_SCALE can ask for, and the scale when neither does.
constexpr int kSmallestScale = 1;
constexpr int kLargestScale = 4;
// The key GLUT reports for Tab.
constexpr unsigned char kTabKey = 9;

// ---- toolkit-wide state ----------------------------------------------------------------------

extern GLUIslider* _gluiSliders;  // registry head, the newest slider
extern GLUIslider* _gluiGone;     // removed sliders whose windows freeglut has yet to destroy
extern GLUIslider* _gluiHit;      // the slider whose knob is being dragged, or none
extern int _gluiX;                // drag anchor of a horizontal slider, drawing coordinates
extern int _gluiY;                // drag anchor of a vertical slider, drawing coordinates
extern int _gluiMouseDown;        // paging direction of the held button: -1, 0 or +1
extern GLUIslider* _gluiPaged;    // the slider the held button pages, or none
extern int _gluiPresses;          // presses so far, wrapping; a repeat timer carries its own
// Where a drag would put a stepped slider's knob, unsnapped: in 1 / steps of a pixel from the
// lowest knob position, with the travel and the steps it was measured in.
struct GLUIplace {
  long long offset;
  long long travel;
  int steps;
};
extern GLUIplace _gluiPlace;
// freeglut's record of its windows, as the destroy check looks it up once: none under a GLUT whose
// layout it does not know.
struct GLUIwindowRecords {
  bool looked;
  const void* records;
};
extern GLUIwindowRecords _gluiWindowRecords;
// The application's handlers for keys the sliders do not use, and for releases, or none.
extern void (*_gluiKeyboardHandler)(unsigned char key, int x, int y);
extern void (*_gluiSpecialHandler)(int key, int x, int y);
extern void (*_gluiKeyboardUpHandler)(unsigned char key, int x, int y);
extern void (*_gluiSpecialUpHandler)(int key, int x, int y);
extern int _gluiScale;                   // every slider's scale, 1 to 4; 0 until first needed
extern unsigned long long _gluiCreated;  // sliders created so far, numbering each new one

// ---- scale -----------------------------------------------------------------------------------

// A size given in pixels at scale 1, at `scale`.
constexpr int _gluiScaled(int pixels, int scale) {
  return pixels * scale;
}
// The scale now: set by gluiSetScale, else read from GLUI_SCALE the first time it is needed.
int _gluiScaleNow();
// The scale a GLUI_SCALE value names, 1 to 4; 0 for any other text.
int _gluiScaleFromText(const char* text);

// ---- registry --------------------------------------------------------------------------------

// The slider of the current window; prints "glui: _gluiCurrentSlider() failed!" when none.
GLUIslider* _gluiCurrentSlider();
// The slider whose subwindow is `window`, or none, silently.
GLUIslider* _glutSliderFromWindow(int window);
// Close handler of every slider window: the window system is destroying it, with its parent or
// at the program's own request, so the toolkit forgets the slider (once removed, it finds none,
// or frees a removed slider's record kept until then).
void _gluiClose();
// True when freeglut has `window`, its `parent` or a window holding them queued for destruction
// already: its glutDestroyWindow only queues, until the end of the event loop's pass.
bool _gluiWindowQueued(int window, int parent);
// The address of a data symbol the program or a library it loaded exports, or none: the
// platform's lookup, in symbols_posix.cpp or symbols_windows.cpp.
const void* _gluiExportedData(const char* name);

// ---- window and placement -------------------------------------------------------------------

// Where the layout puts a slider's window, and its track's length along the slider's axis.
struct Placement {
  int x, y;           // the window's position in the parent
  int width, height;  // the window's sides, at least 1 pixel and within what GL can draw
  int length;         // the track's length: the side as computed, at most the window's
};

// A requested position or side within the reach X gives a window, either way.
int _gluiWithinReach(int requested);
// A parent's side as the arithmetic takes it: never negative nor beyond X's reach.
int _gluiParentSide(int side);
// Where a slider goes: positions from the far edge when negative, computed on the `positions`
// size; sides relative when negative, on the `sides` size (both clamped parent sides).
Placement _gluiPlacement(const GLUIslider* slider, int positionsWidth, int positionsHeight,
                         int sidesWidth, int sidesHeight);
// Takes a placement into the record: the placed fields, the track and the knob at the kept
// fraction. Moves no window.
void _gluiTakePlacement(GLUIslider* slider, const Placement& placement);
// Puts the knob where the slider's kept fraction (or step) says, on the track as it now is.
void _gluiPlaceKnob(GLUIslider* slider);
// A new subwindow of `parent` with a GL context the slider's drawing works in, whatever the
// program asked for its own windows; their settings stay as they were. 0 when the parent names no
// window or no such context can be had (said on standard error); the new window is current.
int _gluiCreateSliderWindow(int parent, int x, int y, int width, int height);

// ---- knob arithmetic -------------------------------------------------------------------------

// A fraction within [0, 1]: outside it the nearer end, NaN as 0, never a negative zero.
float _gluiClampFraction(float percent);
// The lowest knob position on a track at `scale`, 23 pixels at scale 1.
int _gluiLowestKnob(int scale);
// The highest knob position on a track `length` pixels long at `scale`: length - 26 at scale 1.
long long _gluiHighestKnob(int length, int scale);
// The knob's travel on a track `length` pixels long at `scale`; 0 or less leaves it none.
long long _gluiTravel(int length, int scale);
// Keeps the knob within [23, length - 26] (at scale 1), the upper bound winning on short tracks.
void _gluiConstrainKnob(GLUIslider* slider);
// The knob's fraction: finite, within [0, 1], and 0 on a track with no travel.
float _gluiKnobPercent(const GLUIslider* slider);
// The knob position for a fraction; fractions outside [0, 1], or NaN, count as the nearer end.
int _gluiKnobPosition(const GLUIslider* slider, float percent);
// 0 when p (x, or y of a vertical slider) lies within the knob's hot zone; -1 before it, +1 after.
int _gluiHitKnob(const GLUIslider* slider, int x, int y);
// Rewrites a pointer y (from the top, downward) as a drawing y (from the bottom, upward); for a
// relative height it reads the parent's, which it leaves current.
void _gluiConvertY(const GLUIslider* slider, int* y);
// Moves the knob one page toward the start (direction -1) or the end (+1), constrained; a stepped
// slider's page is in whole steps.
void _gluiPageKnob(GLUIslider* slider, int direction);
// After a user's event: keeps the knob's fraction when the knob moved (the fraction held when it
// did not), redraws the slider and calls its callback (gluiChangeFunc's, else the creation's)
// with the parent current; a stepped slider calls it only when its fraction changed. The callback
// may remove the slider: touch it no more afterwards.
void _gluiReportChange(GLUIslider* slider);

// ---- steps -----------------------------------------------------------------------------------

// The step k nearest a fraction, among 0 ... steps (steps >= 1); ties go toward the start.
int _gluiNearestStep(float percent, int steps);
// The step nearest an offset from the lowest knob position, given in 1 / steps of a pixel along
// `travel` pixels; ties go toward the start; 0 when there is no travel.
int _gluiStepAtOffset(long long offset, long long travel, int steps);
// Pixels from the lowest knob position to step k's knob: k / steps of the travel, rounded.
long long _gluiStepOffset(int step, long long travel, int steps);
// The steps a page moves: a page's share of the steps, rounded, and at least one.
int _gluiPageSteps(int steps);
// The fraction of step k: exactly (float)k / (float)steps.
float _gluiStepFraction(int step, int steps);
// Keeps `percent` as the slider's fraction: within [0, 1], and on a stepped slider at the nearest
// step. The knob stays where it was.
void _gluiKeepFraction(GLUIslider* slider, float percent);
// Puts a stepped slider's knob at its step, constrained.
void _gluiPlaceStepKnob(GLUIslider* slider);
// Moves a stepped slider `count` steps on (negative: back), held within 0 ... steps.
void _gluiMoveSteps(GLUIslider* slider, long long count);
// Starts a drag of a stepped slider from the place of its step.
void _gluiStartStepDrag(const GLUIslider* slider);
// Moves the drag's unsnapped place `pixels` on (negative: back), within the travel, and puts the
// knob at the step nearest it.
void _gluiDragSteps(GLUIslider* slider, long long pixels);

// ---- drawing ---------------------------------------------------------------------------------

// A bevelled rectangle with its lower-left corner at (x, y): raised or sunken, lit or not; in the
// enabled palette, at scale 1.
void _gluiEmboss(int raised, int lit, int x, int y, int width, int height);
// The slider's picture, track, knob and grip, for its window as placed (the frame's projection
// in place: pixel coordinates from the window's lower-left corner).
void _gluiDrawSlider(const GLUIslider* slider);
// Display handler of every slider window.
void _gluiDisplay();

// ---- pointer ---------------------------------------------------------------------------------

// The end of every handler on a slider's window: makes its parent current, as the program's
// callbacks have it, so a glutPostRedisplay of the program's own goes to its window. A parent
// queued for destruction is left alone, and the window freeglut made current stays.
void _gluiEndInParent(const GLUIslider* slider);

// Button handler: a press on the knob starts a drag, a press beside it pages; a release ends both.
void _gluiMouse(int button, int state, int x, int y);
// Motion with a button held: drags the knob by the pointer's displacement.
void _gluiMotion(int x, int y);
// Motion with no button held: lights the knob while the pointer is over it.
void _gluiPassive(int x, int y);
// Pointer entering or leaving a slider window: clears the highlight.
void _gluiEntry(int state);
// Auto-repeat tick; `value` is the number of the press that armed it: a later press ends it.
void _gluiTimer(int value);

// ---- keys ------------------------------------------------------------------------------------

// Keyboard handler of every slider window: Tab moves the focus; the other keys go on to the
// application's handler.
void _gluiKeyboard(unsigned char key, int x, int y);
// Special-key handler: the arrows, Page Up and Down, Home and End move the focused slider while
// its ring shows, else this one; others go on.
void _gluiSpecial(int key, int x, int y);
// Key-release handlers of every slider window: every release goes on to the application's.
void _gluiKeyboardUp(unsigned char key, int x, int y);
void _gluiSpecialUp(int key, int x, int y);
// The focused slider of top-level window `top` while its ring shows, or none.
GLUIslider* _gluiShownFocusIn(int top);
// Moves the knob for a slider key and reports it; false for a key a slider does not use.
bool _gluiSliderKey(GLUIslider* slider, int key);

// ---- focus -----------------------------------------------------------------------------------

// The top-level window holding `window` (itself for a top-level window), found once per slider.
// Leaves the current window as it was.
int _gluiTopWindow(int window);
// The top-level window holding the slider.
int _gluiSliderTop(GLUIslider* slider);
// The focused slider of top-level window `top`, or none.
GLUIslider* _gluiFocusIn(int top);
// Gives the slider its top-level window's focus, taking it from the slider that had it; `shown`
// says whether the focus ring shows.
void _gluiFocus(GLUIslider* slider, bool shown);
// Takes the focus from the slider, and its ring.
void _gluiUnfocus(GLUIslider* slider);
// A press: the focus rings of every slider go.
void _gluiHideRings();
// Tab's direction for a key with the modifiers held: +1 for Tab, -1 for Shift+Tab, 0 otherwise.
int _gluiTabDirection(unsigned char key, int modifiers);
// Moves the focus of top-level window `top` to the next enabled slider in creation order
// (direction +1) or the one before (-1), wrapping; false when it holds no enabled slider.
bool _gluiTab(int top, int direction);

}  // namespace glui_internal

#endif  // GLUI_GLUI_INTERNAL_H
