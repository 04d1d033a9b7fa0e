// Two panels: a glui example in C with sliders in two windows, set, read and removed from code.
//
// Each of two windows, "Panel 1" and "Panel 2", holds a brightness slider along its top edge and
// a warmth slider along its right edge, and fills the rest with the colour they mix. It shows:
// - gluiReshape from each window's own reshape handler: each window lays out only its sliders;
// - gluiSetSlider: the two panels' brightness sliders are kept in step, and 'r' resets a panel;
// - gluiGetSlider: 'p' prints a panel's sliders (-1 for one that has been removed);
// - gluiDestroySlider: 'd' removes a panel's warmth slider;
// - gluiKeyboardFunc and gluiSpecialFunc: the program's keys work with the pointer over a slider
//   as over the rest of the window, with the pointer in the window's own coordinates;
// - the sliders' own keys (the arrows, Page Up and Down, Home, End) and the wheel;
// - closing one panel: the toolkit forgets its sliders, and the other panel goes on;
// - gluiSwapBuffers: each frame after a resize is followed by one more at the new size.
// 'q' or Escape quits, as does closing both panels. Every change prints a line on standard output.
//
// Build and run, from the repository's root, with the project: ./scripts/test.sh builds it, and
// afterwards
//   cmake --build build --target two_panels && ./build/examples/two_panels
// or on its own against an installed toolkit (see the README's "Using it in a program"):
//   cmake -S examples -B build-examples -DCMAKE_PREFIX_PATH="$HOME/.local" &&
//   cmake --build build-examples && ./build-examples/two_panels
#include <GL/glut.h>
// freeglut's own calls: a close handler, and what closing a window does.
#include <GL/freeglut_ext.h>
#include <stdio.h>
#include <stdlib.h>

#include "glui/glui.h"

// ---- constants ----------------------------------------------------------------------------------

enum {
  PANELS = 2,
  // Pixels between a slider and the window's edges, and the sliders' thickness.
  EDGE_GAP = 10,
  SLIDER_THICKNESS = 20,
  // The warmth slider starts this far below the window's top, clear of the brightness slider.
  WARMTH_TOP = 30,
  // The key that quits besides 'q'.
  ESCAPE = 27
};

// Where each window starts on the screen, and its size.
static const int START_X[PANELS] = {100, 600};
static const int START_Y[PANELS] = {150, 150};
static const int START_WIDTH[PANELS] = {400, 300};
static const int START_HEIGHT[PANELS] = {300, 200};
// The sliders' fractions at the start and after a reset.
static const float START_BRIGHTNESS = 0.5f;
static const float START_WARMTH = 0.5f;
// Blue taken away from the fill at full warmth.
static const float WARMTH_BLUE_LOSS = 0.6f;

// ---- state --------------------------------------------------------------------------------------

typedef struct Panel {
  int window;      // the panel's window; 0 once it has been closed
  int brightness;  // window of its brightness slider
  int warmth;      // window of its warmth slider; it may have been removed
  int width;       // the window's size, as last reshaped
  int height;
  GLUIframe drawn;  // size of the last frame drawn
} Panel;

static Panel panels[PANELS];

// The panel of a window, or -1. The toolkit calls back with the slider's parent current.
static int panelOf(int window) {
  int i;
  for (i = 0; i < PANELS; ++i) {
    if (panels[i].window == window) return i;
  }
  return -1;
}

static int currentPanel(void) {
  return panelOf(glutGetWindow());
}

// ---- slider callbacks ---------------------------------------------------------------------------

// Puts the other panel's brightness slider at `value`, while that panel is open.
static void followBrightness(int panel, float value) {
  const Panel* other = &panels[1 - panel];
  if (other->window == 0) return;
  // Setting calls no callback, so this does not come back to brightnessChanged.
  gluiSetSlider(other->brightness, value);
  glutPostWindowRedisplay(other->window);
  printf("panel %d brightness set to %f\n", 2 - panel, gluiGetSlider(other->brightness));
}

static void brightnessChanged(float value) {
  const int panel = currentPanel();
  printf("panel %d brightness(%f)\n", panel + 1, value);
  glutPostRedisplay();
  followBrightness(panel, value);
}

static void warmthChanged(float value) {
  printf("panel %d warmth(%f)\n", currentPanel() + 1, value);
  glutPostRedisplay();
}

// ---- keys ---------------------------------------------------------------------------------------

