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
// Capacity in bytes that the writer keeps for its next batch; a larger one is handed back.
constexpr size_t kKeptBatch = size_t{64} << 10;

// ---- records ---------------------------------------------------------------------------------

// Lines on their way from the event loop to the writer thread.
struct NarrationQueue {
  std::mutex lock;                  // guards every field below
  std::condition_variable wake;     // the writer's: lines wait, or drops are to be reported
  std::condition_variable settled;  // a flush's: nothing waits any more, or the reader is gone
  std::string waiting;              // whole lines not yet taken by the writer
  size_t inFlight = 0;              // bytes taken by the writer and not yet written
  size_t bound = kNarrationBound;   // most bytes waiting and in flight together
  unsigned long dropped = 0;        // lines dropped and not yet reported
  bool reporting = false;           // the writer is writing the report of dropped lines
  bool refused = false;             // the output refused the last write: tried again later
  bool lineBegun = false;           // what waits starts with the rest of a line begun in a write
  bool batchBegun = false;          // and so does the writer's batch
  bool gone = false;                // the reader left for good: lines are discarded
};

// What one write to standard output did.
struct OutputWritten {
  size_t bytes;  // bytes written before the output refused the rest, all of them if it did not
  bool gone;     // the reader left for good (the bytes are lost)
};

// The writes the writer makes: the platform's own (narration_posix.cpp), or a test's.
struct NarrationWrites {
  // Writes the bytes to standard output, waiting as long as the reader does.
  OutputWritten (*output)(const char* bytes, size_t length);
  // Writes the line to standard error, waiting for its reader; or, unless `wait`, only if it
  // takes the line at once.
  void (*error)(const std::string& line, bool wait);
};

// ---- the queue -------------------------------------------------------------------------------

// Queues the `length` bytes of `line`, which ends in a line feed, whole; or drops it and counts
// it, if the bytes waiting and in flight would pass the bound. Discards it quietly once the
// reader is gone. Never waits for the writer. A line queued after the output refused a write
// makes the writer try again. True if queued.
bool queueLine(NarrationQueue* queue, const char* line, size_t length);
// The writer's turn: waits until lines wait or drops are to be reported, and the output has not
// refused the last write since, then swaps what waits into the empty `batch` and counts it in
// flight.
void takeLines(NarrationQueue* queue, std::string* batch);
// One turn of the writer thread: takes what waits into `batch` (empty, its room kept from turn to
// turn up to kKeptBatch), writes it whole lines at a time and, once nothing waits, reports the
// lines dropped since the last report on standard error, waiting for it.
void writeTurn(NarrationQueue* queue, std::string* batch, const NarrationWrites& writes);
// The writer has written `bytes` of its batch: their room is free again.
void linesWritten(NarrationQueue* queue, size_t bytes);
// The output refused `batch` from `at` on. What is left of a line begun there waits first, to be
// finished before any other line; the lines after it are dropped and counted. The writer tries
// again when the next line is queued, or when the program ends.
void outputRefused(NarrationQueue* queue, const std::string& batch, size_t at);
// The writer's batch is out. When nothing waits, returns the lines dropped since the last report
// (and marks the report as being written, if any), else 0.
unsigned long batchWritten(NarrationQueue* queue);
// The writer has written the report of dropped lines.
void reportWritten(NarrationQueue* queue);
// The reader left for good: what waits is discarded, and so is every later line.
void readerGone(NarrationQueue* queue);
// Waits until everything queued is written, the reader is gone or the output refused it, at most
// `timeoutMs`; true if nothing is left to write or to try.
bool waitUntilWritten(NarrationQueue* queue, int timeoutMs);
// The end of the narration: what the output refused is tried once more, what waits gets up to
// `timeoutMs` to go out, and the lines dropped and not yet reported are reported on standard
// error if it takes the line at once.
void finishQueue(NarrationQueue* queue, int timeoutMs, const NarrationWrites& writes);
// End of the first line after `start` that ends at or before `start + most` bytes, or of the
// first line after `start` if none does: where a write of whole lines from `start` ends.
size_t wholeLinesEnd(const std::string& text, size_t start, size_t most);
// The report of `dropped` lines, one line for standard error.
std::string dropReport(unsigned long dropped);

// ---- the platform's writes (narration_posix.cpp) ---------------------------------------------

// Most bytes that one write hands to a pipe in one piece, among other writers' lines.
size_t atomicWriteSize();
// The platform's writes to standard output and standard error, as NarrationWrites describes them.
OutputWritten writeOutput(const char* bytes, size_t length);
void writeErrorLine(const std::string& line, bool wait);
// Makes the signals that end the program from outside (a closed terminal, Ctrl-C, kill) give the
// waiting lines their time before they end it, as they would have. Called before any other
// thread starts.
void watchEndingSignals();

#endif  // PLOT_APP_NARRATION_QUEUE_H
