// The soak's parts: its state, the rounds of pointer input it repeats (rounds.cpp) and the
// figures of the program's resident memory (memory.cpp); soak.cpp runs them.
#ifndef BENCH_SOAK_SOAK_H
#define BENCH_SOAK_SOAK_H

#include <chrono>
#include <string>

#include "x_harness.h"

namespace soak {

// ---- constants -------------------------------------------------------------------------------

// Bound on the wait for an answer that should come at once.
constexpr int kTimeoutMs = 5000;
// Output quiet this long means a burst of redraws is over.
constexpr int kQuietMs = 200;

// ---- records ---------------------------------------------------------------------------------

using Clock = std::chrono::steady_clock;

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

// Resident memory of a process in KiB, from /proc: in all; its anonymous, file-backed and shared
// parts; and the part in the heap that brk grows. All -1 once the process has ended.
struct Resident {
  long total = -1, anonymous = -1, file = -1, shared = -1, heap = -1;
};

// ---- time ------------------------------------------------------------------------------------

double secondsSince(Clock::time_point start);

// ---- narration -------------------------------------------------------------------------------

// Counts a line of the program's narration, noting the slider's fraction and any stray line.
void take(Soak* soak, const std::string& line);
// Reads and counts lines until the output has been quiet for a while.
void drainQuiet(Soak* soak);
// Reads and counts narration for `ms`, whatever comes.
void readFor(Soak* soak, int ms);

// ---- rounds ----------------------------------------------------------------------------------

// Every kind of round: a drag sweep, a burst of single pages, a held press, a hover, a pause.
constexpr const char* kAllActions = "dphvi";

// Runs the round of one action letter of kAllActions.
void runRound(Soak* soak, char action);

// ---- memory ----------------------------------------------------------------------------------

Resident resident(pid_t pid);
// The program's resident memory after it has sat idle for a while, the pointer parked.
Resident settledResident(Soak* soak);
// "soak: resident memory WHEN (S s): ...", WHEN left out when empty.
void printResident(const char* when, double seconds, const Resident& memory);

}  // namespace soak

#endif  // BENCH_SOAK_SOAK_H
