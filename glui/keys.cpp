// Keys: the arrows, Page Up and Down, Home and End move the focused slider of the window's
// top-level window while its ring shows, else the slider under the pointer; every other key, Tab
// included, and every release goes on to the application, as if its window had received it. With
// no keyboard handler of the application's, Tab moves the focus.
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
  // Tab too goes to the program's handler, as if its window had received it: a program with
  // widgets of its own keeps its Tab order, and its call of gluiKeyboard moves the focus. With no
  // handler the toolkit moves it.
  const int direction = _glui.keyboard ? 0 : _gluiTabDirection(key, glutGetModifiers());
  if (direction != 0 && _gluiTab(_gluiSliderTop(slider), direction)) {
    _gluiEndInParent(slider);
    return;
  }
  handOn(slider, _glui.keyboard, key, x, y);
}

void _gluiKeyboardUp(unsigned char key, int x, int y) {
  if (const GLUIslider* slider = _gluiCurrentSlider()) handOn(slider, _glui.keyboardUp, key, x, y);
}

void _gluiSpecialUp(int key, int x, int y) {
  if (const GLUIslider* slider = _gluiCurrentSlider()) handOn(slider, _glui.specialUp, key, x, y);
}

// The slider keys and the move each makes, toward the start (-1) or the end (+1).
struct KeyMove {
  int key;
  GLUImove move;
  int direction;
};
constexpr KeyMove kKeyMoves[] = {
    {GLUT_KEY_LEFT, kArrowMove, -1},     {GLUT_KEY_DOWN, kArrowMove, -1},
    {GLUT_KEY_RIGHT, kArrowMove, 1},     {GLUT_KEY_UP, kArrowMove, 1},
    {GLUT_KEY_PAGE_DOWN, kPageMove, -1}, {GLUT_KEY_PAGE_UP, kPageMove, 1},
    {GLUT_KEY_HOME, kEndMove, -1},       {GLUT_KEY_END, kEndMove, 1}};

// Moves the knob for a slider key and reports it; false for a key a slider does not use.
static bool sliderKey(GLUIslider* slider, int key) {
  for (const KeyMove& keyMove : kKeyMoves) {
    if (keyMove.key != key) continue;
    // A scroll bar with all its content in view takes its keys and moves nothing.
    if (_gluiInert(slider)) {
      _gluiEndInParent(slider);
      return true;
    }
    // Inverted, each arrow and Page key moves the knob the way it points on the screen; Home and
    // End still go to fractions 0 and 1.
    const bool mirrored = slider->inverted && keyMove.move != kEndMove;
    _gluiMoveKnob(slider, keyMove.move, mirrored ? -keyMove.direction : keyMove.direction);
    _gluiReportChange(slider);
    return true;
  }
  return false;
}

void _gluiSpecial(int key, int x, int y) {
  GLUIslider* slider = _gluiCurrentSlider();
  if (!slider) return;
  // A focused slider whose ring shows has the keys wherever the pointer is; else the one under it,
  // if enabled.
  GLUIslider* target = _gluiShownFocusIn(_gluiSliderTop(slider));
  if (!target && !slider->disabled) target = slider;
  if (target && sliderKey(target, key)) return;
  handOn(slider, _glui.special, key, x, y);
}

}  // namespace glui_internal

// ---- public interface ------------------------------------------------------------------------

using namespace glui_internal;

void gluiKeyboardFunc(void (*keyboard)(unsigned char key, int x, int y)) {
  _glui.keyboard = keyboard;
}

void gluiSpecialFunc(void (*special)(int key, int x, int y)) {
  _glui.special = special;
}

void gluiKeyboardUpFunc(void (*keyboardUp)(unsigned char key, int x, int y)) {
  _glui.keyboardUp = keyboardUp;
}

void gluiSpecialUpFunc(void (*specialUp)(int key, int x, int y)) {
  _glui.specialUp = specialUp;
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
  if (!focused || !sliderKey(focused, key)) return 0;
  // The report made the slider's parent current; the program's handler goes on in its window.
  if (glutGetWindow() != current) glutSetWindow(current);
  return 1;
}
