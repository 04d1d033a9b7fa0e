// The narration's queue and its writer thread: the part that every platform shares.
#include "plot_app/narration.h"
#include "plot_app/narration_queue.h"

#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// ---- constants -------------------------------------------------------------------------------

// Room for one line of narration formatted in place; a longer one is formatted on the heap.
constexpr size_t kLineRoom = 256;

// ---- state -----------------------------------------------------------------------------------

// The writer thread takes the program's lines. The signal watcher's thread reads it too, and may
// have started before it is set.
std::atomic<bool> writerStarted{false};

// The program's queue. It is never destroyed: the writer may still wait on it, or be blocked in a
// write, while the process ends.
NarrationQueue& programQueue() {
  static NarrationQueue* const queue = new NarrationQueue;
  return *queue;
}

// ---- the writer ------------------------------------------------------------------------------

// The platform's own writes.
constexpr NarrationWrites kPlatformWrites = {writeOutput, writeErrorLine};

// The writer thread: writes what waits, whole lines at a time, for as long as the process runs.
void writeLines(NarrationQueue* queue) {
  std::string batch;
  for (;;) writeTurn(queue, &batch, kPlatformWrites);
}

void finishAtExit() {
  finishNarration();
}

}  // namespace

// ---- the queue -------------------------------------------------------------------------------

bool queueLine(NarrationQueue* queue, const char* line, size_t length) {
  std::lock_guard<std::mutex> hold(queue->lock);
  if (queue->gone) return false;
  const bool empty = queue->waiting.empty() && queue->inFlight == 0;
  if (queue->waiting.size() + queue->inFlight + length > queue->bound) {
    ++queue->dropped;
    // Only a line longer than the whole bound is dropped with nothing on its way: the writer has
    // no batch to finish, and must be woken to report it.
    if (empty) queue->wake.notify_one();
    return false;
  }
  const bool wasWaiting = !queue->waiting.empty();
  queue->waiting.append(line, length);
  if (!wasWaiting || queue->refused) queue->wake.notify_one();
  queue->refused = false;
  return true;
}

void takeLines(NarrationQueue* queue, std::string* batch) {
  std::unique_lock<std::mutex> hold(queue->lock);
  queue->wake.wait(hold, [queue] {
    return !queue->refused && (!queue->waiting.empty() || queue->dropped != 0);
  });
  batch->swap(queue->waiting);
  queue->inFlight = batch->size();
  queue->batchBegun = queue->lineBegun;
  queue->lineBegun = false;
}

void writeTurn(NarrationQueue* queue, std::string* batch, const NarrationWrites& writes) {
  takeLines(queue, batch);
  const size_t most = atomicWriteSize();
  for (size_t start = 0; start < batch->size();) {
    const size_t end = wholeLinesEnd(*batch, start, most);
    const OutputWritten written = writes.output(batch->data() + start, end - start);
    if (written.gone) {
      readerGone(queue);
      break;
    }
    if (written.bytes < end - start) {
      outputRefused(queue, *batch, start + written.bytes);
      break;
    }
    linesWritten(queue, end - start);
    start = end;
  }
  batch->clear();
  if (batch->capacity() > kKeptBatch) std::string().swap(*batch);
  const unsigned long dropped = batchWritten(queue);
  if (dropped != 0) {
    writes.error(dropReport(dropped), true);
    reportWritten(queue);
  }
}

void linesWritten(NarrationQueue* queue, size_t bytes) {
  std::lock_guard<std::mutex> hold(queue->lock);
  queue->inFlight -= bytes < queue->inFlight ? bytes : queue->inFlight;
}

void outputRefused(NarrationQueue* queue, const std::string& batch, size_t at) {
  std::lock_guard<std::mutex> hold(queue->lock);
  const bool begun = at > 0 ? batch[at - 1] != '\n' : queue->batchBegun;
  const size_t newline = batch.find('\n', at);
  const size_t lineEnd = !begun ? at : newline == std::string::npos ? batch.size() : newline + 1;
  size_t dropped = 0;
  for (size_t i = lineEnd; i < batch.size(); ++i) dropped += batch[i] == '\n';
  queue->waiting.insert(0, batch, at, lineEnd - at);
  queue->lineBegun = begun;
  queue->dropped += dropped;
  queue->refused = true;
  queue->settled.notify_all();
}

