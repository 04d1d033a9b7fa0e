// The colours of the sliders' pictures: the six parts a program colours, window 0's for every
// slider without its own, and every shade of the picture made from them.
#include <GL/glut.h>

#include <cstdio>

#include "glui/glui_internal.h"

namespace glui_internal {

Parts _gluiColours = kDefaultColours;

// The grip's light lines are this much lighter than the light edge, its dark lines this much
// darker than the dark edge.
constexpr float kGripContrast = 0.1f;

static float unit(float component) {
  if (!(component > 0.0f)) return 0.0f;
  return component < 1.0f ? component : 1.0f;
}

Shade _gluiLifted(Shade shade, float amount) {
  return {unit(shade.red + amount), unit(shade.green + amount), unit(shade.blue + amount)};
}

Palette _gluiPalette(const Parts& parts) {
  const Shade light = parts.colour[GLUI_LIGHT_COLOUR];
  const Shade dark = parts.colour[GLUI_DARK_COLOUR];
  return {dark,
          light,
          parts.colour[GLUI_KNOB_COLOUR],
          parts.colour[GLUI_TRACK_COLOUR],
          _gluiLifted(light, kGripContrast),
          _gluiLifted(dark, -kGripContrast),
          parts.colour[GLUI_FOCUS_COLOUR],
          parts.colour[GLUI_TEXT_COLOUR]};
}

Shade _gluiPartColour(const GLUIslider* slider, int part) {
  const bool own = (slider->own_parts >> part) & 1u;
  return own ? slider->own_colours.colour[part] : _gluiColours.colour[part];
}

Parts _gluiSliderColours(const GLUIslider* slider) {
  Parts parts;
  for (int part = 0; part < kParts; ++part) parts.colour[part] = _gluiPartColour(slider, part);
  return parts;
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
  const Shade colour = {unit(red), unit(green), unit(blue)};
  const unsigned bit = 1u << part;
  if (window == 0) {
    _gluiColours.colour[part] = colour;
    for (const GLUIslider* slider = _gluiSliders; slider; slider = slider->next) {
      if (!(slider->own_parts & bit)) glutPostWindowRedisplay(slider->window);
    }
    return;
  }
  GLUIslider* slider = _glutSliderFromWindow(window);
  if (!slider) return;
  slider->own_colours.colour[part] = colour;
  slider->own_parts |= bit;
  glutPostWindowRedisplay(window);
}
