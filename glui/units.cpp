// Values in the program's units: a slider's range, linear or logarithmic, and the value its
// fraction (or step) stands for. The arithmetic is in double; its ends are the bounds exactly.
#include <GL/glut.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "glui/glui_internal.h"

namespace glui_internal {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// True for a number that is neither infinite nor NaN.
static bool boundedNumber(double value) {
  return value > -kInfinity && value < kInfinity;
}

// ---- arithmetic ------------------------------------------------------------------------------

bool _gluiLogarithmicAllowed(double lower, double upper) {
  return (lower > 0.0 && upper > 0.0) || (lower < 0.0 && upper < 0.0);
}

double _gluiValueAt(const GLUIrange& range, double fraction) {
  if (!(fraction > 0.0)) return range.lower;
  if (fraction >= 1.0) return range.upper;
  if (range.logarithmic) return range.lower * std::pow(range.upper / range.lower, fraction);
  const double width = range.upper - range.lower;
  // Bounds of opposite signs near the ends of double have a width beyond it; their parts are not.
  if (!boundedNumber(width)) return range.lower - fraction * range.lower + fraction * range.upper;
  return range.lower + fraction * width;
}

double _gluiStepValue(const GLUIrange& range, int step, int steps) {
  if (step <= 0 || steps <= 0) return range.lower;
  if (step >= steps) return range.upper;
  if (range.logarithmic) {
    return range.lower * std::pow(range.upper / range.lower, static_cast<double>(step) / steps);
  }
  const double width = range.upper - range.lower;
  if (!boundedNumber(width)) return _gluiValueAt(range, static_cast<double>(step) / steps);
  // In this order: 0 ... 100 in 100 steps gives the integers exactly.
  return range.lower + (width * step) / steps;
}

double _gluiFractionOf(const GLUIrange& range, double value) {
  const bool rising = range.lower <= range.upper;
  const double low = rising ? range.lower : range.upper;
  const double high = rising ? range.upper : range.lower;
  const double within = value < low ? low : value > high ? high : value;
  if (within == range.lower) return 0.0;
  if (within == range.upper) return 1.0;
  double fraction = 0.0;
  if (range.logarithmic) {
    fraction = std::log(within / range.lower) / std::log(range.upper / range.lower);
  } else {
    const double width = range.upper - range.lower;
    fraction = boundedNumber(width)
                   ? (within - range.lower) / width
                   : (within / 2 - range.lower / 2) / (range.upper / 2 - range.lower / 2);
  }
  return fraction < 0.0 ? 0.0 : fraction > 1.0 ? 1.0 : fraction;
}

}  // namespace glui_internal

// ---- public interface ------------------------------------------------------------------------

using namespace glui_internal;

void gluiSetSliderRange(int window, double lower, double upper) {
  GLUIslider* slider = _glutSliderFromWindow(window);
  if (!slider) return;
  if (!boundedNumber(lower) || !boundedNumber(upper)) {
    std::fprintf(stderr,
                 "glui: a slider's range needs finite bounds, not [%g, %g]; it stays [%g, %g]\n",
                 lower, upper, slider->range.lower, slider->range.upper);
    return;
  }
  slider->range.lower = lower;
  slider->range.upper = upper;
  if (slider->range.logarithmic && !_gluiLogarithmicAllowed(lower, upper)) {
    slider->range.logarithmic = 0;
    std::fprintf(stderr,
                 "glui: a logarithmic range needs bounds of one sign, not [%g, %g]; the slider is "
                 "linear again\n",
                 lower, upper);
  }
  // The knob stays; what the slider shows of its value may not.
  glutPostWindowRedisplay(window);
}

void gluiSetSliderLogarithmic(int window, int logarithmic) {
  GLUIslider* slider = _glutSliderFromWindow(window);
  if (!slider) return;
  if (logarithmic && !_gluiLogarithmicAllowed(slider->range.lower, slider->range.upper)) {
    std::fprintf(stderr,
                 "glui: a logarithmic range needs bounds of one sign, not [%g, %g]; the slider "
                 "stays linear\n",
                 slider->range.lower, slider->range.upper);
    slider->range.logarithmic = 0;
    return;
  }
  slider->range.logarithmic = logarithmic ? 1 : 0;
  glutPostWindowRedisplay(window);
}
