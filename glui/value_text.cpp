// The value as text on the slider: its format, set by the program, and the text drawn centred on
// the track's face in a bitmap font of the scale's size.
#include <GL/glut.h>

#include <cstdio>
#include <cstring>

#include "glui/glui_internal.h"

namespace glui_internal {

// ---- fonts -----------------------------------------------------------------------------------

// A bitmap font and its glyphs' box: `height` rows, `descent` of them below the baseline, as
// GLUT's bitmap fonts draw each glyph.
struct ValueFont {
  void* font;
  int height;
  int descent;
};

// Rows of a glyph of GLUT's Helvetica 12, 18 and Times Roman 24, and those below the baseline.
constexpr int kHelvetica12Height = 16;
constexpr int kHelvetica12Descent = 4;
constexpr int kHelvetica18Height = 23;
constexpr int kHelvetica18Descent = 5;
constexpr int kTimesRoman24Height = 29;
constexpr int kTimesRoman24Descent = 7;

// The font of the value's text at a scale: the largest of GLUT's bitmap fonts near the scale's
// size, Helvetica 12 at scale 1, Helvetica 18 at 2 and Times Roman 24, the largest, at 3 and 4.
static ValueFont valueFont(int scale) {
  if (scale <= 1) return {GLUT_BITMAP_HELVETICA_12, kHelvetica12Height, kHelvetica12Descent};
  if (scale == 2) return {GLUT_BITMAP_HELVETICA_18, kHelvetica18Height, kHelvetica18Descent};
  return {GLUT_BITMAP_TIMES_ROMAN_24, kTimesRoman24Height, kTimesRoman24Descent};
}

// ---- layout ----------------------------------------------------------------------------------

// Pixels (at scale 1) kept free between the text and each side of the track's face.
constexpr int kTextMargin = 1;

// Where text of `width` pixels in `font` starts on its baseline, centred on a face of
// faceWidth x faceHeight pixels from (faceX, faceY); false when the text with `margin` pixels
// free on each side does not fit the face either way.
static bool placeText(int faceX, int faceY, int faceWidth, int faceHeight, int width,
                      const ValueFont& font, int margin, int* x, int* y) {
  if (width > faceWidth - 2 * margin || font.height > faceHeight - 2 * margin) return false;
  *x = faceX + (faceWidth - width) / 2;
  *y = faceY + (faceHeight - font.height) / 2 + font.descent;
  return true;
}

// The value the text shows.
static double shownValue(const GLUIslider* slider) {
  return static_cast<double>(slider->percent);
}

// ---- drawing ---------------------------------------------------------------------------------

void _gluiDrawValue(const GLUIslider* slider, Shade colour, int scale, int faceX, int faceY,
                    int faceWidth, int faceHeight) {
  // A slider without a format draws as one before formats were.
  if (slider->format[0] == '\0') return;
  char text[kTextBytes];
  _gluiFormatValue(text, slider->format, shownValue(slider));
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  const ValueFont font = valueFont(scale);
  int x = 0;
  int y = 0;
  if (!placeText(faceX, faceY, faceWidth, faceHeight, glutBitmapLength(font.font, bytes), font,
                 _gluiScaled(kTextMargin, scale), &x, &y)) {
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
