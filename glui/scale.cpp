// The sliders' scale: every size the toolkit draws or measures in pixels, times an integer from 1
// to 4, set by the program or read from GLUI_SCALE; the style is made again at each new scale.
#include <GL/glut.h>

#include <cstdio>
#include <cstdlib>

#include "glui/glui_internal.h"

namespace glui_internal {

// The scales a program or GLUI_SCALE can ask for, and the scale when neither does.
constexpr int kSmallestScale = 1;
constexpr int kLargestScale = 4;
// The environment variable that gives the scale when the program sets none.
constexpr const char* kScaleVariable = "GLUI_SCALE";

// Prints `text` on standard error between double quotes, escaped as C writes a string: a line
// feed as \n, a quote and a backslash behind a backslash, other control characters in octal. So
// a value holding a line feed stays within its one line of complaint.
static void printQuoted(const char* text) {
  std::fputc('"', stderr);
  for (const unsigned char* at = reinterpret_cast<const unsigned char*>(text); *at; ++at) {
    if (*at == '\n') {
      std::fputs("\\n", stderr);
    } else if (*at == '"' || *at == '\\') {
      std::fputc('\\', stderr);
      std::fputc(*at, stderr);
    } else if (*at < ' ' || *at == 0x7f) {
      std::fprintf(stderr, "\\%03o", *at);
    } else {
      std::fputc(*at, stderr);
    }
  }
  std::fputc('"', stderr);
}

// The scale a GLUI_SCALE value names, 1 to 4; 0 for any other text.
static int scaleFromText(const char* text) {
  // One digit and nothing more: "2", not "2.5", " 2" or "02".
  if (!text || text[0] < '0' + kSmallestScale || text[0] > '0' + kLargestScale || text[1] != '\0') {
    return 0;
  }
  return text[0] - '0';
}

static void takeScale(int scale) {
  _glui.scale = scale;
  _glui.style = _gluiStyleAt(scale, _glui.colours);
}

// The scale now: set by gluiSetScale, else read from GLUI_SCALE the first time it is needed.
static int scaleNow() {
  if (_glui.scale != 0) return _glui.scale;
  takeScale(kSmallestScale);
  const char* text = std::getenv(kScaleVariable);
  // Unset or empty: the default, quietly.
  if (!text || text[0] == '\0') return _glui.scale;
  const int scale = scaleFromText(text);
  if (scale == 0) {
    std::fprintf(stderr, "glui: %s=", kScaleVariable);
    printQuoted(text);
    std::fprintf(stderr, " is not 1, 2, 3 or 4; the scale stays %d\n", _glui.scale);
    return _glui.scale;
  }
  takeScale(scale);
  return _glui.scale;
}

void _gluiFirstScale() {
  scaleNow();
}

}  // namespace glui_internal

// ---- public interface ------------------------------------------------------------------------

using namespace glui_internal;

void gluiSetScale(int scale) {
  if (scale < kSmallestScale || scale > kLargestScale) {
    std::fprintf(stderr, "glui: scale %d is not 1, 2, 3 or 4; it stays %d\n", scale, scaleNow());
    return;
  }
  // The program's scale replaces GLUI_SCALE's, which is not read afterwards.
  const int before = _glui.scale;
  takeScale(scale);
  if (scale == before) return;
  // Each knob goes to its kept fraction (or step) on the track as the new scale measures it.
  for (GLUIslider* slider = _glui.sliders; slider; slider = slider->next) {
    _gluiPlaceKnob(slider);
    glutPostWindowRedisplay(slider->window);
  }
}

int gluiGetScale(void) {
  return scaleNow();
}
