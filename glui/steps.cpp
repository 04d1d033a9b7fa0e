// Stepped sliders: a slider whose fraction takes only the values k / steps. Keys, the wheel and
// pages move it in whole steps; a drag keeps the place the pointer would give the knob and shows
// the step nearest it. The arithmetic is in integers, exact on every track and any count of steps.
#include <GL/glut.h>

#include <climits>

#include "glui/glui_internal.h"

namespace glui_internal {

GLUIplace _gluiPlace = {0, 0, 0};

// The most steps a slider takes, 2^24: every k / 2^24 is exact in a float, so no two steps share
// one, and each step a key or a notch moves is heard.
constexpr int kMostSteps = 1 << 24;

// ---- arithmetic ------------------------------------------------------------------------------

int _gluiNearestStep(float percent, int steps) {
  // Exact for every count below 2^29: a float's 24 bits times the count's fit in a double's 53.
  const double below = static_cast<double>(_gluiClampFraction(percent)) * steps - 0.5;
  // Rounds `below` up by hand: the library needs no maths library.
  long long step = static_cast<long long>(below);
  if (static_cast<double>(step) < below) ++step;
  if (step < 0) return 0;
  return step > steps ? steps : static_cast<int>(step);
}

int _gluiStepAtOffset(long long offset, long long travel, int steps) {
  if (travel <= 0) return 0;
  // offset / travel is the place in steps; the nearest step is ceil(offset / travel - 1/2), that
  // is ceil((2 offset - travel) / (2 travel)), whose ties round down.
  const long long twice = 2 * offset - travel;
  if (twice <= 0) return 0;
  const long long step = (twice + 2 * travel - 1) / (2 * travel);
  return step > steps ? steps : static_cast<int>(step);
}

long long _gluiStepOffset(int step, long long travel, int steps) {
  if (travel <= 0) return 0;
  // travel * step / steps, rounded half up.
  return (2 * travel * step + steps) / (2 * static_cast<long long>(steps));
}

int _gluiPageSteps(int steps) {
  // steps / pages, rounded half up.
  const auto pages = static_cast<long long>(kPagesPerTrack);
  const long long page = (2 * static_cast<long long>(steps) + pages) / (2 * pages);
  return page < 1 ? 1 : static_cast<int>(page);
}

float _gluiStepFraction(int step, int steps) {
  return static_cast<float>(step) / static_cast<float>(steps);
}

// ---- the record ------------------------------------------------------------------------------

// Pixels of the knob's travel along the track; 0 or less on a track that leaves it none.
static long long travelOf(const GLUIslider* slider) {
  return _gluiTravel(slider->length, _gluiKnobOf(slider), _gluiScaleNow());
}

void _gluiKeepFraction(GLUIslider* slider, float percent) {
  if (slider->steps <= 0) {
    slider->percent = _gluiClampFraction(percent);
    return;
  }
  _gluiKeepStep(slider, _gluiNearestStep(percent, slider->steps));
}

void _gluiKeepStep(GLUIslider* slider, int step) {
  slider->step = step;
  slider->percent = _gluiStepFraction(step, slider->steps);
}

void _gluiPlaceStepKnob(GLUIslider* slider) {
  const long long knob = _gluiLowestKnob(_gluiKnobOf(slider), _gluiScaleNow()) +
                         _gluiStepOffset(slider->step, travelOf(slider), slider->steps);
  slider->knob = knob > INT_MAX ? INT_MAX : static_cast<int>(knob);
  _gluiConstrainKnob(slider);
}

void _gluiMoveSteps(GLUIslider* slider, long long count) {
  const long long step = slider->step + count;
  slider->step = step < 0 ? 0 : step > slider->steps ? slider->steps : static_cast<int>(step);
  _gluiPlaceStepKnob(slider);
}

void _gluiStartStepDrag(const GLUIslider* slider) {
  const long long travel = travelOf(slider);
  _gluiPlace.offset = travel > 0 ? travel * slider->step : 0;
  _gluiPlace.travel = travel;
  _gluiPlace.steps = slider->steps;
}

void _gluiDragSteps(GLUIslider* slider, long long pixels) {
  const long long travel = travelOf(slider);
  // A layout or a new count of steps during the drag: go on from the step the knob shows.
  if (_gluiPlace.travel != travel || _gluiPlace.steps != slider->steps) _gluiStartStepDrag(slider);
  // With no travel the pointer has nothing to move; the step stays.
  if (travel <= 0) return;
  const long long highest = travel * slider->steps;
  const long long offset = _gluiPlace.offset + pixels * slider->steps;
  _gluiPlace.offset = offset < 0 ? 0 : offset > highest ? highest : offset;
  slider->step = _gluiStepAtOffset(_gluiPlace.offset, travel, slider->steps);
  _gluiPlaceStepKnob(slider);
}

}  // namespace glui_internal

// ---- public interface ------------------------------------------------------------------------

using namespace glui_internal;

void gluiSetSliderSteps(int window, int steps) {
  GLUIslider* slider = _glutSliderFromWindow(window);
  if (!slider) return;
  slider->steps = steps <= 0 ? 0 : steps > kMostSteps ? kMostSteps : steps;
  // Setting the present fraction again snaps it, moves the knob and redraws, calling nothing.
  gluiSetSlider(window, slider->percent);
}
