// The value as text on the slider: its format, set by the program, and the text drawn centred on
// the track's face in the style's bitmap font.
#include <GL/glut.h>

#include <cstdio>
#include <cstring>

#include "glui/glui_internal.h"

namespace glui_internal {

// Where text of `width` pixels in `font` starts on its baseline, centred on a face of
// faceWidth x faceHeight pixels from (faceX, faceY); false when the text with `margin` pixels
// free on each side does not fit the face either way.
static bool placeText(int faceX, int faceY, int faceWidth, int faceHeight, int width,
                      const GLUIfont& font, int margin, int* x, int* y) {
  if (width > faceWidth - 2 * margin || font.height > faceHeight - 2 * margin) return false;
  *x = faceX + (faceWidth - width) / 2;
  *y = faceY + (faceHeight - font.height) / 2 + font.descent;
  return true;
}

void _gluiDrawValue(const GLUIslider* slider, const GLUIstyle& style, GLUIshade colour, int faceX,
                    int faceY, int faceWidth, int faceHeight) {
  // A slider without a format draws as one before formats were.
  if (slider->format[0] == '\0') return;
  char text[kTextBytes];
  _gluiFormatValue(text, slider->format, _gluiSliderValue(slider));
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  const GLUIfont& font = style.font;
  int x = 0;
  int y = 0;
  if (!placeText(faceX, faceY, faceWidth, faceHeight, glutBitmapLength(font.font, bytes), font,
                 style.textMargin, &x, &y)) {
    return;
  }
  // The raster position takes the colour in force: the colour comes first.
  _gluiSetColour(colour);
  glRasterPos2i(x, y);
  for (const unsigned char* at = bytes; *at; ++at) glutBitmapCharacter(font.font, *at);
}

}  // namespace glui_internal

// ---- public interface ------------------------------------------------------------------------

using namespace glui_internal;

void gluiSetSliderFormat(int window, const char* format) {
  const bool none = !format || format[0] == '\0';
  const char* fault = none ? nullptr : _gluiFormatFault(format);
  if (fault) {
    std::fprintf(stderr, "glui: the format of window %d's value is refused: %s; its text stays\n",
                 window, fault);
    return;
  }
  GLUIslider* slider = _glutSliderFromWindow(window);
  if (!slider) return;
  // The toolkit's own copy: the program's string may go once the call returns.
  if (none) {
    slider->format[0] = '\0';
  } else {
    std::memcpy(slider->format, format, std::strlen(format) + 1);
  }
  glutPostWindowRedisplay(window);
}
