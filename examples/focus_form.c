/* Focus form: a glui example in C with a form of sliders for keyboard users, a disabled slider
 * and a scale for dense screens.
 *
 * Four labelled sliders, "volume", "bass", "treble" and "balance", one under the other. Tab gives
 * the keys to the next slider (the program's keyboard handler calls gluiKeyboard first), and the
 * arrows, Page Up and Down, Home and End then move it wherever the pointer is (its special handler
 * calls gluiSpecial first) while a ring shows which slider has them. A click on a slider hides the
 * ring and puts Tab there; the keys then move the slider under the pointer. 'm' switches mono on
 * and off: while it is on, "balance" is disabled (gluiSetSliderEnabled), greyed and deaf to the
 * pointer and the keys, and Tab skips it; the form starts in mono. 's' switches the scale between 1
 * and 2 (gluiSetScale) and lays the form out again at its new size; GLUI_SCALE=2 in the environment
 * starts it at 2. Each change prints "NAME VALUE", each Tab the program's handler hears "focus
 * NAME" (over a slider the toolkit takes Tab itself), 'm' "mono on" or "mono off", 's' "scale N";
 * 'q' or Escape quits.
 *
 * Build and run, from the repository's root, with the project: ./scripts/test.sh builds it, and
 * afterwards
 *   cmake --build build --target focus_form && ./build/examples/focus_form
 *   GLUI_SCALE=2 ./build/examples/focus_form
 * or on its own against an installed toolkit (see the README's "Using it in a program"):
 *   cmake -S examples -B build-examples -DCMAKE_PREFIX_PATH="$HOME/.local" &&
 *   cmake --build build-examples && ./build-examples/focus_form
 */
#include <GL/glut.h>
#include <stdio.h>
#include <stdlib.h>

#include "glui/glui.h"

/* ---- constants ------------------------------------------------------------------------------ */

enum {
  /* The form's rows, one slider each. */
  ROWS = 4,
  /* The row of the slider that mono disables. */
  BALANCE = 3,
  /* Sizes in pixels at scale 1, each multiplied by the scale: the gap around the form, the
   * labels' column, a slider's length (a travel of 200 pixels, so each quarter is a whole pixel)
   * and thickness, the gap between rows, and the line of help at the bottom. */
  EDGE_GAP = 10,
  LABEL_WIDTH = 70,
  SLIDER_LENGTH = 249,
  SLIDER_THICKNESS = 20,
  ROW_GAP = 10,
  HELP_HEIGHT = 20,
  /* Pixels from a row's top down to its label's baseline, and from the window's bottom up to the
   * help's, at scale 1. */
  LABEL_DROP = 15,
  HELP_RISE = 8,
  /* The window's place on the screen. */
  WINDOW_X = 100,
  WINDOW_Y = 150,
  /* The scales 's' switches between. */
  SMALL_SCALE = 1,
  LARGE_SCALE = 2,
  /* Keys the program uses besides the letters. */
  ESCAPE = 27
};

/* The window's background, the labels' and the help's colours. */
static const float BACKGROUND[3] = {0.93f, 0.92f, 0.9f};
static const float LABEL[3] = {0.1f, 0.1f, 0.12f};
static const float HELP[3] = {0.4f, 0.4f, 0.45f};

static const char* const NAMES[ROWS] = {"volume", "bass", "treble", "balance"};
static const char* const HELP_TEXT = "Tab: next slider   m: mono   s: scale   q: quit";

/* ---- state ---------------------------------------------------------------------------------- */

static int window;
static int sliders[ROWS];                               /* each row's slider window */
static float values[ROWS] = {0.25f, 0.5f, 0.75f, 0.5f}; /* as the sliders last said */
static int mono = 1;                                    /* 1 while "balance" is disabled */
static int width, height;                               /* as last reshaped */
static GLUIframe drawn;                                 /* size of the last frame drawn */

/* ---- layout --------------------------------------------------------------------------------- */

static int formWidth(int scale) {
  return scale * (EDGE_GAP + LABEL_WIDTH + SLIDER_LENGTH + EDGE_GAP);
}

static int formHeight(int scale) {
  return scale * (EDGE_GAP + ROWS * (SLIDER_THICKNESS + ROW_GAP) + HELP_HEIGHT);
}

/* The top of row `row` in the window, pixels from its top edge. */
static int rowTop(int row, int scale) {
  return scale * (EDGE_GAP + row * (SLIDER_THICKNESS + ROW_GAP));
}

/* ---- slider callbacks ----------------------------------------------------------------------- */

/* Each change: the row's value, kept and printed. `data` is the row's entry in `values`. */
static void valueChanged(int slider, float percent, void* data) {
  float* value = (float*)data;
  (void)slider;
  *value = percent;
  printf("%s %f\n", NAMES[value - values], percent);
}

/* ---- the form ------------------------------------------------------------------------------- */

