// Start-up time and resident memory over many launches, and the CPU a program uses while idle.
#include <algorithm>

#include "drivers.h"

namespace xb {

bool measureStartup(const xh::XServer& server, Startup* program, Startup* floor,
                    std::string* error) {
  for (int run = 0; run < kStartupRuns; ++run) {
    for (const Subject* subject : {&kProgram, &kFloor}) {
      Running running;
      double ms = 0;
      if (!launch(server, *subject, false, &running, &ms, error)) return false;
      Startup* into = subject == &kProgram ? program : floor;
      into->ms.push_back(ms);
      into->residentKiB.push_back(static_cast<double>(residentKiB(running.process.pid)));
      stop(&running);
    }
  }
  return true;
}

bool measureIdle(Running* program, Running* floor, Idle* programIdle, Idle* floorIdle) {
  drainUntilQuiet(&program->output, kQuietMs);
  drainUntilQuiet(&floor->output, kQuietMs);
  const long long programBefore = cpuTicks(program->process.pid);
  const long long floorBefore = cpuTicks(floor->process.pid);
  const long long end = nowNs() + kIdleSeconds * kNsPerSecond;
  // Both outputs are watched, so that a line printed while idle is seen and counted.
  while (nowNs() < end) {
    pump(&program->output, std::min(end, nowNs() + kQuietMs * kNsPerMs));
    pump(&floor->output, std::min(end, nowNs() + kQuietMs * kNsPerMs));
  }
  programIdle->ticks = cpuTicks(program->process.pid) - programBefore;
  floorIdle->ticks = cpuTicks(floor->process.pid) - floorBefore;
  programIdle->lines = static_cast<int>(program->output.lines.size());
  floorIdle->lines = static_cast<int>(floor->output.lines.size());
  return programBefore >= 0 && floorBefore >= 0;
}

}  // namespace xb
