// Pointer handling: dragging the knob, paging with auto-repeat, the wheel and the hover highlight.
#include <GL/glut.h>

#include "glui/glui_internal.h"

namespace glui_internal {

void _gluiReportChange(GLUIslider* slider) {
  slider->percent = _gluiKnobPercent(slider);
  // Asked of the slider's window without making it current, which would bind its GL context.
  glutPostWindowRedisplay(slider->window);
  glutSetWindow(slider->parent);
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

// One notch pages toward the end (up, right) or the start (down, left), wherever the pointer is.
// A held button's state stays: its paging goes on repeating, and its dragged knob stays under the
// pointer, the notch ignored.
static void wheelNotch(GLUIslider* slider, int button) {
  if (_gluiHit) return;
  _gluiPageKnob(slider, button == kWheelUp || button == kWheelRight ? 1 : -1);
  _gluiReportChange(slider);
}

// ---- buttons and dragging --------------------------------------------------------------------

void _gluiMouse(int button, int state, int x, int y) {
  GLUIslider* slider = _gluiCurrentSlider();
  if (!slider) return;
  // A notch comes as a press and a release; the release means nothing.
  if (isWheel(button)) {
    if (state == GLUT_DOWN) wheelNotch(slider, button);
    return;
  }
  _gluiConvertY(slider, &y);

  // Every press and every release ends the drag or paging of any slider.
  _gluiX = x;
  _gluiY = y;
  _gluiHit = nullptr;
  _gluiMouseDown = 0;
  _gluiPaged = nullptr;
  if (state != GLUT_DOWN) {
    slider->lit = 0;
    return;
  }
  // Numbers this press for its repeat timer: a timer armed by an earlier press finds another
  // number when it fires and ends, so one click pages once and a later hold repeats on its own
  // time. Unsigned arithmetic wraps without overflow.
  _gluiPresses = static_cast<int>(static_cast<unsigned>(_gluiPresses) + 1u);

  const int side = _gluiHitKnob(slider, x, y);
  if (side == 0) {
    _gluiHit = slider;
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
  if (!slider) return;
  _gluiConvertY(slider, &y);

  const bool horizontal = slider->type == GLUI_HORIZONTAL;
  const int p = horizontal ? x : y;
  int& anchor = horizontal ? _gluiX : _gluiY;
  const int highest = slider->length - kDragEndMargin;
  if (anchor <= kBevel) anchor = kBevel + 1;
  if (anchor > highest) anchor = highest;
  // Near the track's ends the knob holds still, but a pointer coming back moves it at once.
  if (kBevel < p && p < highest) {
    slider->knob += p - anchor;
    anchor = p;
  }
  _gluiConstrainKnob(slider);
  _gluiReportChange(slider);
}

// ---- hover -----------------------------------------------------------------------------------

void _gluiPassive(int x, int y) {
  GLUIslider* slider = _gluiCurrentSlider();
  if (!slider) return;
  _gluiConvertY(slider, &y);
  slider->lit = _gluiHitKnob(slider, x, y) == 0;
  glutPostRedisplay();
}

void _gluiEntry(int /*state*/) {
  GLUIslider* slider = _gluiCurrentSlider();
  if (!slider) return;
  slider->lit = 0;
  glutPostRedisplay();
}

// ---- auto-repeat -----------------------------------------------------------------------------

void _gluiTimer(int value) {
  // Only the latest press's chain goes on, while its button is held on a slider still there: a
  // release, or the paged slider's removal, leaves nothing paged.
  GLUIslider* slider = _gluiPaged;
  if (value != _gluiPresses || !slider || _gluiMouseDown == 0) return;
  const float percent = _gluiKnobPercent(slider);
  if (!(percent > 0.0f && percent < 1.0f)) return;

  _gluiPageKnob(slider, _gluiMouseDown < 0 ? -1 : 1);
  glutTimerFunc(kRepeatIntervalMs, _gluiTimer, value);
  _gluiReportChange(slider);
}

}  // namespace glui_internal
