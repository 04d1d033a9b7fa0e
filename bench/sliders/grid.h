/* The grid the slider benchmarks share: where slider i of n stands in the 1600 x 1000 window, so
 * that the glui program (sliders.c) and the bare-subwindow floor (subwindows.c) place the same
 * windows. Every slider has the same width and, in the window's first size, the same length; its
 * length is relative to the window's height, so a resize changes every slider's size. */
#ifndef BENCH_SLIDERS_GRID_H
#define BENCH_SLIDERS_GRID_H

/* Size of the window, and where its top-left corner opens on the screen. */
#define GRID_WINDOW_WIDTH 1600
#define GRID_WINDOW_HEIGHT 1000
#define GRID_WINDOW_X 100
#define GRID_WINDOW_Y 150
/* Width of each slider, and the pixels from one slider's left edge to the next one's. */
#define GRID_SLIDER_WIDTH 20
#define GRID_COLUMN_PITCH 24
/* Sliders in one row of the grid, and the rows the window holds. */
#define GRID_COLUMNS (GRID_WINDOW_WIDTH / GRID_COLUMN_PITCH)
#define GRID_ROWS 8
/* Height of one row, and the gap above each slider within its row. */
#define GRID_ROW_HEIGHT (GRID_WINDOW_HEIGHT / GRID_ROWS)
#define GRID_GAP 5
/* Length of every slider in the window's first size. */
#define GRID_SLIDER_LENGTH (GRID_ROW_HEIGHT - 2 * GRID_GAP)
/* Most sliders the grid holds. */
#define GRID_MOST_SLIDERS (GRID_COLUMNS * GRID_ROWS)
/* Where each knob starts, as a fraction of its travel. */
#define GRID_START_FRACTION 0.5f

/* Slider i's place, and its requested height: negative, relative to the window's height. */
typedef struct GridPlace {
  int x, y, width, height;
} GridPlace;

static inline GridPlace gridPlace(int i) {
  GridPlace place;
  place.x = (i % GRID_COLUMNS) * GRID_COLUMN_PITCH + GRID_GAP;
  place.y = (i / GRID_COLUMNS) * GRID_ROW_HEIGHT + GRID_GAP;
  place.width = GRID_SLIDER_WIDTH;
  place.height = place.y + GRID_SLIDER_LENGTH - GRID_WINDOW_HEIGHT;
  return place;
}

/* The number of sliders named by a program's first argument, within the grid; 0 when invalid. */
static inline int gridCount(int argc, char** argv) {
  int n = 0;
  if (argc < 2) return 0;
  for (const char* digit = argv[1]; *digit; ++digit) {
    if (*digit < '0' || *digit > '9' || n > GRID_MOST_SLIDERS) return 0;
    n = n * 10 + (*digit - '0');
  }
  return n <= GRID_MOST_SLIDERS ? n : 0;
}

#endif /* BENCH_SLIDERS_GRID_H */
