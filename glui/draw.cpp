// Slider drawing: the bevelled track and knob and the knob's grip.
#include <GL/glut.h>

#include "glui/glui_internal.h"

namespace glui_internal {

// ---- bevel -----------------------------------------------------------------------------------

// A shade `amount` lighter (darker when negative): a component it takes beyond [0, 1] reaches the
// pixels at the nearer end, as channel() holds it.
static GLUIshade brighter(GLUIshade shade, float amount) {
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
void _gluiSetColour(GLUIshade shade) {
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

// Within a batch of quads: the pixels of a line `line` pixels wide along pixel boundaries from
// (x1, y) to (x2, y), which lights the rows below y, or from (x, y1) to (x, y2), which lights the
// columns left of x; a line of no length lights nothing.
static void rowBelow(int y, int x1, int x2, int line) {
  quad(x1, y - line, x2, y);
}
static void columnLeft(int x, int y1, int y2, int line) {
  quad(x - line, y1, x, y2);
}

// A bevelled rectangle in `palette` in the style's sizes: each ring and the face's inset s times as
// wide at scale s as at scale 1, so a rectangle of s times the sides at s times the place draws
// the scale-1 rectangle enlarged s times.
static void emboss(const GLUIstyle& style, const GLUIpalette& palette, int raised, int lit, int x,
                   int y, int width, int height) {
  const float boost = lit ? style.litBoost : 0.0f;
  const int line = style.line;

  glBegin(GL_QUADS);
  // The lower and right edges of each ring, outermost first, then the upper and left edges.
  for (int i = 0; i < style.rings; ++i) {
    const float c = static_cast<float>(i) * style.ringStep;
    const int in = i * line;
    _gluiSetColour(raised ? brighter(palette.rimDark, c + boost)
                          : brighter(palette.rimLight, -(c + boost)));
    rowBelow(y + in, x + in + line, x + width - in - line, line);
    columnLeft(x + width - in - line, y + in, y + height - in, line);
  }
  for (int i = 0; i < style.rings; ++i) {
    const float c = static_cast<float>(i) * style.ringStep;
    const int in = i * line;
    _gluiSetColour(raised ? brighter(palette.rimLight, -c) : brighter(palette.rimDark, c));
    columnLeft(x + in, y + in, y + height - in - line, line);
    rowBelow(y + height - in - line, x + in, x + width - in - line, line);
  }
  _gluiSetColour(brighter(raised ? palette.raisedFace : palette.sunkenFace, boost));
  const int inset = style.bevel;
  quad(x + inset, y + inset, x + width - inset, y + height - inset);
  glEnd();
}

// ---- display ---------------------------------------------------------------------------------

// Thickness across the track: as requested, or as the layout placed the window when relative.
static int thickness(int requested, int placed) {
  return requested >= 0 ? requested : placed;
}

// The grooves' lines of one colour, each `shift` pixels from its groove's first line, across the
// knob between the long sides' insets; within a batch of quads.
static void gripLines(const GLUIstyle& style, bool horizontal, int knob, int across,
                      GLUIshade shade, int shift) {
  const int line = style.line;
  const int inset = style.gripInset;
  _gluiSetColour(shade);
  for (int offset : style.gripOffsets) {
    const int along = knob + offset + shift;
    if (horizontal) {
      columnLeft(along, inset, across - inset, line);
    } else {
      rowBelow(along, inset, across - inset, line);
    }
  }
}

// The focus ring over the rim of a track of width x height pixels.
static void focusRing(const GLUIstyle& style, GLUIshade colour, int width, int height) {
  const int ring = style.focusRing;
  _gluiSetColour(colour);
  glBegin(GL_QUADS);
  quad(0, 0, width, ring);
  quad(0, height - ring, width, height);
  quad(0, ring, ring, height - ring);
  quad(width - ring, ring, width, height - ring);
  glEnd();
}

void _gluiDrawSlider(const GLUIslider* slider) {
  const GLUIstyle& style = _gluiStyle();
  const GLUIpalette palette = _gluiPaletteOf(slider, style);
  const int lit = slider->disabled ? 0 : slider->lit;
  const bool ring = slider->ring && slider->focused && !slider->disabled;
  const int bevel = style.bevel;
  const GLUIknob knob = _gluiKnobOf(slider, style);
  // An inverted slider's knob at pixel k of the travel is drawn where a plain one at travel - k is.
  const int at = slider->inverted ? static_cast<int>(_gluiLowestKnob(knob, style) +
                                                     _gluiHighestKnob(slider->length, knob, style) -
                                                     slider->knob)
                                  : slider->knob;
  const int knobStart = at - knob.before;
  const int line = style.line;
  if (slider->type == GLUI_HORIZONTAL) {
    const int across = thickness(slider->win_h, slider->placed_h);
    emboss(style, palette, 0, 0, 0, 0, slider->length, across);
    if (ring) focusRing(style, palette.focusRing, slider->length, across);
    emboss(style, palette, 1, lit, knobStart, bevel, knob.length, across - 2 * bevel);
    glBegin(GL_QUADS);
    gripLines(style, true, at, across, palette.gripLight, line);
    gripLines(style, true, at, across, palette.gripDark, 0);
    glEnd();
    _gluiDrawValue(slider, style, palette.text, bevel, bevel, slider->length - 2 * bevel,
                   across - 2 * bevel);
  } else {
    const int across = thickness(slider->win_w, slider->placed_w);
    emboss(style, palette, 0, 0, 0, 0, across, slider->length);
    if (ring) focusRing(style, palette.focusRing, across, slider->length);
    emboss(style, palette, 1, lit, bevel, knobStart, across - 2 * bevel, knob.length);
    glBegin(GL_QUADS);
    gripLines(style, false, at, across, palette.gripDark, line);
    gripLines(style, false, at, across, palette.gripLight, 0);
    glEnd();
    _gluiDrawValue(slider, style, palette.text, bevel, bevel, across - 2 * bevel,
                   slider->length - 2 * bevel);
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
  // No switch back to the parent here: freeglut makes the window that was current before a frame
  // current again after it, so one would cost a context change and change nothing.
}

}  // namespace glui_internal
