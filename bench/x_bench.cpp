// x_bench: measures the plot program beside the floor program on a private Xvfb and writes the
// performance table.
//
// Start-up time and memory over many launches, CPU used while idle, latency from real XTEST
// pointer motions and from resize requests to the lines that answer them, and the auto-repeat
// rhythm of a held press; the program and the floor take turns throughout. The in-process results
// of glui_sim_bench (its CSV output) join the same table.
//
//   x_bench --sim-csv FILE --out FILE --cores N --date TEXT
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "x_harness.h"

namespace {

// ---- what is measured, and how much ----------------------------------------------------------

// Launches of each program for start-up time and memory.
constexpr int kStartupRuns = 20;
// Seconds each program is left alone while its CPU time is read.
constexpr int kIdleSeconds = 10;
// Drags of each program, taken in turns, and the motions sent during each drag.
constexpr int kDragRounds = 3;
constexpr int kMotionsPerDrag = 200;
// Milliseconds between two pointer motions of a drag: a steady 125 Hz, a mouse's usual rate.
constexpr int kMotionPeriodMs = 8;
// Pixels the drag sways either side of where it began, one pixel per motion.
constexpr int kDragSway = 25;
// Blocks of resizes of each program, taken in turns, and the resizes in each block.
constexpr int kResizeRounds = 4;
constexpr int kResizesPerRound = 50;
// The size each resize alternates with the window's first size, 640 x 480.
constexpr int kResizedWidth = 700;
constexpr int kResizedHeight = 520;
constexpr int kFirstWidth = 640;
constexpr int kFirstHeight = 480;
// Presses held beside the knob until it reaches an end of the track, each toward the other end.
constexpr int kRepeatHolds = 8;
// Pixels from a track end where a press toward that end is made: clear of the knob at the other.
constexpr int kPressInset = 10;
// The slider's lowest knob position, and the pixels between its highest and the track's end.
constexpr int kKnobMin = 23;
constexpr int kKnobEndGap = 26;

// ---- targets ---------------------------------------------------------------------------------

// Start-up time and memory may be this many times the floor's.
constexpr double kStartupRatioTarget = 1.10;
// One frame at 60 Hz in milliseconds: the latency every answer should stay within.
constexpr double kFrameMs = 1000.0 / 60.0;
// Pointer and resize latency may be this many times the floor's.
constexpr double kLatencyRatioTarget = 1.25;
// The first repeat of a held press: its promised delay and the slack allowed above it.
constexpr double kFirstRepeatMs = 500.0;
constexpr double kFirstRepeatSlackMs = 10.0;
// The interval between repeats: its promised length, the slack of its median and its p95 bound.
constexpr double kRepeatIntervalMs = 20.0;
constexpr double kRepeatMedianSlackMs = 1.0;
constexpr double kRepeatP95Ms = 23.0;
// gluiReshape is linear when its time per slider at each count is at most this many times its
// time per slider at a tenth of the sliders.
constexpr double kLinearGrowthTarget = 1.25;

// ---- waiting ---------------------------------------------------------------------------------

// Bound on a program's start-up, from launch to its first frame.
constexpr int kStartTimeoutMs = 10000;
// Bound on an answer to one motion, resize or repeat; far above any latency worth reporting.
constexpr int kAnswerTimeoutMs = 3000;
// Output quiet for this long means a program has finished answering.
constexpr int kQuietMs = 100;
// A shorter quiet, between resizes, after the frame that answers one.
constexpr int kResizeQuietMs = 20;
// Where the pointer waits: on the screen, over no window.
constexpr int kParkX = 2150;
constexpr int kParkY = 1350;

// ---- clock and statistics --------------------------------------------------------------------

// Nanoseconds in a second and in a millisecond.
constexpr long long kNsPerSecond = 1000000000LL;
constexpr long long kNsPerMs = 1000000LL;
// Bytes read from a program's pipe at a time.
constexpr size_t kReadChunk = 4096;

// Nanoseconds on the monotonic clock.
long long nowNs() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * kNsPerSecond + now.tv_nsec;
}

