// Keys over a slider: the arrows, Page Up and Down, Home and End move the knob; every other key
// goes on to the application, as if its window had received it.
#include <GL/glut.h>

#include "glui/glui_internal.h"

namespace glui_internal {

// The pointer's position in the parent's pixels, from the slider window's place in it.
static void toParent(const GLUIslider* slider, int* x, int* y) {
  *x += slider->placed_x;
  *y += slider->placed_y;
}

void _gluiKeyboard(unsigned char key, int x, int y) {
  GLUIslider* slider = _gluiCurrentSlider();
  if (!slider || !_gluiKeyboardHandler) return;
  toParent(slider, &x, &y);
  glutSetWindow(slider->parent);
  _gluiKeyboardHandler(key, x, y);
}

// Moves a stepped slider for a slider key and returns true: an arrow one step, a Page key a
// page of steps, Home and End to the ends; false for a key the slider does not use.
static bool stepForKey(GLUIslider* slider, int key) {
  long long count = 0;
  switch (key) {
    case GLUT_KEY_LEFT:
    case GLUT_KEY_DOWN:
      count = -1;
      break;
    case GLUT_KEY_RIGHT:
    case GLUT_KEY_UP:
      count = 1;
      break;
    case GLUT_KEY_PAGE_DOWN:
      count = -_gluiPageSteps(slider->steps);
      break;
    case GLUT_KEY_PAGE_UP:
      count = _gluiPageSteps(slider->steps);
      break;
    case GLUT_KEY_HOME:
      count = -static_cast<long long>(slider->steps);
      break;
    case GLUT_KEY_END:
      count = slider->steps;
      break;
    default:
      return false;
  }
  _gluiMoveSteps(slider, count);
  return true;
}

// Moves the knob for a slider key and returns true; false for a key the slider does not use.
static bool moveForKey(GLUIslider* slider, int key) {
  if (slider->steps > 0) return stepForKey(slider, key);
  switch (key) {
    case GLUT_KEY_LEFT:
    case GLUT_KEY_DOWN:
      slider->knob -= kKeyStep;
      break;
    case GLUT_KEY_RIGHT:
    case GLUT_KEY_UP:
      slider->knob += kKeyStep;
      break;
    case GLUT_KEY_PAGE_DOWN:
      _gluiPageKnob(slider, -1);
      return true;
    case GLUT_KEY_PAGE_UP:
      _gluiPageKnob(slider, 1);
      return true;
    case GLUT_KEY_HOME:
      slider->knob = kKnobMin;
      break;
    case GLUT_KEY_END:
      slider->knob = slider->length - kKnobEndGap;
      break;
    default:
      return false;
  }
  _gluiConstrainKnob(slider);
  return true;
}

void _gluiSpecial(int key, int x, int y) {
  GLUIslider* slider = _gluiCurrentSlider();
  if (!slider) return;
  if (moveForKey(slider, key)) {
    _gluiReportChange(slider);
    return;
  }
  if (!_gluiSpecialHandler) return;
  toParent(slider, &x, &y);
  glutSetWindow(slider->parent);
  _gluiSpecialHandler(key, x, y);
}

}  // namespace glui_internal

// ---- public interface ------------------------------------------------------------------------

using namespace glui_internal;

void gluiKeyboardFunc(void (*keyboard)(unsigned char key, int x, int y)) {
  _gluiKeyboardHandler = keyboard;
}

void gluiSpecialFunc(void (*special)(int key, int x, int y)) {
  _gluiSpecialHandler = special;
}
