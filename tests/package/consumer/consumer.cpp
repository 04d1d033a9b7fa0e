// A tiny GLUT program in C++ that uses the glui toolkit, built outside the project to test its
// package: through find_package, add_subdirectory or pkg-config. consumer_c/consumer.c is the
// same program in C.
//
// Its window holds a vertical slider flush against the right edge and a horizontal slider along
// the bottom, both sized relative to the window. It prints "consumer: first frame" once it has
// drawn, then "consumer: horizontal slider(F)" or "consumer: vertical slider(F)" for every
// fraction F a slider reports. Closing the window ends it.
#include <GL/glut.h>

#include <cstdio>

#include "glui/glui.h"

namespace {

// Size of the main window in pixels.
constexpr int kWindowWidth = 240;
constexpr int kWindowHeight = 160;
// Thickness in pixels of both sliders.
constexpr int kThickness = 20;
// Gap in pixels the sliders keep from the window's edges and from each other.
constexpr int kMargin = 10;
// Fraction both sliders start at.
constexpr float kStart = 0.5f;

bool drawn = false;

void horizontalChanged(float percent) {
  std::printf("consumer: horizontal slider(%f)\n", static_cast<double>(percent));
}

void verticalChanged(float percent) {
  std::printf("consumer: vertical slider(%f)\n", static_cast<double>(percent));
}

void reshape(int width, int height) {
  gluiReshape(width, height);
}

void display() {
  glClear(GL_COLOR_BUFFER_BIT);
  glutSwapBuffers();
  if (drawn) return;
  drawn = true;
  std::puts("consumer: first frame");
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_DOUBLE);
  glutInitWindowSize(kWindowWidth, kWindowHeight);
  const int window = glutCreateWindow("glui consumer");
  glutDisplayFunc(display);
  glutReshapeFunc(reshape);
  // x = -1 puts the right edge on the window's; a negative size leaves that much to the far edge.
  gluiVerticalSlider(window, -1, kMargin, kThickness, -kMargin, kStart, verticalChanged);
  gluiHorizontalSlider(window, kMargin, -1, -(kThickness + kMargin), kThickness, kStart,
                       horizontalChanged);
  glutMainLoop();
  return 0;
}
