// The programs under measurement: launching them, reading their output as it arrives, their
// windows, their CPU time and memory from /proc, and the calls the preloaded counter counts.
#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "drivers.h"

namespace xb {

// ---- clock and statistics --------------------------------------------------------------------

long long nowNs() {
  timespec now;
  // The monotonic clock does not jump when the system time is set, so differences between two
  // readings stay usable as latencies.
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * kNsPerSecond + now.tv_nsec;
}

// Keeps the fraction: 2500000 ns apart gives 2.5 ms.
double msBetween(long long from, long long to) {
  return static_cast<double>(to - from) / static_cast<double>(kNsPerMs);
}

// Takes its own copy because sorting reorders the samples. The result is an actual sample, not an
// interpolation: with five samples and q = 0.5, ceil(2.5) = 3 picks the third smallest; with four,
// ceil(2.0) = 2 picks the lower of the middle two.
double quantile(std::vector<double> samples, double q) {
  if (samples.empty()) return 0.0;
  std::sort(samples.begin(), samples.end());
  size_t rank = static_cast<size_t>(std::ceil(q * static_cast<double>(samples.size())));
  // A q of 0 gives rank 0, which would index before the first sample.
  if (rank < 1) rank = 1;
  if (rank > samples.size()) rank = samples.size();
  return samples[rank - 1];
}

double median(const std::vector<double>& samples) {
  return quantile(samples, 0.5);
}

double maximum(const std::vector<double>& samples) {
  return samples.empty() ? 0.0 : *std::max_element(samples.begin(), samples.end());
}

double minimum(const std::vector<double>& samples) {
  return samples.empty() ? 0.0 : *std::min_element(samples.begin(), samples.end());
}

// ---- output ----------------------------------------------------------------------------------

// Bytes read from a program's pipe at a time.
constexpr size_t kReadChunk = 4096;

// Waits once and reads at most one chunk from each pipe, so a call may return before the deadline
// with no whole line; nextLine and drainUntilQuiet call it in a loop.
void pump(Output* output, long long deadline) {
  xh::Process* process = output->process;
  if (process->outFd < 0) return;
  long long left = deadline - nowNs();
  // With the deadline past, the wait becomes zero, and bytes already in the pipe are still read.
  if (left < 0) left = 0;
  const timespec wait = {static_cast<time_t>(left / kNsPerSecond),
                         static_cast<long>(left % kNsPerSecond)};
  pollfd watch[2] = {{process->outFd, POLLIN, 0}, {process->errFd, POLLIN, 0}};
  if (ppoll(watch, process->errFd >= 0 ? 2 : 1, &wait, nullptr) <= 0) return;
  // Taken before the reads, once for the chunk: lines completed by the same read share one time.
  const long long at = nowNs();
  char chunk[kReadChunk];
  // Standard error is emptied as well, since a program blocks once a pipe it writes to is full;
  // launch quotes the text when no first frame comes.
  if (process->errFd >= 0 && watch[1].revents != 0) {
    const ssize_t got = read(process->errFd, chunk, sizeof chunk);
    if (got > 0) {
      process->errText.append(chunk, static_cast<size_t>(got));
    } else if (got == 0) {
      // At end of file the descriptor would stay ready and wake each later wait at once, so it is
      // closed and dropped from the watch.
      close(process->errFd);
      process->errFd = -1;
    }
  }
  if (watch[0].revents == 0) return;
  const ssize_t got = read(process->outFd, chunk, sizeof chunk);
  if (got == 0) {
    // Marks the end of output so that nextLine gives up at once instead of looping to its
    // deadline. Text left without a line feed stays in `partial` and is never handed out.
    close(process->outFd);
    process->outFd = -1;
    process->outClosed = true;
    return;
  }
  if (got < 0) return;
  output->partial.append(chunk, static_cast<size_t>(got));
  // One read may end several lines or none: "ab\ncd" queues "ab" and keeps "cd" until its line
  // feed arrives.
  for (size_t end; (end = output->partial.find('\n')) != std::string::npos;) {
    output->lines.push_back({output->partial.substr(0, end), at});
    output->partial.erase(0, end + 1);
  }
}

// Searches the queue before looking at the clock, so lines already read, or read by the last pump,
// still count at the deadline. Lines after the match stay queued for the next call.
bool nextLine(Output* output, const std::string& prefix, int timeoutMs, Line* line) {
  const long long deadline = nowNs() + timeoutMs * kNsPerMs;
  for (;;) {
    while (!output->lines.empty()) {
      Line taken = output->lines.front();
      output->lines.pop_front();
      if (taken.text.compare(0, prefix.size(), prefix) == 0) {
        *line = taken;
        return true;
      }
    }
    if (output->process->outClosed || nowNs() >= deadline) return false;
    pump(output, deadline);
  }
}

// Lines already queued count as dropped too. Each batch of new lines starts the wait again, so a
// program that keeps printing holds the caller here without a bound.
int drainUntilQuiet(Output* output, int quietMs) {
  int dropped = static_cast<int>(output->lines.size());
  output->lines.clear();
  for (;;) {
    pump(output, nowNs() + quietMs * kNsPerMs);
    if (output->lines.empty()) return dropped;
    dropped += static_cast<int>(output->lines.size());
    output->lines.clear();
  }
}

// ---- the two programs ------------------------------------------------------------------------

// Bound on a program's start-up, from launch to its first frame.
constexpr int kStartTimeoutMs = 10000;
// The slider knob's dark grip lines, the first of which leads the knob along the track.
constexpr xh::Rgb kGripDark = {45, 26, 26};
// The floor's rectangle at the pointer.
constexpr xh::Rgb kFloorMark = {255, 255, 255};

const Subject kProgram = {"program",       WAVORIN_PATH,         "Wavorin v4",
                          "worldWidth = ", "We got a \"slider(", "We got a \"reshape(",
                          kGripDark};
// The floor prints no line of its own for a resize, so its main display line serves as both frame
// and resize answer. Title and prefixes must match the strings in floor.cpp.
const Subject kFloor = {"floor",   FLOOR_PATH,     "Wavorin floor", "display main",
                        "motion ", "display main", kFloorMark};

// A file sized for the counts, for the program to map; empty on failure.
static std::string makeCountsFile() {
  // A writable array, because mkstemp puts the chosen name in place of the X's.
  char path[] = "/tmp/x_bench_counts.XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return "";
  // Growing the file fills it with zeros, which starts the counters at 0 and marks each window
  // entry free. Unsized, the file would fault on access through the mapping.
  const bool sized = ftruncate(fd, sizeof(XCallCounts)) == 0;
  close(fd);
  if (!sized) unlink(path);
  return sized ? path : "";
}

static XCallCounts* mapCounts(const std::string& path) {
  const int fd = open(path.c_str(), O_RDWR);
  if (fd < 0) return nullptr;
  // Shared, so that the program's increments show up here; the mapping outlives the descriptor
  // closed next.
  void* mapped = mmap(nullptr, sizeof(XCallCounts), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  close(fd);
  return mapped == MAP_FAILED ? nullptr : static_cast<XCallCounts*>(mapped);
}

// A failure can leave a counter file or a mapping in *running; the caller releases them with stop,
// as measure does in either case.
bool launch(const xh::XServer& server, const Subject& subject, bool counted, Running* running,
            double* startupMs, std::string* error) {
  running->subject = &subject;
  xh::Environment environment;
  if (counted) {
    running->countsPath = makeCountsFile();
    running->counts = running->countsPath.empty() ? nullptr : mapCounts(running->countsPath);
    if (!running->counts) {
      *error = "cannot make a file for the call counts";
      return false;
    }
    environment.set = {{"LD_PRELOAD", X_CALL_COUNTER_PATH},
                       {X_CALL_COUNTS_ENV, running->countsPath}};
  }
  // Read before the spawn, so that creating the process and loading the program count as start-up.
  const long long launched = nowNs();
  if (!xh::spawn(&running->process, subject.path, {}, server.name, error, environment)) {
    return false;
  }
  // The output points into *running, so a Running must stay at its address from here on.
  running->output = {&running->process, "", {}};
  Line frame;
  if (!nextLine(&running->output, subject.frameLine, kStartTimeoutMs, &frame)) {
    *error = std::string(subject.name) + ": no first frame; stderr: " + running->process.errText;
    return false;
  }
  *startupMs = msBetween(launched, frame.at);
  return true;
}

bool findWindows(const xh::XServer& server, Running* running, std::string* error) {
  running->top = xh::findWindowByTitle(server.display, running->subject->title, kStartTimeoutMs);
  if (running->top == None) {
    *error = std::string(running->subject->name) + ": no window titled " + running->subject->title;
    return false;
  }
  const std::vector<Window> children = xh::childWindows(server.display, running->top);
  // With several children there would be no telling which one is the strip.
  if (children.size() != 1) {
    *error = std::string(running->subject->name) + ": expected one subwindow";
    return false;
  }
  running->sub = children[0];
  return true;
}

// Ends the program before its file goes. The cleared fields keep a second call from unmapping or
// unlinking again.
void stop(Running* running) {
  xh::killAndReap(&running->process);
  if (running->counts) munmap(running->counts, sizeof(XCallCounts));
  running->counts = nullptr;
  if (!running->countsPath.empty()) unlink(running->countsPath.c_str());
  running->countsPath.clear();
}

XCallCounts countsOf(const Running& running) {
  XCallCounts counts = {};
  if (!running.counts) return counts;
  // The program adds to the counts while we copy them; each word is read whole.
  counts.getWindowAttributes =
      __atomic_load_n(&running.counts->getWindowAttributes, __ATOMIC_RELAXED);
  counts.getGeometry = __atomic_load_n(&running.counts->getGeometry, __ATOMIC_RELAXED);
  counts.makeCurrent = __atomic_load_n(&running.counts->makeCurrent, __ATOMIC_RELAXED);
  counts.otherSwaps = __atomic_load_n(&running.counts->otherSwaps, __ATOMIC_RELAXED);
  // The acquire load pairs with the exchange by which the counter claims an entry. The words are
  // copied one after another, so the result is not a snapshot of a single instant.
  for (int i = 0; i < X_CALL_COUNTS_WINDOWS; ++i) {
    counts.windows[i].window =
        __atomic_load_n(&running.counts->windows[i].window, __ATOMIC_ACQUIRE);
    counts.windows[i].swaps = __atomic_load_n(&running.counts->windows[i].swaps, __ATOMIC_RELAXED);
  }
  return counts;
}

// Gives 0 also for a window that found the table full; its swaps are in otherSwaps.
unsigned long long swapsOf(const XCallCounts& counts, Window window) {
  for (const XCallCountsWindow& entry : counts.windows) {
    if (entry.window == window) return entry.swaps;
  }
  return 0;
}

// ---- /proc -----------------------------------------------------------------------------------

long residentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    // The prefix is six characters long; atol skips the blanks after it and stops at the unit, so
    // "VmRSS:   5120 kB" gives 5120.
    if (line.compare(0, 6, "VmRSS:") == 0) return std::atol(line.c_str() + 6);
  }
  return 0;
}

long long cpuTicks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The program's name stands in parentheses and may itself hold spaces or a ')', so fields are
  // counted from the last one: in "42 (a) b) S 1" they start at "S".
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(text.substr(close + 2));
  // After the name: state is field 3; utime and stime are fields 14 and 15.
  std::string field;
  long long utime = 0, stime = 0;
  for (int number = 3; number <= 15 && fields >> field; ++number) {
    if (number == 14) utime = std::atoll(field.c_str());
    if (number == 15) stime = std::atoll(field.c_str());
  }
  return utime + stime;
}

}  // namespace xb