double msBetween(long long from, long long to) {
  return static_cast<double>(to - from) / static_cast<double>(kNsPerMs);
}

// The q-quantile (0 to 1) by nearest rank; 0 for no samples.
double quantile(std::vector<double> samples, double q) {
  if (samples.empty()) return 0.0;
  std::sort(samples.begin(), samples.end());
  size_t rank = static_cast<size_t>(std::ceil(q * static_cast<double>(samples.size())));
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

// ---- a program's output, line by line, stamped on arrival --------------------------------------

struct Line {
  std::string text;
  long long at;  // monotonic nanoseconds when the line was read
};

struct Output {
  xh::Process* process;
  std::string partial;     // bytes read after the last line feed
  std::deque<Line> lines;  // complete lines not yet taken
};

// Reads whatever the program has written, waiting at most until `deadline`, and stamps each
// completed line with the time it was read.
void pump(Output* output, long long deadline) {
  xh::Process* process = output->process;
  if (process->outFd < 0) return;
  long long left = deadline - nowNs();
  if (left < 0) left = 0;
  const timespec wait = {static_cast<time_t>(left / kNsPerSecond),
                         static_cast<long>(left % kNsPerSecond)};
  pollfd watch[2] = {{process->outFd, POLLIN, 0}, {process->errFd, POLLIN, 0}};
  if (ppoll(watch, process->errFd >= 0 ? 2 : 1, &wait, nullptr) <= 0) return;
  const long long at = nowNs();
  char chunk[kReadChunk];
  if (process->errFd >= 0 && watch[1].revents != 0) {
    const ssize_t got = read(process->errFd, chunk, sizeof chunk);
    if (got > 0) {
      process->errText.append(chunk, static_cast<size_t>(got));
    } else if (got == 0) {
      close(process->errFd);
      process->errFd = -1;
    }
  }
  if (watch[0].revents == 0) return;
  const ssize_t got = read(process->outFd, chunk, sizeof chunk);
  if (got == 0) {
    close(process->outFd);
    process->outFd = -1;
    process->outClosed = true;
    return;
  }
  if (got < 0) return;
  output->partial.append(chunk, static_cast<size_t>(got));
  for (size_t end; (end = output->partial.find('\n')) != std::string::npos;) {
    output->lines.push_back({output->partial.substr(0, end), at});
    output->partial.erase(0, end + 1);
  }
}

// The next line that begins with `prefix`, dropping the others; false if none by the timeout.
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

// Drops every line until the program has written nothing for `quietMs`; returns how many.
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

struct Subject {
  const char* name;
  std::string path;
  const char* title;        // of the top-level window
  const char* frameLine;    // begins the line the main window's display prints
  const char* motionLine;   // begins the line that answers a drag motion
  const char* reshapeLine;  // begins the first line that answers a resize
};

const Subject kProgram = {"program",       WAVORIN_PATH,         "Wavorin v4",
                          "worldWidth = ", "We got a \"slider(", "We got a \"reshape("};
const Subject kFloor = {"floor",        FLOOR_PATH, "Wavorin floor",
                        "display main", "motion ",  "display main"};

struct Running {
  const Subject* subject;
  xh::Process process;
  Output output;
  Window top;
  Window sub;  // the slider's subwindow, or the floor's
};

// Starts `subject` and waits for its first frame; *startupMs is the time from launch to that line.
bool launch(const xh::XServer& server, const Subject& subject, Running* running, double* startupMs,
            std::string* error) {
  running->subject = &subject;
  const long long launched = nowNs();
  if (!xh::spawn(&running->process, subject.path, {}, server.name, error)) return false;
  running->output = {&running->process, "", {}};
  Line frame;
  if (!nextLine(&running->output, subject.frameLine, kStartTimeoutMs, &frame)) {
    *error = std::string(subject.name) + ": no first frame; stderr: " + running->process.errText;
    return false;
  }
  *startupMs = msBetween(launched, frame.at);
  return true;
}

// VmRSS of a process in KiB, 0 when unreadable.
long residentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.compare(0, 6, "VmRSS:") == 0) return std::atol(line.c_str() + 6);
  }
  return 0;
}

