// The heap's free memory handed back on Windows: the C runtime's _heapmin releases its heap's
// unused pages to the system.
#include <malloc.h>

#include "plot_app/idle_trim.h"

void trimHeap() {
  _heapmin();
}
