// Keys: the arrows, Page Up and Down, Home and End move the focused slider of the window's
// top-level window while its ring shows, else the slider under the pointer; Tab moves the focus;
// every other key, and every release, goes on to the application, as if its window had received
// it.
#include <GL/glut.h>

#include "glui/glui_internal.h"

namespace glui_internal {

// The pointer's position in the parent's pixels, from the slider window's place in it.
static void toParent(const GLUIslider* slider, int* x, int* y) {
  *x += slider->placed_x;
  *y += slider->placed_y;
}

// Hands a key or a release on to the program's handler, as if the slider's parent had received
// it; with no handler the parent is current all the same.
template <typename Key>
static void handOn(const GLUIslider* slider, void (*handler)(Key, int, int), Key key, int x,
                   int y) {
  if (!handler) {
    _gluiEndInParent(slider);
    return;
  }
  toParent(slider, &x, &y);
  glutSetWindow(slider->parent);
  handler(key, x, y);
}

void _gluiKeyboard(unsigned char key, int x, int y) {
  GLUIslider* slider = _gluiCurrentSlider();
  if (!slider) return;
  const int direction = _gluiTabDirection(key, glutGetModifiers());
  if (direction != 0 && _gluiTab(_gluiSliderTop(slider), direction)) {
    _gluiEndInParent(slider);
    return;
  }
  handOn(slider, _gluiKeyboardHandler, key, x, y);
}

void _gluiKeyboardUp(unsigned char key, int x, int y) {
  if (const GLUIslider* slider = _gluiCurrentSlider())
    handOn(slider, _gluiKeyboardUpHandler, key, x, y);
}

void _gluiSpecialUp(int key, int x, int y) {
  if (const GLUIslider* slider = _gluiCurrentSlider())
    handOn(slider, _gluiSpecialUpHandler, key, x, y);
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
  // A focused slider whose ring shows has the keys wherever the pointer is; else the one under it,
  // if enabled.
  GLUIslider* target = _gluiShownFocusIn(_gluiSliderTop(slider));
  if (!target && !slider->disabled) target = slider;
  if (target && _gluiSliderKey(target, key)) return;
  handOn(slider, _gluiSpecialHandler, key, x, y);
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

void gluiKeyboardUpFunc(void (*keyboardUp)(unsigned char key, int x, int y)) {
  _gluiKeyboardUpHandler = keyboardUp;
}

void gluiSpecialUpFunc(void (*specialUp)(int key, int x, int y)) {
  _gluiSpecialUpHandler = specialUp;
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
  // Over the program's own windows only a focus the screen shows takes the keys.
  GLUIslider* focused = _gluiShownFocusIn(_gluiTopWindow(current));
  if (!focused || !_gluiSliderKey(focused, key)) return 0;
  // The report made the slider's parent current; the program's handler goes on in its window.
  if (glutGetWindow() != current) glutSetWindow(current);
  return 1;
}
