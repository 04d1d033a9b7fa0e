// The slider record: registry, creation, removal, values and layout.
#include <GL/freeglut.h>

#include <cstdio>
#include <cstdlib>

#include "glui/glui_internal.h"

namespace glui_internal {

GLUIslider* _gluiSliders = nullptr;
GLUIslider* _gluiHit = nullptr;
int _gluiX = 0;
int _gluiY = 0;
int _gluiMouseDown = 0;
GLUIslider* _gluiPaged = nullptr;
int _gluiPresses = 0;
void (*_gluiKeyboardHandler)(unsigned char, int, int) = nullptr;
void (*_gluiSpecialHandler)(int, int, int) = nullptr;

// ---- registry --------------------------------------------------------------------------------

GLUIslider* _glutSliderFromWindow(int window) {
  for (GLUIslider* slider = _gluiSliders; slider; slider = slider->next) {
    if (slider->window == window) return slider;
  }
  return nullptr;
}

GLUIslider* _gluiCurrentSlider() {
  GLUIslider* slider = _glutSliderFromWindow(glutGetWindow());
  if (!slider) std::puts("glui: _gluiCurrentSlider() failed!");
  return slider;
}

// ---- creation and removal --------------------------------------------------------------------

// Smallest window side in pixels: the X server refuses a window of no pixels, and that error
// ends the program.
constexpr int kSmallestWindowSide = 1;
// Largest window side in pixels, and the reach of a requested position or side either way: X
// holds them in 16 bits and Xlib wraps larger ones (a side of 65536 becomes 0, which ends the
// program), and the layout's sums of them then stay far within an int.
constexpr int kLargestWindowSide = 32767;

// A window side the window system accepts; the track keeps the size as placed.
static int windowSide(int placed) {
  if (placed < kSmallestWindowSide) return kSmallestWindowSide;
  return placed > kLargestWindowSide ? kLargestWindowSide : placed;
}

// A requested position or side within the reach X gives a window.
static int withinReach(int requested) {
  if (requested < -kLargestWindowSide) return -kLargestWindowSide;
  return requested > kLargestWindowSide ? kLargestWindowSide : requested;
}

// Puts the knob where the slider's kept fraction (or step) says, on the track as it now is.
static void placeKnob(GLUIslider* slider) {
  if (slider->steps > 0) {
    _gluiPlaceStepKnob(slider);
    return;
  }
  slider->knob = _gluiKnobPosition(slider, slider->percent);
  _gluiConstrainKnob(slider);
}

static int createSlider(int type, int parent, int requestedX, int requestedY, int requestedWidth,
                        int requestedHeight, float percent, GLUIupdate update) {
  const int x = withinReach(requestedX);
  const int y = withinReach(requestedY);
  const int width = withinReach(requestedWidth);
  const int height = withinReach(requestedHeight);
  // calloc, not new: the toolkit needs no C++ runtime, so C programs link it as it is.
  auto* slider = static_cast<GLUIslider*>(std::calloc(1, sizeof(GLUIslider)));
  if (!slider) {
    std::puts("glui: out of memory for a slider");
    return 0;
  }
  // A relative (negative) side waits for the first layout, 1 pixel until then: freeglut would
  // resolve it from the parent's size as it last saw it, and may get 0, which X refuses. A parent
  // that names no window gets 0 back, and the current window stays as it was.
  const int window = glutCreateSubWindow(parent, x, y, windowSide(width), windowSide(height));
  if (window == 0) {
    std::printf("glui: no window %d to hold a slider\n", parent);
    std::free(slider);
    return 0;
  }
  slider->next = _gluiSliders;
  _gluiSliders = slider;

  slider->type = type;
  slider->parent = parent;
  slider->window = window;
  slider->win_x = x;
  slider->win_y = y;
  slider->win_w = width;
  slider->win_h = height;
  slider->update = update;
  slider->lit = 0;
  slider->placed_x = x;
  slider->placed_y = y;
  slider->placed_w = windowSide(width);
  slider->placed_h = windowSide(height);

  glutDisplayFunc(_gluiDisplay);
  glutMouseFunc(_gluiMouse);
  glutMotionFunc(_gluiMotion);
  glutPassiveMotionFunc(_gluiPassive);
  glutEntryFunc(_gluiEntry);
  glutKeyboardFunc(_gluiKeyboard);
  glutSpecialFunc(_gluiSpecial);
  glutCloseFunc(_gluiClose);
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);

