// Stepped levels: a glui example in C with a slider that takes whole levels, and work that waits
// for the end of a gesture.
//
// A slider along the window's top chooses a level from 0 to LEVELS: gluiSetSliderSteps makes it
// take only the fractions level / LEVELS, so the arrows and the wheel move one level, a page one
// level, Home and End go to the ends, and its change callback hears each new level once. The
// window below shows a checkerboard of (level + 1) x (level + 1) squares, which the program
// rebuilds cell by cell (the expensive work): a drag or a held page only outlines the level it is
// at, and the release callback rebuilds the board once, when the button goes up. Keys and the
// wheel are no press, so their levels wait for Return (over the slider too: gluiKeyboardFunc
// hands it on). Each change prints "level N", each rebuild "applied level N"; 'q' or Escape quits.
//
// Build and run, from the repository's root, with the project: ./scripts/test.sh builds it, and
// afterwards
//   cmake --build build --target stepped_levels && ./build/examples/stepped_levels
// or on its own against an installed toolkit (see the README's "Using it in a program"):
//   cmake -S examples -B build-examples -DCMAKE_PREFIX_PATH="$HOME/.local" &&
//   cmake --build build-examples && ./build-examples/stepped_levels
#include <GL/glut.h>
#include <stdio.h>
#include <stdlib.h>

#include "glui/glui.h"

// ---- constants ----------------------------------------------------------------------------------

enum {
  // The highest level; the slider's steps.
  LEVELS = 8,
  // The level the slider starts at.
  START_LEVEL = 4,
  // The window's first size and place on the screen.
  WINDOW_WIDTH = 400,
  WINDOW_HEIGHT = 300,
  WINDOW_X = 100,
  WINDOW_Y = 150,
  // Pixels between the slider and the window's left, top and right edges; its thickness.
  EDGE_GAP = 10,
  SLIDER_THICKNESS = 20,
  // Pixels between the slider and the board below it, and around the board.
  BOARD_GAP = 10,
  // Cells of the board's side: each square of the checkerboard is a block of them.
  BOARD_CELLS = 72,
  // Keys the program uses besides 'q'.
  RETURN = 13,
  ESCAPE = 27
};

// The board's two colours, the window's background, and the outline of a level not yet applied.
static const float LIGHT[3] = {0.9f, 0.85f, 0.7f};
static const float DARK[3] = {0.3f, 0.25f, 0.35f};
static const float BACKGROUND[3] = {0.15f, 0.15f, 0.15f};
static const float OUTLINE[3] = {1.0f, 0.6f, 0.1f};

// ---- state --------------------------------------------------------------------------------------

static int window;
static int slider;
static int width = WINDOW_WIDTH;  // as last reshaped
static int height = WINDOW_HEIGHT;
static int level = START_LEVEL;                        // as the slider last said
static int applied = -1;                               // the level the board was built for
static unsigned char board[BOARD_CELLS][BOARD_CELLS];  // 1 for a dark cell
static GLUIframe drawn;                                // size of the last frame drawn

// ---- the expensive work -------------------------------------------------------------------------

// Rebuilds the board, cell by cell, for the level the slider shows.
static void apply(void) {
  const int squares = level + 1;
  int row, column;
  for (row = 0; row < BOARD_CELLS; ++row) {
    for (column = 0; column < BOARD_CELLS; ++column) {
      board[row][column] = (row * squares / BOARD_CELLS + column * squares / BOARD_CELLS) % 2;
    }
  }
  applied = level;
  printf("applied level %d\n", level);
  glutPostRedisplay();
}

// ---- slider callbacks ---------------------------------------------------------------------------

// Each new level, once: the fraction is exactly level / LEVELS, so the product is whole.
static void levelChanged(int changed, float percent, void* data) {
  (void)changed;
  (void)data;
  level = (int)(percent * LEVELS + 0.5f);
  printf("level %d\n", level);
  glutPostRedisplay();
}

// The end of a press on the slider, on its knob or beside it: the one rebuild of the gesture.
static void levelReleased(int released, float percent, void* data) {
  (void)released;
  (void)percent;
  (void)data;
  apply();
}

// ---- window handlers ----------------------------------------------------------------------------

static void keyboard(unsigned char key, int x, int y) {
  // Tab first: it moves the keyboard focus among the sliders.
  if (gluiKeyboard(key, x, y)) return;
  if (key == RETURN) apply();
  if (key == 'q' || key == ESCAPE) exit(0);
}

static void reshape(int newWidth, int newHeight) {
  width = newWidth;
  height = newHeight;
  gluiReshape(newWidth, newHeight);
}

static void setColour(const float colour[3]) {
  glColor3f(colour[0], colour[1], colour[2]);
}

static void display(void) {
  const int top = height - EDGE_GAP - SLIDER_THICKNESS - BOARD_GAP;
  const int side =
      (width - 2 * BOARD_GAP < top - BOARD_GAP) ? width - 2 * BOARD_GAP : top - BOARD_GAP;
  const float cell = (float)side / BOARD_CELLS;
  const float left = (float)BOARD_GAP;
  const float bottom = (float)(top - side);
  int row, column;
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluOrtho2D(0, width, 0, height);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClearColor(BACKGROUND[0], BACKGROUND[1], BACKGROUND[2], 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  if (side > 0) {
    for (row = 0; row < BOARD_CELLS; ++row) {
      for (column = 0; column < BOARD_CELLS; ++column) {
        setColour(board[row][column] ? DARK : LIGHT);
        glRectf(left + column * cell, bottom + row * cell, left + (column + 1) * cell,
                bottom + (row + 1) * cell);
      }
    }
    // A level chosen and not yet applied: its squares' edges over the board.
    if (level != applied) {
      const float square = (float)side / (level + 1);
      setColour(OUTLINE);
      glBegin(GL_LINES);
      for (row = 0; row <= level + 1; ++row) {
        glVertex2f(left, bottom + row * square);
        glVertex2f(left + side, bottom + row * square);
        glVertex2f(left + row * square, bottom);
        glVertex2f(left + row * square, bottom + side);
      }
      glEnd();
    }
  }
  gluiSwapBuffers(&drawn, width, height);
}

// ---- start-up -----------------------------------------------------------------------------------

int main(int argc, char** argv) {
  // Each line reaches a pipe as it is printed: line-buffered, or unbuffered on Windows, whose C
  // library cannot line-buffer (it still writes each printf whole).
#ifdef _WIN32
  setvbuf(stdout, NULL, _IONBF, 0);
#else
  setvbuf(stdout, NULL, _IOLBF, 0);
#endif
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB);
  glutInitWindowSize(WINDOW_WIDTH, WINDOW_HEIGHT);
  glutInitWindowPosition(WINDOW_X, WINDOW_Y);
  window = glutCreateWindow("Stepped levels");
  glutDisplayFunc(display);
  glutReshapeFunc(reshape);
  glutKeyboardFunc(keyboard);

  // From EDGE_GAP after the left edge to EDGE_GAP before the right one.
  slider = gluiHorizontalSlider(window, EDGE_GAP, EDGE_GAP, -EDGE_GAP, SLIDER_THICKNESS,
                                (float)START_LEVEL / LEVELS, NULL);
  gluiSetSliderSteps(slider, LEVELS);
  gluiChangeFunc(slider, levelChanged, NULL);
  gluiReleaseFunc(slider, levelReleased, NULL);
  gluiKeyboardFunc(keyboard);
  apply();
  glutMainLoop();
  return 0;
}
