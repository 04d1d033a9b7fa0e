/* bench_subwindows: the floor under the slider benchmarks, N bare subwindows in one 1600 x 1000
 * window, placed where bench_sliders puts its sliders, with the same window-system calls.
 *
 *   bench_subwindows N clear|line
 *
 * Each subwindow's display clears and swaps ("clear"), or clears, draws one line and swaps
 * ("line"): the least a window that draws anything does, which shows what the GL driver costs per
 * context once it draws. Like a slider, each draws once more at each new size. The window's reshape
 * handler does what a layout of relative heights must (makes each subwindow current and gives it
 * its new size, then makes the window current again), times it and prints "layout NANOSECONDS",
 * flushed at once. A motion with the button held does what a slider's drag must: it asks the
 * subwindow to redraw and makes the window current, where the slider's callback runs. A motion
 * without the button changes nothing on screen. */
/* clock_gettime */
#define _POSIX_C_SOURCE 199309L
#include <GL/glut.h>
#include <stdio.h>
#include <string.h>
#include <time.h>

#include "grid.h"

/* Title that the benchmark driver finds the window by. */
#define TITLE "glui subwindows"
/* Grey of each subwindow's line, and its ends in the default projection (-1 to 1 both ways). */
#define LINE_GREY 0.8f
#define LINE_END 0.5f

/* A relative height resolved for a window `windowHeight` pixels high, as the toolkit's layout does.
 */
static int gridLength(GridPlace place, int windowHeight) {
  const int length = windowHeight + place.height - place.y;
  return length < 1 ? 1 : length;
}

static int mainWindow = 0;
static int subwindows[GRID_MOST_SLIDERS];
static GridPlace places[GRID_MOST_SLIDERS];
static int placedHeights[GRID_MOST_SLIDERS];
/* The height each subwindow's last frame was drawn at. */
static int drawnHeights[GRID_MOST_SLIDERS];
/* Which subwindow a window id names; freeglut numbers windows from 1 in creation order. */
static int subwindowOf[GRID_MOST_SLIDERS + 2];
static int count = 0;

static long long nowNs(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

static void displayMain(void) {
  glClear(GL_COLOR_BUFFER_BIT);
  glutSwapBuffers();
}

/* Ends a subwindow's frame. Mesa's software buffers take a window's new size only at a swap, so a
 * frame drawn right after a resize can be cut to the old size: one more frame at each new size,
 * as the toolkit draws. */
static void swapSubwindow(void) {
  const int window = glutGetWindow();
  int i;
  glutSwapBuffers();
  if (window < 1 || window > GRID_MOST_SLIDERS + 1) return;
  i = subwindowOf[window];
  if (drawnHeights[i] != placedHeights[i]) glutPostRedisplay();
  drawnHeights[i] = placedHeights[i];
}

static void displayClear(void) {
  glClear(GL_COLOR_BUFFER_BIT);
  swapSubwindow();
}

static void displayLine(void) {
  glClear(GL_COLOR_BUFFER_BIT);
  glColor3f(LINE_GREY, LINE_GREY, LINE_GREY);
  glBegin(GL_LINES);
  glVertex2f(0.0f, -LINE_END);
  glVertex2f(0.0f, LINE_END);
  glEnd();
  swapSubwindow();
}

static void reshape(int width, int height) {
  const long long before = nowNs();
  int i;
  int switched = 0;
  for (i = 0; i < count; ++i) {
    const int length = gridLength(places[i], height);
    if (length == placedHeights[i]) continue;
    glutSetWindow(subwindows[i]);
    glutReshapeWindow(places[i].width, length);
    placedHeights[i] = length;
    switched = 1;
  }
  if (switched) glutSetWindow(mainWindow);
  {
    const long long after = nowNs();
    printf("layout %lld\n", after - before);
  }
  glViewport(0, 0, width, height);
}

static void drag(int x, int y) {
  (void)x;
  (void)y;
  glutPostRedisplay();
  glutSetWindow(mainWindow);
}

static void hover(int x, int y) {
  (void)x;
  (void)y;
}

int main(int argc, char** argv) {
  int i;
  int line;
  count = gridCount(argc, argv);
  /* Each line reaches a pipe as it is written. */
  setvbuf(stdout, NULL, _IOLBF, 0);
  glutInit(&argc, argv);
  if (count == 0 || argc < 3 || (strcmp(argv[2], "clear") != 0 && strcmp(argv[2], "line") != 0)) {
    fprintf(stderr, "usage: bench_subwindows N clear|line (N from 1 to %d)\n", GRID_MOST_SLIDERS);
    return 2;
  }
  line = strcmp(argv[2], "line") == 0;
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB);
  glutInitWindowSize(GRID_WINDOW_WIDTH, GRID_WINDOW_HEIGHT);
  glutInitWindowPosition(GRID_WINDOW_X, GRID_WINDOW_Y);
  mainWindow = glutCreateWindow(TITLE);
  glutDisplayFunc(displayMain);
  glutReshapeFunc(reshape);
  for (i = 0; i < count; ++i) {
    places[i] = gridPlace(i);
    placedHeights[i] = gridLength(places[i], GRID_WINDOW_HEIGHT);
    subwindows[i] = glutCreateSubWindow(mainWindow, places[i].x, places[i].y, places[i].width,
                                        placedHeights[i]);
    subwindowOf[subwindows[i]] = i;
    /* Created at its size, a window's first frame is whole. */
    drawnHeights[i] = placedHeights[i];
    glutDisplayFunc(line ? displayLine : displayClear);
    glutMotionFunc(drag);
    glutPassiveMotionFunc(hover);
  }
  glutSetWindow(mainWindow);
  glutMainLoop();
  return 0;
}
