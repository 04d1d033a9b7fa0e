// The soak's rounds of real pointer input on wavorin's slider strip, and its narration read back.
#include <cstdio>
#include <regex>
#include <thread>

#include "soak.h"
#include "wavorin_screen.h"

namespace soak {

using namespace wavorin_screen;

namespace {

// ---- constants -------------------------------------------------------------------------------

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
// How long one pointer action waits for its slider event.
constexpr int kAnswerMs = 1000;
const std::regex kSliderLine(R"re(We got a "slider\((\d+\.\d{6})\)" event)re");
const std::regex kNarration(
    R"re(We got a "reshape\(\d+, \d+\)" event|We got a "slider\(\d+\.\d{6}\)" event|worldWidth = -?\d+\.\d{6})re");

}  // namespace

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

static void moveTo(Soak* soak, int x, int y) {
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
static bool awaitSlider(Soak* soak) {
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

static int knobColumn(double fraction) {
  return kStripMargin + static_cast<int>(kKnobTravel * fraction + kKnobMin);
}

// One drag sweep from the knob to a little beyond the far end of the track and back.
static void dragSweep(Soak* soak) {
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
static void pageBurst(Soak* soak) {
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
static void hold(Soak* soak) {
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
static void hover(Soak* soak) {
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
static void pause(Soak* soak) {
  soak->doing = "a pause";
  xh::movePointer(soak->display, xh::kParkX, xh::kParkY);
  ++soak->pauses;
  readFor(soak, kPauseMs);
}

void runRound(Soak* soak, char action) {
  if (action == 'd') dragSweep(soak);
  if (action == 'p') pageBurst(soak);
  if (action == 'h') hold(soak);
  if (action == 'v') hover(soak);
  if (action == 'i') pause(soak);
}

}  // namespace soak
