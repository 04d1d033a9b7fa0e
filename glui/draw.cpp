// Slider drawing: the bevelled track and knob and the knob's grip.
#include <GL/glut.h>

#include "glui/glui_internal.h"

namespace glui_internal {

// ---- colours ---------------------------------------------------------------------------------

struct Shade {
  float red, green, blue;
};

// The darkest rim, outermost ring of a raised rectangle's lower and right edges.
constexpr Shade kRimDark = {0.275f, 0.2f, 0.2f};
// The lightest rim, outermost ring of a raised rectangle's upper and left edges.
constexpr Shade kRimLight = {0.875f, 0.8f, 0.8f};
// Each ring inward steps this much from the rim's extreme toward the middle.
constexpr float kRingStep = 1.0f / 15.0f;
// Rings of a bevel, outermost first.
constexpr int kRings = kBevel;
// Face of a raised rectangle: the knob.
constexpr Shade kRaisedFace = {0.575f, 0.5f, 0.5f};
// Face of a sunken rectangle: the track.
constexpr Shade kSunkenFace = {0.475f, 0.3f, 0.3f};
// Added to a lit rectangle's face and to its lower and right rings.
constexpr float kLitBoost = 0.15f;
// Light line of each grip groove.
constexpr Shade kGripLight = {0.975f, 0.9f, 0.9f};
// Dark line of each grip groove.
constexpr Shade kGripDark = {0.175f, 0.1f, 0.1f};

// ---- grip geometry ---------------------------------------------------------------------------

// Offsets from the knob position of the three grooves' first lines.
constexpr int kGripOffsets[] = {-3, 0, 3};
// Inset of the grip lines from the track's long sides.
constexpr int kGripInset = 5;

// ---- bevel -----------------------------------------------------------------------------------

static Shade brighter(Shade shade, float amount) {
  return {shade.red + amount, shade.green + amount, shade.blue + amount};
}

// A colour component as the 8 bits a pixel stores: the nearest step, a half rounding to the even
// step, as the driver converts a float colour.
static GLubyte channel(float component) {
  if (!(component > 0.0f)) return 0;
  if (component >= 1.0f) return 255;
  const float scaled = component * 255.0f;
  int step = static_cast<int>(scaled);
  const float rest = scaled - static_cast<float>(step);
  if (rest > 0.5f || (rest == 0.5f && step % 2 == 1)) ++step;
  return static_cast<GLubyte>(step);
}

// Given in bytes, a colour reaches the pixels as it is, wherever the driver interpolates it
// across a batch of differently coloured quads.
static void setColour(Shade shade) {
  glColor3ub(channel(shade.red), channel(shade.green), channel(shade.blue));
}

// GL takes pixel coordinates as floats, which hold every int a window's pixel can have exactly.
static void vertex(int x, int y) {
  glVertex2f(static_cast<float>(x), static_cast<float>(y));
}

// Every part of the picture is a rectangle of whole pixels, so one batch of quads draws all the
// parts of a rectangle in order, each in its own colour: one primitive, not one per line, and no
// line rasterisation for the driver to set up in each slider's context.

// Within a batch of quads: the pixels from the corner (x1, y1) to (x2, y2), in either order. The
// corners go in one winding whatever the order, so that every quad's colour comes out of the
// driver's interpolation rounded alike.
static void quad(int x1, int y1, int x2, int y2) {
  const int left = x1 < x2 ? x1 : x2;
  const int right = x1 < x2 ? x2 : x1;
  const int bottom = y1 < y2 ? y1 : y2;
  const int top = y1 < y2 ? y2 : y1;
  vertex(left, bottom);
  vertex(right, bottom);
  vertex(right, top);
  vertex(left, top);
}

// Within a batch of quads: the pixels of a 1-pixel line along pixel boundaries from (x1, y) to
// (x2, y), which lights the row below y, or from (x, y1) to (x, y2), which lights the column left
// of x; a line of no length lights nothing.
static void rowBelow(int y, int x1, int x2) {
  quad(x1, y - 1, x2, y);
}
static void columnLeft(int x, int y1, int y2) {
  quad(x - 1, y1, x, y2);
}

void _gluiEmboss(int raised, int lit, int x, int y, int width, int height) {
  const float boost = lit ? kLitBoost : 0.0f;

  glBegin(GL_QUADS);
  // The lower and right edges of each ring, outermost first, then the upper and left edges.
  for (int i = 0; i < kRings; ++i) {
    const float c = static_cast<float>(i) * kRingStep;
    setColour(raised ? brighter(kRimDark, c + boost) : brighter(kRimLight, -(c + boost)));
    rowBelow(y + i, x + i + 1, x + width - i - 1);
    columnLeft(x + width - i - 1, y + i, y + height - i);
  }
  for (int i = 0; i < kRings; ++i) {
    const float c = static_cast<float>(i) * kRingStep;
    setColour(raised ? brighter(kRimLight, -c) : brighter(kRimDark, c));
    columnLeft(x + i, y + i, y + height - i - 1);
    rowBelow(y + height - i - 1, x + i, x + width - i - 1);
  }
  setColour(brighter(raised ? kRaisedFace : kSunkenFace, boost));
  quad(x + kBevel, y + kBevel, x + width - kBevel, y + height - kBevel);
  glEnd();
}

// ---- display ---------------------------------------------------------------------------------

// Thickness across the track: as requested, or as the layout placed the window when relative.
static int thickness(int requested, int placed) {
  return requested >= 0 ? requested : placed;
}

// The grooves' lines of one colour, each `shift` pixels from its groove's first line, across the
// knob between the long sides' insets; within a batch of quads.
static void gripLines(bool horizontal, int knob, int across, Shade shade, int shift) {
  setColour(shade);
  for (int offset : kGripOffsets) {
    const int along = knob + offset + shift;
    if (horizontal) {
      columnLeft(along, kGripInset, across - kGripInset);
    } else {
      rowBelow(along, kGripInset, across - kGripInset);
    }
  }
}

void _gluiDrawSlider(const GLUIslider* slider) {
  const int knobStart = slider->knob - kKnobBefore;
  if (slider->type == GLUI_HORIZONTAL) {
    const int across = thickness(slider->win_h, slider->placed_h);
    _gluiEmboss(0, 0, 0, 0, slider->length, across);
    _gluiEmboss(1, slider->lit, knobStart, kBevel, kKnobLength, across - 2 * kBevel);
    glBegin(GL_QUADS);
    gripLines(true, slider->knob, across, kGripLight, 1);
    gripLines(true, slider->knob, across, kGripDark, 0);
    glEnd();
  } else {
    const int across = thickness(slider->win_w, slider->placed_w);
    _gluiEmboss(0, 0, 0, 0, across, slider->length);
    _gluiEmboss(1, slider->lit, kBevel, knobStart, across - 2 * kBevel, kKnobLength);
    glBegin(GL_QUADS);
    gripLines(false, slider->knob, across, kGripDark, 1);
    gripLines(false, slider->knob, across, kGripLight, 0);
    glEnd();
  }
}

// Pixel coordinates from the window's lower-left corner, for the window as placed: set here, so
// they never depend on which window was current when the layout ran.
static void project(GLUIslider* slider) {
  const int width = slider->placed_w;
  const int height = slider->placed_h;
  if (slider->projected.width == width && slider->projected.height == height) return;
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluOrtho2D(0, width, 0, height);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  slider->projected = {width, height};
}

void _gluiDisplay() {
  GLUIslider* slider = _gluiCurrentSlider();
  if (!slider) return;

  project(slider);
  slider->shown_lit = slider->lit;
  glClear(GL_COLOR_BUFFER_BIT);
  _gluiDrawSlider(slider);
  // The size comes from the layout, not from the window system: a frame asks the server nothing.
  gluiSwapBuffers(&slider->drawn, slider->placed_w, slider->placed_h);
}

}  // namespace glui_internal
