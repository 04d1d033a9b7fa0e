// x_slider_bench: what a slider costs, measured over N vertical sliders in one window beside N
// bare subwindows on a private Xvfb. This header joins its parts: the three programs and their
// measurement (measure.cpp), the table and the chart's data (report.cpp); driver.cpp runs them in
// turn for each N.
#ifndef BENCH_SLIDERS_DRIVER_H
#define BENCH_SLIDERS_DRIVER_H

#include <string>
#include <vector>

#include "drivers.h"

namespace xs {

// The numbers of sliders measured, fewest first.
constexpr int kSliderCounts[] = {1, 10, 50, 200, 500};

// The programs measured side by side: the toolkit's sliders, and the two floors.
enum SubjectKind { kGlui = 0, kLineFloor = 1, kClearFloor = 2, kSubjects = 3 };

// Pointer motions sent, and the frames, GL context changes and CPU time they cost in all.
struct Motions {
  long count = 0;
  unsigned long long frames = 0;
  unsigned long long contextChanges = 0;  // glXMakeContextCurrent and glXMakeCurrent calls
  double cpuNs = 0;
};

// What one program gave at one N; each vector holds one sample per run or per event.
struct Costs {
  std::vector<double> startupMs;     // launch to every window's first frame
  std::vector<double> residentMiB;   // once the start-up frames are over
  std::vector<double> startFrames;   // frames per window at start, to the program's quiet
  std::vector<double> layoutUs;      // the reshape handler's timed layout
  std::vector<double> redrawnMs;     // resize request to every window's first frame after it
  std::vector<double> resizeFrames;  // frames per window per resize
  Motions hover, drag;               // the clear-only floor's stay empty: its handlers are the
                                     // other floor's
};

struct CountResults {
  int n = 0;
  Costs of[kSubjects];
};

// Launches of each program for start-up and memory, at `n` sliders: fewer where each takes seconds.
int startupRuns(int n);

// Start-up and memory of all three programs at `n`, in turns, run after run.
bool measureStartups(const xh::XServer& server, int n, CountResults* results, std::string* error);
// Resizes of all three programs at `n`, hover and drag of the toolkit's and the line floor's; each
// program runs alone on the screen, the three in turns, round after round.
bool measureInteraction(const xh::XServer& server, int n, CountResults* results,
                        std::string* error);

// The paragraph that says how the figures were taken, the table, and the chart's reference.
// `load` says how busy the machine was.
std::string reportOf(const std::vector<CountResults>& results, const std::string& date,
                     const std::string& cores, const std::string& load, const std::string& chart);
// The chart's data: one line per N, the medians of memory and start-up of each program.
std::string chartDataOf(const std::vector<CountResults>& results);

}  // namespace xs

#endif  // BENCH_SLIDERS_DRIVER_H
