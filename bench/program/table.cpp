// The performance table: one row per figure of the real programs, from what the drivers measured.
#include <unistd.h>

#include "drivers.h"

namespace xb {

namespace {

// ---- targets ---------------------------------------------------------------------------------

// Start-up time and memory may be this many times the floor's.
constexpr double kStartupRatioTarget = 1.10;
// One frame at 60 Hz in milliseconds: the latency every answer should stay within.
constexpr double kFrameMs = 1000.0 / 60.0;
// Pointer and resize latency may be this many times the floor's.
constexpr double kLatencyRatioTarget = 1.25;
// freeglut counts its timers in whole milliseconds: a timer may fire up to this much early.
constexpr double kTimerGrainMs = 1.0;
// The first repeat of a held press: its promised delay and the slack allowed above it.
constexpr double kFirstRepeatMs = 500.0;
// Slack is added above the promised delay only. Below it the band gives way by kTimerGrainMs
// alone, so a first repeat may come from 499 to 510 ms after the press.
constexpr double kFirstRepeatSlackMs = 10.0;
// The interval between repeats: its promised length, the slack of its median and its p95 bound.
constexpr double kRepeatIntervalMs = 20.0;
// Used above the interval only, with kTimerGrainMs below it, which gives the median a band of 19
// to 21 ms.
constexpr double kRepeatMedianSlackMs = 1.0;
// The target cell in addRepeatRows spells this bound out as text, so the two must change together.
constexpr double kRepeatP95Ms = 23.0;

// ---- cells -----------------------------------------------------------------------------------

std::string ms(double value) {
  return format("%.2f ms", value);
}

// A target between two whole numbers of milliseconds, "LOW to HIGH ms".
std::string msRange(double low, double high) {
  // The bounds print as whole numbers while the verdicts compare the exact values, so a bound with
  // a fraction would be shown rounded.
  return format("%.0f", low) + " to " + format("%.0f ms", high);
}

// Rounding is for display only, since the verdicts compare unrounded figures: 11.04 ms against a
// floor of 10 ms prints 1.10 yet misses a target of 1.10.
std::string ratio(double value) {
  return format("%.2f", value);
}

// ---- rows ------------------------------------------------------------------------------------

void addStartupRows(const Measured& m, std::vector<TableRow>* rows) {
  // measureStartup launches the program and the floor once each per run, so both medians rest on
  // kStartupRuns samples taken in turns.
  const double startP = median(m.programStartup.ms);
  const double startF = median(m.floorStartup.ms);
  // Cells go in the order of the table's header: measure, program, floor, ratio, target, met. The
  // target is literal text, so changing kStartupRatioTarget means editing it in these rows too.
  rows->push_back({"Start-up to first frame, median of " + std::to_string(kStartupRuns), ms(startP),
                   ms(startF), ratio(startP / startF), "≤ 1.10 × floor",
                   metText(startP <= kStartupRatioTarget * startF)});
  // The worst launch of each side is compared, and the two need not come from the same run.
  const double startMaxP = maximum(m.programStartup.ms);
  const double startMaxF = maximum(m.floorStartup.ms);
  rows->push_back({"Start-up to first frame, max", ms(startMaxP), ms(startMaxF),
                   ratio(startMaxP / startMaxF), "≤ 1.10 × floor",
                   metText(startMaxP <= kStartupRatioTarget * startMaxF)});
  // Memory shares the start-up ratio target, and its samples come from the same launches as the
  // times.
  const double rssP = median(m.programStartup.residentKiB);
  const double rssF = median(m.floorStartup.residentKiB);
  rows->push_back({"Resident memory after the first frame, median", format("%.0f KiB", rssP),
                   format("%.0f KiB", rssF), ratio(rssP / rssF), "≤ 1.10 × floor",
                   metText(rssP <= kStartupRatioTarget * rssF)});
  const Idle& idleP = m.programIdle;
  const Idle& idleF = m.floorIdle;
  // Only the ticks decide the verdict, and both processes must have used none. The lines printed
  // are shown beside them to help explain a figure above zero.
  rows->push_back({"CPU over " + std::to_string(kIdleSeconds) + " s idle (lines printed)",
                   std::to_string(idleP.ticks) + " ticks (" + std::to_string(idleP.lines) + ")",
                   std::to_string(idleF.ticks) + " ticks (" + std::to_string(idleF.lines) + ")", "",
                   "0 ticks each", metText(idleP.ticks == 0 && idleF.ticks == 0)});
}

// A latency's median and p99 rows, the median held to one frame and a ratio of the floor's.
void addLatencyRows(const std::string& what, const std::vector<double>& program,
                    const std::vector<double>& floor, std::vector<TableRow>* rows) {
  // The samples of the two sides may differ in number, which is why the label gives both counts.
  const double p = median(program);
  const double f = median(floor);
  // Both limits must hold. With a floor of 15 ms, 17 ms passes the ratio (up to 18.75) but fails
  // the frame limit of 16.67; with a floor of 4 ms, 6 ms fits in a frame but exceeds the 5 ms the
  // ratio allows. An empty sample is never reported as met.
  rows->push_back({what + ", median of " + std::to_string(program.size()) + " / " +
                       std::to_string(floor.size()),
                   ms(p), ms(f), ratio(p / f), "≤ 16.7 ms and ≤ 1.25 × floor",
                   metText(!program.empty() && !floor.empty() && p <= kFrameMs &&
                           p <= kLatencyRatioTarget * f)});
  // The tail is reported for information, with no target and no verdict.
  const double p99 = quantile(program, 0.99);
  const double f99 = quantile(floor, 0.99);
  rows->push_back({what + ", p99", ms(p99), ms(f99), ratio(p99 / f99), "", ""});
}

// A count of the drags per motion.
double perMotion(unsigned long long count, const Drags& drags) {
  // With no motions the answer is 0, which would satisfy an upper limit, so the rows that judge
  // such a figure also require motions above 0.
  return drags.motions > 0 ? static_cast<double>(count) / static_cast<double>(drags.motions) : 0.0;
}

// Motions, CPU ticks, frames and calls are added up by dragForLines alone. dragForPixels adds only
// its latencies, so its motions do not dilute the figures per motion.
void addPointerRows(const Measured& m, std::vector<TableRow>* rows) {
  const Drags& p = m.programDrags;
  const Drags& f = m.floorDrags;
  addLatencyRows("Pointer motion to its line", p.lineMs, f.lineMs, rows);
  addLatencyRows("Pointer motion to the strip's pixels moved (XShmGetImage)", p.pixelMs, f.pixelMs,
                 rows);

  // The kernel counts CPU time in ticks of a length the system reports. At 100 ticks per second a
  // tick is 10 ms, so 30 ticks over 1000 motions come to 0.03 ticks, or 0.300 ms, per motion.
  const double msPerTick = 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
  const double cpuP = perMotion(static_cast<unsigned long long>(p.cpuTicks), p) * msPerTick;
  const double cpuF = perMotion(static_cast<unsigned long long>(f.cpuTicks), f) * msPerTick;
  // The rate is written out here while reportOf prints kMotionPeriodMs, so a change of that period
  // has to be carried into this text.
  rows->push_back({"CPU (user + system, all threads) per drag motion, over " +
                       std::to_string(p.motions) + " / " + std::to_string(f.motions) +
                       " motions at 125 per second",
                   format("%.3f ms", cpuP), format("%.3f ms", cpuF), ratio(cpuP / cpuF), "", ""});

  // Swaps are counted per window over the whole drag, including the frames drained after the last
  // motion. 1900 swaps over 2000 motions give 0.95; a figure above 1 means that some motions cost
  // more than one frame. Only the program's two figures are judged.
  const double topP = perMotion(p.topFrames, p);
  const double stripP = perMotion(p.stripFrames, p);
  const double topF = perMotion(f.topFrames, f);
  const double stripF = perMotion(f.stripFrames, f);
  rows->push_back({"Frames per drag motion, main window / strip (swaps of each)",
                   format("%.2f", topP) + " / " + format("%.2f", stripP),
                   format("%.2f", topF) + " / " + format("%.2f", stripF), "", "≤ 1 each",
                   metText(p.motions > 0 && topP <= 1.0 && stripP <= 1.0)});

  const double askedP = perMotion(p.calls.getWindowAttributes, p);
  // The same calls divided by the strip's swaps rather than by motions, which shows whether they
  // go with drawing even when several motions share a frame.
  const double askedPerFrame =
      p.stripFrames > 0 ? static_cast<double>(p.calls.getWindowAttributes) / p.stripFrames : 0.0;
  // The verdict tests the raw count, not the printed figure: one call in 1000 motions prints as
  // 0.00 and still fails.
  rows->push_back({"`XGetWindowAttributes` per drag motion (per strip frame)",
                   format("%.2f", askedP) + " (" + format("%.2f", askedPerFrame) + ")",
                   format("%.2f", perMotion(f.calls.getWindowAttributes, f)), "", "0",
                   metText(p.motions > 0 && p.calls.getWindowAttributes == 0)});
  rows->push_back({"`XGetGeometry` and `xcb_get_geometry` per drag motion",
                   format("%.2f", perMotion(p.calls.getGeometry, p)),
                   format("%.2f", perMotion(f.calls.getGeometry, f)), "", "", ""});
  // Context changes have no target; the ratio to the floor shows what the program asks beyond the
  // contract's minimum.
  const double currentP = perMotion(p.calls.makeCurrent, p);
  const double currentF = perMotion(f.calls.makeCurrent, f);
  rows->push_back({"`glXMakeContextCurrent` per drag motion (GL context changes asked)",
                   format("%.2f", currentP), format("%.2f", currentF), ratio(currentP / currentF),
                   "", ""});
}

// The first row sets the program's reshape line against the floor's whole frame, because the floor
// prints nothing earlier in answer to a resize. The second row compares frame with frame.
void addResizeRows(const Measured& m, std::vector<TableRow>* rows) {
  const Resizes& p = m.programResize;
  const Resizes& f = m.floorResize;
  addLatencyRows("Resize to its first line (program: reshape; floor: its frame)", p.answerMs,
                 f.answerMs, rows);
  const double frameP = median(p.frameMs);
  // For the floor, resize() records the answering line as the frame as well, so these times equal
  // its frameMs.
  const double resizeF = median(f.answerMs);
  rows->push_back({"Resize to the frame at the new size, median / p99",
                   ms(frameP) + " / " + ms(quantile(p.frameMs, 0.99)),
                   ms(resizeF) + " / " + ms(quantile(f.answerMs, 0.99)), ratio(frameP / resizeF),
                   "", ""});
}

// Only the program has repeats to time, so the floor and ratio cells stay empty and the targets
// are absolute times.
void addRepeatRows(const Measured& m, std::vector<TableRow>* rows) {
  const Repeats& r = m.repeats;
  // holdPresses adds one first delay per hold that paged at least twice, so the count in the label
  // can be below kRepeatHolds.
  const double firstMin = minimum(r.firstMs);
  const double firstMax = maximum(r.firstMs);
  const double firstLow = kFirstRepeatMs - kTimerGrainMs;
  const double firstHigh = kFirstRepeatMs + kFirstRepeatSlackMs;
  // Testing the minimum and the maximum holds every press to the band: a single one at 511 ms
  // fails the row, however good the median.
  rows->push_back({"Press to its first repeat, median (min–max) of " +
                       std::to_string(r.firstMs.size()) + " holds",
                   ms(median(r.firstMs)) + " (" + format("%.2f", firstMin) + "–" +
                       format("%.2f", firstMax) + ")",
                   "", "", msRange(firstLow, firstHigh),
                   metText(!r.firstMs.empty() && firstMin >= firstLow && firstMax <= firstHigh)});
  // Intervals of all holds are pooled. They start after the first repeat, so the long initial
  // delay is not among them.
  const double intervalMedian = median(r.intervalMs);
  const double intervalLow = kRepeatIntervalMs - kTimerGrainMs;
  const double intervalHigh = kRepeatIntervalMs + kRepeatMedianSlackMs;
  rows->push_back({"Interval between repeats, median of " + std::to_string(r.intervalMs.size()),
                   ms(intervalMedian), "", "", msRange(intervalLow, intervalHigh),
                   metText(intervalMedian >= intervalLow && intervalMedian <= intervalHigh)});
  // The p95 bound catches uneven repeats that a good median would hide; the extremes in the next
  // row are shown without a verdict.
  const double intervalP95 = quantile(r.intervalMs, 0.95);
  rows->push_back({"Interval between repeats, p95", ms(intervalP95), "", "", "≤ 23 ms",
                   metText(!r.intervalMs.empty() && intervalP95 <= kRepeatP95Ms)});
  rows->push_back({"Interval between repeats, min / max",
                   ms(minimum(r.intervalMs)) + " / " + ms(maximum(r.intervalMs)), "", "", "", ""});
}

}  // namespace

// Cells are pasted in unescaped, so a cell must hold no vertical bar or line break. Each row fills
// the header's six columns, an empty string leaving its cell blank.
static std::string tableOf(const std::vector<TableRow>& rows) {
  std::string text = "| Measure | Program | Floor | Program / floor | Target | Met |\n";
  text += "|---|---:|---:|---:|---|---|\n";
  for (const TableRow& row : rows) {
    text += "| " + row.measure + " | " + row.program + " | " + row.floor + " | " + row.ratio +
            " | " + row.target + " | " + row.met + " |\n";
  }
  return text;
}

// The prose describes how the drivers measure, so a change to what they send, await or count needs
// a matching change here. The date and the core count are inserted as the caller gives them.
std::string reportOf(const Measured& m, const std::string& date, const std::string& cores) {
  std::string text = "# Performance\n\n";
  text += "Measured by `scripts/bench.sh` on " + date + ", on a machine with " + cores +
          " cores, Release build, private Xvfb. The program (`wavorin`) and the floor "
          "(`bench/floor_window`) ran in turns in the same run. The floor is the least GLUT "
          "program that does what the slider's contract forces: a window and a subwindow that "
          "clear and swap, the subwindow with a small rectangle at the pointer; a drag motion "
          "asks the subwindow to redraw with it current, then makes the window current, prints "
          "its line and asks the window to redraw, as a slider must before its update callback. "
          "Latencies run from sending the request (XTEST motion or XResizeWindow, each followed "
          "by XSync) to reading the answering line from the program's standard output, or to "
          "reading back, through shared memory, a row of the strip in which the knob (the "
          "floor's rectangle) has moved with the pointer. Pointer motions were sent at a steady "
          "one every " +
          std::to_string(kMotionPeriodMs) +
          " ms. CPU is the process's user and system time from /proc/PID/stat over the drags "
          "answered by lines, divided by their motions; the frames and calls per motion are "
          "counted over the same drags by `bench/x_call_counter`, a library preloaded into both "
          "programs that counts the calls as they pass to the real functions. The first repeat "
          "runs from sending the press; the intervals are between arrivals of the lines that "
          "report consecutive repeats. The last rows are in-process costs on the simulated "
          "window system (`bench/glui_sim_bench`, medians of repeated runs); the floor of "
          "`gluiReshape` makes the same window-system calls without the toolkit's own work."
          "\n\n";
  // Rows appear in the order of these calls. The simulated results must stay at the end, since the
  // text above calls them the last rows.
  std::vector<TableRow> rows;
  addStartupRows(m, &rows);
  addPointerRows(m, &rows);
  addResizeRows(m, &rows);
  addRepeatRows(m, &rows);
  addSimRows(m.sim, &rows);
  return text + tableOf(rows);
}

}  // namespace xb
