// Keys: the arrows, Page Up and Down, Home and End move the focused slider of the window's
// top-level window, or the slider under the pointer when none has the focus; Tab moves the focus;
// every other key goes on to the application, as if its window had received it.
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
  if (!slider) return;
  const int direction = _gluiTabDirection(key, glutGetModifiers());
  if (direction != 0 && _gluiTab(_gluiSliderTop(slider), direction)) return;
  if (!_gluiKeyboardHandler) return;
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
  const int scale = _gluiScaleNow();
  switch (key) {
    case GLUT_KEY_LEFT:
    case GLUT_KEY_DOWN:
      slider->knob -= _gluiScaled(kKeyStep, scale);
      break;
    case GLUT_KEY_RIGHT:
    case GLUT_KEY_UP:
      slider->knob += _gluiScaled(kKeyStep, scale);
      break;
    case GLUT_KEY_PAGE_DOWN:
      _gluiPageKnob(slider, -1);
      return true;
    case GLUT_KEY_PAGE_UP:
      _gluiPageKnob(slider, 1);
      return true;
    case GLUT_KEY_HOME:
      slider->knob = _gluiLowestKnob(scale);
      break;
    case GLUT_KEY_END:
      slider->knob = slider->length - _gluiScaled(kKnobEndGap, scale);
      break;
    default:
      return false;
  }
  _gluiConstrainKnob(slider);
  return true;
}

bool _gluiSliderKey(GLUIslider* slider, int key) {
  if (!moveForKey(slider, key)) return false;
  _gluiReportChange(slider);
  return true;
}

void _gluiSpecial(int key, int x, int y) {
  GLUIslider* slider = _gluiCurrentSlider();
  if (!slider) return;
  // The focused slider has the keys wherever the pointer is; else the one under it, if enabled.
  GLUIslider* target = _gluiFocusIn(_gluiSliderTop(slider));
  if (!target && !slider->disabled) target = slider;
  if (target && _gluiSliderKey(target, key)) return;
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

int gluiKeyboard(unsigned char key, int /*x*/, int /*y*/) {
  const int current = glutGetWindow();
  if (current == 0) return 0;
  const int direction = _gluiTabDirection(key, glutGetModifiers());
  return direction != 0 && _gluiTab(_gluiTopWindow(current), direction) ? 1 : 0;
}

int gluiSpecial(int key, int /*x*/, int /*y*/) {
  const int current = glutGetWindow();
  if (current == 0) return 0;
  GLUIslider* focused = _gluiFocusIn(_gluiTopWindow(current));
  if (!focused || !_gluiSliderKey(focused, key)) return 0;
  // The report made the slider's parent current; the program's handler goes on in its window.
  if (glutGetWindow() != current) glutSetWindow(current);
  return 1;
}
