// Soak: drags and pages wavorin's slider without pause on a private Xvfb for a few minutes and
// compares the program's resident memory after the first minute with its resident memory at the
// end. Exits 1 when it grew by more than 1 MiB, or when the program ended or stopped narrating.
//
//   wavorin_soak [MINUTES [ACTIONS]]
//
// MINUTES is the soak's length, 3 unless given (fractions allowed). ACTIONS, "dphv" unless
// given, are the rounds repeated in turn: d a drag sweep, p a burst of single pages, h a held
// press, v a hover along the strip, i a short pause with the pointer parked.
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "glui_knob.h"
#include "wavorin_screen.h"
#include "x_harness.h"

namespace {

using namespace glui_knob;
using namespace wavorin_screen;

// ---- constants -------------------------------------------------------------------------------

// Length of a soak when none is given, in minutes.
constexpr double kDefaultMinutes = 3.0;
// Every kind of round: a drag sweep, a burst of single pages, a held press, a hover, a pause.
constexpr const char* kAllActions = "dphvi";
// The rounds of a soak when none are given, in turn. A cycle takes a few seconds, so the first
// minute has been through every kind of round many times before the first figure.
constexpr const char* kDefaultActions = "dphv";
// When the first figure is taken: after the first minute, or halfway through a shorter soak.
constexpr double kBaselineSeconds = 60.0;
// Growth of resident memory from the first figure to the last that fails the soak, in KiB.
constexpr long kAllowedGrowthKiB = 1024;
// Seconds between progress lines.
constexpr double kProgressSeconds = 15.0;

// The knob's travel on the start size's track.
constexpr int kKnobTravel = kStartTrackLength - kNoTravelLength;
// Pixels per motion of a drag, and how far beyond the window's edges a drag sweep reaches.
constexpr int kDragStep = 5;
constexpr int kOvershoot = 30;
// Presses beside the knob in a burst of single pages.
constexpr int kPagesPerBurst = 10;
// How long a press beside the knob is held, so that the repeat pages to an end.
constexpr int kHoldMs = 1200;
// Pause between the motions of a hover: a hover narrates nothing to wait for.
constexpr int kHoverStepMs = 2;
// How long the pointer stays parked in a pause round.
constexpr int kPauseMs = 500;
// How long the program sits idle before each figure is read.
constexpr int kSettleMs = 2000;
// Bound on the wait for an answer that should come at once.
constexpr int kTimeoutMs = 5000;
// How long one pointer action waits for its slider event.
constexpr int kAnswerMs = 1000;
// Output quiet this long means a burst of redraws is over.
constexpr int kQuietMs = 200;

const std::regex kSliderLine(R"re(We got a "slider\((\d+\.\d{6})\)" event)re");
const std::regex kNarration(
    R"re(We got a "reshape\(\d+, \d+\)" event|We got a "slider\(\d+\.\d{6}\)" event|worldWidth = -?\d+\.\d{6})re");

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Resident memory of a process in KiB, from /proc: in all, and its anonymous, file-backed and
// shared parts. All -1 once the process has ended.
struct Resident {
  long total = -1, anonymous = -1, file = -1, shared = -1;
};

Resident resident(pid_t pid) {
  Resident memory;
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string name = line.substr(0, colon);
    const long kib = std::strtol(line.c_str() + colon + 1, nullptr, 10);
    if (name == "VmRSS") memory.total = kib;
    if (name == "RssAnon") memory.anonymous = kib;
    if (name == "RssFile") memory.file = kib;
    if (name == "RssShmem") memory.shared = kib;
  }
  return memory;
}

void printResident(const char* when, double seconds, const Resident& memory) {
  std::printf("soak: resident memory %s (%.0f s): %ld KiB (anonymous %ld, file %ld, shared %ld)\n",
              when, seconds, memory.total, memory.anonymous, memory.file, memory.shared);
}

// ---- the soak's state ------------------------------------------------------------------------

struct Soak {
  ::Display* display = nullptr;
  xh::Process program;
  Window window = None;
  double fraction = 0.5;  // the slider's last narrated fraction
  long lines = 0, sliderEvents = 0, strayLines = 0;
  long motions = 0, pages = 0, holds = 0, hovers = 0, pauses = 0;
  bool narrationStopped = false;
  const char* doing = "";  // the round under way, for a message when the narration stops
  Clock::time_point start = Clock::now();
  Clock::time_point lastSlider = Clock::now();  // when the last slider event came
};

