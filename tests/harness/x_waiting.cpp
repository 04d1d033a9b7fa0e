// The harness's bounded waits.
#include <functional>
#include <thread>

#include "x_harness.h"
#include "x_harness_internal.h"

namespace xh {
namespace internal {

int remainingMs(Clock::time_point deadline) {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

Clock::time_point after(int ms) {
  return Clock::now() + std::chrono::milliseconds(ms);
}

void sleepMs(int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace internal

using namespace internal;

bool waitUntil(const std::function<bool()>& condition, int timeoutMs) {
  const Clock::time_point deadline = after(timeoutMs);
  for (;;) {
    if (condition()) return true;
    if (remainingMs(deadline) == 0) return condition();
    sleepMs(kPollIntervalMs);
  }
}

}  // namespace xh
