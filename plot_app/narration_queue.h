// The narration's queue, between the event loop and the writer thread, and the platform's writes
// that the writer makes (narration_posix.cpp); narration.h tells the whole design.
#ifndef PLOT_APP_NARRATION_QUEUE_H
#define PLOT_APP_NARRATION_QUEUE_H

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>

// ---- constants -------------------------------------------------------------------------------

// Most bytes of narration that wait for the reader, 8 MiB: some 150,000 drag motions' lines.
constexpr size_t kNarrationBound = size_t{8} << 20;
// Milliseconds that the waiting lines get to go out when the program ends.
constexpr int kExitFlushMs = 1000;

// ---- records ---------------------------------------------------------------------------------

// Lines on their way from the event loop to the writer thread.
struct NarrationQueue {
  std::mutex lock;                  // guards every field below
  std::condition_variable wake;     // the writer's: lines wait, or drops are to be reported
  std::condition_variable settled;  // a flush's: nothing waits any more, or the reader is gone
  std::string waiting;              // whole lines not yet taken by the writer
  size_t inFlight = 0;              // bytes taken by the writer and not yet written
  size_t bound = kNarrationBound;   // most bytes waiting and in flight together
  unsigned long dropped = 0;        // lines dropped past the bound and not yet reported
  bool reporting = false;           // the writer is writing the report of dropped lines
  bool gone = false;                // the reader left for good: lines are discarded
};

// ---- the queue -------------------------------------------------------------------------------

// Queues the `length` bytes of `line`, which ends in a line feed, whole; or drops it and counts
// it, if the bytes waiting and in flight would pass the bound. Discards it quietly once the
// reader is gone. Never waits for the writer. True if queued.
bool queueLine(NarrationQueue* queue, const char* line, size_t length);
// The writer's turn: waits until lines wait or drops are to be reported, then swaps what waits
// into the empty `batch` and counts it in flight.
void takeLines(NarrationQueue* queue, std::string* batch);
// The writer has written `bytes` of its batch: their room is free again.
void linesWritten(NarrationQueue* queue, size_t bytes);
// The writer's batch is out. When nothing waits, returns the lines dropped since the last report
// (and marks the report as being written, if any), else 0.
unsigned long batchWritten(NarrationQueue* queue);
// The writer has written the report of dropped lines.
void reportWritten(NarrationQueue* queue);
// The reader left for good: what waits is discarded, and so is every later line.
void readerGone(NarrationQueue* queue);
// Waits until everything queued is written or the reader is gone, at most `timeoutMs`; true if
// nothing is left to write.
bool waitUntilWritten(NarrationQueue* queue, int timeoutMs);
// End of the first line after `start` that ends at or before `start + most` bytes, or of the
// first line after `start` if none does: where a write of whole lines from `start` ends.
size_t wholeLinesEnd(const std::string& text, size_t start, size_t most);
// The report of `dropped` lines, one line for standard error.
std::string dropReport(unsigned long dropped);

// ---- the platform's writes (narration_posix.cpp) ---------------------------------------------

// Most bytes that one write hands to a pipe in one piece, among other writers' lines.
size_t atomicWriteSize();
// Writes all `length` bytes to standard output, waiting as long as the reader does. False when
// the reader is gone for good (the bytes are lost); bytes the output refuses otherwise are lost
// too, and the output is tried again with the next ones.
bool writeOutput(const char* bytes, size_t length);
// Writes the line to standard error, waiting for its reader; or, unless `wait`, only if it takes
// the line at once.
void writeErrorLine(const std::string& line, bool wait);
// Makes the signals that end the program from outside (a closed terminal, Ctrl-C, kill) give the
// waiting lines their time before they end it, as they would have. Called before any other
// thread starts.
void watchEndingSignals();

#endif  // PLOT_APP_NARRATION_QUEUE_H