/* Makes the form's sliders at the present scale, each at its value, "balance" disabled in mono;
 * `focused` is the row whose slider gets the keys, or -1. */
static void makeSliders(int focused) {
  const int scale = gluiGetScale();
  int row;
  for (row = 0; row < ROWS; ++row) {
    sliders[row] =
        gluiHorizontalSlider(window, scale * (EDGE_GAP + LABEL_WIDTH), rowTop(row, scale),
                             scale * SLIDER_LENGTH, scale * SLIDER_THICKNESS, values[row], NULL);
    gluiChangeFunc(sliders[row], valueChanged, &values[row]);
  }
  gluiSetSliderEnabled(sliders[BALANCE], !mono);
  if (focused >= 0) gluiFocusSlider(sliders[focused]);
}

/* The row whose slider has the keys, or -1. */
static int focusedRow(void) {
  const int focused = gluiFocusedSlider();
  int row;
  for (row = 0; row < ROWS; ++row) {
    if (focused != 0 && sliders[row] == focused) return row;
  }
  return -1;
}

/* A scale's sizes are given at creation: the form is made again at the new one. */
static void switchScale(void) {
  const int scale = gluiGetScale() == SMALL_SCALE ? LARGE_SCALE : SMALL_SCALE;
  const int focused = focusedRow();
  int row;
  for (row = 0; row < ROWS; ++row) gluiDestroySlider(sliders[row]);
  gluiSetScale(scale);
  makeSliders(focused);
  glutReshapeWindow(formWidth(scale), formHeight(scale));
  printf("scale %d\n", scale);
}

/* ---- window handlers ------------------------------------------------------------------------ */

static void keyboard(unsigned char key, int x, int y) {
  /* The toolkit first: Tab moves the focus. */
  if (gluiKeyboard(key, x, y)) {
    const int row = focusedRow();
    if (row >= 0) printf("focus %s\n", NAMES[row]);
    return;
  }
  if (key == 'm') {
    mono = !mono;
    gluiSetSliderEnabled(sliders[BALANCE], !mono);
    printf("mono %s\n", mono ? "on" : "off");
  } else if (key == 's') {
    switchScale();
  } else if (key == 'q' || key == ESCAPE) {
    exit(0);
  }
}

/* The toolkit first: the slider keys move the focused slider while its ring shows. */
static void special(int key, int x, int y) {
  if (gluiSpecial(key, x, y)) return;
}

static void reshape(int newWidth, int newHeight) {
  width = newWidth;
  height = newHeight;
  gluiReshape(newWidth, newHeight);
}

/* Draws `text` with its baseline's start at (x, y), pixels from the window's lower-left corner. */
static void drawText(int x, int y, const char* text, const float colour[3]) {
  void* font = gluiGetScale() == SMALL_SCALE ? GLUT_BITMAP_HELVETICA_12 : GLUT_BITMAP_HELVETICA_18;
  glColor3f(colour[0], colour[1], colour[2]);
  glRasterPos2i(x, y);
  for (; *text; ++text) glutBitmapCharacter(font, *text);
}

static void display(void) {
  const int scale = gluiGetScale();
  int row;
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluOrtho2D(0, width, 0, height);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClearColor(BACKGROUND[0], BACKGROUND[1], BACKGROUND[2], 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  for (row = 0; row < ROWS; ++row) {
    drawText(scale * EDGE_GAP, height - rowTop(row, scale) - scale * LABEL_DROP, NAMES[row], LABEL);
  }
  drawText(scale * EDGE_GAP, scale * HELP_RISE, HELP_TEXT, HELP);
  gluiSwapBuffers(&drawn, width, height);
}

/* ---- start-up ------------------------------------------------------------------------------- */

int main(int argc, char** argv) {
  int scale;
  /* Each line reaches a pipe as it is printed: line-buffered, or unbuffered on Windows, whose C
   * library cannot line-buffer (it still writes each printf whole). */
#ifdef _WIN32
  setvbuf(stdout, NULL, _IONBF, 0);
#else
  setvbuf(stdout, NULL, _IOLBF, 0);
#endif
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB);
  /* The scale GLUI_SCALE gives, or 1: the window is as large as the form at that scale. */
  scale = gluiGetScale();
  width = formWidth(scale);
  height = formHeight(scale);
  glutInitWindowSize(width, height);
  glutInitWindowPosition(WINDOW_X, WINDOW_Y);
  window = glutCreateWindow("Focus form");
  glutDisplayFunc(display);
  glutReshapeFunc(reshape);
  glutKeyboardFunc(keyboard);
  glutSpecialFunc(special);
  /* The keys pressed over a slider that it does not use reach the same handlers. */
  gluiKeyboardFunc(keyboard);
  gluiSpecialFunc(special);
  makeSliders(-1);
  glutMainLoop();
  return 0;
}
