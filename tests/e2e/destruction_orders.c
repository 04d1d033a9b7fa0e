// Destroys a slider and the window holding it in one callback, in the order named by its one
// argument, with the real freeglut:
//   parent-then-slider        glutDestroyWindow(panel), then gluiDestroySlider(slider)
//   window-then-slider        glutDestroyWindow(slider), then gluiDestroySlider(slider)
//   slider-then-parent        gluiDestroySlider(slider), then glutDestroyWindow(panel)
//   grandparent-then-slider   glutDestroyWindow(panel), then gluiDestroySlider(deep slider)
//   parent-then-slider-later  glutDestroyWindow(panel), and gluiDestroySlider(slider) in a later
//                             callback, once the event loop's pass has destroyed the panel
// The slider lives in a panel, a subwindow of the main window, which also holds a slider that
// stays; the deep slider lives in a subwindow of the panel. A later pass of the event loop
// reports what is left and the program ends with status 0.
// Run: destruction_orders parent-then-slider
#include <GL/glut.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "glui/glui.h"

// When the destruction runs, when a later removal runs, and when what is left is reported, in
// milliseconds from the start.
static const unsigned DESTROY_MS = 200;
static const unsigned LATER_MS = 300;
static const unsigned REPORT_MS = 400;

static int mainWindow;
static int panel;
static int doomed;  // the slider destroyed with its panel
static int deep;    // the slider in a subwindow of the panel
static int target;  // the slider the order removes
static int kept;    // the main window's slider, which stays
static const char* order = "";

static void display(void) {
  glClear(GL_COLOR_BUFFER_BIT);
  glutSwapBuffers();
}

static void reshape(int width, int height) {
  gluiReshape(width, height);
}

static void destroyLater(int value) {
  (void)value;
  gluiDestroySlider(doomed);
}

static void destroy(int value) {
  (void)value;
  if (strcmp(order, "parent-then-slider") == 0) {
    glutDestroyWindow(panel);
    gluiDestroySlider(doomed);
  } else if (strcmp(order, "window-then-slider") == 0) {
    glutDestroyWindow(doomed);
    gluiDestroySlider(doomed);
  } else if (strcmp(order, "slider-then-parent") == 0) {
    gluiDestroySlider(doomed);
    glutDestroyWindow(panel);
  } else if (strcmp(order, "grandparent-then-slider") == 0) {
    glutDestroyWindow(panel);
    gluiDestroySlider(deep);
    target = deep;
  } else if (strcmp(order, "parent-then-slider-later") == 0) {
    glutDestroyWindow(panel);
    glutTimerFunc(LATER_MS - DESTROY_MS, destroyLater, 0);
  } else {
    printf("unknown order %s\n", order);
    exit(2);
  }
  printf("destroyed\n");
}

static void report(int value) {
  (void)value;
  printf("the destroyed slider reads %f\n", gluiGetSlider(target));
  gluiSetSlider(kept, 0.25f);
  printf("the kept slider reads %f\n", gluiGetSlider(kept));
  glutSetWindow(mainWindow);
  printf("the main window holds %d windows\n", glutGet(GLUT_WINDOW_NUM_CHILDREN));
  exit(0);
}

int main(int argc, char** argv) {
  // Line-buffered, or unbuffered on Windows, whose C library cannot line-buffer.
#ifdef _WIN32
  setvbuf(stdout, NULL, _IONBF, 0);
#else
  setvbuf(stdout, NULL, _IOLBF, 0);
#endif
  glutInitWindowSize(300, 200);
  glutInitWindowPosition(100, 150);
  glutInit(&argc, argv);
  if (argc > 1) order = argv[1];
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB);
  mainWindow = glutCreateWindow("Destruction orders");
  glutDisplayFunc(display);
  glutReshapeFunc(reshape);
  kept = gluiHorizontalSlider(mainWindow, 10, 150, 200, 20, 0.5f, NULL);

  panel = glutCreateSubWindow(mainWindow, 0, 0, 300, 100);
  glutDisplayFunc(display);
  doomed = gluiHorizontalSlider(panel, 10, 10, 200, 20, 0.75f, NULL);
  target = doomed;
  glutCreateSubWindow(panel, 0, 50, 300, 50);
  glutDisplayFunc(display);
  deep = gluiHorizontalSlider(glutGetWindow(), 10, 10, 200, 20, 0.75f, NULL);

  glutTimerFunc(DESTROY_MS, destroy, 0);
  glutTimerFunc(REPORT_MS, report, 0);
  glutMainLoop();
  return 0;
}
