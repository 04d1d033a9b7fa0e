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

int _gluiLowestKnob(int scale) {
  return _gluiScaled(kKnobMin, scale);
}

long long _gluiHighestKnob(int length, int scale) {
  return static_cast<long long>(length) - _gluiScaled(kKnobEndGap, scale);
}

long long _gluiTravel(int length, int scale) {
  return static_cast<long long>(length) - _gluiScaled(kNoTravelLength, scale);
}

void _gluiConstrainKnob(GLUIslider* slider) {
  const int scale = _gluiScaleNow();
  const long long highest = _gluiHighestKnob(slider->length, scale);
  if (slider->knob > highest) {
    slider->knob = static_cast<int>(highest < INT_MIN ? INT_MIN : highest);
  } else if (slider->knob < _gluiLowestKnob(scale)) {
    slider->knob = _gluiLowestKnob(scale);
  }
}

// The fraction a knob at `knob` reports, its lowest position `lowest` and `travel` pixels of
// travel (> 0).
static float fractionAt(double knob, int lowest, double travel) {
  return _gluiClampFraction(static_cast<float>((knob - lowest) / travel));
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
  const int scale = _gluiScaleNow();
  const auto travel = static_cast<double>(_gluiTravel(slider->length, scale));
  if (!(travel > 0)) return 0.0f;
  return fractionAt(slider->knob, _gluiLowestKnob(scale), travel);
}

int _gluiKnobPosition(const GLUIslider* slider, float percent) {
  const int scale = _gluiScaleNow();
  const float clamped = _gluiClampFraction(percent);
  const auto travel = static_cast<double>(_gluiTravel(slider->length, scale));
  const int lowest = _gluiLowestKnob(scale);
  const int truncated = truncateToInt(travel * static_cast<double>(clamped) + lowest);
  if (!(travel > 0) || truncated >= _gluiHighestKnob(slider->length, scale)) return truncated;
  // A fraction the next pixel reports, or one a program's arithmetic left a few float steps below
  // it, goes back to that pixel: a value written back through floats keeps its knob.
  const long long below = floatStepsBetween(clamped, fractionAt(truncated + 1.0, lowest, travel));
  return below >= 0 && below <= kFloatStepsBelowAPixel ? truncated + 1 : truncated;
}

int _gluiHitKnob(const GLUIslider* slider, int x, int y) {
  const int p = slider->type == GLUI_HORIZONTAL ? x : y;
  const long long knob = slider->knob;
  const int reach = _gluiScaled(kKnobBefore, _gluiScaleNow());
  if (knob - reach < p && p < knob + reach) return 0;
  return p < knob ? -1 : 1;
}

void _gluiConvertY(const GLUIslider* slider, int* y) {
  if (slider->win_h >= 0) {
    *y = slider->win_h - *y;
    return;
  }
  // The parent stays current: every handler ends there, so switching back would bind the slider's
  // GL context for nothing.
  glutSetWindow(slider->parent);
  const int parentHeight = glutGet(GLUT_WINDOW_HEIGHT);
  *y = parentHeight + slider->win_h - slider->win_y - *y;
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
