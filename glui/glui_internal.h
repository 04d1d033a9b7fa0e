// Private to glui/: the records, the toolkit's state and the calls its files share. The names keep
// the toolkit's leading underscore, so they live in a namespace of their own.
#ifndef GLUI_GLUI_INTERNAL_H
#define GLUI_GLUI_INTERNAL_H

#include "glui/glui.h"

namespace glui_internal {

// ---- colours: the parts a program colours ----------------------------------------------------

// A colour, each component from 0 to 1.
struct GLUIshade {
  float red, green, blue;
};
// The parts of a slider's picture a program colours, GLUI_TRACK_COLOUR to GLUI_FOCUS_COLOUR.
constexpr int kParts = GLUI_FOCUS_COLOUR + 1;
// A colour for each part, indexed by GLUI_TRACK_COLOUR ... GLUI_FOCUS_COLOUR.
struct GLUIparts {
  GLUIshade colour[kParts];
};
// Colours a program has given some parts, window 0's or a slider's own. Zeroed, it gives none.
struct GLUIcolours {
  GLUIparts parts;  // the colour of each part whose bit is set in `given`
  unsigned given;   // bit p set: part p has its colour here
};
// Bytes of a slider's format, and of the text it makes of the value, the closing zero included.
constexpr int kTextBytes = 64;

}  // namespace glui_internal

// ---- the slider record -----------------------------------------------------------------------

// A slider's value at its fraction 0 and at 1, and how it goes between them.
struct GLUIrange {
  double lower;     // the value at fraction 0
  double upper;     // the value at fraction 1; below `lower` for a reversed range
  int logarithmic;  // 1: lower * (upper / lower)^fraction, both bounds of one sign; 0: linear
};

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
  int hidden;               // 1 while its window is hidden, as the window's status last said
  unsigned long long made;  // creation number: Tab goes through a window's sliders in this order
  GLUIrange range;          // the values the fraction stands for, [0, 1] unless set
  float span;               // the visible part of a scroll bar's content, in (0, 1]; 0: none
  int inverted;             // 1: fraction 0 at the right or top end, the picture mirrored

  glui_internal::GLUIcolours colours;      // the colours gluiSetSliderColour gave the slider
  char format[glui_internal::kTextBytes];  // the value's text's checked format; "" for no text
};

