// The plot's view arithmetic and its window handlers.
#include "plot_app/plot.h"

#include <GL/glut.h>

#include <cmath>

#include "glui/glui.h"
#include "plot_app/geometry.h"
#include "plot_app/idle_trim.h"
#include "plot_app/narration.h"

int windowWidth = 0;
int windowHeight = 0;
float sliderValue = 0.5f;
GLUIframe plotFrame = {0, 0};

// ---- constants -------------------------------------------------------------------------------

// Height in pixels of the slider strip along the window's top edge, outside the plot, at scale 1.
constexpr int kStripHeight = 20;
// Left end of the whole x range.
constexpr float kRangeLeft = -4.0f;
// Width of the whole x range, [-4, 4].
constexpr float kRangeWidth = 8.0f;
// Bottom of the y range always shown.
constexpr float kRangeBottom = -0.22f;
// Top of the y range always shown.
constexpr float kRangeTop = 1.0f;
// Height of the y range always shown, 1.22.
constexpr double kRangeHeight = 1.22;
// Width over height of the whole range, 6.557377...: wider windows show all of it between side
// bands.
constexpr double kRangeAspect = static_cast<double>(kRangeWidth) / kRangeHeight;
// Step in x between curve samples: a double, added to the single-precision x and the sum rounded
// back to single precision, as `float x; x += 0.01;` does.
constexpr double kSampleStep = 0.01;
// Pi in single precision.
constexpr float kPi = 3.14159274f;
// Initial size of the main window in pixels.
constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 480;
// Initial position of the main window's top-left corner on the screen.
constexpr int kWindowX = 100;
constexpr int kWindowY = 150;
// Gap in pixels between the slider strip and the window's left and right edges.
constexpr int kStripMargin = 10;
// The window's background, white: also the bands beside a wide window's plot.
constexpr float kPaper[] = {1.0f, 1.0f, 1.0f, 0.0f};
// The curve's colour, pure blue.
constexpr float kInk[] = {0.0f, 0.0f, 1.0f};
// Width in pixels of the curve's line.
constexpr float kLineWidth = 1.0f;

// ---- arithmetic ------------------------------------------------------------------------------

PlotView plotView(int width, int height, float pan, int strip) {
  PlotView view = {};
  view.height = height - strip;
  // 0 / 0 is unordered and fails; a positive width over no height is infinite and passes.
  const bool showsWholeRange = static_cast<double>(width) / view.height >= kRangeAspect;
  if (showsWholeRange) {
    view.width = static_cast<int>(view.height * kRangeAspect);
    view.left = (width - view.width) / 2;
    view.worldWidth = kRangeWidth;
  } else {
    view.width = width;
    view.left = 0;
    if (view.height != 0) {
      view.worldWidth =
          static_cast<float>(static_cast<double>(view.width) / view.height * kRangeHeight);
    }
    // A width of 0 over a negative height would give a negative zero.
    view.worldWidth += 0.0f;
  }
  view.worldLeft = pan * (kRangeWidth - view.worldWidth) + kRangeLeft;
  view.worldRight = view.worldLeft + view.worldWidth;
  return view;
}

PlotView plotView(int width, int height, float pan) {
  return plotView(width, height, pan, kStripHeight);
}

int stripHeight() {
  return kStripHeight * gluiGetScale();
}

float sinc(float x) {
  const double angle = static_cast<double>(kPi) * x;
  if (angle == 0.0) return 1.0f;
  return static_cast<float>(std::sin(angle) / angle);
}

// ---- start-up ------------------------------------------------------------------------------

int openPlotWindow(int* argc, char** argv) {
  // The window system would read -geometry itself, and leave what the value does not give
  // undefined: the program takes the option and places the window from it over its defaults.
  const char* geometry = takeGeometryOption(argc, argv);
  glutInit(argc, argv);
  glutInitDisplayMode(GLUT_DOUBLE);
  const WindowPlace defaults = {kWindowX, kWindowY, kWindowWidth, kWindowHeight};
  const int screenWidth = glutGet(GLUT_SCREEN_WIDTH);
  const int screenHeight = glutGet(GLUT_SCREEN_HEIGHT);
  // GL draws a viewport at least as large as the screen: the window is made no larger, then given
  // the size asked for up to the renderer's largest viewport, which only its context can tell.
  const WindowPlace screen = {0, 0, screenWidth, screenHeight};
  WindowPlace made = defaults;
  if (geometry) made = placeWindow(geometry, defaults, screenWidth, screenHeight, screen);
  glutInitWindowSize(made.width, made.height);
  // freeglut takes a negative corner for none given, and would let the window system place it.
  glutInitWindowPosition(made.x < 0 ? 0 : made.x, made.y < 0 ? 0 : made.y);
  const int window = glutCreateWindow("Wavorin v4");
  if (geometry) {
    GLint largest[2] = {made.width, made.height};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, largest);
    const WindowPlace drawn = {0, 0, largest[0], largest[1]};
    const WindowPlace place = placeWindow(geometry, defaults, screenWidth, screenHeight, drawn);
    if (place.width != made.width || place.height != made.height) {
      glutReshapeWindow(place.width, place.height);
    }
    if (place.x != made.x || place.y != made.y || place.x < 0 || place.y < 0) {
      glutPositionWindow(place.x, place.y);
    }
  }
  glutDisplayFunc(display);
  glutReshapeFunc(reshape);

  // The relative width leaves the main window current for the drawing state below.
  gluiHorizontalSlider(window, kStripMargin, 0, -kStripMargin, stripHeight(), sliderValue, slider);
  glClearColor(kPaper[0], kPaper[1], kPaper[2], kPaper[3]);
  glColor3f(kInk[0], kInk[1], kInk[2]);
  glLineWidth(kLineWidth);
  return window;
}

// ---- window handlers -------------------------------------------------------------------------

void display() {
  trimWhenIdle();
  glClear(GL_COLOR_BUFFER_BIT);
  const PlotView view = plotView(windowWidth, windowHeight, sliderValue, stripHeight());
  glViewport(view.left, view.bottom, view.width, view.height);
  narrate("worldWidth = %f\n", view.worldWidth);

  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluOrtho2D(view.worldLeft, view.worldRight, kRangeBottom, kRangeTop);

  glBegin(GL_LINE_STRIP);
  for (float x = view.worldLeft; x < view.worldRight; x = static_cast<float>(x + kSampleStep)) {
    glVertex2f(x, sinc(x));
  }
  glEnd();
  gluiSwapBuffers(&plotFrame, windowWidth, windowHeight);
}

void reshape(int width, int height) {
  windowWidth = width;
  windowHeight = height;
  narrate("We got a \"reshape(%d, %d)\" event\n", width, height);
  gluiReshape(width, height);
}

void slider(float value) {
  sliderValue = value;
  narrate("We got a \"slider(%f)\" event\n", value);
  glutPostRedisplay();
}
