// The sliders' scale: every size the toolkit draws or measures in pixels, times an integer from 1
// to 4, set by the program or read from GLUI_SCALE.
#include <GL/glut.h>

#include <cstdio>
#include <cstdlib>

#include "glui/glui_internal.h"

namespace glui_internal {

int _gluiScale = 0;

// The environment variable that gives the scale when the program sets none.
constexpr const char* kScaleVariable = "GLUI_SCALE";

int _gluiScaleFromText(const char* text) {
  // One digit and nothing more: "2", not "2.5", " 2" or "02".
  if (!text || text[0] < '0' + kSmallestScale || text[0] > '0' + kLargestScale || text[1] != '\0') {
    return 0;
  }
  return text[0] - '0';
}

int _gluiScaleNow() {
  if (_gluiScale != 0) return _gluiScale;
  _gluiScale = kSmallestScale;
  const char* text = std::getenv(kScaleVariable);
  // Unset or empty: the default, quietly.
  if (!text || text[0] == '\0') return _gluiScale;
  const int scale = _gluiScaleFromText(text);
  if (scale == 0) {
    std::fprintf(stderr, "glui: %s=%s is not 1, 2, 3 or 4; the scale stays %d\n", kScaleVariable,
                 text, _gluiScale);
    return _gluiScale;
  }
  _gluiScale = scale;
  return _gluiScale;
}

}  // namespace glui_internal

// ---- public interface ------------------------------------------------------------------------

using namespace glui_internal;

void gluiSetScale(int scale) {
  if (scale < kSmallestScale || scale > kLargestScale) {
    std::fprintf(stderr, "glui: scale %d is not 1, 2, 3 or 4; it stays %d\n", scale,
                 _gluiScaleNow());
    return;
  }
  // The program's scale replaces GLUI_SCALE's, which is not read afterwards.
  const int before = _gluiScale;
  _gluiScale = scale;
  if (scale == before) return;
  // Each knob goes to its kept fraction (or step) on the track as the new scale measures it.
  for (GLUIslider* slider = _gluiSliders; slider; slider = slider->next) {
    _gluiPlaceKnob(slider);
    glutPostWindowRedisplay(slider->window);
  }
}

int gluiGetScale(void) {
  return _gluiScaleNow();
}
