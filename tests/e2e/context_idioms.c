/* A GLUT program written as people write them, with three sliders: a fixed-size one made right
 * after glutCreateWindow and before the window's own handlers are registered, a relative one
 * flush with the right edge and one along the bottom; its reshape handler calls gluiReshape and
 * then sets its own viewport and projection.
 *
 * Usage: context_idioms default | core | late
 *   default  a plain double-buffered RGB program; its frame fills a yellow marker square at
 *            (50, 100)-(70, 120) from its lower-left corner through its own projection.
 *   core     asks for a 3.3 forward-compatible core profile with depth, stencil, multisampling
 *            and sRGB, and GLUT_USE_CURRENT_CONTEXT right after its window (the sliders' and a
 *            later window's creations would share its context); its frame only clears.
 *   late     as default, but the sliders are made by a timer once the event loop runs, with no
 *            reshape to follow.
 * It prints "sliders made", then at its first frame "window GL <version>", and in core mode
 * "later GL <version>" from a second window made after the sliders. It runs until killed. */
#include <GL/freeglut.h>
#include <stdio.h>
#include <string.h>

#include "glui/glui.h"

/* Size and place of the window on the screen. */
#define WINDOW_WIDTH 300
#define WINDOW_HEIGHT 200
#define WINDOW_X 100
#define WINDOW_Y 150
/* Place of the second window of core mode, beside the first. */
#define LATER_X 500
/* Side of the second window. */
#define LATER_SIDE 100
/* Corners of the marker square, from the window's lower-left corner. */
#define MARKER_LEFT 50
#define MARKER_BOTTOM 100
#define MARKER_RIGHT 70
#define MARKER_TOP 120
/* Delay of late mode's sliders after the loop starts, in milliseconds. */
#define LATE_DELAY_MS 300

static int window;
static int core;
static int firstFrame = 1;
static int laterFirstFrame = 1;

static void makeSliders(int value) {
  (void)value;
  gluiHorizontalSlider(window, 10, 10, 200, 20, 0.5f, NULL);
  gluiVerticalSlider(window, -11, 40, 20, -10, 0.25f, NULL);
  gluiHorizontalSlider(window, 10, -11, -40, 20, 0.75f, NULL);
  printf("sliders made\n");
}

static void display(void) {
  glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  if (!core) {
    glColor3f(1.0f, 1.0f, 0.0f);
    glRectf(MARKER_LEFT, MARKER_BOTTOM, MARKER_RIGHT, MARKER_TOP);
  }
  glutSwapBuffers();
  if (firstFrame) {
    firstFrame = 0;
    printf("window GL %s\n", (const char*)glGetString(GL_VERSION));
  }
}

static void reshape(int width, int height) {
  gluiReshape(width, height);
  glViewport(0, 0, width, height);
  if (!core) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0, width, 0, height);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
  }
}

static void laterDisplay(void) {
  glClear(GL_COLOR_BUFFER_BIT);
  glutSwapBuffers();
  if (laterFirstFrame) {
    laterFirstFrame = 0;
    printf("later GL %s\n", (const char*)glGetString(GL_VERSION));
  }
}

int main(int argc, char** argv) {
  const char* mode = argc > 1 ? argv[1] : "default";
  int late = strcmp(mode, "late") == 0;
  setvbuf(stdout, NULL, _IOLBF, 0);
  glutInit(&argc, argv);
  core = strcmp(mode, "core") == 0;
  if (core) {
    glutInitContextVersion(3, 3);
    glutInitContextProfile(GLUT_CORE_PROFILE);
    glutInitContextFlags(GLUT_FORWARD_COMPATIBLE);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_DEPTH | GLUT_STENCIL | GLUT_MULTISAMPLE |
                        GLUT_SRGB);
  } else {
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB);
  }
  glutInitWindowSize(WINDOW_WIDTH, WINDOW_HEIGHT);
  glutInitWindowPosition(WINDOW_X, WINDOW_Y);
  window = glutCreateWindow("Context idioms");
  if (core) glutSetOption(GLUT_RENDERING_CONTEXT, GLUT_USE_CURRENT_CONTEXT);
  if (late) {
    glutTimerFunc(LATE_DELAY_MS, makeSliders, 0);
  } else {
    makeSliders(0);
  }
  glutDisplayFunc(display);
  glutReshapeFunc(reshape);

  if (core) {
    glutInitWindowSize(LATER_SIDE, LATER_SIDE);
    glutInitWindowPosition(LATER_X, WINDOW_Y);
    glutCreateWindow("Later");
    glutDisplayFunc(laterDisplay);
  }
  glutMainLoop();
  return 0;
}
