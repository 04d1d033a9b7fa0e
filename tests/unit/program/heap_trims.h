// The idle trim's calls into the heap, counted: the unit tests link with a wrapper of the
// platform's call that counts it and makes it (heap_trims_posix.cpp, heap_trims_windows.cpp).
#ifndef TESTS_UNIT_PROGRAM_HEAP_TRIMS_H
#define TESTS_UNIT_PROGRAM_HEAP_TRIMS_H

namespace test {

extern int heapTrims;  // calls since the test last zeroed it

}  // namespace test

#endif  // TESTS_UNIT_PROGRAM_HEAP_TRIMS_H
