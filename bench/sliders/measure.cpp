// The slider benchmarks' measurements: the three programs launched with the call counter, start-up
// to every window's first frame and memory, timed layouts and resizes, hover and drag motions.
#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "driver.h"
#include "grid.h"

namespace xs {

namespace {

using xb::kNsPerMs;
using xb::nowNs;

// Bound on one program's start-up at the most sliders; far above what any run takes.
constexpr int kStartupTimeoutMs = 120000;
// Bound on the frames that answer one resize.
constexpr int kRedrawTimeoutMs = 30000;
// Swaps stopped for this long mean a program has drawn all it had to.
constexpr int kQuietMs = 150;
// How often the driver reads the shared counts while it waits for frames.
constexpr long kPollNs = 200000;
// The window's other height, to which every resize goes and from which it comes back.
constexpr int kOtherHeight = GRID_WINDOW_HEIGHT + 40;
// Resizes of each program, in blocks taken in turns, each block ending at the first size: more
// where a layout takes only tens of microseconds, and a moment's load elsewhere moves a median.
constexpr int kResizeRounds = 2;
constexpr int kResizesPerRound = 8;
constexpr int kResizesPerRoundFew = 24;
// Fewer sliders than this count as few.
constexpr int kFewSliders = 200;
// Milliseconds between two pointer motions: a steady 125 Hz, a mouse's usual rate.
constexpr int kMotionPeriodMs = 8;
// Pixels either side of the press that a drag sways through.
constexpr int kDragSway = 15;
// Motions of one hover sweep and of one drag.
constexpr int kHoverMotions = 2 * (GRID_SLIDER_LENGTH - 4);
constexpr int kDragMotions = 8 * kDragSway * 2;
// Bytes in a mebibyte, and in a kibibyte.
constexpr double kKiBPerMiB = 1024.0;

struct Run {
  xh::Process process;
  xb::Output output;
  std::string countsPath;
  XCallCounts* counts = nullptr;
  Window top = None;
};

void stopRun(Run* run) {
  xh::killAndReap(&run->process);
  if (run->counts) munmap(run->counts, sizeof(XCallCounts));
  run->counts = nullptr;
  if (!run->countsPath.empty()) unlink(run->countsPath.c_str());
  run->countsPath.clear();
}

unsigned long long load(const unsigned long long* counter) {
  return __atomic_load_n(counter, __ATOMIC_ACQUIRE);
}

// Starts the subject with `n` windows and the counter preloaded; *launched is when it began.
bool launchRun(const xh::XServer& server, SubjectKind kind, int n, Run* run, long long* launched,
               std::string* error) {
  char path[] = "/tmp/x_slider_counts.XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0 || ftruncate(fd, sizeof(XCallCounts)) != 0) {
    if (fd >= 0) close(fd);
    *error = "cannot make a file for the call counts";
    return false;
  }
  void* mapped = mmap(nullptr, sizeof(XCallCounts), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  close(fd);
  run->countsPath = path;
  if (mapped == MAP_FAILED) {
    *error = "cannot map the call counts";
    return false;
  }
  run->counts = static_cast<XCallCounts*>(mapped);
  xh::Environment environment;
  environment.set = {{"LD_PRELOAD", X_CALL_COUNTER_PATH}, {X_CALL_COUNTS_ENV, run->countsPath}};
  std::vector<std::string> args = {std::to_string(n)};
  if (kind == kLineFloor) args.push_back("line");
  if (kind == kClearFloor) args.push_back("clear");
  const std::string program = kind == kGlui ? BENCH_SLIDERS_PATH : BENCH_SUBWINDOWS_PATH;
  *launched = nowNs();
  if (!xh::spawn(&run->process, program, args, server.name, error, environment)) return false;
  run->output = {&run->process, "", {}};
  return true;
}

// Waits until `want` windows have swapped in the current epoch; the moment it saw them, or -1.
long long awaitWindows(Run* run, unsigned long long want, int timeoutMs) {
  const long long deadline = nowNs() + timeoutMs * kNsPerMs;
  const timespec poll = {0, kPollNs};
  while (load(&run->counts->epochWindows) < want) {
    if (nowNs() > deadline || !xh::isAlive(&run->process)) return -1;
    nanosleep(&poll, nullptr);
  }
  return nowNs();
}

// Waits until the program has swapped nothing for kQuietMs; reads its output meanwhile.
void awaitQuiet(Run* run) {
  unsigned long long swaps = load(&run->counts->allSwaps);
  long long since = nowNs();
  while (nowNs() - since < kQuietMs * kNsPerMs) {
    xb::pump(&run->output, nowNs() + kPollNs);
    const unsigned long long now = load(&run->counts->allSwaps);
    if (now != swaps) {
      swaps = now;
      since = nowNs();
    }
  }
}

// A new epoch: from now on each window counts again at its first swap. The program is quiet.
void newEpoch(Run* run) {
  __atomic_store_n(&run->counts->epochWindows, 0ULL, __ATOMIC_RELEASE);
  __atomic_fetch_add(&run->counts->epoch, 1ULL, __ATOMIC_ACQ_REL);
}

// CPU time in nanoseconds of all the process's threads, from the scheduler's own accounting.
double cpuNs(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* folder = opendir(tasks.c_str());
  if (!folder) return 0;
  double total = 0;
  for (dirent* entry; (entry = readdir(folder)) != nullptr;) {
    if (entry->d_name[0] == '.') continue;
    std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
    double running = 0;
    if (stat >> running) total += running;
  }
  closedir(folder);
  return total;
}

void sleepUntil(long long due) {
  const timespec at = {static_cast<time_t>(due / xb::kNsPerSecond),
                       static_cast<long>(due % xb::kNsPerSecond)};
  clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr);
}

// The first slider's place on the screen: its left edge's middle column and its top row.
int firstSliderX() {
  return GRID_WINDOW_X + gridPlace(0).x + GRID_SLIDER_WIDTH / 2;
}
int firstSliderTop() {
  return GRID_WINDOW_Y + gridPlace(0).y;
}

// Motions at `rows` (screen rows over the first slider), one every kMotionPeriodMs; the frames
// and CPU they cost, counted from before the first to the program's quiet after the last.
void timedMotions(const xh::XServer& server, Run* run, const std::vector<int>& rows,
                  Motions* motions) {
  awaitQuiet(run);
  const unsigned long long swapsBefore = load(&run->counts->allSwaps);
  const unsigned long long changesBefore = load(&run->counts->makeCurrent);
  const double cpuBefore = cpuNs(run->process.pid);
  long long due = nowNs();
  for (int row : rows) {
    sleepUntil(due);
    xh::movePointer(server.display, firstSliderX(), row);
    due += kMotionPeriodMs * kNsPerMs;
  }
  awaitQuiet(run);
  motions->count += static_cast<long>(rows.size());
  motions->frames += load(&run->counts->allSwaps) - swapsBefore;
  motions->contextChanges += load(&run->counts->makeCurrent) - changesBefore;
  motions->cpuNs += cpuNs(run->process.pid) - cpuBefore;
}

// Hover: from the slider's top to its bottom and back, crossing the knob twice each way.
void hover(const xh::XServer& server, Run* run, Costs* costs) {
  const int top = firstSliderTop() + 2;
  xh::movePointer(server.display, firstSliderX(), top);
  std::vector<int> rows;
  for (int i = 1; i <= kHoverMotions / 2; ++i) rows.push_back(top + i);
  for (int i = kHoverMotions / 2 - 1; i >= 0; --i) rows.push_back(top + i);
  timedMotions(server, run, rows, &costs->hover);
}

// Drag: a press on the knob, which starts in the middle of the track, then a sway either side.
void drag(const xh::XServer& server, Run* run, Costs* costs) {
  const int knob = firstSliderTop() + GRID_SLIDER_LENGTH / 2;
  xh::movePointer(server.display, firstSliderX(), knob);
  awaitQuiet(run);
  xh::pressButton(server.display);
  std::vector<int> rows;
  for (int i = 0; i < kDragMotions; ++i) {
    const int phase = (i + 1) % (4 * kDragSway);
    const int sway = phase <= kDragSway       ? phase
                     : phase <= 3 * kDragSway ? 2 * kDragSway - phase
                                              : phase - 4 * kDragSway;
    rows.push_back(knob + sway);
  }
  timedMotions(server, run, rows, &costs->drag);
  xh::releaseButton(server.display);
  awaitQuiet(run);
}

// A block of resizes, alternating between the other height and the first.
bool resizes(const xh::XServer& server, int n, Run* run, Costs* costs, std::string* error) {
  const int count = n < kFewSliders ? kResizesPerRoundFew : kResizesPerRound;
  for (int i = 0; i < count; ++i) {
    const int height = i % 2 == 0 ? kOtherHeight : GRID_WINDOW_HEIGHT;
    awaitQuiet(run);
    run->output.lines.clear();
    newEpoch(run);
    const unsigned long long swapsBefore = load(&run->counts->allSwaps);
    const long long sent = nowNs();
    xh::resizeWindow(server.display, run->top, GRID_WINDOW_WIDTH, height);
    const long long redrawn =
        awaitWindows(run, static_cast<unsigned long long>(n) + 1, kRedrawTimeoutMs);
    xb::Line layout;
    if (redrawn < 0 || !xb::nextLine(&run->output, "layout ", kRedrawTimeoutMs, &layout)) {
      *error = "no layout and frames after a resize at " + std::to_string(n);
      return false;
    }
    costs->redrawnMs.push_back(xb::msBetween(sent, redrawn));
    costs->layoutUs.push_back(std::atof(layout.text.c_str() + 7) / 1000.0);
    awaitQuiet(run);
    costs->resizeFrames.push_back(static_cast<double>(load(&run->counts->allSwaps) - swapsBefore) /
                                  (n + 1));
  }
  return true;
}

// Titles the driver finds each program's window by.
const char* titleOf(SubjectKind kind) {
  return kind == kGlui ? "glui sliders" : "glui subwindows";
}

}  // namespace

