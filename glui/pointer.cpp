// Pointer handling: dragging the knob, paging with auto-repeat, and the hover highlight.
#include <GL/glut.h>

#include "glui/glui_internal.h"

namespace glui_internal {

// Redraws the slider and tells the application the knob's fraction, with the parent current.
static void reportChange(const GLUIslider* slider) {
  // Making a window current binds its GL context, which costs: skip it when it already is.
  if (glutGetWindow() != slider->window) glutSetWindow(slider->window);
  glutPostRedisplay();
  glutSetWindow(slider->parent);
  if (slider->update) slider->update(_gluiKnobPercent(slider));
}

// ---- buttons and dragging --------------------------------------------------------------------

void _gluiMouse(int /*button*/, int state, int x, int y) {
  GLUIslider* slider = _gluiCurrentSlider();
  if (!slider) return;
  _gluiConvertY(slider, &y);

  // Every press and every release ends the drag or paging of any slider.
  _gluiX = x;
  _gluiY = y;
  _gluiHit = nullptr;
  _gluiMouseDown = 0;
  if (state != GLUT_DOWN) {
    slider->lit = 0;
    return;
  }

  const int side = _gluiHitKnob(slider, x, y);
  if (side == 0) {
    _gluiHit = slider;
  } else {
    _gluiPageKnob(slider, side);
  }
  reportChange(slider);
  _gluiMouseDown = side;
  if (side != 0) glutTimerFunc(kRepeatDelayMs, _gluiTimer, slider->window);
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
  reportChange(slider);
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
  GLUIslider* slider = _glutSliderFromWindow(value);
  if (!slider) return;
  const float percent = _gluiKnobPercent(slider);
  if (_gluiMouseDown == 0 || !(percent > 0.0f && percent < 1.0f)) return;

  _gluiPageKnob(slider, _gluiMouseDown < 0 ? -1 : 1);
  reportChange(slider);
  glutTimerFunc(kRepeatIntervalMs, _gluiTimer, value);
}

}  // namespace glui_internal
