// A tiny GLUT program that uses the glui toolkit, built outside the project to test its package.
//
// It opens a window with a vertical slider flush against the right edge and a horizontal slider
// along the bottom, both sized relative to the window, and exits soon after its first frame:
// with status 0 when GLUT reports the sliders' windows where the toolkit's layout puts them.
#include <GL/glut.h>

#include <cstdio>
#include <cstdlib>

#include "glui/glui.h"

namespace {

// Size of the main window in pixels.
constexpr int kWindowWidth = 240;
constexpr int kWindowHeight = 160;
// Thickness in pixels of both sliders.
constexpr int kThickness = 20;
// Gap in pixels the sliders keep from the window's edges and from each other.
constexpr int kMargin = 10;
// Delay in milliseconds from the first frame to the check, for the layout to reach the server.
constexpr unsigned kCheckDelayMs = 200;

int mainWindow = 0;
int verticalSlider = 0;
int horizontalSlider = 0;
bool checkArmed = false;

void changed(float /*percent*/) {}

void reshape(int width, int height) {
  gluiReshape(width, height);
}

// Prints a slider window's geometry; true when it is where it was expected.
bool placed(const char* name, int window, int x, int y, int width, int height) {
  glutSetWindow(window);
  const int actualX = glutGet(GLUT_WINDOW_X);
  const int actualY = glutGet(GLUT_WINDOW_Y);
  const int actualWidth = glutGet(GLUT_WINDOW_WIDTH);
  const int actualHeight = glutGet(GLUT_WINDOW_HEIGHT);
  std::printf("consumer: %s slider at (%d, %d), %d x %d; expected (%d, %d), %d x %d\n", name,
              actualX, actualY, actualWidth, actualHeight, x, y, width, height);
  return actualX == x && actualY == y && actualWidth == width && actualHeight == height;
}

void check(int /*value*/) {
  // x = -1 puts the right edge on the window's; a negative size leaves that much to the far edge.
  const bool vertical = placed("vertical", verticalSlider, kWindowWidth - kThickness, kMargin,
                               kThickness, kWindowHeight - 2 * kMargin);
  const bool horizontal =
      placed("horizontal", horizontalSlider, kMargin, kWindowHeight - kThickness,
             kWindowWidth - kThickness - 2 * kMargin, kThickness);
  std::exit(vertical && horizontal ? EXIT_SUCCESS : EXIT_FAILURE);
}

void display() {
  glClear(GL_COLOR_BUFFER_BIT);
  glutSwapBuffers();
  if (checkArmed) return;
  checkArmed = true;
  std::puts("consumer: first frame");
  glutTimerFunc(kCheckDelayMs, check, 0);
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_DOUBLE);
  glutInitWindowSize(kWindowWidth, kWindowHeight);
  mainWindow = glutCreateWindow("glui consumer");
  glutDisplayFunc(display);
  glutReshapeFunc(reshape);
  verticalSlider = gluiVerticalSlider(mainWindow, -1, kMargin, kThickness, -kMargin, 0.5f, changed);
  horizontalSlider = gluiHorizontalSlider(mainWindow, kMargin, -1, -(kThickness + kMargin),
                                          kThickness, 0.5f, changed);
  glutMainLoop();
  return 0;
}