unsigned long batchWritten(NarrationQueue* queue) {
  std::lock_guard<std::mutex> hold(queue->lock);
  queue->inFlight = 0;
  // While the output refuses lines, the report waits for it to take them again, or for the end.
  if (queue->gone || queue->refused || !queue->waiting.empty()) return 0;
  const unsigned long dropped = queue->dropped;
  queue->dropped = 0;
  queue->reporting = dropped != 0;
  if (!queue->reporting) queue->settled.notify_all();
  return dropped;
}

void reportWritten(NarrationQueue* queue) {
  std::lock_guard<std::mutex> hold(queue->lock);
  queue->reporting = false;
  queue->settled.notify_all();
}

void readerGone(NarrationQueue* queue) {
  std::lock_guard<std::mutex> hold(queue->lock);
  queue->gone = true;
  std::string().swap(queue->waiting);
  queue->lineBegun = false;
  queue->inFlight = 0;
  queue->dropped = 0;
  queue->settled.notify_all();
}

bool waitUntilWritten(NarrationQueue* queue, int timeoutMs) {
  std::unique_lock<std::mutex> hold(queue->lock);
  return queue->settled.wait_for(hold, std::chrono::milliseconds(timeoutMs), [queue] {
    return queue->gone || queue->refused ||
           (queue->waiting.empty() && queue->inFlight == 0 && !queue->reporting);
  });
}

void finishQueue(NarrationQueue* queue, int timeoutMs, const NarrationWrites& writes) {
  {
    std::lock_guard<std::mutex> hold(queue->lock);
    if (queue->refused) {
      queue->refused = false;
      queue->wake.notify_one();
    }
  }
  waitUntilWritten(queue, timeoutMs);
  unsigned long dropped = 0;
  {
    std::lock_guard<std::mutex> hold(queue->lock);
    if (!queue->reporting) {
      dropped = queue->dropped;
      queue->dropped = 0;
    }
  }
  if (dropped != 0) writes.error(dropReport(dropped), false);
}

size_t wholeLinesEnd(const std::string& text, size_t start, size_t most) {
  if (text.size() - start <= most) return text.size();
  const size_t last = text.rfind('\n', start + most - 1);
  if (last != std::string::npos && last >= start) return last + 1;
  const size_t first = text.find('\n', start);
  return first == std::string::npos ? text.size() : first + 1;
}

std::string dropReport(unsigned long dropped) {
  return "wavorin: narration lines dropped while standard output was not read: " +
         std::to_string(dropped) + "\n";
}

// ---- the program's narration -----------------------------------------------------------------

void startNarration() {
  watchEndingSignals();
  std::thread(writeLines, &programQueue()).detach();
  writerStarted.store(true);
  std::atexit(finishAtExit);
}

void narrate(const char* format, ...) {
  char room[kLineRoom];
  std::va_list args;
  va_start(args, format);
  const int length = std::vsnprintf(room, sizeof room, format, args);
  va_end(args);
  if (length < 0) return;
  std::string longer;
  const char* line = room;
  if (static_cast<size_t>(length) >= sizeof room) {
    longer.resize(static_cast<size_t>(length) + 1);
    va_start(args, format);
    std::vsnprintf(&longer[0], longer.size(), format, args);
    va_end(args);
    line = longer.data();
  }
  if (writerStarted.load()) {
    queueLine(&programQueue(), line, static_cast<size_t>(length));
  } else {
    std::fwrite(line, 1, static_cast<size_t>(length), stdout);
  }
}

void finishNarration() {
  if (writerStarted.load()) finishQueue(&programQueue(), kExitFlushMs, kPlatformWrites);
}

void endProgram(int status) {
  finishNarration();
  std::_Exit(status);
}