// User plus system CPU time of a process in clock ticks, -1 when unreadable.
long long cpuTicks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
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

// Finds the top-level window and its one subwindow.
bool findWindows(const xh::XServer& server, Running* running, std::string* error) {
  running->top = xh::findWindowByTitle(server.display, running->subject->title, kStartTimeoutMs);
  if (running->top == None) {
    *error = std::string(running->subject->name) + ": no window titled " + running->subject->title;
    return false;
  }
  const std::vector<Window> children = xh::childWindows(server.display, running->top);
  if (children.size() != 1) {
    *error = std::string(running->subject->name) + ": expected one subwindow";
    return false;
  }
  running->sub = children[0];
  return true;
}

// ---- measurements ----------------------------------------------------------------------------

struct Startup {
  std::vector<double> ms;
  std::vector<double> residentKiB;
};

// Launches the program and the floor in turns, timing each to its first frame.
bool measureStartup(const xh::XServer& server, Startup* program, Startup* floor,
                    std::string* error) {
  for (int run = 0; run < kStartupRuns; ++run) {
    for (const Subject* subject : {&kProgram, &kFloor}) {
      Running running;
      double ms = 0;
      if (!launch(server, *subject, &running, &ms, error)) return false;
      Startup* into = subject == &kProgram ? program : floor;
      into->ms.push_back(ms);
      into->residentKiB.push_back(static_cast<double>(residentKiB(running.process.pid)));
      xh::killAndReap(&running.process);
    }
  }
  return true;
}

// CPU ticks each program uses over the idle period, and the lines it prints meanwhile.
struct Idle {
  long long ticks = -1;
  int lines = 0;
};

bool measureIdle(Running* program, Running* floor, Idle* programIdle, Idle* floorIdle) {
  drainUntilQuiet(&program->output, kQuietMs);
  drainUntilQuiet(&floor->output, kQuietMs);
  const long long programBefore = cpuTicks(program->process.pid);
  const long long floorBefore = cpuTicks(floor->process.pid);
  const long long end = nowNs() + kIdleSeconds * kNsPerSecond;
  // Both outputs are watched, so that a line printed while idle is seen and counted.
  while (nowNs() < end) {
    pump(&program->output, std::min(end, nowNs() + kQuietMs * kNsPerMs));
    pump(&floor->output, std::min(end, nowNs() + kQuietMs * kNsPerMs));
  }
  programIdle->ticks = cpuTicks(program->process.pid) - programBefore;
  floorIdle->ticks = cpuTicks(floor->process.pid) - floorBefore;
  programIdle->lines = static_cast<int>(program->output.lines.size());
  floorIdle->lines = static_cast<int>(floor->output.lines.size());
  return programBefore >= 0 && floorBefore >= 0;
}

// Where the drag sways at motion `i`: a triangle wave of one pixel per motion that starts at 0,
// reaches +kDragSway and -kDragSway, and is back at 0 after every 4 * kDragSway motions.
int swayAt(int i) {
  const int period = 4 * kDragSway;
  const int phase = i % period;
  if (phase <= kDragSway) return phase;
  if (phase <= 3 * kDragSway) return 2 * kDragSway - phase;
  return phase - period;
}

// One drag: presses on the knob at track pixel `knob` (the floor has none; any pixel serves),
// sends kMotionsPerDrag motions at a steady rate and appends the time from sending each motion to
// reading the line that answers it.
bool drag(const xh::XServer& server, Running* running, int knob, std::vector<double>* latencies,
          std::string* error) {
  ::Display* display = server.display;
  xh::Geometry sub;
  if (!xh::windowGeometry(display, running->sub, &sub)) return false;
  const int x0 = sub.rootX + knob;
  const int y = sub.rootY + sub.height / 2;
  Output* output = &running->output;

  xh::movePointer(display, x0, y);
  drainUntilQuiet(output, kQuietMs);
  xh::pressButton(display);
  drainUntilQuiet(output, kQuietMs);

  std::vector<long long> sent;
  const long long start = nowNs();
  for (int i = 1; i <= kMotionsPerDrag; ++i) {
    const long long due = start + static_cast<long long>(i) * kMotionPeriodMs * kNsPerMs;
    while (nowNs() < due) pump(output, due);
    sent.push_back(nowNs());
    XTestFakeMotionEvent(display, DefaultScreen(display), x0 + swayAt(i), y, CurrentTime);
    XSync(display, False);
  }
  bool answered = true;
  for (size_t i = 0; i < sent.size() && answered; ++i) {
    Line line;
    answered = nextLine(output, running->subject->motionLine, kAnswerTimeoutMs, &line);
    if (answered) latencies->push_back(msBetween(sent[i], line.at));
  }
  xh::releaseButton(display);
  drainUntilQuiet(output, kQuietMs);
  if (!answered) {
    *error = std::string(running->subject->name) + ": a drag motion had no answer";
    return false;
  }
  return true;
}

