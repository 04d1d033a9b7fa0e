// The in-process results of glui_sim_bench, read from its CSV output, and their rows.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "drivers.h"

namespace xb {

namespace {

// Slider counts of the in-process benchmarks.
const int kSliderCounts[] = {1, 10, 100, 1000};
constexpr size_t kSliderCountsSize = sizeof kSliderCounts / sizeof kSliderCounts[0];
// gluiReshape is linear when its time per slider at each count is at most this many times its
// time per slider at a tenth of the sliders.
constexpr double kLinearGrowthTarget = 1.25;

// A benchmark's time at each slider count; 0 for a missing result.
std::vector<double> timesOf(const SimResults& sim, const std::string& name) {
  std::vector<double> times;
  for (int count : kSliderCounts) {
    const auto found = sim.ns.find(name + "/" + std::to_string(count));
    times.push_back(found == sim.ns.end() ? 0.0 : found->second);
  }
  return times;
}

// "a / b / c / d" and the unit.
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

}  // namespace

// The CSV's columns: name, iterations, real_time, cpu_time, time_unit, ... Names with repetitions
// carry a suffix: "BM_GluiReshape/100_median".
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

void addSimRows(const SimResults& sim, std::vector<TableRow>* rows) {
  std::string counts;
  for (int count : kSliderCounts) counts += (counts.empty() ? "" : " / ") + std::to_string(count);
  const std::string over = ", over " + counts + " sliders, in process";
  rows->push_back({"`display`, the plot's frame" + over,
                   joined(timesOf(sim, "BM_PlotDisplay"), "%.0f", " ns"), "", "", "", ""});
  rows->push_back({"The oldest slider's display" + over,
                   joined(timesOf(sim, "BM_SliderDisplay"), "%.0f", " ns"), "", "", "", ""});
  const auto textAt = [&](const char* arg) {
    const auto found = sim.ns.find(std::string("BM_SliderText/") + arg);
    return found == sim.ns.end() ? 0.0 : found->second;
  };
  const double withText = textAt("1");
  const double withoutText = textAt("0");
  rows->push_back(
      {"A slider's frame with its value's text (`%.2f`; floor: the frame without), in process",
       format("%.0f ns", withText), format("%.0f ns", withoutText),
       withoutText > 0 ? format("%.2f", withText / withoutText) : "", "", ""});
  const std::vector<double> reshape = timesOf(sim, "BM_GluiReshape");
  const std::vector<double> calls = timesOf(sim, "BM_ReshapeCallsFloor");
  std::vector<double> ratios;
  for (size_t i = 0; i < kSliderCountsSize; ++i) {
    ratios.push_back(calls[i] > 0 ? reshape[i] / calls[i] : 0.0);
  }
  rows->push_back({"`gluiReshape`" + over + " (floor: its window-system calls alone)",
                   joined(reshape, "%.0f", " ns"), joined(calls, "%.0f", " ns"),
                   joined(ratios, "%.2f", ""), "", ""});
  const std::vector<double> growth = growthOf(reshape);
  bool linear = growth.size() == kSliderCountsSize - 1;
  for (double step : growth) linear = linear && step > 0 && step <= kLinearGrowthTarget;
  rows->push_back(
      {"`gluiReshape` time per slider over that at a tenth of the sliders (10 / 1, "
       "100 / 10, 1000 / 100)",
       joined(growth, "%.2f", ""), joined(growthOf(calls), "%.2f", ""), "", "linear: each ≤ 1.25",
       metText(linear)});
}

}  // namespace xb
