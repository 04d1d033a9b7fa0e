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

// What a slider key asks of a plain slider: an arrow's move, a page or an end, toward the start
// (-1) or the end (+1).
enum KeyMove { kNoMove, kArrowMove, kPageMove, kEndMove };

static KeyMove keyMove(int key, int* direction) {
  switch (key) {
    case GLUT_KEY_LEFT:
    case GLUT_KEY_DOWN:
      *direction = -1;
      return kArrowMove;
    case GLUT_KEY_RIGHT:
    case GLUT_KEY_UP:
      *direction = 1;
      return kArrowMove;
    case GLUT_KEY_PAGE_DOWN:
      *direction = -1;
      return kPageMove;
    case GLUT_KEY_PAGE_UP:
      *direction = 1;
      return kPageMove;
    case GLUT_KEY_HOME:
      *direction = -1;
      return kEndMove;
    case GLUT_KEY_END:
      *direction = 1;
      return kEndMove;
    default:
      return kNoMove;
  }
}

// Moves the knob for a slider key: a stepped slider an arrow one step, a page a page of steps,
// Home and End to the ends.
static void moveForKey(GLUIslider* slider, KeyMove move, int direction) {
  if (move == kPageMove) {
    _gluiPageKnob(slider, direction);
    return;
  }
  if (slider->steps > 0) {
    _gluiMoveSteps(
        slider, move == kEndMove ? direction * static_cast<long long>(slider->steps) : direction);
    return;
  }
  const int scale = _gluiScaleNow();
  const GLUIknob knob = _gluiKnobOf(slider);
  if (move == kArrowMove) {
    slider->knob += direction * _gluiScaled(kKeyStep, scale);
  } else {
    slider->knob = direction < 0 ? _gluiLowestKnob(knob, scale)
                                 : static_cast<int>(_gluiHighestKnob(slider->length, knob, scale));
  }
  _gluiConstrainKnob(slider);
}

bool _gluiSliderKey(GLUIslider* slider, int key) {
  int direction = 0;
  const KeyMove move = keyMove(key, &direction);
  if (move == kNoMove) return false;
  // A scroll bar with all its content in view takes its keys and moves nothing.
  if (_gluiInert(slider)) return true;
  // Inverted, each arrow and Page key moves the knob the way it points on the screen; Home and End
  // still go to fractions 0 and 1.
  if (slider->inverted && move != kEndMove) direction = -direction;
  moveForKey(slider, move, direction);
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
