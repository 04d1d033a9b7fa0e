// Creates the sliders that X or freeglut could refuse, with the real freeglut: sides of 0, a
// relative side freeglut would resolve to 0, sides and positions beyond the 16 bits X holds them
// in (a side of 65536 would wrap to 0), and a parent that names no window. It narrates each
// creation, lets the event loop lay the sliders out and draw them, and ends with status 0; an X
// error would end it with status 1 before its last line.
#include <GL/glut.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>

#include "glui/glui.h"

// A window id that names no window.
static const int MISSING_WINDOW = 999;
// How long the event loop runs before the program reports and ends, in milliseconds.
static const unsigned RUN_MS = 300;

enum { SLIDERS = 8 };
static int sliders[SLIDERS];

static void display(void) {
  glClear(GL_COLOR_BUFFER_BIT);
  glutSwapBuffers();
}

static void reshape(int width, int height) {
  gluiReshape(width, height);
}

static void finish(int value) {
  int i;
  (void)value;
  for (i = 0; i < SLIDERS; ++i) printf("slider %d reads %f\n", i, gluiGetSlider(sliders[i]));
  printf("done\n");
  exit(0);
}

int main(int argc, char** argv) {
  int window;
  int made;
  int i;
  setvbuf(stdout, NULL, _IOLBF, 0);
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB);
  glutInitWindowSize(200, 120);
  glutInitWindowPosition(100, 150);
  window = glutCreateWindow("Creation guards");
  glutDisplayFunc(display);
  glutReshapeFunc(reshape);

  made = gluiHorizontalSlider(MISSING_WINDOW, 10, 10, 100, 20, 0.5f, NULL);
  printf("no parent: %d, the window current %s\n", made,
         glutGetWindow() == window ? "still" : "no more");

  sliders[0] = gluiHorizontalSlider(window, 10, 0, 0, 20, 0.25f, NULL);
  sliders[1] = gluiHorizontalSlider(window, 10, 30, 100, 0, 0.5f, NULL);
  sliders[2] = gluiVerticalSlider(window, 150, 30, 0, 0, 0.75f, NULL);
  // freeglut resolves a relative width at a relative x to the two's difference: here 0.
  sliders[3] = gluiHorizontalSlider(window, -10, 60, -10, 20, 1.0f, NULL);
  glutSetWindow(window);
  sliders[4] = gluiVerticalSlider(window, -1, 0, 20, 0, 0.0f, NULL);
  glutSetWindow(window);
  sliders[5] = gluiHorizontalSlider(window, 0, 90, 65536, 20, 0.5f, NULL);
  glutSetWindow(window);
  sliders[6] = gluiVerticalSlider(window, INT_MIN, INT_MAX, 20, INT_MAX, 0.25f, NULL);
  glutSetWindow(window);
  sliders[7] = gluiHorizontalSlider(window, INT_MAX, INT_MIN, INT_MIN, 20, 0.75f, NULL);
  printf("made");
  for (i = 0; i < SLIDERS; ++i) printf(" %d", sliders[i] != 0);
  printf("\n");

  glutTimerFunc(RUN_MS, finish, 0);
  glutMainLoop();
  return 0;
}