void moveTo(Soak* soak, int x, int y) {
  xh::movePointer(soak->display, kWindowX + x, kWindowY + y);
}

void take(Soak* soak, const std::string& line) {
  ++soak->lines;
  std::smatch match;
  if (std::regex_match(line, match, kSliderLine)) {
    ++soak->sliderEvents;
    soak->lastSlider = Clock::now();
    soak->fraction = std::stod(match[1]);
  } else if (!std::regex_match(line, kNarration)) {
    if (++soak->strayLines <= 5) std::fprintf(stderr, "soak: not narration: %s\n", line.c_str());
  }
}

// Reads lines until a slider event, for a short while: the window system may fold two motions
// into one. Only a whole stall with no slider event at all ends the soak.
bool awaitSlider(Soak* soak) {
  std::string line;
  const Clock::time_point start = Clock::now();
  while (secondsSince(start) * 1000 < kAnswerMs) {
    if (!xh::readLine(&soak->program, kAnswerMs, &line)) break;
    take(soak, line);
    if (std::regex_match(line, kSliderLine)) return true;
  }
  if (!soak->narrationStopped && secondsSince(soak->lastSlider) * 1000 > kTimeoutMs) {
    std::printf("soak: no slider event for %d ms during %s, %.0f s in\n", kTimeoutMs, soak->doing,
                secondsSince(soak->start));
    soak->narrationStopped = true;
  }
  return false;
}

void drainQuiet(Soak* soak) {
  for (const std::string& line : xh::collectUntilQuiet(&soak->program, kQuietMs, kTimeoutMs)) {
    take(soak, line);
  }
}

int knobColumn(double fraction) {
  return kStripMargin + static_cast<int>(kKnobTravel * fraction + kKnobMin);
}

// One drag sweep from the knob to a little beyond the far end of the track and back.
void dragSweep(Soak* soak) {
  soak->doing = "a drag sweep";
  int x = knobColumn(soak->fraction);
  const int direction = soak->fraction < 0.5 ? 1 : -1;
  const int beyond =
      direction > 0 ? 2 * kStripMargin + kStartTrackLength + kOvershoot : -kOvershoot;
  const int steps = (beyond - x) * direction / kDragStep;
  moveTo(soak, x, kStripRow);
  xh::pressButton(soak->display);
  awaitSlider(soak);
  for (int step = 0; step < 2 * steps && !soak->narrationStopped; ++step) {
    x += (step < steps ? direction : -direction) * kDragStep;
    moveTo(soak, x, kStripRow);
    ++soak->motions;
    awaitSlider(soak);
  }
  xh::releaseButton(soak->display);
}

// A burst of single pages beside the knob, toward the end farther from it.
void pageBurst(Soak* soak) {
  soak->doing = "a burst of pages";
  const int x = soak->fraction < 0.5 ? kStripMargin + kStartTrackLength - 5 : kStripMargin + 5;
  for (int i = 0; i < kPagesPerBurst && !soak->narrationStopped; ++i) {
    moveTo(soak, x, kStripRow);
    xh::pressButton(soak->display);
    xh::releaseButton(soak->display);
    ++soak->pages;
    awaitSlider(soak);
  }
}

// A press beside the knob held until the repeat has paged it to an end.
void hold(Soak* soak) {
  const int x = soak->fraction < 0.5 ? kStripMargin + kStartTrackLength - 5 : kStripMargin + 5;
  moveTo(soak, x, kStripRow);
  xh::pressButton(soak->display);
  ++soak->holds;
  const Clock::time_point start = Clock::now();
  std::string line;
  while (secondsSince(start) * 1000 < kHoldMs) {
    if (xh::readLine(&soak->program, kQuietMs, &line)) take(soak, line);
  }
  xh::releaseButton(soak->display);
  drainQuiet(soak);
}

// The pointer moved along the strip without a press, over the track and the knob and off the
// window, which redraws the strip for its hover highlight.
void hover(Soak* soak) {
  soak->doing = "a hover";
  for (int x = -kOvershoot; x <= 2 * kStripMargin + kStartTrackLength + kOvershoot;
       x += kDragStep) {
    moveTo(soak, x, kStripRow);
    std::this_thread::sleep_for(std::chrono::milliseconds(kHoverStepMs));
  }
  ++soak->hovers;
  drainQuiet(soak);
}

// Reads narration for `ms`, whatever comes.
void readFor(Soak* soak, int ms) {
  const Clock::time_point start = Clock::now();
  std::string line;
  while (secondsSince(start) * 1000 < ms) {
    if (xh::readLine(&soak->program, kQuietMs, &line)) take(soak, line);
  }
}

