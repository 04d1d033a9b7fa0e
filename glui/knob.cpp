// The knob's arithmetic: pixels and fractions along a track, pure functions of the track's length,
// the knob and the style; and the knob of a slider, read through them.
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

// ---- pure arithmetic -------------------------------------------------------------------------

int _gluiLowestKnob(const GLUIknob& knob, const GLUIstyle& style) {
  return style.bevel + knob.before;
}

long long _gluiHighestKnob(int length, const GLUIknob& knob, const GLUIstyle& style) {
  return static_cast<long long>(length) - (knob.length - knob.before + style.bevel);
}

long long _gluiTravel(int length, const GLUIknob& knob, const GLUIstyle& style) {
  return static_cast<long long>(length) - (2 * style.bevel + knob.length);
}

static int constrained(int position, int length, const GLUIknob& knob, const GLUIstyle& style) {
  const long long highest = _gluiHighestKnob(length, knob, style);
  if (position > highest) return static_cast<int>(highest < INT_MIN ? INT_MIN : highest);
  const int lowest = _gluiLowestKnob(knob, style);
  return position < lowest ? lowest : position;
}

// The fraction a knob at `position` reports, its lowest position `lowest` and `travel` pixels of
// travel (> 0).
static float fractionAt(double position, int lowest, double travel) {
  return _gluiClampFraction(static_cast<float>((position - lowest) / travel));
}

// Float steps from `lower` up to `upper`, both in [0, 1]: their bits count floats in order.
static long long floatStepsBetween(float lower, float upper) {
  std::uint32_t low = 0;
  std::uint32_t high = 0;
  std::memcpy(&low, &lower, sizeof low);
  std::memcpy(&high, &upper, sizeof high);
  return static_cast<long long>(high) - static_cast<long long>(low);
}

// The fraction a knob at `position` shows: finite, within [0, 1], 0 on a track with no travel.
static float positionFraction(int position, int length, const GLUIknob& knob,
                              const GLUIstyle& style) {
  const auto travel = static_cast<double>(_gluiTravel(length, knob, style));
  if (!(travel > 0)) return 0.0f;
  return fractionAt(position, _gluiLowestKnob(knob, style), travel);
}

// The knob position for a fraction within [0, 1]: the pixel whose own fraction it is, or a few
// float steps below.
static int fractionPosition(float fraction, int length, const GLUIknob& knob,
                            const GLUIstyle& style) {
  const auto travel = static_cast<double>(_gluiTravel(length, knob, style));
  const int lowest = _gluiLowestKnob(knob, style);
  const int truncated = truncateToInt(travel * static_cast<double>(fraction) + lowest);
  if (!(travel > 0) || truncated >= _gluiHighestKnob(length, knob, style)) return truncated;
  // A fraction the next pixel reports, or one a program's arithmetic left a few float steps below
  // it, goes back to that pixel: a value written back through floats keeps its knob.
  const long long below = floatStepsBetween(fraction, fractionAt(truncated + 1.0, lowest, travel));
  return below >= 0 && below <= kFloatStepsBelowAPixel ? truncated + 1 : truncated;
}

int _gluiPagedPosition(int position, int length, int direction) {
  const double page = length / kPagesPerTrack;
  return truncateToInt(position + direction * page);
}

// ---- a slider's knob -------------------------------------------------------------------------

GLUIknob _gluiKnobOf(const GLUIslider* slider, const GLUIstyle& style) {
  if (!_gluiSpanned(slider)) return style.knob;
  const int length = _gluiSpanLength(slider->length, slider->span, style.knob.length, style.bevel);
  return {_gluiSpanBefore(length, style.knob.length, style.knob.before), length};
}

void _gluiConstrainKnob(GLUIslider* slider) {
  const GLUIstyle& style = _gluiStyle();
  slider->knob = constrained(slider->knob, slider->length, _gluiKnobOf(slider, style), style);
}

float _gluiKnobPercent(const GLUIslider* slider) {
  const GLUIstyle& style = _gluiStyle();
  return positionFraction(slider->knob, slider->length, _gluiKnobOf(slider, style), style);
}

int _gluiKnobPosition(const GLUIslider* slider, float percent) {
  const GLUIstyle& style = _gluiStyle();
  return fractionPosition(_gluiClampFraction(percent), slider->length, _gluiKnobOf(slider, style),
                          style);
}

int _gluiHitKnob(const GLUIslider* slider, int x, int y) {
  const int p = slider->type == GLUI_HORIZONTAL ? x : y;
  const long long knob = slider->knob;
  if (_gluiSpanned(slider)) {
    // A scroll bar's knob is grabbed anywhere on it.
    const GLUIknob shape = _gluiKnobOf(slider, _gluiStyle());
    const long long start = knob - shape.before;
    if (start <= p && p < start + shape.length) return 0;
    return p < start ? -1 : 1;
  }
  const int reach = _gluiStyle().hotReach;
  if (knob - reach < p && p < knob + reach) return 0;
  return p < knob ? -1 : 1;
}

}  // namespace glui_internal
