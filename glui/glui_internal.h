// Private to glui/: the calls the toolkit's files share, on the records of glui_records.h. The
// names keep the toolkit's leading underscore, so they live in a namespace of their own.
#ifndef GLUI_GLUI_INTERNAL_H
#define GLUI_GLUI_INTERNAL_H

#include "glui/glui_records.h"

namespace glui_internal {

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