struct Resizes {
  std::vector<double> answerMs;  // to the first line that answers the resize
  std::vector<double> frameMs;   // to the frame drawn at the new size
};

// kResizesPerRound resizes, alternating between the first size and the other; ends at the first.
bool resize(const xh::XServer& server, Running* running, Resizes* resizes, std::string* error) {
  Output* output = &running->output;
  for (int i = 0; i < kResizesPerRound; ++i) {
    const bool other = i % 2 == 0;
    drainUntilQuiet(output, kResizeQuietMs);
    const long long sent = nowNs();
    xh::resizeWindow(server.display, running->top, other ? kResizedWidth : kFirstWidth,
                     other ? kResizedHeight : kFirstHeight);
    Line answer;
    Line frame;
    if (!nextLine(output, running->subject->reshapeLine, kAnswerTimeoutMs, &answer)) {
      *error = std::string(running->subject->name) + ": a resize had no answer";
      return false;
    }
    // The floor's answer is its frame.
    frame = answer;
    if (running->subject == &kProgram &&
        !nextLine(output, running->subject->frameLine, kAnswerTimeoutMs, &frame)) {
      *error = std::string(running->subject->name) + ": no frame after a resize";
      return false;
    }
    resizes->answerMs.push_back(msBetween(sent, answer.at));
    resizes->frameMs.push_back(msBetween(sent, frame.at));
  }
  drainUntilQuiet(output, kQuietMs);
  return true;
}

struct Repeats {
  std::vector<double> firstMs;     // from sending the press to reading the first repeat
  std::vector<double> intervalMs;  // between consecutive repeats
  int pagesPerHold = 0;            // pages of the last hold, the press's included
};

// Holds presses beside the knob until it reaches an end, each toward the other end, and times
// the repeated pages by the lines that report them.
bool holdPresses(const xh::XServer& server, Running* program, Repeats* repeats,
                 std::string* error) {
  ::Display* display = server.display;
  xh::Geometry sub;
  if (!xh::windowGeometry(display, program->sub, &sub)) return false;
  Output* output = &program->output;
  const int y = sub.rootY + sub.height / 2;
  for (int hold = 0; hold < kRepeatHolds; ++hold) {
    const bool towardEnd = hold % 2 == 0;
    const int x = sub.rootX + (towardEnd ? sub.width - kPressInset : kPressInset);
    const std::string endLine =
        std::string(program->subject->motionLine) + (towardEnd ? "1.000000" : "0.000000");
    xh::movePointer(display, x, y);
    drainUntilQuiet(output, kQuietMs);
    const long long pressed = nowNs();
    xh::pressButton(display);
    std::vector<Line> pages;
    for (Line page; pages.empty() || pages.back().text.compare(0, endLine.size(), endLine) != 0;) {
      if (!nextLine(output, program->subject->motionLine, kAnswerTimeoutMs, &page)) {
        xh::releaseButton(display);
        *error = "program: a held press stopped paging before the track's end";
        return false;
      }
      pages.push_back(page);
    }
    drainUntilQuiet(output, kQuietMs);
    xh::releaseButton(display);
    drainUntilQuiet(output, kQuietMs);
    if (pages.size() < 2) continue;
    repeats->firstMs.push_back(msBetween(pressed, pages[1].at));
    for (size_t i = 2; i < pages.size(); ++i) {
      repeats->intervalMs.push_back(msBetween(pages[i - 1].at, pages[i].at));
    }
    repeats->pagesPerHold = static_cast<int>(pages.size());
  }
  return true;
}

