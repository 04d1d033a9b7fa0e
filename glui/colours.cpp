// The colours a program gives the parts of the sliders' pictures: a slider's own, and window 0's
// for every slider without its own, which the style holds.
#include <GL/glut.h>

#include <cstdio>

#include "glui/glui_internal.h"

namespace glui_internal {

static void give(GLUIcolours* colours, int part, GLUIshade colour) {
  colours->parts.colour[part] = colour;
  colours->given |= 1u << part;
}

// The colour a slider shows for a part: its own, else the style's, which holds window 0's.
static GLUIshade partColour(const GLUIslider* slider, const GLUIstyle& style, int part) {
  const bool own = (slider->colours.given >> part) & 1u;
  return own ? slider->colours.parts.colour[part] : style.parts.colour[part];
}

GLUIpalette _gluiPaletteOf(const GLUIslider* slider, const GLUIstyle& style) {
  if (slider->disabled) return style.disabled;
  // A slider without colours of its own draws in the style's palette, made once.
  if (slider->colours.given == 0) return style.enabled;
  GLUIparts parts;
  for (int part = 0; part < kParts; ++part) parts.colour[part] = partColour(slider, style, part);
  return _gluiPalette(parts);
}

}  // namespace glui_internal

// ---- public interface ------------------------------------------------------------------------

using namespace glui_internal;

void gluiSetSliderColour(int window, int part, float red, float green, float blue) {
  // A NaN is not a colour: red != red holds for it alone.
  if (part < 0 || part >= kParts || red != red || green != green || blue != blue) {
    std::fprintf(stderr,
                 "glui: colour (%g, %g, %g) of part %d refused: a part is 0 to %d and "
                 "no component NaN\n",
                 static_cast<double>(red), static_cast<double>(green), static_cast<double>(blue),
                 part, kParts - 1);
    return;
  }
  // Lifted by nothing, each component is held within [0, 1].
  const GLUIshade colour = _gluiLifted({red, green, blue}, 0.0f);
  if (window == 0) {
    give(&_glui.colours, part, colour);
    // The style holds window 0's colours from the first slider on; until then it is made later.
    if (_glui.scale != 0) _glui.style = _gluiStyleAt(_glui.scale, _glui.colours);
    for (const GLUIslider* slider = _glui.sliders; slider; slider = slider->next) {
      if (!((slider->colours.given >> part) & 1u)) glutPostWindowRedisplay(slider->window);
    }
    return;
  }
  GLUIslider* slider = _glutSliderFromWindow(window);
  if (!slider) return;
  give(&slider->colours, part, colour);
  glutPostWindowRedisplay(window);
}
