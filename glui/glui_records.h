// Private to glui/: the records its files share (a slider, the parts a program colours, the
// style every size and colour comes from, and the toolkit's one state record) and the
// constants of what GLUT reports. The calls that work on them are in glui_internal.h.
#ifndef GLUI_GLUI_RECORDS_H
#define GLUI_GLUI_RECORDS_H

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

}  // namespace glui_internal

#endif  // GLUI_GLUI_RECORDS_H
