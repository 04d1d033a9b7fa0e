/* A GLUT program written with GLUT's own habits, and a slider added to it: one window of its own
 * that redraws from its idle callback with glutPostRedisplay naming no window, one reshape handler
 * for every window that calls gluiReshape and sets the viewport, a menu of its own over the
 * slider, and key handlers for presses and releases given to the toolkit as well.
 *
 * Usage: glut_habits idle | shared | menu | keys
 *   idle    a 300 x 200 window with a slider along its bottom, redrawn from the idle callback; a
 *           timer prints "frames N WHERE" every 100 ms, WHERE "own" when it finds the window
 *           current, else "window ID".
 *   shared  the same window with a 60 x 60 subwindow of its own at (20, 20), both with the one
 *           reshape handler; 'r' typed over the window resizes the subwindow to 80 x 80, 'p' asks
 *           the X server for the slider's width (a round trip: every request before it is done)
 *           and prints "ping". Each reshape prints "reshape ID W H".
 *   menu    the slider has a menu of two entries on the right button; the menu's status prints
 *           "menu in use" and "menu done", an entry "menu entry N", and the slider's changes
 *           "slider F".
 *   keys    keys and their releases, over the window or over its slider, print "KIND KEY X Y
 *           WHERE": KIND down, up, special or special-up, X and Y in the window's pixels, WHERE
 *           as for idle.
 * It prints "ready WINDOW SLIDER" with their ids, then runs until killed. */
#include <GL/freeglut.h>
#include <stdio.h>
#include <string.h>

#include "glui/glui.h"

/* Size and place of the window on the screen. */
#define WINDOW_WIDTH 300
#define WINDOW_HEIGHT 200
#define WINDOW_X 100
#define WINDOW_Y 150
/* The slider along the bottom: 10 pixels from either side and from the bottom, 20 high. */
#define SLIDER_MARGIN 10
#define SLIDER_THICKNESS 20
/* The subwindow of shared mode: its place, and its sides before and after 'r'. */
#define VIEW_X 20
#define VIEW_Y 20
#define VIEW_SIDE 60
#define VIEW_GROWN_SIDE 80
/* Milliseconds between the idle mode's reports of its frames. */
#define REPORT_MS 100
/* The menu's entries. */
#define FIRST_ENTRY 1
#define SECOND_ENTRY 2

static int window;
static int slider;
static int view;
static unsigned long frames;

/* "own" when the program's window is current, else the current window's id. */
static void printWhere(void) {
  const int current = glutGetWindow();
  if (current == window) {
    printf(" own\n");
  } else {
    printf(" window %d\n", current);
  }
}

static void display(void) {
  ++frames;
  glClearColor(0.2f, 0.3f, 0.5f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glutSwapBuffers();
}

static void viewDisplay(void) {
  glClearColor(0.9f, 0.9f, 0.2f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glutSwapBuffers();
}

static void idle(void) {
  glutPostRedisplay();
}

static void report(int value) {
  printf("frames %lu", frames);
  printWhere();
  glutTimerFunc(REPORT_MS, report, value);
}

/* One reshape handler for every window, as GLUT programs have it. */
static void reshape(int width, int height) {
  gluiReshape(width, height);
  glViewport(0, 0, width, height);
  printf("reshape %d %d %d\n", glutGetWindow(), width, height);
}

static void changed(float percent) {
  printf("slider %f\n", percent);
}

static void menuStatus(int status, int x, int y) {
  (void)x;
  (void)y;
  printf(status == GLUT_MENU_IN_USE ? "menu in use\n" : "menu done\n");
}

static void menuEntry(int entry) {
  printf("menu entry %d\n", entry);
}

static void keyReport(const char* kind, int key, int x, int y) {
  printf("%s %d %d %d", kind, key, x, y);
  printWhere();
}

static void keyDown(unsigned char key, int x, int y) {
  keyReport("down", key, x, y);
}

static void keyUp(unsigned char key, int x, int y) {
  keyReport("up", key, x, y);
}

static void specialDown(int key, int x, int y) {
  keyReport("special", key, x, y);
}

static void specialUp(int key, int x, int y) {
  keyReport("special-up", key, x, y);
}

static void sharedKeys(unsigned char key, int x, int y) {
  (void)x;
  (void)y;
  if (key == 'r') {
    glutSetWindow(view);
    glutReshapeWindow(VIEW_GROWN_SIDE, VIEW_GROWN_SIDE);
    glutSetWindow(window);
  } else if (key == 'p') {
    glutSetWindow(slider);
    (void)glutGet(GLUT_WINDOW_WIDTH);
    glutSetWindow(window);
    printf("ping\n");
  }
}

int main(int argc, char** argv) {
  const char* mode = argc > 1 ? argv[1] : "idle";
  setvbuf(stdout, NULL, _IOLBF, 0);
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE);
  glutInitWindowSize(WINDOW_WIDTH, WINDOW_HEIGHT);
  glutInitWindowPosition(WINDOW_X, WINDOW_Y);
  window = glutCreateWindow("GLUT habits");
  glutDisplayFunc(display);
  glutReshapeFunc(reshape);
  slider = gluiHorizontalSlider(window, SLIDER_MARGIN, -SLIDER_MARGIN - 1, -SLIDER_MARGIN,
                                SLIDER_THICKNESS, 0.5f, changed);
  if (strcmp(mode, "idle") == 0) {
    glutIdleFunc(idle);
    glutTimerFunc(REPORT_MS, report, 0);
  } else if (strcmp(mode, "shared") == 0) {
    glutKeyboardFunc(sharedKeys);
    view = glutCreateSubWindow(window, VIEW_X, VIEW_Y, VIEW_SIDE, VIEW_SIDE);
    glutDisplayFunc(viewDisplay);
    glutReshapeFunc(reshape);
    glutSetWindow(window);
  } else if (strcmp(mode, "menu") == 0) {
    glutMenuStatusFunc(menuStatus);
    glutSetWindow(slider);
    glutCreateMenu(menuEntry);
    glutAddMenuEntry("first", FIRST_ENTRY);
    glutAddMenuEntry("second", SECOND_ENTRY);
    glutAttachMenu(GLUT_RIGHT_BUTTON);
    glutSetWindow(window);
  } else if (strcmp(mode, "keys") == 0) {
    glutKeyboardFunc(keyDown);
    glutKeyboardUpFunc(keyUp);
    glutSpecialFunc(specialDown);
    glutSpecialUpFunc(specialUp);
    gluiKeyboardFunc(keyDown);
    gluiKeyboardUpFunc(keyUp);
    gluiSpecialFunc(specialDown);
    gluiSpecialUpFunc(specialUp);
  }
  printf("ready %d %d\n", window, slider);
  glutMainLoop();
  return 0;
}