// ---- in-process results ----------------------------------------------------------------------

// Time per iteration in nanoseconds by benchmark name, such as "BM_GluiReshape/100".
struct SimResults {
  std::map<std::string, double> ns;
};

// Reads glui_sim_bench's CSV: name, iterations, real_time, cpu_time, time_unit, ... Names with
// repetitions carry a suffix: "BM_GluiReshape/100_median".
bool readSimResults(const std::string& path, SimResults* results) {
  std::ifstream file(path);
  if (!file) return false;
  const std::map<std::string, double> nsPerUnit = {{"ns", 1.0}, {"us", 1e3}, {"ms", 1e6}};
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] != '"') continue;
    std::vector<std::string> cells;
    std::istringstream row(line);
    for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
    if (cells.size() < 5) continue;
    std::string name = cells[0].substr(1, cells[0].size() - 2);
    // With repetitions, only the median of each benchmark is kept.
    const std::string medianSuffix = "_median";
    const size_t suffix = name.rfind('_');
    if (suffix != std::string::npos && name.find('/') < suffix) {
      if (name.compare(suffix, std::string::npos, medianSuffix) != 0) continue;
      name.erase(suffix);
    }
    const auto unit = nsPerUnit.find(cells[4]);
    if (unit == nsPerUnit.end()) continue;
    results->ns[name] = std::atof(cells[3].c_str()) * unit->second;
  }
  return !results->ns.empty();
}

// ---- the table -------------------------------------------------------------------------------

