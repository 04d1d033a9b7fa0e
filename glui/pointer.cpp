// Pointer handling: dragging the knob, paging with auto-repeat, the wheel and the hover highlight.
#include <GL/glut.h>

#include "glui/glui_internal.h"

namespace glui_internal {

// True once the slider's window, or a window holding it, waits in freeglut's queue of windows to
// destroy: the slider is on its way out and tells the program nothing more.
static bool leaving(const GLUIslider* slider) {
  return _gluiWindowQueued(slider->window, slider->parent);
}

void _gluiEndInParent(const GLUIslider* slider) {
  // Asked of the client only; a switch binds the parent's GL context, so none when it is current.
  if (glutGetWindow() == slider->parent) return;
  if (_gluiWindowQueued(slider->parent, slider->parent)) return;
  glutSetWindow(slider->parent);
}

void _gluiReportChange(GLUIslider* slider) {
  if (leaving(slider)) return;
  // Asked of the slider's window without making it current, which would bind its GL context.
  glutPostWindowRedisplay(slider->window);
  // The parent is current whether or not a callback follows: the handler ends there.
  _gluiEndInParent(slider);
  if (slider->steps > 0) {
    // A stepped slider tells only of a new step: a press or a drag within the step says nothing.
    const float percent = _gluiStepFraction(slider->step, slider->steps);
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

// ---- the wheel -------------------------------------------------------------------------------

static bool isWheel(int button) {
  return button >= kWheelUp && button <= kWheelRight;
}

// One notch pages toward the end (up, right) or the start (down, left), wherever the pointer is;
// on a stepped slider it moves one step. A held button's state stays: its paging goes on
// repeating, and its dragged knob stays under the pointer, the notch ignored.
static void wheelNotch(GLUIslider* slider, int button) {
  if (_gluiHit) {
    _gluiEndInParent(slider);
    return;
  }
  const int direction = button == kWheelUp || button == kWheelRight ? 1 : -1;
  if (slider->steps > 0) {
    _gluiMoveSteps(slider, direction);
  } else {
    _gluiPageKnob(slider, direction);
  }
  _gluiReportChange(slider);
}

// ---- buttons and dragging --------------------------------------------------------------------

void _gluiMouse(int button, int state, int x, int y) {
  GLUIslider* slider = _gluiCurrentSlider();
  if (!slider) return;
  // A disabled slider answers no button: its presses, releases and notches change nothing.
  if (slider->disabled) {
    _gluiEndInParent(slider);
    return;
  }
  // A notch comes as a press and a release; the release means nothing.
  if (isWheel(button)) {
    if (state == GLUT_DOWN) {
      wheelNotch(slider, button);
    } else {
      _gluiEndInParent(slider);
    }
    return;
  }
  _gluiConvertY(slider, &y);

  // Every press and every release ends the drag or paging of any slider. A release ends the press
  // of the slider it drags or pages; once that slider is removed there is none to tell.
  GLUIslider* const pressed = _gluiHit ? _gluiHit : _gluiPaged;
  _gluiX = x;
  _gluiY = y;
  _gluiHit = nullptr;
  _gluiMouseDown = 0;
  _gluiPaged = nullptr;
  if (state != GLUT_DOWN) {
    slider->lit = 0;
    if (pressed && pressed->release && !leaving(pressed)) {
      glutSetWindow(pressed->parent);
      pressed->release(pressed->window, pressed->percent, pressed->release_data);
      return;
    }
    _gluiEndInParent(slider);
    return;
  }
  // Numbers this press for its repeat timer: a timer armed by an earlier press finds another
  // number when it fires and ends, so one click pages once and a later hold repeats on its own
  // time. Unsigned arithmetic wraps without overflow.
  _gluiPresses = static_cast<int>(static_cast<unsigned>(_gluiPresses) + 1u);
  // A press gives the slider the keys, and tells a pointer user's sliders to show no focus.
  _gluiHideRings();
  _gluiFocus(slider, false);

  const int side = _gluiHitKnob(slider, x, y);
  if (side == 0) {
    _gluiHit = slider;
    if (slider->steps > 0) _gluiStartStepDrag(slider);
  } else {
    _gluiPageKnob(slider, side);
    _gluiMouseDown = side;
    _gluiPaged = slider;
    glutTimerFunc(kRepeatDelayMs, _gluiTimer, _gluiPresses);
  }
  _gluiReportChange(slider);
}

void _gluiMotion(int x, int y) {
  GLUIslider* slider = _gluiHit;
  if (!slider) {
    // No drag, as while a page repeats: the window's own slider, if still there, has its parent.
    if (const GLUIslider* under = _glutSliderFromWindow(glutGetWindow())) _gluiEndInParent(under);
    return;
  }
  _gluiConvertY(slider, &y);

  const bool horizontal = slider->type == GLUI_HORIZONTAL;
  int& anchor = horizontal ? _gluiX : _gluiY;
  // The knob follows the pointer within the hot zone; a pointer beyond it counts as at its edge,
  // so a quick flick goes as far as a slow drag, the pointer's moves beyond move nothing more, and
  // a pointer coming back moves the knob at once.
  const int scale = _gluiScaleNow();
  const int first = _gluiScaled(kBevel, scale) + (kDragZoneStart - kBevel);
  const int last =
      slider->length - _gluiScaled(kDragEndMargin, scale) - (kDragZoneEndGap - kDragEndMargin);
  if (first <= last) {
    if (anchor < first) anchor = first;
    if (anchor > last) anchor = last;
    const int p = horizontal ? x : y;
    const int at = p < first ? first : p > last ? last : p;
    if (slider->steps > 0) {
      _gluiDragSteps(slider, at - anchor);
    } else {
      slider->knob += at - anchor;
    }
    anchor = at;
  }
  _gluiConstrainKnob(slider);
  _gluiReportChange(slider);
}

// ---- hover -----------------------------------------------------------------------------------

void _gluiPassive(int x, int y) {
  GLUIslider* slider = _gluiCurrentSlider();
  if (!slider) return;
  _gluiConvertY(slider, &y);
  slider->lit = !slider->disabled && _gluiHitKnob(slider, x, y) == 0;
  // Against the last frame, not the last motion: a release clears the highlight without a frame.
  if (slider->lit != slider->shown_lit) glutPostWindowRedisplay(slider->window);
  _gluiEndInParent(slider);
}

void _gluiEntry(int /*state*/) {
  GLUIslider* slider = _gluiCurrentSlider();
  if (!slider) return;
  slider->lit = 0;
  if (slider->shown_lit) glutPostWindowRedisplay(slider->window);
  _gluiEndInParent(slider);
}

// ---- auto-repeat -----------------------------------------------------------------------------

// True while the knob stands strictly between the track's ends: a stepped slider's step, else the
// fraction of its knob.
static bool inside(const GLUIslider* slider) {
  if (slider->steps > 0) return slider->step > 0 && slider->step < slider->steps;
  const float percent = _gluiKnobPercent(slider);
  return percent > 0.0f && percent < 1.0f;
}

void _gluiTimer(int value) {
  // Only the latest press's chain goes on, while its button is held on a slider still there: a
  // release, or the paged slider's removal, leaves nothing paged.
  GLUIslider* slider = _gluiPaged;
  if (value != _gluiPresses || !slider || _gluiMouseDown == 0) return;
  if (!inside(slider)) {
    _gluiEndInParent(slider);
    return;
  }

  _gluiPageKnob(slider, _gluiMouseDown < 0 ? -1 : 1);
  glutTimerFunc(kRepeatIntervalMs, _gluiTimer, value);
  _gluiReportChange(slider);
}

}  // namespace glui_internal

// ---- public interface ------------------------------------------------------------------------

using namespace glui_internal;

void gluiReleaseFunc(int window, GLUIchange release, void* data) {
  GLUIslider* slider = _glutSliderFromWindow(window);
  if (!slider) return;
  slider->release = release;
  slider->release_data = data;
}
