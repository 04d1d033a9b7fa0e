/* Values a program hears from its slider and writes back, under real input; one argument names
 * what its slider's change callback does with each report, after printing "slider P" with P to
 * nine digits:
 *   write-back       writes P back through a scrollbar's arithmetic in floats,
 *                    offset = (1 - P) * 1420, then gluiSetSlider(slider, 1 - offset / 1420)
 *   destroy-parent   at the second report destroys the panel that holds the slider
 *   remove-too       at the second report destroys the panel, then removes the slider, and
 *                    prints "current W", W the window current afterwards
 * The slider is a 620-pixel track at (10, 10) of a 640 x 100 panel at the top of a 640 x 200
 * window. After the panel goes, a later pass prints "the slider reads F" (F is -1 once it is gone)
 * and the program ends with status 0.
 * Run: held_values write-back */
#define _POSIX_C_SOURCE 199309L
#include <GL/glut.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "glui/glui.h"

/* The scroll range the write-back's arithmetic runs through, in pixels of a document. */
static const float SCROLL_RANGE = 1420.0f;
/* How long after the panel goes the program reports and ends, in milliseconds. */
static const unsigned REPORT_MS = 500;
/* How long the callback that destroys the panel takes, in nanoseconds: the pointer's motions sent
 * meanwhile wait for the same pass of the event loop. */
static const long DESTROY_PAUSE_NS = 300000000L;

static int mainWindow;
static int panel;
static int slider;
static int reports;
static const char* mode = "";

static void display(void) {
  glClear(GL_COLOR_BUFFER_BIT);
  glutSwapBuffers();
}

static void reshape(int width, int height) {
  gluiReshape(width, height);
}

static void report(int value) {
  (void)value;
  printf("the slider reads %f\n", gluiGetSlider(slider));
  exit(0);
}

static void changed(int window, float percent, void* data) {
  float offset;
  struct timespec pause;
  (void)window;
  (void)data;
  printf("slider %.9g\n", percent);
  ++reports;
  if (strcmp(mode, "write-back") == 0) {
    offset = (1.0f - percent) * SCROLL_RANGE;
    gluiSetSlider(slider, 1.0f - offset / SCROLL_RANGE);
    return;
  }
  if (reports != 2) return;
  glutDestroyWindow(panel);
  if (strcmp(mode, "remove-too") == 0) {
    gluiDestroySlider(slider);
    printf("current %d\n", glutGetWindow());
  }
  glutTimerFunc(REPORT_MS, report, 0);
  pause.tv_sec = 0;
  pause.tv_nsec = DESTROY_PAUSE_NS;
  nanosleep(&pause, NULL);
}

int main(int argc, char** argv) {
  setvbuf(stdout, NULL, _IOLBF, 0);
  glutInitWindowSize(640, 200);
  glutInitWindowPosition(100, 150);
  glutInit(&argc, argv);
  if (argc > 1) mode = argv[1];
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB);
  mainWindow = glutCreateWindow("Held values");
  glutDisplayFunc(display);
  panel = glutCreateSubWindow(mainWindow, 0, 0, 640, 100);
  glutDisplayFunc(display);
  glutReshapeFunc(reshape);
  slider = gluiHorizontalSlider(panel, 10, 10, -10, 20, 0.5f, NULL);
  gluiChangeFunc(slider, changed, NULL);
  glutMainLoop();
  return 0;
}
