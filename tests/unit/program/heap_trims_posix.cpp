// The unit tests link with --wrap=malloc_trim: the trim's calls come here, and are counted.
#include <cstddef>

#include "tests/unit/program/heap_trims.h"

int test::heapTrims = 0;

extern "C" int __real_malloc_trim(size_t pad);   // NOLINT(bugprone-reserved-identifier)
extern "C" int __wrap_malloc_trim(size_t pad) {  // NOLINT(bugprone-reserved-identifier)
  ++test::heapTrims;
  return __real_malloc_trim(pad);
}
