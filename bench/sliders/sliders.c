/* bench_sliders: N vertical glui sliders in one 1600 x 1000 window, the program the slider
 * benchmarks measure beside the bare subwindows of subwindows.c.
 *
 *   bench_sliders N
 *
 * The sliders stand in the grid of grid.h, their heights relative to the window's, so that
 * every resize lays them all out again. The window's reshape handler times its gluiReshape call
 * and prints "layout NANOSECONDS", flushed at once; the window's display clears and swaps. The
 * sliders' callbacks do nothing: the benchmarks count frames and CPU, not the program's answers. */
/* clock_gettime */
#define _POSIX_C_SOURCE 199309L
#include <GL/glut.h>
#include <stdio.h>
#include <time.h>

#include "glui/glui.h"
#include "grid.h"

/* Title that the benchmark driver finds the window by. */
#define TITLE "glui sliders"

static long long nowNs(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

static void display(void) {
  glClear(GL_COLOR_BUFFER_BIT);
  glutSwapBuffers();
}

static void reshape(int width, int height) {
  const long long before = nowNs();
  gluiReshape(width, height);
  const long long after = nowNs();
  printf("layout %lld\n", after - before);
  glViewport(0, 0, width, height);
}

static void moved(float percent) {
  (void)percent;
}

int main(int argc, char** argv) {
  int window;
  int i;
  const int n = gridCount(argc, argv);
  /* Each line reaches a pipe as it is written. */
  setvbuf(stdout, NULL, _IOLBF, 0);
  glutInit(&argc, argv);
  if (n == 0) {
    fprintf(stderr, "usage: bench_sliders N (1 to %d)\n", GRID_MOST_SLIDERS);
    return 2;
  }
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB);
  glutInitWindowSize(GRID_WINDOW_WIDTH, GRID_WINDOW_HEIGHT);
  glutInitWindowPosition(GRID_WINDOW_X, GRID_WINDOW_Y);
  window = glutCreateWindow(TITLE);
  glutDisplayFunc(display);
  glutReshapeFunc(reshape);
  for (i = 0; i < n; ++i) {
    const GridPlace place = gridPlace(i);
    gluiVerticalSlider(window, place.x, place.y, place.width, place.height, GRID_START_FRACTION,
                       moved);
  }
  glutMainLoop();
  return 0;
}
