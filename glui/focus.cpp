// Keyboard focus: each top-level window has at most one focused slider among the sliders in its
// tree, which has the window's slider keys; Tab goes through them in creation order. The focus
// shows as a ring only when it came from the keyboard, until the next press on a slider. A slider
// the program hid takes no focus from Tab.
#include <GL/glut.h>

#include "glui/glui_internal.h"

namespace glui_internal {

int _gluiTopWindow(int window) {
  if (GLUIslider* slider = _glutSliderFromWindow(window)) return _gluiSliderTop(slider);
  // GLUT tells only the current window's parent: climb with each window current in turn.
  const int current = glutGetWindow();
  int top = window;
  for (;;) {
    if (glutGetWindow() != top) glutSetWindow(top);
    const int parent = glutGet(GLUT_WINDOW_PARENT);
    if (parent == 0) break;
    top = parent;
  }
  if (current != 0 && glutGetWindow() != current) glutSetWindow(current);
  return top;
}

int _gluiSliderTop(GLUIslider* slider) {
  // A window keeps its parent for life, so the answer is kept.
  if (slider->top == 0) slider->top = _gluiTopWindow(slider->parent);
  return slider->top;
}

GLUIslider* _gluiFocusIn(int top) {
  for (GLUIslider* slider = _glui.sliders; slider; slider = slider->next) {
    if (slider->focused && _gluiSliderTop(slider) == top) return slider;
  }
  return nullptr;
}

GLUIslider* _gluiShownFocusIn(int top) {
  GLUIslider* focused = _gluiFocusIn(top);
  return focused && focused->ring ? focused : nullptr;
}

// Shows or hides the slider's focus ring, redrawing it when that changes its picture.
static void showRing(GLUIslider* slider, bool shown) {
  if ((slider->ring != 0) == shown) return;
  slider->ring = shown ? 1 : 0;
  glutPostWindowRedisplay(slider->window);
}

void _gluiTellFocus(int top, int window) {
  if (!_glui.focus) return;
  // The top-level window is current for the program, and what was current comes back after.
  const int current = glutGetWindow();
  if (current != top) glutSetWindow(top);
  _glui.focus(window, _glui.focusData);
  if (current != 0 && glutGetWindow() != current) glutSetWindow(current);
}

// Takes the focus from the slider, and its ring, telling no one.
static void dropFocus(GLUIslider* slider) {
  showRing(slider, false);
  slider->focused = 0;
}

void _gluiUnfocus(GLUIslider* slider) {
  const bool had = slider->focused != 0;
  dropFocus(slider);
  if (had) _gluiTellFocus(_gluiSliderTop(slider), 0);
}

void _gluiFocus(GLUIslider* slider, bool shown) {
  GLUIslider* before = _gluiFocusIn(_gluiSliderTop(slider));
  if (before && before != slider) dropFocus(before);
  slider->focused = 1;
  showRing(slider, shown);
  if (before != slider) _gluiTellFocus(_gluiSliderTop(slider), slider->window);
}

void _gluiWindowStatus(int status) {
  GLUIslider* slider = _gluiCurrentSlider();
  if (!slider) return;
  // Only GLUT_HIDDEN hides: a slider covered by another window is still there to be shown.
  slider->hidden = status == GLUT_HIDDEN ? 1 : 0;
  _gluiEndInParent(slider);
}

void _gluiHideRings() {
  for (GLUIslider* slider = _glui.sliders; slider; slider = slider->next) showRing(slider, false);
}

int _gluiTabDirection(unsigned char key, int modifiers) {
  if (key != kTabKey) return 0;
  if (modifiers == 0) return 1;
  // Where the window system delivers Shift+Tab as Tab with Shift held (not freeglut on X, which
  // delivers nothing), it goes back.
  return modifiers == GLUT_ACTIVE_SHIFT ? -1 : 0;
}

// Creation order read in Tab's direction: forward the creation number, backward its reverse.
static unsigned long long rank(const GLUIslider* slider, int direction) {
  return direction > 0 ? slider->made : ~slider->made;
}

bool _gluiTab(int top, int direction) {
  const GLUIslider* focused = _gluiFocusIn(top);
  GLUIslider* first = nullptr;  // the least rank: where the focus wraps to
  GLUIslider* next = nullptr;   // the least rank above the focused slider's
  for (GLUIslider* slider = _glui.sliders; slider; slider = slider->next) {
    if (slider->disabled || slider->hidden || _gluiSliderTop(slider) != top) continue;
    const unsigned long long at = rank(slider, direction);
    if (!first || at < rank(first, direction)) first = slider;
    if (focused && at > rank(focused, direction) && (!next || at < rank(next, direction))) {
      next = slider;
    }
  }
  if (!first) return false;
  _gluiFocus(next ? next : first, true);
  return true;
}

}  // namespace glui_internal

// ---- public interface ------------------------------------------------------------------------

using namespace glui_internal;

void gluiFocusSlider(int window) {
  GLUIslider* slider = _glutSliderFromWindow(window);
  if (slider) {
    if (!slider->disabled) _gluiFocus(slider, true);
    return;
  }
  const int current = glutGetWindow();
  if (current == 0) return;
  if (GLUIslider* focused = _gluiFocusIn(_gluiTopWindow(current))) _gluiUnfocus(focused);
}

int gluiFocusedSlider(void) {
  const int current = glutGetWindow();
  if (current == 0) return 0;
  const GLUIslider* focused = _gluiFocusIn(_gluiTopWindow(current));
  return focused ? focused->window : 0;
}

void gluiFocusFunc(void (*focus)(int window, void* data), void* data) {
  _glui.focus = focus;
  _glui.focusData = data;
}