int startupRuns(int n) {
  return n >= 500 ? 3 : 5;
}

bool measureStartups(const xh::XServer& server, int n, CountResults* results, std::string* error) {
  for (int round = 0; round < startupRuns(n); ++round) {
    for (int kind = 0; kind < kSubjects; ++kind) {
      Run run;
      long long launched = 0;
      bool done = launchRun(server, static_cast<SubjectKind>(kind), n, &run, &launched, error);
      const long long shown =
          done ? awaitWindows(&run, static_cast<unsigned long long>(n) + 1, kStartupTimeoutMs) : -1;
      if (done && shown < 0) {
        *error = "no first frame of every window at " + std::to_string(n) +
                 "; stderr: " + run.process.errText;
        done = false;
      }
      if (done) {
        awaitQuiet(&run);
        Costs& costs = results->of[kind];
        costs.startupMs.push_back(xb::msBetween(launched, shown));
        costs.residentMiB.push_back(static_cast<double>(xb::residentKiB(run.process.pid)) /
                                    kKiBPerMiB);
        costs.startFrames.push_back(static_cast<double>(load(&run.counts->allSwaps)) / (n + 1));
      }
      stopRun(&run);
      if (!done) return false;
    }
  }
  return true;
}

bool measureInteraction(const xh::XServer& server, int n, CountResults* results,
                        std::string* error) {
  for (int round = 0; round < kResizeRounds; ++round) {
    for (int kind = 0; kind < kSubjects; ++kind) {
      Run run;
      long long launched = 0;
      bool done =
          launchRun(server, static_cast<SubjectKind>(kind), n, &run, &launched, error) &&
          awaitWindows(&run, static_cast<unsigned long long>(n) + 1, kStartupTimeoutMs) >= 0;
      if (done) {
        run.top = xh::findWindowByTitle(server.display, titleOf(static_cast<SubjectKind>(kind)),
                                        kStartupTimeoutMs);
        done = run.top != None;
      }
      if (!done && error->empty()) *error = "a program did not start at " + std::to_string(n);
      Costs* costs = &results->of[kind];
      done = done && resizes(server, n, &run, costs, error);
      if (done && kind != kClearFloor) {
        hover(server, &run, costs);
        drag(server, &run, costs);
      }
      xh::movePointer(server.display, xh::kParkX, xh::kParkY);
      stopRun(&run);
      if (!done) return false;
    }
  }
  return true;
}

}  // namespace xs