// The panel's own keys; the toolkit hands on those pressed over a slider, the panel current.
static void keyboard(unsigned char key, int x, int y) {
  const int panel = currentPanel();
  Panel* p = &panels[panel];
  // Tab first: it moves the keyboard focus among the panel's sliders.
  if (gluiKeyboard(key, x, y)) return;
  switch (key) {
    case 'r':
      // A removed warmth slider ignores the set.
      gluiSetSlider(p->brightness, START_BRIGHTNESS);
      gluiSetSlider(p->warmth, START_WARMTH);
      glutPostRedisplay();
      printf("panel %d reset\n", panel + 1);
      followBrightness(panel, START_BRIGHTNESS);
      break;
    case 'p':
      printf("panel %d at (%d, %d): brightness %f, warmth %f\n", panel + 1, x, y,
             gluiGetSlider(p->brightness), gluiGetSlider(p->warmth));
      break;
    case 'd':
      // A removed slider reads -1; removing it again would do nothing.
      if (gluiGetSlider(p->warmth) >= 0.0f) {
        gluiDestroySlider(p->warmth);
        glutPostRedisplay();
        printf("panel %d warmth removed\n", panel + 1);
      }
      break;
    case 'q':
    case ESCAPE:
      exit(0);
    default:
      printf("panel %d key %d at (%d, %d)\n", panel + 1, key, x, y);
  }
}

static void special(int key, int x, int y) {
  printf("panel %d special key %d at (%d, %d)\n", currentPanel() + 1, key, x, y);
}

// ---- window handlers ----------------------------------------------------------------------------

// The window is going: the toolkit forgets its sliders by itself.
static void closed(void) {
  const int panel = currentPanel();
  panels[panel].window = 0;
  printf("panel %d closed\n", panel + 1);
}

static void reshape(int width, int height) {
  Panel* p = &panels[currentPanel()];
  p->width = width;
  p->height = height;
  printf("panel %d reshape(%d, %d)\n", currentPanel() + 1, width, height);
  // This window's sliders only; the display handler sets the window's own viewport.
  gluiReshape(width, height);
}

static void display(void) {
  Panel* p = &panels[currentPanel()];
  const float brightness = gluiGetSlider(p->brightness);
  const float warmth = gluiGetSlider(p->warmth) < 0.0f ? 0.0f : gluiGetSlider(p->warmth);
  glViewport(0, 0, p->width, p->height);
  glClearColor(brightness, brightness, brightness * (1.0f - WARMTH_BLUE_LOSS * warmth), 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  // One more frame after a resize, for Mesa's buffers that take a new size only at a swap.
  gluiSwapBuffers(&p->drawn, p->width, p->height);
}

// ---- start-up -----------------------------------------------------------------------------------

static void openPanel(int i) {
  Panel* p = &panels[i];
  char title[32];
  snprintf(title, sizeof title, "Panel %d", i + 1);
  glutInitWindowSize(START_WIDTH[i], START_HEIGHT[i]);
  glutInitWindowPosition(START_X[i], START_Y[i]);
  p->window = glutCreateWindow(title);
  glutDisplayFunc(display);
  glutReshapeFunc(reshape);
  glutKeyboardFunc(keyboard);
  glutSpecialFunc(special);
  glutCloseFunc(closed);
  // From EDGE_GAP after the left edge to EDGE_GAP before the right one.
  p->brightness = gluiHorizontalSlider(p->window, EDGE_GAP, 0, -EDGE_GAP, SLIDER_THICKNESS,
                                       START_BRIGHTNESS, brightnessChanged);
  // EDGE_GAP from the right edge; from WARMTH_TOP down to EDGE_GAP above the bottom.
  p->warmth = gluiVerticalSlider(p->window, -EDGE_GAP - 1, WARMTH_TOP, SLIDER_THICKNESS, -EDGE_GAP,
                                 START_WARMTH, warmthChanged);
}

int main(int argc, char** argv) {
  int i;
  // Each line reaches a pipe as it is printed: line-buffered, or unbuffered on Windows, whose C
  // library cannot line-buffer (it still writes each printf whole).
#ifdef _WIN32
  setvbuf(stdout, NULL, _IONBF, 0);
#else
  setvbuf(stdout, NULL, _IOLBF, 0);
#endif
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB);
  // Closing one panel leaves the other; glutMainLoop returns once both are closed.
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
  for (i = 0; i < PANELS; ++i) openPanel(i);
  // The same handlers the windows have: keys over a slider act as over its window.
  gluiKeyboardFunc(keyboard);
  gluiSpecialFunc(special);
  glutMainLoop();
  return 0;
}