// The pointer parked off the windows and the program left alone for a moment.
void pause(Soak* soak) {
  soak->doing = "a pause";
  xh::movePointer(soak->display, xh::kParkX, xh::kParkY);
  ++soak->pauses;
  readFor(soak, kPauseMs);
}

// A figure of resident memory, taken the same way each time: the pointer parked, the program
// quiet and then idle for a while, so that no frame is half drawn.
Resident settledResident(Soak* soak) {
  xh::movePointer(soak->display, xh::kParkX, xh::kParkY);
  drainQuiet(soak);
  readFor(soak, kSettleMs);
  return resident(soak->program.pid);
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
  const double total = minutes * 60;
  const double baselineAt = total >= 2 * kBaselineSeconds ? kBaselineSeconds : total / 2;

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
    soak.window = xh::findWindowByTitle(soak.display, kTitle, kTimeoutMs);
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
  const Clock::time_point start = Clock::now();
  soak.start = start;
  Resident baseline;
  double nextProgress = kProgressSeconds;
  for (int round = 0; secondsSince(start) < total && !soak.narrationStopped; ++round) {
    if (!xh::isAlive(&soak.program)) break;
    const char action = actions[static_cast<size_t>(round) % actions.size()];
    if (action == 'd') dragSweep(&soak);
    if (action == 'p') pageBurst(&soak);
    if (action == 'h') hold(&soak);
    if (action == 'v') hover(&soak);
    if (action == 'i') pause(&soak);
    const double elapsed = secondsSince(start);
    if (baseline.total < 0 && elapsed >= baselineAt) {
      baseline = settledResident(&soak);
      printResident(baselineAt == kBaselineSeconds ? "after the first minute" : "halfway", elapsed,
                    baseline);
      std::printf(
          "soak: by then %ld drag motions, %ld single pages, %ld held presses, "
          "%ld hovers, %ld pauses, %ld slider events\n",
          soak.motions, soak.pages, soak.holds, soak.hovers, soak.pauses, soak.sliderEvents);
    }
    if (elapsed >= nextProgress) {
      const Resident now = resident(soak.program.pid);
      std::fprintf(stderr,
                   "soak: %.0f s, resident %ld KiB (anonymous %ld, file %ld), %ld slider events\n",
                   elapsed, now.total, now.anonymous, now.file, soak.sliderEvents);
      nextProgress += kProgressSeconds;
    }
  }
  const double elapsed = secondsSince(start);
  const Resident last = settledResident(&soak);
  const bool alive = xh::isAlive(&soak.program);
  // Closing the window ends the program as a person would, through its normal exit, where a
  // sanitizer build reports leaks.
  xh::closeWindow(soak.display, soak.window);
  const bool exited = xh::waitUntil(
      [&] {
        std::string line;
        while (xh::readLine(&soak.program, 1, &line)) take(&soak, line);
        return !xh::isAlive(&soak.program);
      },
      kTimeoutMs);
  xh::killAndReap(&soak.program);
  xh::stopXServer(&server);

  printResident("after the soak", elapsed, last);
  std::printf(
      "soak: %ld drag motions, %ld single pages, %ld held presses, %ld hovers, "
      "%ld pauses; %ld lines narrated, %ld slider events\n",
      soak.motions, soak.pages, soak.holds, soak.hovers, soak.pauses, soak.lines,
      soak.sliderEvents);
  if (!alive || last.total < 0) {
    std::printf("soak: FAILED, wavorin ended: %s\n", soak.program.errText.c_str());
    return 1;
  }
  if (!exited || !WIFEXITED(soak.program.status) || WEXITSTATUS(soak.program.status) != 0) {
    std::printf("soak: FAILED, wavorin did not exit cleanly on a close (status %d): %s\n",
                soak.program.status, soak.program.errText.c_str());
    return 1;
  }
  if (soak.narrationStopped || soak.strayLines > 0) {
    std::printf("soak: FAILED, the narration stopped or went wrong (%ld stray lines)\n",
                soak.strayLines);
    return 1;
  }
  if (baseline.total < 0) {
    std::printf("soak: FAILED, no first figure\n");
    return 1;
  }
  const long growth = last.total - baseline.total;
  std::printf("soak: growth %ld KiB, allowed %ld KiB: %s\n", growth, kAllowedGrowthKiB,
              growth <= kAllowedGrowthKiB ? "passed" : "FAILED");
  return growth <= kAllowedGrowthKiB ? 0 : 1;
}
