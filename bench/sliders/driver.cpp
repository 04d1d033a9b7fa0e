// x_slider_bench: what a slider costs. For 1, 10, 50, 200 and 500 vertical glui sliders in one
// window, beside as many bare subwindows that clear and draw one line and as many that only clear:
// start-up to every window's first frame, resident memory, the layout's time and a resize's time
// to every window redrawn, and the frames and CPU of hover and drag motions, on a private Xvfb.
// Writes the report (Markdown) and the chart's data.
//
//   x_slider_bench --out FILE --data FILE --chart NAME --cores N --date TEXT [--most N]
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "driver.h"

namespace {

std::string argument(int argc, char** argv, const char* name) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], name) == 0) return argv[i + 1];
  }
  return "";
}

// The system's load averages over 1, 5 and 15 minutes, as /proc/loadavg gives them.
std::string loadAverages() {
  std::ifstream file("/proc/loadavg");
  std::string one, five, fifteen;
  file >> one >> five >> fifteen;
  return one + ", " + five + ", " + fifteen;
}

bool write(const std::string& path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string outPath = argument(argc, argv, "--out");
  const std::string dataPath = argument(argc, argv, "--data");
  const std::string chart = argument(argc, argv, "--chart");
  const std::string most = argument(argc, argv, "--most");
  if (outPath.empty() || dataPath.empty()) {
    std::fprintf(stderr,
                 "usage: x_slider_bench --out FILE --data FILE [--chart NAME] [--cores N] "
                 "[--date TEXT] [--most N]\n");
    return 2;
  }
  // Only the numbers of sliders up to --most, for a quicker look.
  const int mostSliders = most.empty() ? 1 << 30 : std::atoi(most.c_str());
  // A program that ends while we write to it must not end the driver.
  signal(SIGPIPE, SIG_IGN);
  xh::XServer server;
  std::string error;
  if (!xh::startXServer(&server, &error)) {
    std::fprintf(stderr, "x_slider_bench: %s\n", error.c_str());
    return 1;
  }
  const std::string loadBefore = loadAverages();
  std::vector<xs::CountResults> results;
  bool measured = true;
  for (int n : xs::kSliderCounts) {
    if (n > mostSliders || !measured) continue;
    xs::CountResults r;
    r.n = n;
    std::fprintf(stderr, "x_slider_bench: %d sliders: start-up, %d launches of each\n", n,
                 xs::startupRuns(n));
    measured = xs::measureStartups(server, n, &r, &error);
    if (measured) std::fprintf(stderr, "x_slider_bench: %d sliders: resizes, hover, drag\n", n);
    measured = measured && xs::measureInteraction(server, n, &r, &error);
    results.push_back(r);
  }
  xh::stopXServer(&server);
  const std::string load =
      "load averages " + loadBefore + " at the start, " + loadAverages() + " at the end";
  if (!measured) {
    std::fprintf(stderr, "x_slider_bench: %s\n", error.c_str());
    return 1;
  }
  const std::string text = xs::reportOf(results, argument(argc, argv, "--date"),
                                        argument(argc, argv, "--cores"), load, chart);
  std::fputs(text.c_str(), stdout);
  return write(outPath, text) && write(dataPath, xs::chartDataOf(results)) ? 0 : 1;
}
