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

GLUIknob _gluiKnobOf(const GLUIslider* slider) {
  const int scale = _gluiScaleNow();
  const GLUIknob fixed = {_gluiScaled(kKnobBefore, scale), _gluiScaled(kKnobLength, scale)};
  if (!_gluiSpanned(slider)) return fixed;
  const int length =
      _gluiSpanLength(slider->length, slider->span, fixed.length, _gluiScaled(kBevel, scale));
  return {_gluiSpanBefore(length, fixed.length, fixed.before), length};
}

int _gluiLowestKnob(const GLUIknob& knob, int scale) {
  return _gluiScaled(kBevel, scale) + knob.before;
}

long long _gluiHighestKnob(int length, const GLUIknob& knob, int scale) {
  return static_cast<long long>(length) - (knob.length - knob.before + _gluiScaled(kBevel, scale));
}

long long _gluiTravel(int length, const GLUIknob& knob, int scale) {
  return static_cast<long long>(length) - (2 * _gluiScaled(kBevel, scale) + knob.length);
}

void _gluiConstrainKnob(GLUIslider* slider) {
  const int scale = _gluiScaleNow();
  const GLUIknob knob = _gluiKnobOf(slider);
  const long long highest = _gluiHighestKnob(slider->length, knob, scale);
  if (slider->knob > highest) {
    slider->knob = static_cast<int>(highest < INT_MIN ? INT_MIN : highest);
  } else if (slider->knob < _gluiLowestKnob(knob, scale)) {
    slider->knob = _gluiLowestKnob(knob, scale);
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
  const GLUIknob knob = _gluiKnobOf(slider);
  const auto travel = static_cast<double>(_gluiTravel(slider->length, knob, scale));
  if (!(travel > 0)) return 0.0f;
  return fractionAt(slider->knob, _gluiLowestKnob(knob, scale), travel);
}

int _gluiKnobPosition(const GLUIslider* slider, float percent) {
  const int scale = _gluiScaleNow();
  const float clamped = _gluiClampFraction(percent);
  const GLUIknob knob = _gluiKnobOf(slider);
  const auto travel = static_cast<double>(_gluiTravel(slider->length, knob, scale));
  const int lowest = _gluiLowestKnob(knob, scale);
  const int truncated = truncateToInt(travel * static_cast<double>(clamped) + lowest);
  if (!(travel > 0) || truncated >= _gluiHighestKnob(slider->length, knob, scale)) {
    return truncated;
  }
  // A fraction the next pixel reports, or one a program's arithmetic left a few float steps below
  // it, goes back to that pixel: a value written back through floats keeps its knob.
  const long long below = floatStepsBetween(clamped, fractionAt(truncated + 1.0, lowest, travel));
  return below >= 0 && below <= kFloatStepsBelowAPixel ? truncated + 1 : truncated;
}

int _gluiHitKnob(const GLUIslider* slider, int x, int y) {
  const int p = slider->type == GLUI_HORIZONTAL ? x : y;
  const long long knob = slider->knob;
  if (_gluiSpanned(slider)) {
    // A scroll bar's knob is grabbed anywhere on it.
    const GLUIknob shape = _gluiKnobOf(slider);
    const long long start = knob - shape.before;
    if (start <= p && p < start + shape.length) return 0;
    return p < start ? -1 : 1;
  }
  const int reach = _gluiScaled(kKnobBefore, _gluiScaleNow());
  if (knob - reach < p && p < knob + reach) return 0;
  return p < knob ? -1 : 1;
}

void _gluiMirrorPointer(const GLUIslider* slider, int* x, int* y) {
  if (!slider->inverted) return;
  int& p = slider->type == GLUI_HORIZONTAL ? *x : *y;
  // The reflection that takes the drawn knob onto the knob as kept: a scroll bar's knob pixel for
  // pixel, the fixed knob about its hot zone's middle.
  const int scale = _gluiScaleNow();
  const GLUIknob knob = _gluiKnobOf(slider);
  const long long mirror = _gluiSpanned(slider) ? slider->length - 1LL
                                                : _gluiLowestKnob(knob, scale) +
                                                      _gluiHighestKnob(slider->length, knob, scale);
  p = truncateToInt(static_cast<double>(mirror - p));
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

// A scroll bar's page: the part of its content in view, as a fraction or in steps. The fraction is
// kept as paged, not as the knob's pixel reports it, so that pages add up; a page that takes the
// knob to an end takes the fraction there.
static void pageSpan(GLUIslider* slider, int direction) {
  if (slider->steps > 0) {
    _gluiMoveSteps(slider, static_cast<long long>(direction) *
                               _gluiSpanPageSteps(slider->span, slider->steps));
    return;
  }
  const int scale = _gluiScaleNow();
  const GLUIknob knob = _gluiKnobOf(slider);
  if (_gluiTravel(slider->length, knob, scale) <= 0) return;
  const double from =
      slider->knob == slider->held_knob ? slider->percent : _gluiKnobPercent(slider);
  double fraction = from + direction * _gluiSpanPage(slider->span);
  fraction = fraction < 0.0 ? 0.0 : fraction > 1.0 ? 1.0 : fraction;
  slider->knob = _gluiKnobPosition(slider, static_cast<float>(fraction));
  _gluiConstrainKnob(slider);
  if (slider->knob <= _gluiLowestKnob(knob, scale)) fraction = 0.0;
  if (slider->knob >= _gluiHighestKnob(slider->length, knob, scale)) fraction = 1.0;
  slider->percent = static_cast<float>(fraction);
  slider->held_knob = slider->knob;
}

void _gluiPageKnob(GLUIslider* slider, int direction) {
  if (_gluiSpanned(slider)) {
    pageSpan(slider, direction);
    return;
  }
  if (slider->steps > 0) {
    _gluiMoveSteps(slider, static_cast<long long>(direction) * _gluiPageSteps(slider->steps));
    return;
  }
  _gluiPagePixels(slider, direction);
}

void _gluiPagePixels(GLUIslider* slider, int direction) {
  const double page = slider->length / kPagesPerTrack;
  slider->knob = truncateToInt(slider->knob + direction * page);
  _gluiConstrainKnob(slider);
}

}  // namespace glui_internal
