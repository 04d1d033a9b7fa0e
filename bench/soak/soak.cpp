// Soak: drags and pages wavorin's slider without pause on a private Xvfb for half an hour and
// checks that the program's resident memory has settled: the figure at the end must lie within
// 1 MiB of the figure a third of the way in (10 of 30 minutes). Every minute the program is left
// idle for a moment and its resident memory printed, so the whole series shows. Exits 1 when the
// end lies further off, or when the program ended or stopped narrating.
//
//   wavorin_soak [MINUTES [ACTIONS]]
//
// MINUTES is the soak's length, 30 unless given (fractions allowed). ACTIONS, "dphv" unless
// given, are the rounds repeated in turn: d a drag sweep, p a burst of single pages, h a held
// press, v a hover along the strip, i a short pause with the pointer parked.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "soak.h"
#include "wavorin_screen.h"

namespace {

using namespace soak;

// Length of a soak when none is given, in minutes.
constexpr double kDefaultMinutes = 30.0;
// The rounds of a soak when none are given, in turn. A cycle takes a few seconds, so the program
// has been through every kind of round many times before the first figure.
constexpr const char* kDefaultActions = "dphv";
// The figure the last is compared with is taken this far into the soak: by then the program has
// been through every kind of round thousands of times.
constexpr double kBaselineShare = 1.0 / 3.0;
// How far the last figure may lie from that one, in KiB.
constexpr long kAllowedChangeKiB = 1024;
// Seconds between two figures of the series, each taken after a moment of idleness.
constexpr double kFigureSeconds = 60.0;
// Seconds between progress lines, read while the program is busy.
constexpr double kProgressSeconds = 15.0;

// One figure of the series.
struct Figure {
  double seconds;
  Resident memory;
};

void printCounts(const Soak& soak, const char* lead) {
  std::printf(
      "soak: %s%ld drag motions, %ld single pages, %ld held presses, %ld hovers, %ld pauses; "
      "%ld lines narrated, %ld slider events\n",
      lead, soak.motions, soak.pages, soak.holds, soak.hovers, soak.pauses, soak.lines,
      soak.sliderEvents);
}

// Closes the window as a person would, so that the program ends through its normal exit, where
// a sanitizer build reports leaks; true when it ended so.
bool closeProgram(Soak* soak) {
  xh::closeWindow(soak->display, soak->window);
  const bool exited = xh::waitUntil(
      [&] {
        std::string line;
        while (xh::readLine(&soak->program, 1, &line)) take(soak, line);
        return !xh::isAlive(&soak->program);
      },
      kTimeoutMs);
  xh::killAndReap(&soak->program);
  return exited && WIFEXITED(soak->program.status) && WEXITSTATUS(soak->program.status) == 0;
}

// The rounds until the soak's end, a settled figure each minute; the last figure is the end's.
void runRounds(Soak* soak, const std::string& actions, double total, std::vector<Figure>* figures,
               Figure* baseline) {
  const double baselineAt = total * kBaselineShare;
  double nextFigure = kFigureSeconds;
  double nextProgress = kProgressSeconds;
  for (int round = 0; secondsSince(soak->start) < total && !soak->narrationStopped; ++round) {
    if (!xh::isAlive(&soak->program)) return;
    runRound(soak, actions[static_cast<size_t>(round) % actions.size()]);
    const double elapsed = secondsSince(soak->start);
    const bool baselineDue = baseline->memory.total < 0 && elapsed >= baselineAt;
    // A figure due as the soak ends is left to the end's own.
    if ((elapsed >= nextFigure && elapsed < total) || baselineDue) {
      figures->push_back({elapsed, settledResident(soak)});
      printResident(baselineDue ? "a third of the way in" : "", elapsed, figures->back().memory);
      if (baselineDue) *baseline = figures->back();
      while (nextFigure <= elapsed) nextFigure += kFigureSeconds;
    }
    if (elapsed >= nextProgress) {
      const Resident now = resident(soak->program.pid);
      std::fprintf(stderr,
                   "soak: %.0f s, busy, resident %ld KiB (anonymous %ld, heap %ld), "
                   "%ld slider events\n",
                   elapsed, now.total, now.anonymous, now.heap, soak->sliderEvents);
      nextProgress += kProgressSeconds;
    }
  }
  figures->push_back({secondsSince(soak->start), settledResident(soak)});
  printResident("at the end", figures->back().seconds, figures->back().memory);
}

}  // namespace

