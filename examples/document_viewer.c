// Document viewer: a glui example in C that shows a document larger than its window through two
// scroll bars.
//
// The document is DOCUMENT_WIDTH x DOCUMENT_HEIGHT pixels of numbered tiles. A vertical scroll bar
// along the right edge and a horizontal one along the bottom hold, in document pixels, the offset
// of the view's top and of its left edge: each one's range goes from 0 to the document's side less
// the part in view, and its span, the part in view over the whole, gives its knob that share of
// the track. The vertical bar is inverted, its start at the top, as a document's is: over it Home
// goes to the document's top, Page Down a page of what is in view further down, End to the end. A
// click beside a knob pages toward the pointer; a drag keeps the pressed pixel of the knob under
// it. Resizing the window gives both bars their new ranges and spans, and keeps the view where it
// was as far as the document allows. Each scroll prints "top N" or "left N", each resize
// "view W x H at LEFT, TOP"; 'q' or Escape quits.
//
// Build and run, from the repository's root, with the project: ./scripts/test.sh builds it, and
// afterwards
//   cmake --build build --target document_viewer && ./build/examples/document_viewer
// or on its own against an installed toolkit (see the README's "Using it in a program"):
//   cmake -S examples -B build-examples -DCMAKE_PREFIX_PATH="$HOME/.local" &&
//   cmake --build build-examples && ./build-examples/document_viewer
#include <GL/glut.h>
#include <stdio.h>
#include <stdlib.h>

#include "glui/glui.h"

// ---- constants ----------------------------------------------------------------------------------

enum {
  // The document's size in pixels, and the side of each of its tiles.
  DOCUMENT_WIDTH = 1200,
  DOCUMENT_HEIGHT = 1840,
  TILE = 100,
  // The window's first size and place on the screen: the view is 380 x 460 beside the bars, a
  // quarter of the document's height.
  WINDOW_WIDTH = 400,
  WINDOW_HEIGHT = 480,
  WINDOW_X = 100,
  WINDOW_Y = 150,
  // The scroll bars' thickness.
  BAR = 20,
  ESCAPE = 27
};

// The tiles' two colours and the window's background.
static const float LIGHT[3] = {0.9f, 0.85f, 0.7f};
static const float DARK[3] = {0.3f, 0.4f, 0.55f};
static const float BACKGROUND[3] = {0.15f, 0.15f, 0.15f};

// ---- state --------------------------------------------------------------------------------------

static int window;
static int vertical;
static int horizontal;
static int width = WINDOW_WIDTH;  // as last reshaped
static int height = WINDOW_HEIGHT;
static int left;  // the document's column at the view's left edge
static int top;   // the document's row at the view's top edge
static GLUIframe drawn;

// ---- the view -----------------------------------------------------------------------------------

// The view's side beside the bars, at least one pixel.
static int viewSide(int windowSide) {
  return windowSide - BAR > 1 ? windowSide - BAR : 1;
}

// A slider's value as the whole document pixel it names.
static int offsetOf(int slider) {
  return (int)(gluiGetSliderValue(slider) + 0.5);
}

// Gives a bar over `total` pixels with `visible` of them in view its range and span, and keeps the
// view's offset where the document allows; returns the offset it holds.
static int fitBar(int bar, int total, int visible, int offset) {
  const int furthest = total > visible ? total - visible : 0;
  gluiSetSliderRange(bar, 0.0, (double)furthest);
  gluiSetSliderSpan(bar, (float)visible / (float)total);
  gluiSetSliderValue(bar, (double)offset);
  return offsetOf(bar);
}

// ---- slider callbacks ---------------------------------------------------------------------------

static void scrolled(int bar, float percent, void* data) {
  (void)percent;
  (void)data;
  if (bar == vertical) {
    top = offsetOf(bar);
    printf("top %d\n", top);
  } else {
    left = offsetOf(bar);
    printf("left %d\n", left);
  }
  glutPostRedisplay();
}

// ---- window handlers ----------------------------------------------------------------------------

static void keyboard(unsigned char key, int x, int y) {
  // Tab first: it moves the keyboard focus among the sliders.
  if (gluiKeyboard(key, x, y)) return;
  if (key == 'q' || key == ESCAPE) exit(0);
}

static void reshape(int newWidth, int newHeight) {
  width = newWidth;
  height = newHeight;
  gluiReshape(newWidth, newHeight);
  left = fitBar(horizontal, DOCUMENT_WIDTH, viewSide(width), left);
  top = fitBar(vertical, DOCUMENT_HEIGHT, viewSide(height), top);
  printf("view %d x %d at %d, %d\n", viewSide(width), viewSide(height), left, top);
}

static void display(void) {
  const int viewWidth = viewSide(width);
  const int viewHeight = viewSide(height);
  int row, column;
  glViewport(0, 0, width, height);
  glClearColor(BACKGROUND[0], BACKGROUND[1], BACKGROUND[2], 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  // The view above the horizontal bar, in document pixels from the document's top-left corner.
  glViewport(0, height - viewHeight, viewWidth, viewHeight);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluOrtho2D(left, left + viewWidth, top + viewHeight, top);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  for (row = top / TILE; row * TILE < top + viewHeight && row * TILE < DOCUMENT_HEIGHT; ++row) {
    for (column = left / TILE; column * TILE < left + viewWidth && column * TILE < DOCUMENT_WIDTH;
         ++column) {
      const float* colour = (row + column) % 2 ? DARK : LIGHT;
      glColor3f(colour[0], colour[1], colour[2]);
      glRecti(column * TILE, row * TILE, (column + 1) * TILE, (row + 1) * TILE);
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
  window = glutCreateWindow("Document viewer");
  glutDisplayFunc(display);
  glutReshapeFunc(reshape);
  glutKeyboardFunc(keyboard);

  // Flush with the right edge from the top down to the horizontal bar, and flush with the bottom
  // edge from the left across to the vertical bar.
  vertical = gluiVerticalSlider(window, -1, 0, BAR, -BAR, 0.0f, NULL);
  gluiSetSliderInverted(vertical, 1);
  gluiChangeFunc(vertical, scrolled, NULL);
  horizontal = gluiHorizontalSlider(window, 0, -1, -BAR, BAR, 0.0f, NULL);
  gluiChangeFunc(horizontal, scrolled, NULL);
  left = fitBar(horizontal, DOCUMENT_WIDTH, viewSide(WINDOW_WIDTH), 0);
  top = fitBar(vertical, DOCUMENT_HEIGHT, viewSide(WINDOW_HEIGHT), 0);

  gluiKeyboardFunc(keyboard);
  glutMainLoop();
  return 0;
}
