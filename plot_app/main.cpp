// Wavorin: plots sin(pi x) / (pi x) with a slider along the top edge that pans the visible slice.
#include <GL/glut.h>
#include <malloc.h>

#include <cstdio>

#include "plot_app/plot.h"

// Allocations from this size up get their own mapping, returned to the system when freed.
constexpr int kOwnMappingBytes = 128 * 1024;

int main(int argc, char** argv) {
  // The GL driver frees and allocates its vertex buffers (about 1 MiB each) again as it draws.
  // glibc's default raises its mapping threshold at the first such free, after which they land in
  // the heap and the resident size creeps upward; a fixed threshold keeps them in mappings.
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
  // Each narration line reaches a pipe as it happens.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  openPlotWindow(&argc, argv);
  glutMainLoop();
  return 0;
}
