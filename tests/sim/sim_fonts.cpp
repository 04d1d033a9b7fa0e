// The simulated window system's bitmap fonts: how far each character of a font advances.
#include <GL/freeglut.h>

#include "tests/sim/sim.h"

namespace sim {

// Width in pixels of a digit in each of GLUT's bitmap fonts.
constexpr int kFixed8By13Advance = 8;
constexpr int kFixed9By15Advance = 9;
constexpr int kTimesRoman10Advance = 5;
constexpr int kTimesRoman24Advance = 12;
constexpr int kHelvetica10Advance = 6;
constexpr int kHelvetica12Advance = 7;
constexpr int kHelvetica18Advance = 10;

int bitmapAdvance(void* font) {
  if (font == GLUT_BITMAP_8_BY_13) return kFixed8By13Advance;
  if (font == GLUT_BITMAP_9_BY_15) return kFixed9By15Advance;
  if (font == GLUT_BITMAP_TIMES_ROMAN_10) return kTimesRoman10Advance;
  if (font == GLUT_BITMAP_TIMES_ROMAN_24) return kTimesRoman24Advance;
  if (font == GLUT_BITMAP_HELVETICA_10) return kHelvetica10Advance;
  if (font == GLUT_BITMAP_HELVETICA_12) return kHelvetica12Advance;
  if (font == GLUT_BITMAP_HELVETICA_18) return kHelvetica18Advance;
  return 0;
}

}  // namespace sim