std::string format(const char* pattern, double value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

std::string metText(bool met) {
  return met ? "met" : "**not met**";
}

struct Row {
  std::string measure, program, floor, ratio, target, met;
};

std::string tableOf(const std::vector<Row>& rows) {
  std::string text = "| Measure | Program | Floor | Program / floor | Target | Met |\n";
  text += "|---|---:|---:|---:|---|---|\n";
  for (const Row& row : rows) {
    text += "| " + row.measure + " | " + row.program + " | " + row.floor + " | " + row.ratio +
            " | " + row.target + " | " + row.met + " |\n";
  }
  return text;
}

struct Measured {
  Startup programStartup, floorStartup;
  Idle programIdle, floorIdle;
  std::vector<double> programMotion, floorMotion;
  Resizes programResize, floorResize;
  Repeats repeats;
  SimResults sim;
};

std::vector<Row> realRows(const Measured& m) {
  std::vector<Row> rows;
  const std::string ms = "%.2f ms";
  const std::string ratio = "%.2f";

  const double startP = median(m.programStartup.ms);
  const double startF = median(m.floorStartup.ms);
  rows.push_back({"Start-up to first frame, median of " + std::to_string(kStartupRuns),
                  format(ms.c_str(), startP), format(ms.c_str(), startF),
                  format(ratio.c_str(), startP / startF), "≤ 1.10 × floor",
                  metText(startP <= kStartupRatioTarget * startF)});
  const double startMaxP = maximum(m.programStartup.ms);
  const double startMaxF = maximum(m.floorStartup.ms);
  rows.push_back({"Start-up to first frame, max", format(ms.c_str(), startMaxP),
                  format(ms.c_str(), startMaxF), format(ratio.c_str(), startMaxP / startMaxF),
                  "≤ 1.10 × floor", metText(startMaxP <= kStartupRatioTarget * startMaxF)});
  const double rssP = median(m.programStartup.residentKiB);
  const double rssF = median(m.floorStartup.residentKiB);
  rows.push_back({"Resident memory after the first frame, median", format("%.0f KiB", rssP),
                  format("%.0f KiB", rssF), format(ratio.c_str(), rssP / rssF), "≤ 1.10 × floor",
                  metText(rssP <= kStartupRatioTarget * rssF)});
  rows.push_back(
      {"CPU over " + std::to_string(kIdleSeconds) + " s idle (lines printed)",
       std::to_string(m.programIdle.ticks) + " ticks (" + std::to_string(m.programIdle.lines) + ")",
       std::to_string(m.floorIdle.ticks) + " ticks (" + std::to_string(m.floorIdle.lines) + ")", "",
       "0 ticks each", metText(m.programIdle.ticks == 0 && m.floorIdle.ticks == 0)});

  const double motionP = median(m.programMotion);
  const double motionF = median(m.floorMotion);
  rows.push_back({"Pointer motion to its line, median of " +
                      std::to_string(m.programMotion.size()) + " / " +
                      std::to_string(m.floorMotion.size()),
                  format(ms.c_str(), motionP), format(ms.c_str(), motionF),
                  format(ratio.c_str(), motionP / motionF), "≤ 16.7 ms and ≤ 1.25 × floor",
                  metText(motionP <= kFrameMs && motionP <= kLatencyRatioTarget * motionF)});
  const double motion99P = quantile(m.programMotion, 0.99);
  const double motion99F = quantile(m.floorMotion, 0.99);
  rows.push_back({"Pointer motion to its line, p99", format(ms.c_str(), motion99P),
                  format(ms.c_str(), motion99F), format(ratio.c_str(), motion99P / motion99F), "",
                  ""});

  const double resizeP = median(m.programResize.answerMs);
  const double resizeF = median(m.floorResize.answerMs);
  rows.push_back({"Resize to its first line (program: reshape; floor: its frame), median of " +
                      std::to_string(m.programResize.answerMs.size()) + " / " +
                      std::to_string(m.floorResize.answerMs.size()),
                  format(ms.c_str(), resizeP), format(ms.c_str(), resizeF),
                  format(ratio.c_str(), resizeP / resizeF), "≤ 16.7 ms and ≤ 1.25 × floor",
                  metText(resizeP <= kFrameMs && resizeP <= kLatencyRatioTarget * resizeF)});
  const double resize99P = quantile(m.programResize.answerMs, 0.99);
  const double resize99F = quantile(m.floorResize.answerMs, 0.99);
  rows.push_back({"Resize to its first line, p99", format(ms.c_str(), resize99P),
                  format(ms.c_str(), resize99F), format(ratio.c_str(), resize99P / resize99F), "",
                  ""});
  const double frameP = median(m.programResize.frameMs);
  const double frame99P = quantile(m.programResize.frameMs, 0.99);
  rows.push_back({"Resize to the frame at the new size, median / p99",
                  format(ms.c_str(), frameP) + " / " + format(ms.c_str(), frame99P),
                  format(ms.c_str(), resizeF) + " / " + format(ms.c_str(), resize99F),
                  format(ratio.c_str(), frameP / resizeF), "", ""});

  const Repeats& r = m.repeats;
  const double firstMin = minimum(r.firstMs);
  const double firstMax = maximum(r.firstMs);
  rows.push_back({"Press to its first repeat, median (min–max) of " +
                      std::to_string(r.firstMs.size()) + " holds",
                  format(ms.c_str(), median(r.firstMs)) + " (" + format("%.2f", firstMin) + "–" +
                      format("%.2f", firstMax) + ")",
                  "", "", "500 to 510 ms",
                  metText(!r.firstMs.empty() && firstMin >= kFirstRepeatMs &&
                          firstMax <= kFirstRepeatMs + kFirstRepeatSlackMs)});
  const double intervalMedian = median(r.intervalMs);
  rows.push_back({"Interval between repeats, median of " + std::to_string(r.intervalMs.size()),
                  format(ms.c_str(), intervalMedian), "", "", "20 to 21 ms",
                  metText(intervalMedian >= kRepeatIntervalMs &&
                          intervalMedian <= kRepeatIntervalMs + kRepeatMedianSlackMs)});
  const double intervalP95 = quantile(r.intervalMs, 0.95);
  rows.push_back({"Interval between repeats, p95", format(ms.c_str(), intervalP95), "", "",
                  "≤ 23 ms", metText(!r.intervalMs.empty() && intervalP95 <= kRepeatP95Ms)});
  rows.push_back({"Interval between repeats, min / max",
                  format(ms.c_str(), minimum(r.intervalMs)) + " / " +
                      format(ms.c_str(), maximum(r.intervalMs)),
                  "", "", "", ""});
  return rows;
}

// Slider counts of the in-process benchmarks.
const int kSliderCounts[] = {1, 10, 100, 1000};
constexpr size_t kSliderCountsSize = sizeof kSliderCounts / sizeof kSliderCounts[0];

// A benchmark's time at each slider count, "a / b / c / d ns"; 0 for a missing result.
std::vector<double> timesOf(const SimResults& sim, const std::string& name) {
  std::vector<double> times;
  for (int count : kSliderCounts) {
    const auto found = sim.ns.find(name + "/" + std::to_string(count));
    times.push_back(found == sim.ns.end() ? 0.0 : found->second);
  }
  return times;
}

std::string joined(const std::vector<double>& values, const char* pattern, const char* unit) {
  std::string text;
  for (double value : values) text += (text.empty() ? "" : " / ") + format(pattern, value);
  return text + unit;
}

// Time per slider at each count over the time per slider at a tenth of the sliders: 1 is linear.
std::vector<double> growthOf(const std::vector<double>& times) {
  std::vector<double> growth;
  for (size_t i = 1; i < times.size(); ++i) {
    const double fewer = times[i - 1] / kSliderCounts[i - 1];
    growth.push_back(fewer > 0 ? (times[i] / kSliderCounts[i]) / fewer : 0.0);
  }
  return growth;
}

std::vector<Row> simRows(const SimResults& sim) {
  std::string counts;
  for (int count : kSliderCounts) counts += (counts.empty() ? "" : " / ") + std::to_string(count);
  const std::string over = ", over " + counts + " sliders, in process";
  std::vector<Row> rows;
  rows.push_back({"`display`, the plot's frame" + over,
                  joined(timesOf(sim, "BM_PlotDisplay"), "%.0f", " ns"), "", "", "", ""});
  rows.push_back({"The oldest slider's display" + over,
                  joined(timesOf(sim, "BM_SliderDisplay"), "%.0f", " ns"), "", "", "", ""});
  const std::vector<double> reshape = timesOf(sim, "BM_GluiReshape");
  const std::vector<double> calls = timesOf(sim, "BM_ReshapeCallsFloor");
  std::vector<double> ratios;
  for (size_t i = 0; i < kSliderCountsSize; ++i) {
    ratios.push_back(calls[i] > 0 ? reshape[i] / calls[i] : 0.0);
  }
  rows.push_back({"`gluiReshape`" + over + " (floor: its window-system calls alone)",
                  joined(reshape, "%.0f", " ns"), joined(calls, "%.0f", " ns"),
                  joined(ratios, "%.2f", ""), "", ""});
  const std::vector<double> growth = growthOf(reshape);
  bool linear = growth.size() == kSliderCountsSize - 1;
  for (double step : growth) linear = linear && step > 0 && step <= kLinearGrowthTarget;
  rows.push_back(
      {"`gluiReshape` time per slider over that at a tenth of the sliders (10 / 1, "
       "100 / 10, 1000 / 100)",
       joined(growth, "%.2f", ""), joined(growthOf(calls), "%.2f", ""), "", "linear: each ≤ 1.25",
       metText(linear)});
  return rows;
}

std::string argument(int argc, char** argv, const char* name) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], name) == 0) return argv[i + 1];
  }
  return "";
}

