// x_bench: measures the plot program beside the floor program on a private Xvfb and writes the
// performance table. This header joins its parts: the programs under measurement and their output
// (common/programs.cpp), start-up, memory and idle CPU (program/startup.cpp), pointer drags
// (program/pointer.cpp, program/pixels.cpp), resizes (program/resize.cpp), auto-repeat
// (program/repeat.cpp), the table (program/table.cpp) and the in-process results joined to it
// (program/sim_results.cpp); program/driver.cpp runs them in turn.
#ifndef BENCH_COMMON_DRIVERS_H
#define BENCH_COMMON_DRIVERS_H

#include <X11/Xlib.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "x_call_counts.h"
#include "x_harness.h"

namespace xb {

// ---- clock and statistics --------------------------------------------------------------------

// Nanoseconds in a second and in a millisecond.
constexpr long long kNsPerSecond = 1000000000LL;
constexpr long long kNsPerMs = 1000000LL;

long long nowNs();  // nanoseconds on the monotonic clock
double msBetween(long long from, long long to);
double quantile(std::vector<double> samples, double q);  // by nearest rank; 0 for no samples
double median(const std::vector<double>& samples);
double maximum(const std::vector<double>& samples);
double minimum(const std::vector<double>& samples);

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

// Reads what the program has written, waiting at most until `deadline`; stamps each whole line.
void pump(Output* output, long long deadline);
// The next line that begins with `prefix`, dropping the others; false if none by the timeout.
bool nextLine(Output* output, const std::string& prefix, int timeoutMs, Line* line);
// Drops every line until the program has written nothing for `quietMs`; returns how many.
int drainUntilQuiet(Output* output, int quietMs);

// ---- the two programs ------------------------------------------------------------------------

struct Subject {
  const char* name;
  std::string path;
  const char* title;        // of the top-level window
  const char* frameLine;    // begins the line the main window's display prints
  const char* motionLine;   // begins the line that answers a drag motion
  const char* reshapeLine;  // begins the first line that answers a resize
  xh::Rgb marker;           // colour of the strip's first column that moves with a drag
};

extern const Subject kProgram;
extern const Subject kFloor;

struct Running {
  const Subject* subject;
  xh::Process process;
  Output output;
  Window top;
  Window sub;                     // the slider's subwindow, or the floor's
  std::string countsPath;         // the counter file shared with the preloaded library, if any
  XCallCounts* counts = nullptr;  // that file, mapped
};

// Bound on an answer to one motion, resize or repeat; far above any latency worth reporting.
constexpr int kAnswerTimeoutMs = 3000;
// Output quiet for this long means a program has finished answering.
constexpr int kQuietMs = 100;

// Starts `subject` and waits for its first frame; *startupMs is the time from launch to that line.
// With `counted`, the program runs with the call counter preloaded.
bool launch(const xh::XServer& server, const Subject& subject, bool counted, Running* running,
            double* startupMs, std::string* error);
// Finds the top-level window and its one subwindow.
bool findWindows(const xh::XServer& server, Running* running, std::string* error);
// Ends the program and removes its counter file.
void stop(Running* running);
// The counts so far, zero when the program runs uncounted.
XCallCounts countsOf(const Running& running);
// Swaps so far of one window's buffers.
unsigned long long swapsOf(const XCallCounts& counts, Window window);

long residentKiB(pid_t pid);    // VmRSS in KiB, 0 when unreadable
long long cpuTicks(pid_t pid);  // user plus system CPU time in clock ticks, -1 when unreadable

// ---- start-up, memory and idle CPU -----------------------------------------------------------

// Launches of each program for start-up time and memory.
constexpr int kStartupRuns = 20;
// Seconds each program is left alone while its CPU time is read.
constexpr int kIdleSeconds = 10;

struct Startup {
  std::vector<double> ms;
  std::vector<double> residentKiB;
};

// CPU ticks a program uses over the idle period, and the lines it prints meanwhile.
struct Idle {
  long long ticks = -1;
  int lines = 0;
};

bool measureStartup(const xh::XServer& server, Startup* program, Startup* floor,
                    std::string* error);
bool measureIdle(Running* program, Running* floor, Idle* programIdle, Idle* floorIdle);

// ---- pointer ---------------------------------------------------------------------------------

// Milliseconds between two pointer motions of a drag: a steady 125 Hz, a mouse's usual rate.
constexpr int kMotionPeriodMs = 8;

// What the drags of one program gave.
struct Drags {
  std::vector<double> lineMs;   // from sending each motion to reading the line that answers it
  std::vector<double> pixelMs;  // from sending each motion to the strip showing it
  long motions = 0;             // motions of the drags that were counted and timed for CPU
  long long cpuTicks = 0;       // CPU used over those drags
  XCallCounts calls = {};       // calls over those drags
  unsigned long long topFrames = 0, stripFrames = 0;  // frames of each window over those drags
};

// Where the drag sways at motion `i`, in pixels from where it began.
int swayAt(int i);
// The knob's track pixel when the slider stands at its start, the middle of its travel.
int startKnob(int stripWidth);
// Presses on the strip at track pixel `knob` and lets the program settle; *x and *y are the
// pointer's place on the screen.
bool pressOnStrip(const xh::XServer& server, Running* running, int knob, int* x, int* y);
// Releases the button and lets the program settle.
void releaseDrag(const xh::XServer& server, Running* running);
// Sleeps until `due`, reading the program's output meanwhile.
void waitUntilDue(Running* running, long long due);
// A drag pressed at track pixel `knob` of `motions` motions, each answered by a line.
bool dragForLines(const xh::XServer& server, Running* running, int knob, int motions, Drags* drags,
                  std::string* error);
// A drag pressed at track pixel `knob` of `motions` motions, each awaited on screen.
bool dragForPixels(const xh::XServer& server, Running* running, int knob, int motions, Drags* drags,
                   std::string* error);

// ---- resize ----------------------------------------------------------------------------------

struct Resizes {
  std::vector<double> answerMs;  // to the first line that answers the resize
  std::vector<double> frameMs;   // to the frame drawn at the new size
};

// Blocks of resizes of each program, taken in turns, and the resizes in each block.
constexpr int kResizeRounds = 4;
constexpr int kResizesPerRound = 50;

// kResizesPerRound resizes, alternating between the first size and another; ends at the first.
bool resize(const xh::XServer& server, Running* running, Resizes* resizes, std::string* error);

// ---- auto-repeat -----------------------------------------------------------------------------

// Presses held beside the knob until it reaches an end of the track, each toward the other end.
constexpr int kRepeatHolds = 8;

struct Repeats {
  std::vector<double> firstMs;     // from sending the press to reading the first repeat
  std::vector<double> intervalMs;  // between consecutive repeats
};

bool holdPresses(const xh::XServer& server, Running* program, Repeats* repeats, std::string* error);

// ---- the table -------------------------------------------------------------------------------

// Time per iteration in nanoseconds by benchmark name, such as "BM_GluiReshape/100".
struct SimResults {
  std::map<std::string, double> ns;
};

// Reads glui_sim_bench's CSV output.
bool readSimResults(const std::string& path, SimResults* results);

struct TableRow {
  std::string measure, program, floor, ratio, target, met;
};

std::string format(const char* pattern, double value);  // one number, printf's way
std::string metText(bool met);                          // "met", or "not met" in bold
// The rows of the in-process results.
void addSimRows(const SimResults& sim, std::vector<TableRow>* rows);

struct Measured {
  Startup programStartup, floorStartup;
  Idle programIdle, floorIdle;
  Drags programDrags, floorDrags;
  Resizes programResize, floorResize;
  Repeats repeats;
  SimResults sim;
};

// The paragraph that says how the figures were taken, and the table of them.
std::string reportOf(const Measured& m, const std::string& date, const std::string& cores);

}  // namespace xb

#endif  // BENCH_COMMON_DRIVERS_H
