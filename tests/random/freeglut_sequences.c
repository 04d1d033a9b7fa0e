// Random calls of the toolkit on the real freeglut, where destroying a window only queues it
// until the end of the event loop's pass: sliders made in the main window or in panels (its
// subwindows) with positions and sides within +-2000, removed by gluiDestroySlider, by
// glutDestroyWindow of their window then gluiDestroySlider, or with their panel (the panel
// first, then gluiDestroySlider of some of the sliders, those in it among them), set to values
// outside [0, 1], laid out for sizes within +-2000. Each tick of a timer makes a few calls, and
// each destruction ends its tick, so that the next call comes in a later pass.
//
// After each call it checks what the program can see: a removed slider reads -1 at once, one
// whose panel went reads -1 from the next tick on, and every other reads a fraction in [0, 1].
// It prints "ok" and ends with status 0 after all its ticks; a broken check prints it and ends
// with status 1.
// Run: freeglut_sequences SEED TICKS
#include <GL/glut.h>
#include <stdio.h>
#include <stdlib.h>

#include "glui/glui.h"

enum {
  MOST_SLIDERS = 64,   // sliders one run makes at most
  PANELS = 4,          // panels that may exist at once
  MOST_CALLS = 4,      // calls in one tick at most
  LARGEST_SIZE = 2000  // reach of a random position, side or layout size either way
};
// Size of the main window.
static const int MAIN_WIDTH = 500, MAIN_HEIGHT = 400;

static int mainWindow;
static int panels[PANELS];         // a panel's window, or 0
static int sliders[MOST_SLIDERS];  // each slider made, in order
static int holders[MOST_SLIDERS];  // the panel index holding each, or -1 for the main window
static int gone[MOST_SLIDERS];     // 1 once removed or destroyed with its panel
static int made;
static int ticks, ticksLeft;
static unsigned seed;

static void display(void) {
  glClear(GL_COLOR_BUFFER_BIT);
  glutSwapBuffers();
}

static void reshape(int width, int height) {
  gluiReshape(width, height);
}

static int below(int n) {
  return rand() % n;
}

static int anySize(void) {
  return below(2 * LARGEST_SIZE + 1) - LARGEST_SIZE;
}

static void fail(const char* what, int index) {
  printf("seed %u, tick %d: slider %d (window %d) %s\n", seed, ticks - ticksLeft, index,
         sliders[index], what);
  exit(1);
}

static void check(void) {
  int i;
  for (i = 0; i < made; ++i) {
    const float value = gluiGetSlider(sliders[i]);
    if (gone[i] && value != -1.0f) fail("reads on after it went", i);
    if (!gone[i] && !(value >= 0.0f && value <= 1.0f)) fail("reads outside [0, 1]", i);
  }
}

static void create(void) {
  const int holder = below(3) == 0 ? -1 : below(PANELS);
  const int parent = holder >= 0 && panels[holder] ? panels[holder] : mainWindow;
  const float value = (float)below(300) / 100.0f - 1.0f;
  const int x = anySize(), y = anySize(), width = anySize(), height = anySize();
  if (made == MOST_SLIDERS) return;
  sliders[made] = below(2) ? gluiHorizontalSlider(parent, x, y, width, height, value, NULL)
                           : gluiVerticalSlider(parent, x, y, width, height, value, NULL);
  holders[made] = parent == mainWindow ? -1 : holder;
  gone[made] = sliders[made] == 0;
  ++made;
}

static void removeSlider(int i) {
  gluiDestroySlider(sliders[i]);
  gone[i] = 1;
  if (gluiGetSlider(sliders[i]) != -1.0f) fail("reads on after its removal", i);
}

// Returns 1 when the call destroyed something, which ends the tick.
static int call(void) {
  const int i = made ? below(made) : 0;
  int panel, j;
  switch (below(8)) {
    case 0:
    case 1:
      create();
      return 0;
    case 2:
      if (!made || gone[i]) return 0;
      removeSlider(i);
      return 1;
    case 3:
      if (!made || gone[i]) return 0;
      glutDestroyWindow(sliders[i]);
      removeSlider(i);
      return 1;
    case 4:
      panel = below(PANELS);
      if (!panels[panel]) return 0;
      glutDestroyWindow(panels[panel]);
      panels[panel] = 0;
      for (j = 0; j < made; ++j) {
        if (!gone[j] && below(2)) removeSlider(j);
      }
      // The rest of the panel's sliders go at the end of this pass, with it.
      for (j = 0; j < made; ++j) {
        if (holders[j] == panel) gone[j] = 1;
      }
      return 1;
    case 5:
      if (made) gluiSetSlider(sliders[i], (float)below(400) / 100.0f - 1.5f);
      return 0;
    case 6:
      glutSetWindow(mainWindow);
      gluiReshape(anySize(), anySize());
      return 0;
    default:
      panel = below(PANELS);
      if (panels[panel]) return 0;
      panels[panel] = glutCreateSubWindow(mainWindow, below(MAIN_WIDTH), below(MAIN_HEIGHT),
                                          1 + below(MAIN_WIDTH), 1 + below(MAIN_HEIGHT));
      glutDisplayFunc(display);
      glutReshapeFunc(reshape);
      return 0;
  }
}

static void tick(int value) {
  int calls = 1 + below(MOST_CALLS);
  (void)value;
  check();
  while (calls-- > 0 && !call()) check();
  if (--ticksLeft > 0) {
    // At least a millisecond on: the next tick runs in a later pass of the event loop.
    glutTimerFunc(1 + (unsigned)below(3), tick, 0);
  } else {
    check();
    printf("ok\n");
    exit(0);
  }
}

int main(int argc, char** argv) {
  setvbuf(stdout, NULL, _IOLBF, 0);
  glutInitWindowSize(MAIN_WIDTH, MAIN_HEIGHT);
  glutInitWindowPosition(0, 0);
  glutInit(&argc, argv);
  if (argc != 3) {
    fprintf(stderr, "usage: freeglut_sequences SEED TICKS\n");
    return 2;
  }
  seed = (unsigned)strtoul(argv[1], NULL, 10);
  ticks = ticksLeft = atoi(argv[2]);
  srand(seed);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB);
  mainWindow = glutCreateWindow("Freeglut sequences");
  glutDisplayFunc(display);
  glutReshapeFunc(reshape);
  glutTimerFunc(1, tick, 0);
  glutMainLoop();
  return 0;
}
