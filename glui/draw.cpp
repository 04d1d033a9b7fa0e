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

static void setColour(Shade shade) {
  glColor3f(shade.red, shade.green, shade.blue);
}

// GL takes pixel coordinates as floats, which hold every int a window's pixel can have exactly.
static void vertex(int x, int y) {
  glVertex2f(static_cast<float>(x), static_cast<float>(y));
}

// A filled rectangle from the pixel corner (x1, y1) to (x2, y2).
static void fillRect(int x1, int y1, int x2, int y2) {
  glRectf(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
          static_cast<float>(y2));
}

void _gluiEmboss(int raised, int lit, int x, int y, int width, int height) {
  const float boost = lit ? kLitBoost : 0.0f;

  for (int i = 0; i < kRings; ++i) {
    const float c = static_cast<float>(i) * kRingStep;
    setColour(raised ? brighter(kRimDark, c + boost) : brighter(kRimLight, -(c + boost)));
    glBegin(GL_LINE_STRIP);
    vertex(x + i + 1, y + i);
    vertex(x + width - i - 1, y + i);
    vertex(x + width - i - 1, y + height - i);
    glEnd();
  }

  for (int i = 0; i < kRings; ++i) {
    const float c = static_cast<float>(i) * kRingStep;
    setColour(raised ? brighter(kRimLight, -c) : brighter(kRimDark, c));
    glBegin(GL_LINE_STRIP);
    vertex(x + i, y + i);
    vertex(x + i, y + height - i - 1);
    vertex(x + width - i - 1, y + height - i - 1);
    glEnd();
  }

  setColour(brighter(raised ? kRaisedFace : kSunkenFace, boost));
  fillRect(x + kBevel, y + kBevel, x + width - kBevel, y + height - kBevel);
}

// ---- display ---------------------------------------------------------------------------------

// Thickness across the track: as requested, or as the layout placed the window when relative.
static int thickness(int requested, int placed) {
  return requested >= 0 ? requested : placed;
}

// One line of a groove across the knob; `across` runs between the two long sides.
static void gripLine(bool horizontal, int along, int across) {
  if (horizontal) {
    vertex(along, kGripInset);
    vertex(along, across - kGripInset);
  } else {
    vertex(kGripInset, along);
    vertex(across - kGripInset, along);
  }
}

// The grooves' lines of one colour, each `shift` pixels from its groove's first line.
static void gripLines(bool horizontal, int knob, int across, Shade shade, int shift) {
  setColour(shade);
  glBegin(GL_LINES);
  for (int offset : kGripOffsets) gripLine(horizontal, knob + offset + shift, across);
  glEnd();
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
  const int knobStart = slider->knob - kKnobBefore;
  if (slider->type == GLUI_HORIZONTAL) {
    const int across = thickness(slider->win_h, slider->placed_h);
    _gluiEmboss(0, 0, 0, 0, slider->length, across);
    _gluiEmboss(1, slider->lit, knobStart, kBevel, kKnobLength, across - 2 * kBevel);
    gripLines(true, slider->knob, across, kGripLight, 1);
    gripLines(true, slider->knob, across, kGripDark, 0);
  } else {
    const int across = thickness(slider->win_w, slider->placed_w);
    _gluiEmboss(0, 0, 0, 0, across, slider->length);
    _gluiEmboss(1, slider->lit, kBevel, knobStart, across - 2 * kBevel, kKnobLength);
    gripLines(false, slider->knob, across, kGripDark, 1);
    gripLines(false, slider->knob, across, kGripLight, 0);
  }
  // The size comes from the layout, not from the window system: a frame asks the server nothing.
  gluiSwapBuffers(&slider->drawn, slider->placed_w, slider->placed_h);
}

}  // namespace glui_internal
