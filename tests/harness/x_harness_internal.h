// Private to the harness's sources: bounded waits and the steps of starting a child process.
#ifndef TESTS_HARNESS_X_HARNESS_INTERNAL_H
#define TESTS_HARNESS_X_HARNESS_INTERNAL_H

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace xh {
namespace internal {

using Clock = std::chrono::steady_clock;

// Pause between two looks at something that is polled.
constexpr int kPollIntervalMs = 10;
// Exit status of a child whose exec failed, as shells report a command that cannot run.
constexpr int kExecFailed = 127;

// ---- waiting ---------------------------------------------------------------------------------

// Milliseconds left until `deadline`, never negative.
int remainingMs(Clock::time_point deadline);
Clock::time_point after(int ms);
void sleepMs(int ms);

// ---- child processes -------------------------------------------------------------------------

// In a forked child: get `signal` when the parent dies, so nothing outlives a crashed test.
void dieWithParent(pid_t parent, int signal);
// In a forked child: points `fd` at /dev/null.
void redirectToNull(int fd, int flags);
// The argv of `words`, pointing into them, ended by a null pointer.
std::vector<char*> argvOf(std::vector<std::string>& words);

}  // namespace internal
}  // namespace xh

#endif  // TESTS_HARNESS_X_HARNESS_INTERNAL_H
