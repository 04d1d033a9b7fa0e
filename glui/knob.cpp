// The knob's arithmetic: pixels and fractions along a track, the hot zone, paging and the
// pointer's y.
#include <GL/glut.h>

#include <climits>

#include "glui/glui_internal.h"

namespace glui_internal {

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

float _gluiKnobPercent(const GLUIslider* slider) {
  const double travel = static_cast<double>(slider->length) - kNoTravelLength;
  if (!(travel > 0)) return 0.0f;
  return _gluiClampFraction(
      static_cast<float>((static_cast<double>(slider->knob) - kKnobMin) / travel));
}

int _gluiKnobPosition(const GLUIslider* slider, float percent) {
  const double fraction = static_cast<double>(_gluiClampFraction(percent));
  const double travel = static_cast<double>(slider->length) - kNoTravelLength;
  return truncateToInt(travel * fraction + kKnobMin);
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
