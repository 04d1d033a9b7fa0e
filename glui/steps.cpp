// Stepped sliders: a slider whose fraction takes only the values k / steps. Keys, the wheel and
// pages move it in whole steps; a drag keeps the place the pointer would give the knob and shows
// the step nearest it. The arithmetic is in integers, exact on every track and any count of steps.
#include <climits>

#include "glui/glui_internal.h"

namespace glui_internal {

// ---- arithmetic ------------------------------------------------------------------------------

// The step nearest an offset from the lowest knob position, given in 1 / steps of a pixel along
// `travel` pixels; ties go toward the start; 0 when there is no travel.
static int stepAtOffset(long long offset, long long travel, int steps) {
  if (travel <= 0) return 0;
  // offset / travel is the place in steps; the nearest step is ceil(offset / travel - 1/2), that
  // is ceil((2 offset - travel) / (2 travel)), whose ties round down.
  const long long twice = 2 * offset - travel;
  if (twice <= 0) return 0;
  const long long step = (twice + 2 * travel - 1) / (2 * travel);
  return step > steps ? steps : static_cast<int>(step);
}

// Pixels from the lowest knob position to step k's knob: k / steps of the travel, rounded.
static long long stepOffset(int step, long long travel, int steps) {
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

// ---- the record ------------------------------------------------------------------------------

// Pixels of the knob's travel along the track; 0 or less on a track that leaves it none.
static long long travelOf(const GLUIslider* slider) {
  const GLUIstyle& style = _gluiStyle();
  return _gluiTravel(slider->length, _gluiKnobOf(slider, style), style);
}

void _gluiPlaceStepKnob(GLUIslider* slider) {
  const GLUIstyle& style = _gluiStyle();
  const long long knob = _gluiLowestKnob(_gluiKnobOf(slider, style), style) +
                         stepOffset(slider->step, travelOf(slider), slider->steps);
  slider->knob = knob > INT_MAX ? INT_MAX : static_cast<int>(knob);
  _gluiConstrainKnob(slider);
}

void _gluiMoveSteps(GLUIslider* slider, long long count) {
  const long long step = slider->step + count;
  slider->step = step < 0 ? 0 : step > slider->steps ? slider->steps : static_cast<int>(step);
  _gluiPlaceStepKnob(slider);
}

void _gluiStartStepDrag(const GLUIslider* slider) {
  GLUIplace& place = _glui.press.place;
  const long long travel = travelOf(slider);
  place.offset = travel > 0 ? travel * slider->step : 0;
  place.travel = travel;
  place.steps = slider->steps;
}

void _gluiDragSteps(GLUIslider* slider, long long pixels) {
  GLUIplace& place = _glui.press.place;
  const long long travel = travelOf(slider);
  // A layout or a new count of steps during the drag: go on from the step the knob shows.
  if (place.travel != travel || place.steps != slider->steps) _gluiStartStepDrag(slider);
  // With no travel the pointer has nothing to move; the step stays.
  if (travel <= 0) return;
  const long long highest = travel * slider->steps;
  const long long offset = place.offset + pixels * slider->steps;
  place.offset = offset < 0 ? 0 : offset > highest ? highest : offset;
  slider->step = stepAtOffset(place.offset, travel, slider->steps);
  _gluiPlaceStepKnob(slider);
}

}  // namespace glui_internal
