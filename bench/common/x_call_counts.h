// The record that the preloaded x_call_counter keeps in a file shared with the benchmark driver:
// how often a program asked the X server for a window's attributes, changed GL context and
// swapped each window's buffers, and how many of its windows have swapped since the driver last
// changed the epoch (every window's first frame, at start or after a resize). The driver maps the
// same file and reads it while the program runs. Plain C, so that both sides agree on the layout.
#ifndef BENCH_X_CALL_COUNTS_H
#define BENCH_X_CALL_COUNTS_H

// Environment variable naming the shared file; the driver creates it, sized for the record.
#define X_CALL_COUNTS_ENV "X_CALL_COUNTS"
// Windows whose swaps are told apart; the swaps of any further window count in `otherSwaps`.
#define X_CALL_COUNTS_WINDOWS 8

// Swaps of one window's buffers.
typedef struct XCallCountsWindow {
  unsigned long window; /* the X window (GLX drawable); 0 for a free entry */
  unsigned long long swaps;
} XCallCountsWindow;

typedef struct XCallCounts {
  unsigned long long getWindowAttributes; /* XGetWindowAttributes: freeglut's glutGet of a size */
  unsigned long long getGeometry;         /* XGetGeometry, xcb_get_geometry: a drawable's size */
  unsigned long long makeCurrent;         /* glXMakeContextCurrent and glXMakeCurrent */
  unsigned long long otherSwaps;
  XCallCountsWindow windows[X_CALL_COUNTS_WINDOWS];
  unsigned long long allSwaps;     /* swaps of every window */
  unsigned long long epoch;        /* set by the driver to start counting windows afresh */
  unsigned long long epochWindows; /* windows swapped at least once since `epoch` last changed */
} XCallCounts;

#endif  // BENCH_X_CALL_COUNTS_H
