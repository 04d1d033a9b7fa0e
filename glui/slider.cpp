// The slider record: registry, knob arithmetic, creation and layout.
#include <GL/glut.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "glui/glui_internal.h"

namespace glui_internal {

GLUIslider* _gluiSliders = nullptr;
GLUIslider* _gluiHit = nullptr;
int _gluiX = 0;
int _gluiY = 0;
int _gluiMouseDown = 0;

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

// ---- knob arithmetic -------------------------------------------------------------------------

// Truncates toward zero, saturating at the ends of int instead of overflowing.
static int truncateToInt(double value) {
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

void _gluiConstrainKnob(GLUIslider* slider) {
  const long long highest = static_cast<long long>(slider->length) - kKnobEndGap;
  if (slider->knob > highest) {
    slider->knob = static_cast<int>(highest < INT_MIN ? INT_MIN : highest);
  } else if (slider->knob < kKnobMin) {
    slider->knob = kKnobMin;
  }
}

float _gluiKnobPercent(const GLUIslider* slider) {
  const double travel = static_cast<double>(slider->length) - kNoTravelLength;
  if (!(travel > 0)) return 0.0f;
  const float percent = static_cast<float>((static_cast<double>(slider->knob) - kKnobMin) / travel);
  // Also turns a negative zero into a positive one.
  if (!(percent > 0.0f)) return 0.0f;
  return percent < 1.0f ? percent : 1.0f;
}

int _gluiKnobPosition(const GLUIslider* slider, float percent) {
  double fraction = percent;
  if (!(fraction > 0.0)) fraction = 0.0;
  if (fraction > 1.0) fraction = 1.0;
  const double travel = static_cast<double>(slider->length) - kNoTravelLength;
  return truncateToInt(travel * fraction + kKnobMin);
}

int _gluiHitKnob(const GLUIslider* slider, int x, int y) {
  const int p = slider->type == GLUI_HORIZONTAL ? x : y;
  const long long knob = slider->knob;
  if (knob - kKnobBefore < p && p < knob + kKnobBefore) return 0;
  return p < knob ? -1 : 1;
}

void _gluiConvertY(const GLUIslider* slider, int* y) {
  if (slider->win_h >= 0) {
    *y = slider->win_h - *y;
    return;
  }
  glutSetWindow(slider->parent);
  const int parentHeight = glutGet(GLUT_WINDOW_HEIGHT);
  *y = parentHeight + slider->win_h - slider->win_y - *y;
  glutSetWindow(slider->window);
}

void _gluiPageKnob(GLUIslider* slider, int direction) {
  const double page = slider->length / kPagesPerTrack;
  slider->knob = truncateToInt(slider->knob + direction * page);
  _gluiConstrainKnob(slider);
}

// ---- creation --------------------------------------------------------------------------------

// Smallest window side in pixels: the X server refuses a window of no pixels, and that error
// ends the program.
constexpr int kSmallestWindowSide = 1;

// A window side the window system accepts; the track keeps the size as placed.
static int windowSide(int placed) {
  return placed < kSmallestWindowSide ? kSmallestWindowSide : placed;
}

static int createSlider(int type, int parent, int x, int y, int width, int height, float percent,
                        GLUIupdate update) {
  // calloc, not new: the toolkit needs no C++ runtime, so C programs link it as it is.
  auto* slider = static_cast<GLUIslider*>(std::calloc(1, sizeof(GLUIslider)));
  if (!slider) {
    std::puts("glui: out of memory for a slider");
    return 0;
  }
  slider->next = _gluiSliders;
  _gluiSliders = slider;

  slider->type = type;
  slider->parent = parent;
  slider->window = glutCreateSubWindow(parent, x, y, width, height);
  slider->win_x = x;
  slider->win_y = y;
  slider->win_w = width;
  slider->win_h = height;
  slider->update = update;
  slider->lit = 0;
  slider->placed_w = windowSide(width);
  slider->placed_h = windowSide(height);

  glutDisplayFunc(_gluiDisplay);
  glutMouseFunc(_gluiMouse);
  glutMotionFunc(_gluiMotion);
  glutPassiveMotionFunc(_gluiPassive);
  glutEntryFunc(_gluiEntry);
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

  slider->knob = _gluiKnobPosition(slider, percent);
  _gluiConstrainKnob(slider);
  return slider->window;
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

// ---- layout ----------------------------------------------------------------------------------

// A requested position: as given, or from the far edge when negative.
static int placedPosition(int requested, int size, int parentSize) {
  return requested < 0 ? parentSize - size + requested + 1 : requested;
}

// A requested size: as given, or relative to the parent's current size when negative.
static int placedSize(int requested, int position, int parentSize) {
  return requested < 0 ? parentSize + requested - position : requested;
}

void gluiReshape(int width, int height) {
  for (GLUIslider* slider = _gluiSliders; slider; slider = slider->next) {
    glutSetWindow(slider->parent);
    const int x = placedPosition(slider->win_x, slider->win_w, width);
    const int y = placedPosition(slider->win_y, slider->win_h, height);
    const int w = placedSize(slider->win_w, slider->win_x, glutGet(GLUT_WINDOW_WIDTH));
    const int h = placedSize(slider->win_h, slider->win_y, glutGet(GLUT_WINDOW_HEIGHT));

    glutSetWindow(slider->window);
    glutPositionWindow(x, y);
    glutReshapeWindow(windowSide(w), windowSide(h));
    slider->placed_w = windowSide(w);
    slider->placed_h = windowSide(h);

    const float percent = _gluiKnobPercent(slider);
    slider->length = slider->type == GLUI_HORIZONTAL ? w : h;
    slider->knob = _gluiKnobPosition(slider, percent);
    _gluiConstrainKnob(slider);

    glViewport(0, 0, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0, w, 0, h);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
  }
}
