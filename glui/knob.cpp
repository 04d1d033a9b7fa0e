// The knob's arithmetic: pixels and fractions along a track, the hot zone, paging and the
// pointer's y.
#include <GL/glut.h>

#include <climits>
#include <cstdint>
#include <cstring>

#include "glui/glui_internal.h"

namespace glui_internal {

// Float steps below a pixel's own fraction that still count as that pixel's: what float
// arithmetic on a written-back value can lose.
constexpr long long kFloatStepsBelowAPixel = 4;

// Truncates toward zero, saturating at the ends of int instead of overflowing.
static int truncateToInt(double value) {
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

float _gluiClampFraction(float percent) {
  if (!(percent > 0.0f)) return 0.0f;
  return percent < 1.0f ? percent : 1.0f;
}

void _gluiConstrainKnob(GLUIslider* slider) {
  const long long highest = static_cast<long long>(slider->length) - kKnobEndGap;
  if (slider->knob > highest) {
    slider->knob = static_cast<int>(highest < INT_MIN ? INT_MIN : highest);
  } else if (slider->knob < kKnobMin) {
    slider->knob = kKnobMin;
  }
}

// The fraction a knob at `knob` reports on a track of `travel` pixels of travel (> 0).
static float fractionAt(double knob, double travel) {
  return _gluiClampFraction(static_cast<float>((knob - kKnobMin) / travel));
}

// Float steps from `lower` up to `upper`, both in [0, 1]: their bits count floats in order.
static long long floatStepsBetween(float lower, float upper) {
  std::uint32_t low = 0;
  std::uint32_t high = 0;
  std::memcpy(&low, &lower, sizeof low);
  std::memcpy(&high, &upper, sizeof high);
  return static_cast<long long>(high) - static_cast<long long>(low);
}

float _gluiKnobPercent(const GLUIslider* slider) {
  const double travel = static_cast<double>(slider->length) - kNoTravelLength;
  if (!(travel > 0)) return 0.0f;
  return fractionAt(slider->knob, travel);
}

int _gluiKnobPosition(const GLUIslider* slider, float percent) {
  const float clamped = _gluiClampFraction(percent);
  const double travel = static_cast<double>(slider->length) - kNoTravelLength;
  const int truncated = truncateToInt(travel * static_cast<double>(clamped) + kKnobMin);
  if (!(travel > 0) || truncated >= slider->length - kKnobEndGap) return truncated;
  // A fraction the next pixel reports, or one a program's arithmetic left a few float steps below
  // it, goes back to that pixel: a value written back through floats keeps its knob.
  const long long below = floatStepsBetween(clamped, fractionAt(truncated + 1.0, travel));
  return below >= 0 && below <= kFloatStepsBelowAPixel ? truncated + 1 : truncated;
}

int _gluiHitKnob(const GLUIslider* slider, int x, int y) {
  const int p = slider->type == GLUI_HORIZONTAL ? x : y;
  const long long knob = slider->knob;
  if (knob - kKnobBefore < p && p < knob + kKnobBefore) return 0;
  return p < knob ? -1 : 1;
}

void _gluiConvertY(const GLUIslider* slider, int* y) {
  if (slider->win_h >= 0) {
    *y = slider->win_h - *y;
    return;
  }
  glutSetWindow(slider->parent);
  const int parentHeight = glutGet(GLUT_WINDOW_HEIGHT);
  *y = parentHeight + slider->win_h - slider->win_y - *y;
  glutSetWindow(slider->window);
}

void _gluiPageKnob(GLUIslider* slider, int direction) {
  if (slider->steps > 0) {
    _gluiMoveSteps(slider, static_cast<long long>(direction) * _gluiPageSteps(slider->steps));
    return;
  }
  const double page = slider->length / kPagesPerTrack;
  slider->knob = truncateToInt(slider->knob + direction * page);
  _gluiConstrainKnob(slider);
}

}  // namespace glui_internal
