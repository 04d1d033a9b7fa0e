// The unit tests link with --wrap=__imp__heapmin: the trim calls the C runtime's _heapmin through
// its import pointer, which the linker then takes from here, a pointer to a counting wrapper.
#include "tests/unit/program/heap_trims.h"

int test::heapTrims = 0;

namespace {

using HeapMin = int (*)();

}  // namespace

extern "C" HeapMin __real___imp__heapmin;  // NOLINT(bugprone-reserved-identifier)

namespace {

int countedHeapMin() {
  ++test::heapTrims;
  return __real___imp__heapmin();
}

}  // namespace

extern "C" {
HeapMin __wrap___imp__heapmin = countedHeapMin;  // NOLINT(bugprone-reserved-identifier)
}
