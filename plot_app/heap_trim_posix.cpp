// The heap's free memory handed back on glibc: malloc_trim frees the top of the heap and every
// whole free page inside it.
#include <malloc.h>

#include "plot_app/idle_trim.h"

void trimHeap() {
  malloc_trim(0);
}
