// x_bench: measures the plot program beside the floor program on a private Xvfb and writes the
// performance table.
//
// Start-up time and memory over many launches, CPU used while idle, latency from real XTEST
// pointer motions to the lines and to the pixels that answer them, CPU, frames and window-system
// calls per drag motion, latency from resize requests, and the auto-repeat rhythm of a held press;
// the program and the floor take turns throughout. The in-process results of glui_sim_bench (its
// CSV output) join the same table.
//
//   x_bench --sim-csv FILE --out FILE --cores N --date TEXT
#include <signal.h>

#include <cstdio>
#include <cstring>
#include <fstream>

#include "drivers.h"

namespace {

using namespace xb;

// Drags of each program answered by lines, taken in turns, and the motions of each: ten seconds
// at 125 per second, long enough for the CPU time's ticks to count.
constexpr int kLineDrags = 3;
constexpr int kMotionsPerLineDrag = 1250;
// Drags of each program awaited on screen, taken in turns, and the motions of each.
constexpr int kPixelDrags = 2;
constexpr int kMotionsPerPixelDrag = 300;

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

// The pointer drags of both programs, in turns.
bool measurePointer(const xh::XServer& server, Running* program, Running* floor, Measured* m,
                    std::string* error) {
  xh::Geometry sub;
  xh::windowGeometry(server.display, program->sub, &sub);
  const int knob = startKnob(sub.width);
  std::fprintf(stderr, "x_bench: pointer, %d drags of %d motions each, answered by lines\n",
               kLineDrags, kMotionsPerLineDrag);
  for (int round = 0; round < kLineDrags; ++round) {
    if (!dragForLines(server, program, knob, kMotionsPerLineDrag, &m->programDrags, error) ||
        !dragForLines(server, floor, knob, kMotionsPerLineDrag, &m->floorDrags, error)) {
      return false;
    }
  }
  std::fprintf(stderr, "x_bench: pointer, %d drags of %d motions each, awaited on screen\n",
               kPixelDrags, kMotionsPerPixelDrag);
  for (int round = 0; round < kPixelDrags; ++round) {
    if (!dragForPixels(server, program, knob, kMotionsPerPixelDrag, &m->programDrags, error) ||
        !dragForPixels(server, floor, knob, kMotionsPerPixelDrag, &m->floorDrags, error)) {
      return false;
    }
  }
  xh::movePointer(server.display, xh::kParkX, xh::kParkY);
  return true;
}

// Runs every measurement on `server`; the programs take turns in each.
bool measure(const xh::XServer& server, Measured* m) {
  std::string error;
  std::fprintf(stderr, "x_bench: start-up, %d launches of each\n", kStartupRuns);
  if (!measureStartup(server, &m->programStartup, &m->floorStartup, &error)) return fail(error);

  Running program;
  Running floor;
  double ignored = 0;
  bool done = launch(server, kProgram, true, &program, &ignored, &error) &&
              launch(server, kFloor, true, &floor, &ignored, &error) &&
              findWindows(server, &program, &error) && findWindows(server, &floor, &error);
  if (done) {
    xh::movePointer(server.display, xh::kParkX, xh::kParkY);
    std::fprintf(stderr, "x_bench: idle, %d s\n", kIdleSeconds);
    done = measureIdle(&program, &floor, &m->programIdle, &m->floorIdle);
    if (!done) error = "cannot read /proc/PID/stat";
  }
  done = done && measurePointer(server, &program, &floor, m, &error);
  if (done) {
    std::fprintf(stderr, "x_bench: resize, %d of each\n", kResizeRounds * kResizesPerRound);
  }
  for (int round = 0; round < kResizeRounds && done; ++round) {
    done = resize(server, &program, &m->programResize, &error) &&
           resize(server, &floor, &m->floorResize, &error);
  }
  if (done) std::fprintf(stderr, "x_bench: auto-repeat, %d held presses\n", kRepeatHolds);
  done = done && holdPresses(server, &program, &m->repeats, &error);
  xh::movePointer(server.display, xh::kParkX, xh::kParkY);
  stop(&program);
  stop(&floor);
  return done || fail(error);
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

  const std::string text = reportOf(m, date, cores);
  std::fputs(text.c_str(), stdout);
  std::ofstream out(outPath);
  out << text;
  return out ? 0 : 1;
}
