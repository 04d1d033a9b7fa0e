// A tiny GLUT program in C99 that uses the glui toolkit, built outside the project to test its
// package from C: through find_package in a project of LANGUAGES C, or with cc and pkg-config.
// consumer/consumer.cpp is the same program in C++.
//
// Its window holds a vertical slider flush against the right edge and a horizontal slider along
// the bottom, both sized relative to the window. It prints "consumer: first frame" once it has
// drawn, then "consumer: horizontal slider(F)" or "consumer: vertical slider(F)" for every
// fraction F a slider reports. Closing the window ends it.
#include <GL/glut.h>
#include <stdio.h>

#include "glui/glui.h"

// Size of the main window in pixels.
enum { WINDOW_WIDTH = 240, WINDOW_HEIGHT = 160 };
// Thickness in pixels of both sliders.
enum { THICKNESS = 20 };
// Gap in pixels the sliders keep from the window's edges and from each other.
enum { MARGIN = 10 };
// Fraction both sliders start at.
static const float START = 0.5f;

static int drawn = 0;

static void horizontalChanged(float percent) {
  printf("consumer: horizontal slider(%f)\n", (double)percent);
}

static void verticalChanged(float percent) {
  printf("consumer: vertical slider(%f)\n", (double)percent);
}

static void reshape(int width, int height) {
  gluiReshape(width, height);
}

static void display(void) {
  glClear(GL_COLOR_BUFFER_BIT);
  glutSwapBuffers();
  if (drawn) return;
  drawn = 1;
  puts("consumer: first frame");
}

int main(int argc, char** argv) {
  int window;
  setvbuf(stdout, NULL, _IOLBF, 0);
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_DOUBLE);
  glutInitWindowSize(WINDOW_WIDTH, WINDOW_HEIGHT);
  window = glutCreateWindow("glui consumer");
  glutDisplayFunc(display);
  glutReshapeFunc(reshape);
  // x = -1 puts the right edge on the window's; a negative size leaves that much to the far edge.
  gluiVerticalSlider(window, -1, MARGIN, THICKNESS, -MARGIN, START, verticalChanged);
  gluiHorizontalSlider(window, MARGIN, -1, -(THICKNESS + MARGIN), THICKNESS, START,
                       horizontalChanged);
  glutMainLoop();
  return 0;
}
