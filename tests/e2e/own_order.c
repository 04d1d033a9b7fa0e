/* A form whose program is in charge of its sliders: it snaps one slider's values, places two
 * sliders itself as the window's width changes, hears where the focus goes and hides a slider.
 *
 * A 640 x 240 window titled "Own order" holds three horizontal sliders 20 pixels thick:
 *   snapped  300 pixels long at (10, 10), at 0.5; its change callback prints "snapped P", P the
 *            fraction reported to nine digits, and sets the slider to P rounded to tenths; its
 *            release callback prints "released V", V what the slider then reads
 *   left     from x 10 to 5 pixels before the middle, at y 50
 *   right    from 5 pixels past the middle to 10 pixels before the right edge, at y 50
 * The reshape handler places left and right with gluiPlaceSlider alone. Every change of the
 * window's focused slider prints "focus NAME in W", NAME the slider's name or "none" and W "main"
 * when the window is current then, else "other". Keys over the window and its sliders go to one
 * handler: Tab prints "tab at X, Y" (in the window's pixels) and goes to gluiKeyboard, "h" hides
 * right and "s" shows it. Closing the window ends the program.
 * Run: own_order */
#include <GL/glut.h>
#include <stdio.h>

#include "glui/glui.h"

/* The window's size and place, and the sliders' thickness and the gap they keep. */
enum { WINDOW_WIDTH = 640, WINDOW_HEIGHT = 240, WINDOW_X = 100, WINDOW_Y = 150 };
enum { THICKNESS = 20, GAP = 10, HALF_GAP = 5 };
/* Where the snapped slider lies, and the row of the two placed ones. */
enum { SNAPPED_X = 10, SNAPPED_Y = 10, SNAPPED_LENGTH = 300, ROW_Y = 50 };
/* The snapped slider keeps values in this many parts of its range. */
static const float PARTS = 10.0f;
/* The key GLUT reports for Tab. */
enum { TAB = 9 };

static int mainWindow;
static int snapped;
static int left;
static int right;

static const char* nameOf(int window) {
  if (window == 0) return "none";
  if (window == snapped) return "snapped";
  if (window == left) return "left";
  return window == right ? "right" : "unknown";
}

static void display(void) {
  glClear(GL_COLOR_BUFFER_BIT);
  glutSwapBuffers();
}

static void placeRow(int width) {
  gluiPlaceSlider(left, GAP, ROW_Y, width / 2 - HALF_GAP - GAP, THICKNESS);
  gluiPlaceSlider(right, width / 2 + HALF_GAP, ROW_Y, -GAP, THICKNESS);
}

static void reshape(int width, int height) {
  placeRow(width);
  glViewport(0, 0, width, height);
}

static void snap(int window, float percent, void* data) {
  (void)data;
  printf("snapped %.9g\n", (double)percent);
  /* A fraction is never negative: truncation rounds it to the nearest part. */
  gluiSetSlider(window, (float)(int)(percent * PARTS + 0.5f) / PARTS);
}

static void released(int window, float percent, void* data) {
  (void)percent;
  (void)data;
  printf("released %.9g\n", (double)gluiGetSlider(window));
}

static void focused(int window, void* data) {
  (void)data;
  printf("focus %s in %s\n", nameOf(window), glutGetWindow() == mainWindow ? "main" : "other");
}

static void setShown(int window, int shown) {
  glutSetWindow(window);
  if (shown) {
    glutShowWindow();
  } else {
    glutHideWindow();
  }
  glutSetWindow(mainWindow);
}

static void keyboard(unsigned char key, int x, int y) {
  if (key == TAB) printf("tab at %d, %d\n", x, y);
  if (gluiKeyboard(key, x, y)) return;
  if (key == 'h') setShown(right, 0);
  if (key == 's') setShown(right, 1);
}

int main(int argc, char** argv) {
  setvbuf(stdout, NULL, _IOLBF, 0);
  glutInitWindowSize(WINDOW_WIDTH, WINDOW_HEIGHT);
  glutInitWindowPosition(WINDOW_X, WINDOW_Y);
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB);
  mainWindow = glutCreateWindow("Own order");
  glutDisplayFunc(display);
  glutReshapeFunc(reshape);
  glutKeyboardFunc(keyboard);
  gluiKeyboardFunc(keyboard);
  snapped =
      gluiHorizontalSlider(mainWindow, SNAPPED_X, SNAPPED_Y, SNAPPED_LENGTH, THICKNESS, 0.5f, NULL);
  gluiChangeFunc(snapped, snap, NULL);
  gluiReleaseFunc(snapped, released, NULL);
  left = gluiHorizontalSlider(mainWindow, 0, ROW_Y, 1, THICKNESS, 0.5f, NULL);
  right = gluiHorizontalSlider(mainWindow, 0, ROW_Y, 1, THICKNESS, 0.5f, NULL);
  placeRow(WINDOW_WIDTH);
  gluiFocusFunc(focused, NULL);
  glutMainLoop();
  return 0;
}