namespace glui_internal {

// ---- the style: every size and colour of a slider at the scale -------------------------------

// The colours of a slider's picture, the bevels' rings made from the rims.
struct GLUIpalette {
  GLUIshade rimDark;     // the darkest rim, outermost ring of a raised rectangle's lower and right
  GLUIshade rimLight;    // the lightest rim, outermost ring of a raised rectangle's upper and left
  GLUIshade raisedFace;  // face of a raised rectangle: the knob
  GLUIshade sunkenFace;  // face of a sunken rectangle: the track
  GLUIshade gripLight;   // light line of each grip groove
  GLUIshade gripDark;    // dark line of each grip groove
  GLUIshade focusRing;   // the focus ring over the track's rim
  GLUIshade text;        // the value's text
};

// A GLUT bitmap font of the value's text and its glyphs' box: `height` rows, `descent` of them
// below the baseline.
struct GLUIfont {
  void* font;
  int height, descent;
};

// The knob along the track, in pixels at the scale.
struct GLUIknob {
  int before, length;  // pixels from the knob's start to its position; the knob's length
};

// Grooves of the knob's grip.
constexpr int kGripGrooves = 3;

// Every size the sliders draw or measure, in pixels at the scale, and their colours: made when the
// scale changes.
struct GLUIstyle {
  int line;                       // a line of the picture: a bevel's ring, a grip line
  int rings;                      // rings of a bevel, each `line` wide
  int bevel;                      // the track's rim, and the knob's inset from its long sides
  GLUIknob knob;                  // the fixed knob, the length every slider's knob has today
  int gripOffsets[kGripGrooves];  // each groove's first line from the knob position
  int gripInset;                  // the grip lines' inset from the track's long sides
  int focusRing;                  // width of the focus ring over the rim
  int hotReach;                   // the hot zone's reach each side of the knob position
  int dragStart;                  // first pixel along the track where a drag follows the pointer
  int dragEndGap;                 // pixels from the drag's last such pixel to the track's end
  int keyStep;                    // pixels an arrow key moves the knob
  GLUIfont font;                  // the value's text's font
  int textMargin;                 // pixels the text keeps free of each side of the track's face
  GLUIparts parts;                // the parts' colours of a slider without its own
  GLUIpalette enabled;            // an enabled slider's colours, made from `parts`
  GLUIpalette disabled;           // a disabled slider's: flat greys, never lit
  float ringStep;                 // each ring inward steps this much from its rim's colour
  float litBoost;                 // added to a lit rectangle's face and lower and right rings
};

// The style at `scale`, 1 to 4: each size its scale-1 size times the scale; the colours 0.4.0's,
// but for the parts `shared` gives (window 0's).
GLUIstyle _gluiStyleAt(int scale, const GLUIcolours& shared = {});
// A shade `amount` lighter (darker when negative) in each component, each held within [0, 1].
GLUIshade _gluiLifted(GLUIshade shade, float amount);
// The palette the parts' colours make: the edges and faces as they are, the grip's lines a step
// beyond the edges.
GLUIpalette _gluiPalette(const GLUIparts& parts);

// ---- the toolkit's state ---------------------------------------------------------------------

// Where a drag has taken the knob, apart from the knob shown, which the program may set meanwhile:
// `offset` from the lowest position in 1 / steps of a pixel (a stepped slider's, unsnapped) or in
// pixels (`steps` 0), measured on `travel` pixels.
struct GLUIplace {
  long long offset, travel;
  int steps;
};

// The button held on a slider: its drag of the knob or its paging beside it.
struct GLUIpress {
  GLUIslider* dragged;   // the slider whose knob is being dragged, or none
  int anchorX, anchorY;  // drag anchor of a horizontal, of a vertical slider, drawing coordinates
  GLUIplace place;       // where the pointer has taken the dragged knob
  GLUIslider* paged;     // the slider the held button pages, or none
  int direction;         // paging direction of the held button: -1, 0 or +1
  int presses;           // presses so far, wrapping; a repeat timer carries its press's number
  int grab;              // pixels from a dragged scroll bar's knob start to the pixel pressed
};

// Everything the toolkit holds between calls. Zeroed, it is the state a process starts in.
struct GLUIstate {
  GLUIslider* sliders;  // registry head, the newest slider
  GLUIslider* gone;     // removed sliders whose windows freeglut has yet to destroy
  GLUIpress press;      // the press in progress
  // The application's handlers for keys the sliders do not use, and for releases, or none.
  void (*keyboard)(unsigned char key, int x, int y);
  void (*special)(int key, int x, int y);
  void (*keyboardUp)(unsigned char key, int x, int y);
  void (*specialUp)(int key, int x, int y);
  // The program's callback for a top-level window's new focused slider, and its pointer, or none.
  void (*focus)(int window, void* data);
  void* focusData;
  int scale;                   // every slider's scale, 1 to 4; 0 until first needed
  GLUIstyle style;             // the style at `scale`, once it is known
  unsigned long long created;  // sliders created so far, numbering each new one
  GLUIcolours colours;         // window 0's colours, for every slider without its own
  // freeglut's record of its windows, looked up once: none under a GLUT of an unknown layout.
  struct {
    bool looked;
    const void* records;
  } windowRecords;
};
extern GLUIstate _glui;

// Takes GLUI_SCALE's scale, or the default, and makes its style.
void _gluiFirstScale();
// The style now, at gluiSetScale's scale, else GLUI_SCALE's, read the first time it is needed.
inline const GLUIstyle& _gluiStyle() {
  if (_glui.scale == 0) _gluiFirstScale();
  return _glui.style;
}

// ---- what GLUT reports, the repeat and the page, which the tests follow too ------------------

// Buttons GLUT reports for the wheel's notches, each as a press and a release.
enum { kWheelUp = 3, kWheelDown = 4, kWheelLeft = 5, kWheelRight = 6 };
// The key GLUT reports for Tab.
constexpr unsigned char kTabKey = 9;
// Delay in milliseconds between repeated pages while the button stays down.
constexpr unsigned kRepeatIntervalMs = 20;
// A page moves the knob by the track's length over this; a stepped slider that share of its steps.
constexpr double kPagesPerTrack = 25.0;

// ---- registry --------------------------------------------------------------------------------

// The slider of the current window; prints "glui: _gluiCurrentSlider() failed!" when none.
GLUIslider* _gluiCurrentSlider();
// The slider whose subwindow is `window`, or none, silently.
GLUIslider* _glutSliderFromWindow(int window);
// Close handler of every slider window: the window system is destroying it, so the toolkit
// forgets the slider (or frees a removed slider's record kept until then).
void _gluiClose();
// True when freeglut has `window`, its `parent` or a window holding them queued for destruction
// already: its glutDestroyWindow only queues, until the end of the event loop's pass.
bool _gluiWindowQueued(int window, int parent);
// A data symbol the program or a library it loaded exports, or none: the platform's lookup.
const void* _gluiExportedData(const char* name);

// ---- window and placement --------------------------------------------------------------------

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
// Takes a placement into the record, the knob at the kept fraction; moves no window.
void _gluiTakePlacement(GLUIslider* slider, const Placement& placement);
// A new subwindow of `parent` with a GL context the slider's drawing works in, whatever the
// program asked for its own windows; their settings stay as they were. 0 when the parent names no
// window or no such context can be had (said on standard error); the new window is current.
int _gluiCreateSliderWindow(int parent, int x, int y, int width, int height);

// ---- the knob: pure arithmetic in pixels at the scale, then a slider's knob -------------------

// The lowest knob position: the knob's start touches the rim at the track's start.
int _gluiLowestKnob(const GLUIknob& knob, const GLUIstyle& style);
// The highest knob position on a track `length` pixels long: the knob's end touches the far rim.
long long _gluiHighestKnob(int length, const GLUIknob& knob, const GLUIstyle& style);
// The knob's travel on a track `length` pixels long; 0 or less leaves it none.
long long _gluiTravel(int length, const GLUIknob& knob, const GLUIstyle& style);
// The knob position a page on from `position` toward the start (-1) or the end (+1), unheld.
int _gluiPagedPosition(int position, int length, int direction);
// The slider's knob in `style`: the one place its length is read from.
GLUIknob _gluiKnobOf(const GLUIslider* slider, const GLUIstyle& style);
// Keeps the knob within [lowest, highest], the upper bound winning on short tracks.
void _gluiConstrainKnob(GLUIslider* slider);
// The knob's fraction: finite, within [0, 1], and 0 on a track with no travel.
float _gluiKnobPercent(const GLUIslider* slider);
// The knob position for a fraction; fractions outside [0, 1], or NaN, count as the nearer end.
int _gluiKnobPosition(const GLUIslider* slider, float percent);
// 0 when p (x, or y of a vertical slider) lies within the knob's hot zone; -1 before it, +1 after.
int _gluiHitKnob(const GLUIslider* slider, int x, int y);

// ---- steps: a stepped slider's knob ----------------------------------------------------------

// The steps a page moves: a page's share of the steps, rounded, and at least one.
int _gluiPageSteps(int steps);
// Puts a stepped slider's knob at its step, constrained.
void _gluiPlaceStepKnob(GLUIslider* slider);
// Moves a stepped slider `count` steps on (negative: back), held within 0 ... steps.
void _gluiMoveSteps(GLUIslider* slider, long long count);
// Starts a drag of a stepped slider from the place of its step.
void _gluiStartStepDrag(const GLUIslider* slider);
// Moves the drag's unsnapped place `pixels` on within the travel; the knob at the nearest step.
void _gluiDragSteps(GLUIslider* slider, long long pixels);

// ---- the value: a continuous or a stepped slider's fraction ----------------------------------

// The value the slider shows in its range: its step's, or its fraction's.
double _gluiSliderValue(const GLUIslider* slider);

// A fraction within [0, 1]: outside it the nearer end, NaN as 0, never a negative zero.
float _gluiClampFraction(float percent);
// Puts the knob where the slider's kept fraction (or step) says, on the track as it now is.
void _gluiPlaceKnob(GLUIslider* slider);
// A user's move of the knob: an arrow's step, a page, to an end, or a wheel's notch.
enum GLUImove { kArrowMove, kPageMove, kEndMove, kNotchMove };
// Moves the knob by `move` toward the start (-1) or the end (+1), held on the track; in steps; a
// scroll bar's page by the part of its content in view.
void _gluiMoveKnob(GLUIslider* slider, GLUImove move, int direction);
// Starts a drag of the slider's knob.
void _gluiStartDrag(GLUIslider* slider);
// Moves a dragged knob's place `pixels` along the track (negative: back) and shows the knob there,
// held on the track.
void _gluiDragKnob(GLUIslider* slider, int pixels);
// True while the knob stands strictly between the track's ends.
bool _gluiInside(const GLUIslider* slider);
// After a user's event: keeps the knob's fraction when it moved, redraws and calls the callback
// (gluiChangeFunc's, else the creation's) with the parent current; a stepped slider only for a
// new step. The callback may remove the slider: touch it no more afterwards.
void _gluiReportChange(GLUIslider* slider);
// At the release that ends a press of `slider`: its release callback, with the parent current.
void _gluiReportRelease(GLUIslider* slider);

// ---- values in units -------------------------------------------------------------------------

// A slider's range when the program sets none.
constexpr GLUIrange kDefaultRange = {0.0, 1.0, 0};
// True when a logarithmic range may go from `lower` to `upper`: both above 0, or both below.
bool _gluiLogarithmicAllowed(double lower, double upper);
// The value at a fraction: exactly lower at 0 (or below, or NaN) and exactly upper at 1 or more.
double _gluiValueAt(const GLUIrange& range, double fraction);
// The value of step k of `steps`: lower + ((upper - lower) * k) / steps, or lower * (upper /
// lower)^(k / steps) when logarithmic; step 0 exactly lower and step `steps` exactly upper.
double _gluiStepValue(const GLUIrange& range, int step, int steps);
// The fraction at which the range has `value`, held within the range first: 0 at lower, 1 at
// upper, 0 when the bounds are equal.
double _gluiFractionOf(const GLUIrange& range, double value);

// ---- scroll bars -----------------------------------------------------------------------------

// The knob of a scroll bar over a track `length` pixels long showing `span` (in (0, 1]) of its
// content: round(span x inner) pixels, inner the track within its bevels, at least the fixed
// knob's `fixedLength` and at most inner.
int _gluiSpanLength(int length, float span, int fixedLength, int bevel);
// Pixels before the knob's position on a knob `knobLength` long: the grip at its middle, as on the
// fixed knob of `fixedLength` with `fixedBefore`.
int _gluiSpanBefore(int knobLength, int fixedLength, int fixedBefore);
// The fraction a page moves a scroll bar showing `span` (< 1): span / (1 - span).
double _gluiSpanPage(float span);
// The steps a page moves a stepped scroll bar: its page in steps, rounded, at least one.
int _gluiSpanPageSteps(float span, int steps);
// True for a scroll bar: a slider given a span.
bool _gluiSpanned(const GLUIslider* slider);
// True for a scroll bar whose content is all in view: nothing moves it.
bool _gluiInert(const GLUIslider* slider);

// ---- colours and the value's text ------------------------------------------------------------

// The colours a slider draws in: a disabled slider's greys, else its parts' colours' palette.
GLUIpalette _gluiPaletteOf(const GLUIslider* slider, const GLUIstyle& style);
// Why `format` cannot show a slider's value, for a line on standard error; none when it can: any
// literal text and %%, and exactly one conversion %[flags][width][.precision]f (or F, e, E, g, G)
// with flags among "-+ #0", a width and a precision of at most two digits, within 63 bytes.
const char* _gluiFormatFault(const char* format);
// Writes `value` as a format that passed _gluiFormatFault makes it into `text`, of kTextBytes.
void _gluiFormatValue(char* text, const char* format, double value);
// Draws the slider's value as its format makes it in `colour`, centred on the track's face of
// faceWidth x faceHeight pixels from (faceX, faceY) where it fits with the style's margin on each
// side; nothing for a slider without a format.
void _gluiDrawValue(const GLUIslider* slider, const GLUIstyle& style, GLUIshade colour, int faceX,
                    int faceY, int faceWidth, int faceHeight);

// ---- drawing ---------------------------------------------------------------------------------

// Sets the colour of what is drawn next, as the 8 bits a pixel stores of each component.
void _gluiSetColour(GLUIshade shade);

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
// Rewrites a pointer y (from the top, downward) as a drawing y (from the bottom, upward); for a
// relative height it reads the parent's, which it leaves current.
void _gluiConvertY(const GLUIslider* slider, int* y);

// ---- keys ------------------------------------------------------------------------------------

// Keyboard handler of every slider window: Tab moves the focus; other keys go on to the program.
void _gluiKeyboard(unsigned char key, int x, int y);
// Special-key handler: slider keys move the focused slider while its ring shows, else this one;
// others go on.
void _gluiSpecial(int key, int x, int y);
// Key-release handlers of every slider window: every release goes on to the program.
void _gluiKeyboardUp(unsigned char key, int x, int y);
void _gluiSpecialUp(int key, int x, int y);
// The focused slider of top-level window `top` while its ring shows, or none.
GLUIslider* _gluiShownFocusIn(int top);

// ---- focus -----------------------------------------------------------------------------------

// The top-level window holding `window` (itself when top-level); the current window stays.
int _gluiTopWindow(int window);
// The top-level window holding the slider.
int _gluiSliderTop(GLUIslider* slider);
// The focused slider of top-level window `top`, or none.
GLUIslider* _gluiFocusIn(int top);
// Gives the slider its top-level window's focus, from the one that had it; `shown`: the ring.
void _gluiFocus(GLUIslider* slider, bool shown);
// Takes the focus from the slider, and its ring.
void _gluiUnfocus(GLUIslider* slider);
// Tells the program's focus callback, if any, that top-level window `top`'s focused slider is now
// `window` (0: none), with `top` current; the current window stays as it was.
void _gluiTellFocus(int top, int window);
// Window status handler of every slider window: hidden or shown by the program.
void _gluiWindowStatus(int status);
// A press: the focus rings of every slider go.
void _gluiHideRings();
// Tab's direction for a key with the modifiers held: +1 for Tab, -1 for Shift+Tab, 0 otherwise.
int _gluiTabDirection(unsigned char key, int modifiers);
// Moves `top`'s focus to the next enabled slider in creation order (+1) or the one before (-1),
// wrapping; false when it holds no enabled slider.
bool _gluiTab(int top, int direction);

}  // namespace glui_internal

#endif  // GLUI_GLUI_INTERNAL_H
