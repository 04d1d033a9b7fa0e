// The program's resident memory as /proc tells it, and the soak's way of taking a figure of it.
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "soak.h"

namespace soak {

// How long the program sits idle before each figure is read: long enough for it to hand back
// the heap's free memory, which it does shortly after its last frame.
constexpr int kSettleMs = 2000;

// Resident KiB of the mapping named `name` in /proc/PID/smaps, -1 if there is none.
static long mappingResident(pid_t pid, const std::string& name) {
  std::ifstream smaps("/proc/" + std::to_string(pid) + "/smaps");
  bool inside = false;
  for (std::string line; std::getline(smaps, line);) {
    // A mapping's first line begins with its address range; the lines of its figures with a name.
    const bool header = line.find('-') < line.find(' ') && line.find(':') > line.find(' ');
    if (header) {
      inside = line.size() >= name.size() &&
               line.compare(line.size() - name.size(), name.size(), name) == 0;
    } else if (inside && line.compare(0, 4, "Rss:") == 0) {
      return std::strtol(line.c_str() + 4, nullptr, 10);
    }
  }
  return -1;
}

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
  if (memory.total >= 0) memory.heap = mappingResident(pid, "[heap]");
  return memory;
}

Resident settledResident(Soak* soak) {
  // The same way each time: the pointer parked, the program quiet and then idle for a while, so
  // that no frame is half drawn.
  xh::movePointer(soak->display, xh::kParkX, xh::kParkY);
  drainQuiet(soak);
  readFor(soak, kSettleMs);
  return resident(soak->program.pid);
}

void printResident(const char* when, double seconds, const Resident& memory) {
  std::printf(
      "soak: resident memory%s%s (%.0f s): %ld KiB (anonymous %ld, file %ld, shared %ld; "
      "heap %ld)\n",
      *when ? " " : "", when, seconds, memory.total, memory.anonymous, memory.file, memory.shared,
      memory.heap);
}

}  // namespace soak
