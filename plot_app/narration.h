// The narration on standard output, written by a thread of its own so that the window never
// waits for the reader.
//
// The event loop only queues each line, whole, in memory; the writer thread sleeps until a line
// waits, then writes what waits with blocking writes, as fast as the reader takes it. Standard
// output keeps its blocking mode: the descriptor is often shared with the shell. At most
// kNarrationBound bytes wait; lines past it are dropped and counted, and once the reader has
// taken everything that waited, one line on standard error says how many. A line goes out whole
// or not at all: when the output refuses a write (a full disk), what is left of a line begun is
// written first when the output is tried again, with the next line queued, and the lines of the
// refused write after it are dropped and counted with the others. When the program ends,
// by exit(), on one of its _exit() paths or by a signal that ends it from outside, what waits
// gets kExitFlushMs to go out, so a reader that stalls or is gone cannot hold the program.
//
// The queue and its bound are portable (narration_queue.h, narration.cpp); the writes to the
// descriptors are the platform's own (narration_posix.cpp).
#ifndef PLOT_APP_NARRATION_H
#define PLOT_APP_NARRATION_H

// ---- the program's narration -----------------------------------------------------------------

// Starts the writer thread on the program's queue, and the flush at exit() and on the signals
// that end the program. Call it before any other thread starts. Lines narrated before (and in a
// program that never starts it) go straight to standard output.
void startNarration();
// Narrates one line, formatted as printf does; the format ends in a line feed.
#ifdef __GNUC__
__attribute__((format(printf, 1, 2)))
#endif
void narrate(const char* format, ...);
// Gives the waiting lines up to kExitFlushMs to go out, then reports any dropped lines not yet
// reported if standard error takes the line at once. For every path that ends the process.
void finishNarration();
// Finishes the narration, then ends the process at once with `status`, running no exit() clean-up:
// for the ends where the window system's own clean-up could wait forever on a lock.
[[noreturn]] void endProgram(int status);

#endif  // PLOT_APP_NARRATION_H
