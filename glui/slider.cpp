// The slider record: the toolkit's state, the registry, creation, removal and enabling.
#include <GL/freeglut.h>

#include <cstdio>
#include <cstdlib>

#include "glui/glui_internal.h"

namespace glui_internal {

GLUIstate _glui = {};

// ---- registry --------------------------------------------------------------------------------

GLUIslider* _glutSliderFromWindow(int window) {
  for (GLUIslider* slider = _glui.sliders; slider; slider = slider->next) {
    if (slider->window == window) return slider;
  }
  return nullptr;
}

// True when `window` is a removed slider's that freeglut has yet to destroy.
static bool goingWithItsQueue(int window) {
  for (const GLUIslider* slider = _glui.gone; slider; slider = slider->next) {
    if (slider->window == window) return true;
  }
  return false;
}

GLUIslider* _gluiCurrentSlider() {
  const int window = glutGetWindow();
  GLUIslider* slider = _glutSliderFromWindow(window);
  // A removed slider's window that freeglut still serves in this pass finds nothing, quietly.
  if (!slider && !goingWithItsQueue(window)) std::puts("glui: _gluiCurrentSlider() failed!");
  return slider;
}

// ---- creation and removal --------------------------------------------------------------------

// The parent's size for placing a new slider, when it is known without a window switch: as the
// last layout of a sibling took it, or read from the parent while it is current. False when the
// parent holds no slider and is not current; it may then name no window at all.
static bool knownParentSize(int parent, int current, int* width, int* height) {
  for (const GLUIslider* sibling = _glui.sliders; sibling; sibling = sibling->next) {
    if (sibling->parent == parent && sibling->parent_w >= 0) {
      *width = sibling->parent_w;
      *height = sibling->parent_h;
      return true;
    }
  }
  if (current == 0 || current != parent) return false;
  *width = _gluiParentSide(glutGet(GLUT_WINDOW_WIDTH));
  *height = _gluiParentSide(glutGet(GLUT_WINDOW_HEIGHT));
  return true;
}

static void registerHandlers() {
  glutDisplayFunc(_gluiDisplay);
  glutMouseFunc(_gluiMouse);
  glutMotionFunc(_gluiMotion);
  glutPassiveMotionFunc(_gluiPassive);
  glutEntryFunc(_gluiEntry);
  glutKeyboardFunc(_gluiKeyboard);
  glutSpecialFunc(_gluiSpecial);
  glutKeyboardUpFunc(_gluiKeyboardUp);
  glutSpecialUpFunc(_gluiSpecialUp);
  glutCloseFunc(_gluiClose);
  glutWindowStatusFunc(_gluiWindowStatus);
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
}

// Creates the slider's window at its place for the parent's current size, the new window current.
static int createPlaced(GLUIslider* slider, int current) {
  const bool relative =
      slider->win_x < 0 || slider->win_y < 0 || slider->win_w < 0 || slider->win_h < 0;
  int parentWidth = -1;
  int parentHeight = -1;
  const bool known =
      !relative || knownParentSize(slider->parent, current, &parentWidth, &parentHeight);
  // An unknown parent is asked only once the window system has shown it exists, by making the
  // subwindow: until then the window is placed as in a parent of no pixels.
  const Placement guess =
      _gluiPlacement(slider, parentWidth < 0 ? 0 : parentWidth, parentHeight < 0 ? 0 : parentHeight,
                     parentWidth < 0 ? 0 : parentWidth, parentHeight < 0 ? 0 : parentHeight);
  // freeglut is handed the resolved position: its own arithmetic for a negative one is a pixel off.
  const int window =
      _gluiCreateSliderWindow(slider->parent, guess.x, guess.y, guess.width, guess.height);
  if (window == 0) return 0;
  slider->window = window;
  // Mesa's buffers take the window's size at creation: a first frame of this size is whole.
  slider->drawn = {guess.width, guess.height};
  Placement at = guess;
  if (!known) {
    glutSetWindow(slider->parent);
    parentWidth = _gluiParentSide(glutGet(GLUT_WINDOW_WIDTH));
    parentHeight = _gluiParentSide(glutGet(GLUT_WINDOW_HEIGHT));
    at = _gluiPlacement(slider, parentWidth, parentHeight, parentWidth, parentHeight);
    glutSetWindow(window);
    glutPositionWindow(at.x, at.y);
    glutReshapeWindow(at.width, at.height);
  }
  slider->parent_w = parentWidth;
  slider->parent_h = parentHeight;
  _gluiTakePlacement(slider, at);
  return window;
}

static int createSlider(int type, int parent, int x, int y, int width, int height, float percent,
                        GLUIupdate update) {
  // calloc, not new: the toolkit needs no C++ runtime, so C programs link it as it is.
  auto* slider = static_cast<GLUIslider*>(std::calloc(1, sizeof(GLUIslider)));
  if (!slider) {
    std::puts("glui: out of memory for a slider");
    return 0;
  }
  slider->type = type;
  slider->parent = parent;
  slider->win_x = _gluiWithinReach(x);
  slider->win_y = _gluiWithinReach(y);
  slider->win_w = _gluiWithinReach(width);
  slider->win_h = _gluiWithinReach(height);
  slider->update = update;
  slider->lit = 0;
  slider->percent = _gluiClampFraction(percent);
  slider->range = kDefaultRange;
  // The first slider fixes the scale GLUI_SCALE gives, unless the program has set one.
  _gluiStyle();

  const int current = glutGetWindow();
  const int window = createPlaced(slider, current);
  if (window == 0) {
    if (current != 0 && glutGetWindow() != current) glutSetWindow(current);
    std::free(slider);
    return 0;
  }
  registerHandlers();
  slider->made = ++_glui.created;
  slider->next = _glui.sliders;
  _glui.sliders = slider;
  // The caller's window stays current; with none current, the parent is, as inside callbacks.
  glutSetWindow(current != 0 ? current : parent);
  return window;
}

// Ends the slider's drag or paging, with no report and no release: its pending timers find
// nothing paged and stop.
static void endPressOf(const GLUIslider* slider) {
  GLUIpress& press = _glui.press;
  if (press.dragged == slider) press.dragged = nullptr;
  if (press.paged == slider) {
    press.paged = nullptr;
    press.direction = 0;
  }
}

// Unlinks the record of `window` from the list at `*head` and returns it; none when it is not
// there. Its drag or paging ends here.
static GLUIslider* unlinkSlider(GLUIslider** head, int window) {
  GLUIslider** link = head;
  while (*link && (*link)->window != window) link = &(*link)->next;
  GLUIslider* slider = *link;
  if (!slider) return nullptr;
  *link = slider->next;
  endPressOf(slider);
  return slider;
}

// A removed slider that had the focus leaves its top-level window `top` with none (0: it had
// not): the program hears so, unless that window goes too.
static void tellFocusGone(int top) {
  // Asked only when there is a callback: the queue's check may make windows current.
  if (top != 0 && _glui.focus && !_gluiWindowQueued(top, top)) _gluiTellFocus(top, 0);
}

void _gluiClose() {
  const int window = glutGetWindow();
  GLUIslider* slider = unlinkSlider(&_glui.sliders, window);
  const int top = slider && slider->focused ? slider->top : 0;
  if (!slider) slider = unlinkSlider(&_glui.gone, window);
  std::free(slider);
  tellFocusGone(top);
}

}  // namespace glui_internal