bool fail(const std::string& error) {
  std::fprintf(stderr, "x_bench: %s\n", error.c_str());
  return false;
}

// Runs every measurement on `server`; the programs take turns in each.
bool measure(const xh::XServer& server, Measured* m) {
  std::string error;
  std::fprintf(stderr, "x_bench: start-up, %d launches of each\n", kStartupRuns);
  if (!measureStartup(server, &m->programStartup, &m->floorStartup, &error)) return fail(error);

  Running program;
  Running floor;
  double ignored = 0;
  if (!launch(server, kProgram, &program, &ignored, &error) ||
      !launch(server, kFloor, &floor, &ignored, &error) || !findWindows(server, &program, &error) ||
      !findWindows(server, &floor, &error)) {
    return fail(error);
  }
  xh::movePointer(server.display, kParkX, kParkY);
  std::fprintf(stderr, "x_bench: idle, %d s\n", kIdleSeconds);
  if (!measureIdle(&program, &floor, &m->programIdle, &m->floorIdle)) {
    return fail("cannot read /proc/PID/stat");
  }

  std::fprintf(stderr, "x_bench: pointer, %d drags of %d motions each\n", kDragRounds,
               kMotionsPerDrag);
  xh::Geometry sub;
  xh::windowGeometry(server.display, program.sub, &sub);
  // The knob stands at fraction 0.5 when the program starts: half its travel from its lowest place.
  const int knob = kKnobMin + (sub.width - kKnobMin - kKnobEndGap) / 2;
  for (int round = 0; round < kDragRounds; ++round) {
    if (!drag(server, &program, knob, &m->programMotion, &error) ||
        !drag(server, &floor, knob, &m->floorMotion, &error)) {
      return fail(error);
    }
  }
  xh::movePointer(server.display, kParkX, kParkY);

  std::fprintf(stderr, "x_bench: resize, %d of each\n", kResizeRounds * kResizesPerRound);
  for (int round = 0; round < kResizeRounds; ++round) {
    if (!resize(server, &program, &m->programResize, &error) ||
        !resize(server, &floor, &m->floorResize, &error)) {
      return fail(error);
    }
  }

  std::fprintf(stderr, "x_bench: auto-repeat, %d held presses\n", kRepeatHolds);
  if (!holdPresses(server, &program, &m->repeats, &error)) return fail(error);
  xh::movePointer(server.display, kParkX, kParkY);
  xh::killAndReap(&program.process);
  xh::killAndReap(&floor.process);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string simCsv = argument(argc, argv, "--sim-csv");
  const std::string outPath = argument(argc, argv, "--out");
  const std::string cores = argument(argc, argv, "--cores");
  const std::string date = argument(argc, argv, "--date");
  if (simCsv.empty() || outPath.empty()) {
    std::fprintf(stderr, "usage: x_bench --sim-csv FILE --out FILE [--cores N] [--date TEXT]\n");
    return 2;
  }
  Measured m;
  if (!readSimResults(simCsv, &m.sim)) {
    std::fprintf(stderr, "x_bench: no results in %s\n", simCsv.c_str());
    return 1;
  }
  // A program that ends while we write to it must not end the driver.
  signal(SIGPIPE, SIG_IGN);
  xh::XServer server;
  std::string error;
  if (!xh::startXServer(&server, &error)) {
    fail(error);
    return 1;
  }
  const bool measured = measure(server, &m);
  xh::stopXServer(&server);
  if (!measured) return 1;

  std::string text = "# Performance\n\n";
  text += "Measured by `scripts/bench.sh` on " + date + ", on a machine with " + cores +
          " cores, Release build, private Xvfb. The program (`wavorin`) and the floor "
          "(`bench/floor_window`: one window and one subwindow that clear and swap) ran in "
          "turns in the same run. Latencies run from sending the request (XTEST motion or "
          "XResizeWindow, each followed by XSync) to reading the answering line from the "
          "program's standard output; pointer motions were sent every " +
          std::to_string(kMotionPeriodMs) +
          " ms. The first repeat runs from sending the press; the intervals are between arrivals "
          "of the lines that report consecutive repeats. The last rows are in-process costs on "
          "the simulated window system (`bench/glui_sim_bench`, medians of repeated runs); the "
          "floor of `gluiReshape` makes the same window-system calls without the toolkit's own "
          "work.\n\n";
  std::vector<Row> rows = realRows(m);
  for (const Row& row : simRows(m.sim)) rows.push_back(row);
  text += tableOf(rows);
  std::fputs(text.c_str(), stdout);
  std::ofstream out(outPath);
  out << text;
  return out ? 0 : 1;
}
