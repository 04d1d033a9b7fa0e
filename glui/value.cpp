// The value: the fraction a slider keeps, clamped and on a stepped slider snapped to its steps,
// the knob it puts on the track, the user's moves of it, and its reports to the program. Whether a
// slider is stepped is asked here alone.
#include <GL/glut.h>

#include <climits>
#include <limits>

#include "glui/glui_internal.h"

namespace glui_internal {

// The most steps a slider takes, 2^24: every k / 2^24 is exact in a float, so no two steps share
// one, and each step a key or a notch moves is heard.
constexpr int kMostSteps = 1 << 24;
// The value of a window that holds no slider.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

static bool stepped(const GLUIslider* slider) {
  return slider->steps > 0;
}

// ---- keeping the fraction --------------------------------------------------------------------

float _gluiClampFraction(float percent) {
  if (!(percent > 0.0f)) return 0.0f;
  return percent < 1.0f ? percent : 1.0f;
}

// The step k nearest a fraction, among 0 ... steps (steps >= 1); ties go toward the start.
static int nearestStep(double fraction, int steps) {
  // Exact for every count below 2^29 and a float's fraction: its 24 bits times the count's fit in
  // a double's 53.
  const double within = !(fraction > 0.0) ? 0.0 : fraction < 1.0 ? fraction : 1.0;
  const double below = within * steps - 0.5;
  // Rounds `below` up by hand: the library needs no maths library.
  long long step = static_cast<long long>(below);
  if (static_cast<double>(step) < below) ++step;
  if (step < 0) return 0;
  return step > steps ? steps : static_cast<int>(step);
}

// The fraction of step k: exactly (float)k / (float)steps.
static float stepFraction(int step, int steps) {
  return static_cast<float>(step) / static_cast<float>(steps);
}

// Keeps `percent` as the slider's fraction: within [0, 1], and on a stepped slider at the nearest
// step. The knob stays where it was.
static void keepFraction(GLUIslider* slider, float percent) {
  if (!stepped(slider)) {
    slider->percent = _gluiClampFraction(percent);
    return;
  }
  slider->step = nearestStep(static_cast<double>(percent), slider->steps);
  slider->percent = stepFraction(slider->step, slider->steps);
}

void _gluiPlaceKnob(GLUIslider* slider) {
  if (stepped(slider)) {
    _gluiPlaceStepKnob(slider);
    return;
  }
  slider->knob = _gluiKnobPosition(slider, slider->percent);
  _gluiConstrainKnob(slider);
  slider->held_knob = slider->knob;
}

// ---- the user's moves ------------------------------------------------------------------------

// Starts a continuous slider's drag from the knob shown: the place in pixels from the lowest
// position, on the travel it is measured on.
static void startPlainDrag(const GLUIslider* slider) {
  const GLUIstyle& style = _gluiStyle();
  const GLUIknob knob = _gluiKnobOf(slider, style);
  GLUIplace& place = _glui.press.place;
  place.offset = slider->knob - _gluiLowestKnob(knob, style);
  place.travel = _gluiTravel(slider->length, knob, style);
  place.steps = 0;
}

// A stepped slider's move: an arrow or a notch one step, a page a page of steps (a scroll bar's
// the part of its content in view), an end all.
static void moveSteps(GLUIslider* slider, GLUImove move, int direction) {
  long long count = 1;
  if (move == kPageMove) {
    count = _gluiSpanned(slider) ? _gluiSpanPageSteps(slider->span, slider->steps)
                                 : _gluiPageSteps(slider->steps);
  }
  if (move == kEndMove) count = slider->steps;
  _gluiMoveSteps(slider, direction * count);
}

// A scroll bar's page: span / (1 - span) of the fraction, the part of the content in view. The
// fraction is kept as paged, not as the knob's pixel reports it, so that pages add up; a page that
// takes the knob to an end takes the fraction there. A track with no travel moves nothing.
static void pageSpan(GLUIslider* slider, int direction) {
  const GLUIstyle& style = _gluiStyle();
  const GLUIknob knob = _gluiKnobOf(slider, style);
  if (_gluiTravel(slider->length, knob, style) <= 0) return;
  const double from = static_cast<double>(
      slider->knob == slider->held_knob ? slider->percent : _gluiKnobPercent(slider));
  double fraction = from + direction * _gluiSpanPage(slider->span);
  fraction = fraction < 0.0 ? 0.0 : fraction > 1.0 ? 1.0 : fraction;
  slider->knob = _gluiKnobPosition(slider, static_cast<float>(fraction));
  _gluiConstrainKnob(slider);
  if (slider->knob <= _gluiLowestKnob(knob, style)) fraction = 0.0;
  if (slider->knob >= _gluiHighestKnob(slider->length, knob, style)) fraction = 1.0;
  slider->percent = static_cast<float>(fraction);
  slider->held_knob = slider->knob;
}

void _gluiMoveKnob(GLUIslider* slider, GLUImove move, int direction) {
  if (stepped(slider)) {
    moveSteps(slider, move, direction);
    return;
  }
  if (move == kPageMove && _gluiSpanned(slider)) {
    pageSpan(slider, direction);
    return;
  }
  switch (move) {
    case kArrowMove:
      slider->knob += direction * _gluiStyle().keyStep;
      break;
    case kPageMove:
    case kNotchMove:
      slider->knob = _gluiPagedPosition(slider->knob, slider->length, direction);
      break;
    case kEndMove: {
      const GLUIstyle& style = _gluiStyle();
      const GLUIknob knob = _gluiKnobOf(slider, style);
      slider->knob = direction < 0
                         ? _gluiLowestKnob(knob, style)
                         : static_cast<int>(_gluiHighestKnob(slider->length, knob, style));
      break;
    }
  }
  _gluiConstrainKnob(slider);
  // A key during a drag moves the place the pointer has taken the knob to, as well.
  if (_glui.press.dragged == slider) startPlainDrag(slider);
}

void _gluiStartDrag(GLUIslider* slider) {
  if (stepped(slider)) {
    _gluiStartStepDrag(slider);
  } else {
    startPlainDrag(slider);
  }
}

void _gluiDragKnob(GLUIslider* slider, int pixels) {
  if (stepped(slider)) {
    _gluiDragSteps(slider, pixels);
    return;
  }
  const GLUIstyle& style = _gluiStyle();
  const GLUIknob knob = _gluiKnobOf(slider, style);
  GLUIplace& place = _glui.press.place;
  // A layout, a new scale or new steps during the drag: go on from the knob shown.
  if (place.steps != 0 || place.travel != _gluiTravel(slider->length, knob, style)) {
    startPlainDrag(slider);
  }
  // The knob goes where the pointer takes it, whatever the program set it to since.
  const long long at = _gluiLowestKnob(knob, style) + place.offset + pixels;
  slider->knob = at > INT_MAX ? INT_MAX : at < INT_MIN ? INT_MIN : static_cast<int>(at);
  _gluiConstrainKnob(slider);
  place.offset = slider->knob - _gluiLowestKnob(knob, style);
}

bool _gluiInside(const GLUIslider* slider) {
  if (stepped(slider)) return slider->step > 0 && slider->step < slider->steps;
  const float percent = _gluiKnobPercent(slider);
  return percent > 0.0f && percent < 1.0f;
}

// ---- reports ---------------------------------------------------------------------------------

// True once the slider's window, or a window holding it, waits in freeglut's queue of windows to
// destroy: the slider is on its way out and tells the program nothing more.
static bool leaving(const GLUIslider* slider) {
  return _gluiWindowQueued(slider->window, slider->parent);
}

void _gluiReportChange(GLUIslider* slider) {
  if (leaving(slider)) return;
  // Asked of the slider's window without making it current, which would bind its GL context.
  glutPostWindowRedisplay(slider->window);
  // The parent is current whether or not a callback follows: the handler ends there.
  _gluiEndInParent(slider);
  if (stepped(slider)) {
    // A stepped slider tells only of a new step: a press or a drag within the step says nothing.
    const float percent = stepFraction(slider->step, slider->steps);
    if (percent == slider->percent) return;
    slider->percent = percent;
  } else if (slider->knob != slider->held_knob) {
    // An event that leaves the knob where it was tells the fraction held, exactly.
    slider->percent = _gluiKnobPercent(slider);
    slider->held_knob = slider->knob;
  }
  if (slider->change) {
    slider->change(slider->window, slider->percent, slider->change_data);
  } else if (slider->update) {
    slider->update(slider->percent);
  }
}

double _gluiSliderValue(const GLUIslider* slider) {
  if (stepped(slider)) return _gluiStepValue(slider->range, slider->step, slider->steps);
  return _gluiValueAt(slider->range, static_cast<double>(slider->percent));
}

void _gluiReportRelease(GLUIslider* slider) {
  if (!slider->release || leaving(slider)) return;
  glutSetWindow(slider->parent);
  slider->release(slider->window, slider->percent, slider->release_data);
}

}  // namespace glui_internal

