// The slider benchmarks' report: tables per number of sliders, the targets, the cost of one more
// slider, and the chart's data.
#include <cstdio>

#include "driver.h"

namespace xs {

namespace {

using xb::format;
using xb::median;
using xb::metText;

// ---- targets ---------------------------------------------------------------------------------

// The number of sliders at which start-up and memory are held to their targets.
constexpr int kTargetCount = 200;
// Start-up time and resident memory may be this many times the line floor's there.
constexpr double kStartupRatioTarget = 1.15;
// The check uses <=, so a ratio of exactly this value still meets the target. The label in
// reportOf spells the number out by hand, so the two change together.
constexpr double kMemoryRatioTarget = 1.15;
// A layout may take this many times the line floor's own loop, at every number of sliders.
constexpr double kLayoutRatioTarget = 1.25;
// Frames per hover motion, at every number of sliders.
constexpr double kHoverFramesTarget = 0.1;
// Nanoseconds in a millisecond, as a double.
constexpr double kNsPerMs = 1e6;

// ---- cells -----------------------------------------------------------------------------------

const Costs& glui(const CountResults& r) {
  // Returns a reference into r, so the sample vectors are not copied and the result is valid only
  // as long as r is.
  return r.of[kGlui];
}
const Costs& line(const CountResults& r) {
  return r.of[kLineFloor];
}
const Costs& clear(const CountResults& r) {
  return r.of[kClearFloor];
}

// The pattern is applied to each value separately, so it must hold a single conversion for a
// double: "%.0f" with 12.4, 10.6 and 9.2 gives "12 / 11 / 9". The order of the arguments is the
// order the report's prose promises, glui first and the clear-only floor last.
std::string three(const char* pattern, double a, double b, double c) {
  return format(pattern, a) + " / " + format(pattern, b) + " / " + format(pattern, c);
}

// For the motion measures, where the clear-only floor has no figure to show.
std::string two(const char* pattern, double a, double b) {
  return format(pattern, a) + " / " + format(pattern, b);
}

// A mean over all motions pooled from all rounds, unlike the other cells, which are medians of
// samples. With no motions sent it gives 0, so a table cell never shows the result of 0 / 0.
double perMotion(const Motions& m, double total) {
  return m.count > 0 ? total / static_cast<double>(m.count) : 0.0;
}
double framesPerMotion(const Motions& m) {
  return perMotion(m, static_cast<double>(m.frames));
}
double changesPerMotion(const Motions& m) {
  return perMotion(m, static_cast<double>(m.contextChanges));
}
// Divides by swaps, not by motions: 960 context changes over 480 swaps read 2.00 however many
// motions caused them. A program that swapped nothing gets 0.
double changesPerFrame(const Motions& m) {
  return m.frames > 0 ? static_cast<double>(m.contextChanges) / static_cast<double>(m.frames) : 0.0;
}
// The nanoseconds become milliseconds before the division by motions: 48,000,000 ns over 480
// motions is 48 ms / 480 = 0.1 ms.
double cpuMsPerMotion(const Motions& m) {
  return perMotion(m, m.cpuNs / kNsPerMs);
}

// ---- per slider ------------------------------------------------------------------------------

// The least-squares slope of a measure's medians against the number of sliders.
double slope(const std::vector<CountResults>& results, SubjectKind kind,
             const std::vector<double> Costs::*samples) {
  // The four running sums are all a straight-line fit needs. For medians 5 at N = 1 and 23 at N =
  // 10 they end as 11, 28, 101 and 235.
  double sumN = 0, sumY = 0, sumNN = 0, sumNY = 0;
  const double points = static_cast<double>(results.size());
  for (const CountResults& r : results) {
    const double n = r.n;
    // `samples` is a pointer to a member, so one function serves each vector in Costs; the median
    // makes each N weigh the same, however many samples it has.
    const double y = median(r.of[kind].*samples);
    sumN += n;
    sumY += y;
    sumNN += n * n;
    sumNY += n * y;
  }
  // Zero when there is only one N, as with --most 1, since a single point has no slope; the guard
  // below then returns 0 instead of dividing. In the example above it is 2 * 101 - 11 * 11 = 81,
  // and the slope is (2 * 235 - 11 * 28) / 81 = 2.
  const double spread = points * sumNN - sumN * sumN;
  return spread > 0 ? (points * sumNY - sumN * sumY) / spread : 0.0;
}

// Compares slopes rather than totals, so what a program costs before its first slider drops out.
// If glui goes from 5 to 23 and the line floor from 4 to 13 between N = 1 and N = 10, the slopes
// are 2 and 1 and the ratio 2.00, though 23 / 13 is only 1.77.
std::string perSliderRow(const std::vector<CountResults>& results, const char* measure,
                         const char* pattern, const std::vector<double> Costs::*samples) {
  const double g = slope(results, kGlui, samples);
  const double l = slope(results, kLineFloor, samples);
  const double c = slope(results, kClearFloor, samples);
  // A line floor whose slope is zero or negative gives no meaningful ratio, so the cell reads
  // 0.00.
  return std::string("| ") + measure + " | " + format(pattern, g) + " | " + format(pattern, l) +
         " | " + format(pattern, c) + " | " + format("%.2f", l > 0 ? g / l : 0.0) + " |\n";
}

// Text and verdict come in separately because the caller judges the unrounded figure: a ratio of
// 1.152 prints as 1.15 and still misses a limit of 1.15.
std::string targetRow(const std::string& target, const std::string& measured, bool met) {
  return "| " + target + " | " + measured + " | " + metText(met) + " |\n";
}

}  // namespace

// Builds the whole report in memory and touches no file; main prints and writes the same string.
// The order is prose and chart, three tables with a row per N, the targets, then the slopes.
std::string reportOf(const std::vector<CountResults>& results, const std::string& date,
                     const std::string& cores, const std::string& load, const std::string& chart) {
  // The launch counts are asked of startupRuns, but the window size, slider size, 66 to a row, 8
  // ms, 15 pixels and the 1040 height are typed in here. A change to those constants in grid.h or
  // measure.cpp must be repeated in this text.
  std::string text =
      "\n## What a slider costs\n\n"
      "Measured by `scripts/bench.sh` on " +
      date + ", on a machine with " + cores + " cores (" + load +
      "), Release build, private Xvfb, Mesa llvmpipe. "
      "`bench/bench_sliders N` opens one 1600 × 1000 window holding N vertical glui sliders of "
      "20 × 115 pixels, 66 to a row, each of a height relative to the window's "
      "(`bench/sliders/grid.h`); the two floors, `bench/bench_subwindows N line` and "
      "`bench/bench_subwindows N clear`, open the same window with N bare subwindows at the same "
      "places, created at their size, that clear and draw one line, or only clear, and swap; "
      "their layout makes each subwindow current, gives it its new height and makes the window "
      "current again, which is what the window system asks of any layout of relative sizes. The "
      "clear-only floor shows what the GL driver costs per context: llvmpipe compiles code for a "
      "context at its first draw of anything beyond a clear. Every figure is a median; the three "
      "programs ran in turns, run after run (" +
      std::to_string(startupRuns(1)) + " launches of each, " + std::to_string(startupRuns(500)) +
      " at 500). `bench/x_call_counter`, preloaded into every program, counts each window's swaps: "
      "start-up runs from the launch to the moment every window (the sliders and the top-level "
      "window) has swapped once, and resident memory (VmRSS) is read once the program has stopped "
      "swapping. A layout is the reshape handler's own clock around `gluiReshape` (the floor: "
      "around its loop); a resize runs from `XResizeWindow` and `XSync` to every window's first "
      "swap after it, between 1000 and 1040 pixels of height (every window, slider or bare, draws "
      "once more at each new size: Mesa's buffers take it only at a swap). Hover and drag motions "
      "go to "
      "the first slider, one every 8 ms through XTEST (a hover runs down its track and back, "
      "crossing the knob; a drag sways 15 pixels either side of the knob's start); CPU is the "
      "scheduler's run time of all the program's "
      "threads (`/proc/PID/task/*/schedstat`) over the motions, divided by them, and the GL "
      "context changes are the program's `glXMakeContextCurrent` and `glXMakeCurrent` calls over "
      "them, per motion and per frame (every window's swaps). Each "
      "cell reads glui / line floor / clear-only floor; ratios are glui over the line floor.\n\n"
      "![Resident memory and start-up against the number of sliders](" +
      chart + ")\n\n";

  text +=
      "| N | Start-up ms | Start-up ratio | Resident MiB | Memory ratio | Frames per window at "
      "start |\n|---:|---:|---:|---:|---:|---:|\n";
  for (const CountResults& r : results) {
    // Ratios are taken from the full medians, not the printed ones: 10.4 and 9.6 both show as 10,
    // yet their ratio reads 1.08.
    const double startG = median(glui(r).startupMs), startL = median(line(r).startupMs);
    const double rssG = median(glui(r).residentMiB), rssL = median(line(r).residentMiB);
    text += "| " + std::to_string(r.n) + " | " +
            three("%.0f", startG, startL, median(clear(r).startupMs)) + " | " +
            format("%.2f", startG / startL) + " | " +
            three("%.0f", rssG, rssL, median(clear(r).residentMiB)) + " | " +
            format("%.2f", rssG / rssL) + " | " +
            three("%.2f", median(glui(r).startFrames), median(line(r).startFrames),
                  median(clear(r).startFrames)) +
            " |\n";
  }
  text +=
      "\n| N | Layout µs (`gluiReshape`) | Layout ratio | Resize to all redrawn, ms | Resize "
      "ratio | Frames per window per resize |\n|---:|---:|---:|---:|---:|---:|\n";
  for (const CountResults& r : results) {
    // Each median mixes resizes to the taller height with those back to the first: two rounds of
    // 24 below 200 sliders, two of 8 from there on.
    const double layoutG = median(glui(r).layoutUs), layoutL = median(line(r).layoutUs);
    const double redrawnG = median(glui(r).redrawnMs), redrawnL = median(line(r).redrawnMs);
    text += "| " + std::to_string(r.n) + " | " +
            three("%.1f", layoutG, layoutL, median(clear(r).layoutUs)) + " | " +
            format("%.2f", layoutG / layoutL) + " | " +
            three("%.1f", redrawnG, redrawnL, median(clear(r).redrawnMs)) + " | " +
            format("%.2f", redrawnG / redrawnL) + " | " +
            three("%.2f", median(glui(r).resizeFrames), median(line(r).resizeFrames),
                  median(clear(r).resizeFrames)) +
            " |\n";
  }
  text +=
      "\n| N | Hover: frames per motion | Hover: CPU ms per motion | Drag: frames per motion | "
      "Drag: CPU ms per motion | Drag CPU ratio | Hover: GL context changes per motion | Drag: "
      "GL context changes per motion | Drag: GL context changes per frame |\n"
      "|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
  for (const CountResults& r : results) {
    // The guard covers a line floor with no CPU time recorded, which is also what cpuNs yields
    // when the process's task folder cannot be opened.
    const double dragG = cpuMsPerMotion(glui(r).drag), dragL = cpuMsPerMotion(line(r).drag);
    // The motion counts are glui's, summed over both rounds: 2 * 222 for hover and 2 * 240 for
    // drag, so "444 / 480 motions".
    text += "| " + std::to_string(r.n) + " (" + std::to_string(glui(r).hover.count) + " / " +
            std::to_string(glui(r).drag.count) + " motions) | " +
            two("%.3f", framesPerMotion(glui(r).hover), framesPerMotion(line(r).hover)) + " | " +
            two("%.3f", cpuMsPerMotion(glui(r).hover), cpuMsPerMotion(line(r).hover)) + " | " +
            two("%.2f", framesPerMotion(glui(r).drag), framesPerMotion(line(r).drag)) + " | " +
            two("%.3f", dragG, dragL) + " | " + format("%.2f", dragL > 0 ? dragG / dragL : 0.0) +
            " | " + two("%.2f", changesPerMotion(glui(r).hover), changesPerMotion(line(r).hover)) +
            " | " + two("%.2f", changesPerMotion(glui(r).drag), changesPerMotion(line(r).drag)) +
            " | " + two("%.2f", changesPerFrame(glui(r).drag), changesPerFrame(line(r).drag)) +
            " |\n";
  }

  text += "\n| Target | Measured | Met |\n|---|---|---|\n";
  for (const CountResults& r : results) {
    // If --most kept the run below this count, no result matches and both rows are left out,
    // rather than shown as missed.
    if (r.n != kTargetCount) continue;
    const double memory = median(glui(r).residentMiB) / median(line(r).residentMiB);
    const double startup = median(glui(r).startupMs) / median(line(r).startupMs);
    text += targetRow("Resident memory at 200 sliders ≤ 1.15 × the line floor's",
                      format("%.2f ×", memory), memory <= kMemoryRatioTarget);
    text += targetRow("Start-up at 200 sliders ≤ 1.15 × the line floor's",
                      format("%.2f ×", startup), startup <= kStartupRatioTarget);
  }
  // The worst N decides: layout ratios of 1.10, 1.30 and 1.05 leave 1.30, which misses 1.25
  // although the other two meet it.
  double worstLayout = 0, worstHover = 0;
  for (const CountResults& r : results) {
    const double layout = median(glui(r).layoutUs) / median(line(r).layoutUs);
    if (layout > worstLayout) worstLayout = layout;
    if (framesPerMotion(glui(r).hover) > worstHover) worstHover = framesPerMotion(glui(r).hover);
  }
  // Unlike the two rows above, this row and the next are written whichever counts ran, so "every
  // N" means every N in `results`.
  text += targetRow("`gluiReshape` ≤ 1.25 × the line floor's layout, at every N",
                    format("at most %.2f ×", worstLayout), worstLayout <= kLayoutRatioTarget);
  text += targetRow("Hover frames per motion ≤ 0.1, at every N", format("at most %.3f", worstHover),
                    worstHover <= kHoverFramesTarget);

  text +=
      "\nWhat one more slider costs, the least-squares slope of the medians over N (glui, line "
      "floor, clear-only floor; the ratio is glui over the line floor):\n\n"
      "| Per slider | glui | Line floor | Clear-only floor | Ratio |\n|---|---:|---:|---:|---:|\n";
  // The unit in each label must be the one its Costs field is stored in, since perSliderRow
  // converts nothing.
  text += perSliderRow(results, "Start-up, ms", "%.2f", &Costs::startupMs);
  text += perSliderRow(results, "Resident memory, MiB", "%.2f", &Costs::residentMiB);
  text += perSliderRow(results, "Layout, µs", "%.3f", &Costs::layoutUs);
  text += perSliderRow(results, "Resize to all redrawn, ms", "%.3f", &Costs::redrawnMs);
  return text;
}

// Memory comes before start-up, each as glui, line floor, clear-only floor; whatever reads the
// columns by position depends on that order.
std::string chartDataOf(const std::vector<CountResults>& results) {
  std::string text =
      "# N, resident MiB (glui, line floor, clear-only floor), start-up ms (the same)\n";
  for (const CountResults& r : results) {
    char row[256];
    // snprintf cuts a row at 255 characters, which would lose its line break; seven short numbers
    // stay far below that.
    std::snprintf(row, sizeof row, "%d %.1f %.1f %.1f %.1f %.1f %.1f\n", r.n,
                  median(glui(r).residentMiB), median(line(r).residentMiB),
                  median(clear(r).residentMiB), median(glui(r).startupMs),
                  median(line(r).startupMs), median(clear(r).startupMs));
    text += row;
  }
  return text;
}

}  // namespace xs