int main(int argc, char** argv) {
  const double minutes = argc > 1 ? std::atof(argv[1]) : kDefaultMinutes;
  const std::string actions = argc > 2 ? argv[2] : kDefaultActions;
  if (!(minutes > 0) || actions.empty() ||
      actions.find_first_not_of(kAllActions) != std::string::npos) {
    std::fprintf(stderr, "usage: %s [MINUTES [ACTIONS]]\n", argv[0]);
    return 2;
  }
  // Progress reaches a pipe or a file as it happens.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);

  xh::XServer server;
  std::string error;
  if (!xh::startXServer(&server, &error)) {
    std::fprintf(stderr, "soak: %s\n", error.c_str());
    return 1;
  }
  Soak soak;
  soak.display = server.display;
  xh::movePointer(soak.display, xh::kParkX, xh::kParkY);
  if (xh::spawn(&soak.program, WAVORIN_PATH, {}, server.name, &error)) {
    soak.window = xh::findWindowByTitle(soak.display, wavorin_screen::kTitle, kTimeoutMs);
  }
  if (soak.window == None) {
    std::fprintf(stderr, "soak: wavorin did not start: %s %s\n", error.c_str(),
                 soak.program.errText.c_str());
    xh::killAndReap(&soak.program);
    xh::stopXServer(&server);
    return 1;
  }
  // Let the strip settle into its laid-out size before the first press.
  drainQuiet(&soak);

  std::printf("soak: %.1f minutes of drags, pages and held presses on wavorin (pid %d)\n", minutes,
              static_cast<int>(soak.program.pid));
  soak.start = Clock::now();
  std::vector<Figure> figures;
  Figure baseline = {0, Resident()};
  runRounds(&soak, actions, minutes * 60, &figures, &baseline);
  const Resident last = figures.back().memory;
  const bool alive = xh::isAlive(&soak.program);
  const bool exited = closeProgram(&soak);
  xh::stopXServer(&server);

  printCounts(soak, "");
  std::string series;
  for (const Figure& figure : figures) {
    char text[64];
    std::snprintf(text, sizeof text, "%s%.0f s %ld", series.empty() ? "" : ", ", figure.seconds,
                  figure.memory.total);
    series += text;
  }
  std::printf("soak: the series, KiB after a moment idle: %s\n", series.c_str());
  if (!alive || last.total < 0) {
    std::printf("soak: FAILED, wavorin ended: %s\n", soak.program.errText.c_str());
    return 1;
  }
  if (!exited) {
    std::printf("soak: FAILED, wavorin did not exit cleanly on a close (status %d): %s\n",
                soak.program.status, soak.program.errText.c_str());
    return 1;
  }
  if (soak.narrationStopped || soak.strayLines > 0) {
    std::printf("soak: FAILED, the narration stopped or went wrong (%ld stray lines)\n",
                soak.strayLines);
    return 1;
  }
  if (baseline.memory.total < 0) {
    std::printf("soak: FAILED, no figure a third of the way in\n");
    return 1;
  }
  const long change = last.total - baseline.memory.total;
  const bool settled = change <= kAllowedChangeKiB && change >= -kAllowedChangeKiB;
  std::printf("soak: from %.0f s to the end %+ld KiB, allowed ±%ld KiB: %s\n", baseline.seconds,
              change, kAllowedChangeKiB, settled ? "passed" : "FAILED");
  return settled ? 0 : 1;
}