// ---- public interface ------------------------------------------------------------------------

using namespace glui_internal;

void gluiSetSlider(int window, float percent) {
  GLUIslider* slider = _glutSliderFromWindow(window);
  if (!slider) return;
  keepFraction(slider, percent);
  _gluiPlaceKnob(slider);
  // Asked of the slider's window without making it current: that would bind its GL context.
  glutPostWindowRedisplay(window);
}

float gluiGetSlider(int window) {
  const GLUIslider* slider = _glutSliderFromWindow(window);
  return slider ? slider->percent : -1.0f;
}

double gluiGetSliderValue(int window) {
  const GLUIslider* slider = _glutSliderFromWindow(window);
  if (!slider) return kNoValue;
  return _gluiSliderValue(slider);
}

void gluiSetSliderValue(int window, double value) {
  GLUIslider* slider = _glutSliderFromWindow(window);
  // A NaN changes nothing; with equal bounds every place shows the value, so the knob stays.
  if (!slider || value != value || slider->range.lower == slider->range.upper) return;
  // In double to the step or the float fraction: the rounding on the way to the value and back is
  // far below a float's, so the value read at a place comes back to that place.
  const double fraction = _gluiFractionOf(slider->range, value);
  if (stepped(slider)) {
    slider->step = nearestStep(fraction, slider->steps);
    slider->percent = stepFraction(slider->step, slider->steps);
  } else {
    slider->percent = _gluiClampFraction(static_cast<float>(fraction));
  }
  _gluiPlaceKnob(slider);
  glutPostWindowRedisplay(window);
}

void gluiSetSliderSteps(int window, int steps) {
  GLUIslider* slider = _glutSliderFromWindow(window);
  if (!slider) return;
  slider->steps = steps <= 0 ? 0 : steps > kMostSteps ? kMostSteps : steps;
  // Setting the present fraction again snaps it, moves the knob and redraws, calling nothing.
  gluiSetSlider(window, slider->percent);
}

void gluiChangeFunc(int window, GLUIchange change, void* data) {
  GLUIslider* slider = _glutSliderFromWindow(window);
  if (!slider) return;
  // The slider's own callback replaces the creation's for good, a null one included.
  slider->update = nullptr;
  slider->change = change;
  slider->change_data = data;
}

void gluiReleaseFunc(int window, GLUIchange release, void* data) {
  GLUIslider* slider = _glutSliderFromWindow(window);
  if (!slider) return;
  slider->release = release;
  slider->release_data = data;
}