// ---- public interface ------------------------------------------------------------------------

using namespace glui_internal;

int gluiHorizontalSlider(int parent, int x, int y, int width, int height, float percent,
                         GLUIupdate update) {
  return createSlider(GLUI_HORIZONTAL, parent, x, y, width, height, percent, update);
}

int gluiVerticalSlider(int parent, int x, int y, int width, int height, float percent,
                       GLUIupdate update) {
  return createSlider(GLUI_VERTICAL, parent, x, y, width, height, percent, update);
}

void gluiDestroySlider(int window) {
  // Like free(NULL): a window that holds no slider, or one already removed, is no error.
  GLUIslider* slider = unlinkSlider(&_glui.sliders, window);
  if (!slider) return;
  const int parent = slider->parent;
  const int top = slider->focused ? slider->top : 0;
  // Queued already, by the program's glutDestroyWindow of it or of an ancestor in this pass of
  // the event loop: it goes with them, and queueing it again would have freeglut free it twice.
  // Its handlers, which freeglut may still call in this pass, find it gone and do nothing, with no
  // window made current; its close handler frees it.
  if (_gluiWindowQueued(window, parent)) {
    slider->next = _glui.gone;
    _glui.gone = slider;
    tellFocusGone(top);
    return;
  }
  std::free(slider);
  // freeglut leaves no window current when the current one is destroyed.
  const bool wasCurrent = glutGetWindow() == window;
  glutDestroyWindow(window);
  if (wasCurrent) glutSetWindow(parent);
  tellFocusGone(top);
}

// ---- enabling --------------------------------------------------------------------------------

void gluiSetSliderEnabled(int window, int enabled) {
  GLUIslider* slider = _glutSliderFromWindow(window);
  if (!slider) return;
  const int disabled = enabled == 0 ? 1 : 0;
  if (slider->disabled == disabled) return;
  slider->disabled = disabled;
  if (disabled) {
    // Its drag or held page ends here, with no report and no release; the focus leaves it.
    endPressOf(slider);
    slider->lit = 0;
    _gluiUnfocus(slider);
  }
  glutPostWindowRedisplay(window);
}