  const bool horizontal = type == GLUI_HORIZONTAL;
  slider->length = horizontal ? width : height;
  if (slider->length < 0) {
    // The parent stays current: callers rely on it to go on drawing into the parent.
    glutSetWindow(parent);
    slider->length = horizontal ? glutGet(GLUT_WINDOW_WIDTH) + width - x
                                : glutGet(GLUT_WINDOW_HEIGHT) + height - y;
  }

  slider->percent = _gluiClampFraction(percent);
  placeKnob(slider);
  return slider->window;
}

// Unlinks and frees the slider of `window` and returns its parent; 0 when there is none. Its drag
// or paging ends here, and its pending timers find nothing paged and stop.
static int forgetSlider(int window) {
  GLUIslider** link = &_gluiSliders;
  while (*link && (*link)->window != window) link = &(*link)->next;
  GLUIslider* slider = *link;
  if (!slider) return 0;
  *link = slider->next;
  if (_gluiHit == slider) _gluiHit = nullptr;
  if (_gluiPaged == slider) {
    _gluiPaged = nullptr;
    _gluiMouseDown = 0;
  }
  const int parent = slider->parent;
  std::free(slider);
  return parent;
}

void _gluiClose() {
  forgetSlider(glutGetWindow());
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
  const int parent = forgetSlider(window);
  if (parent == 0) return;
  // Queued already, by the program's glutDestroyWindow of it or of an ancestor in this pass of
  // the event loop: it goes with them, and queueing it again would have freeglut free it twice.
  if (_gluiWindowQueued(window, parent)) return;
  // freeglut leaves no window current when the current one is destroyed.
  const bool wasCurrent = glutGetWindow() == window;
  glutDestroyWindow(window);
  if (wasCurrent) glutSetWindow(parent);
}

// ---- values ----------------------------------------------------------------------------------

void gluiSetSlider(int window, float percent) {
  GLUIslider* slider = _glutSliderFromWindow(window);
  if (!slider) return;
  _gluiKeepFraction(slider, percent);
  placeKnob(slider);
  // Asked of the slider's window without making it current: that would bind its GL context.
  glutPostWindowRedisplay(window);
}

float gluiGetSlider(int window) {
  const GLUIslider* slider = _glutSliderFromWindow(window);
  return slider ? slider->percent : -1.0f;
}

void gluiChangeFunc(int window, GLUIchange change, void* data) {
  GLUIslider* slider = _glutSliderFromWindow(window);
  if (!slider) return;
  // The slider's own callback replaces the creation's for good, a null one included.
  slider->update = nullptr;
  slider->change = change;
  slider->change_data = data;
}

// ---- layout ----------------------------------------------------------------------------------

// A requested position: as given, or from the far edge when negative.
static int placedPosition(int requested, int size, int parentSize) {
  return requested < 0 ? parentSize - size + requested + 1 : requested;
}

// A requested size: as given, or relative to the parent's current size when negative.
static int placedSize(int requested, int position, int parentSize) {
  return requested < 0 ? parentSize + requested - position : requested;
}

// True when `window` is the parent of some slider.
static bool holdsSliders(int window) {
  for (const GLUIslider* slider = _gluiSliders; slider; slider = slider->next) {
    if (slider->parent == window) return true;
  }
  return false;
}

void gluiReshape(int width, int height) {
  // From a window's reshape handler the size is that window's: leave other windows' sliders be.
  const int current = glutGetWindow();
  const bool onlyCurrent = current != 0 && holdsSliders(current);
  for (GLUIslider* slider = _gluiSliders; slider; slider = slider->next) {
    if (onlyCurrent && slider->parent != current) continue;
    glutSetWindow(slider->parent);
    const int x = placedPosition(slider->win_x, slider->win_w, width);
    const int y = placedPosition(slider->win_y, slider->win_h, height);
    const int w = placedSize(slider->win_w, slider->win_x, glutGet(GLUT_WINDOW_WIDTH));
    const int h = placedSize(slider->win_h, slider->win_y, glutGet(GLUT_WINDOW_HEIGHT));

    slider->placed_x = x;
    slider->placed_y = y;
    slider->placed_w = windowSide(w);
    slider->placed_h = windowSide(h);
    glutSetWindow(slider->window);
    glutPositionWindow(x, y);
    glutReshapeWindow(slider->placed_w, slider->placed_h);

    // From the kept fraction, not from the old knob: truncation then costs a pixel only once.
    slider->length = slider->type == GLUI_HORIZONTAL ? w : h;
    placeKnob(slider);

    glViewport(0, 0, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0, w, 0, h);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
  }
}
