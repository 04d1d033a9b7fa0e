// Random sequences of the toolkit's calls on the real freeglut and a private Xvfb: creations,
// removals in every order with glutDestroyWindow, values and layouts at extreme sizes (the
// freeglut_sequences program). The simulated window system destroys a window at once; freeglut
// queues it, and only the real one shows what a removal then does to its queue.
//
// WAVORIN_RANDOM_SEED=S runs only seed S.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "wavorin_environment.h"
#include "x_harness.h"
#include "x_server_environment.h"

namespace {

// Seeds a default run tries, 1 to this.
constexpr int kDefaultSeeds = 20;
// Timer ticks in one run, each a few calls.
constexpr int kTicks = 300;
// Bound on one run: a few hundred ticks of a few milliseconds, and many windows made.
constexpr int kRunTimeoutMs = 60000;

std::vector<int> seeds() {
  if (const char* one = std::getenv("WAVORIN_RANDOM_SEED")) return {std::atoi(one)};
  std::vector<int> all;
  for (int seed = 1; seed <= kDefaultSeeds; ++seed) all.push_back(seed);
  return all;
}

TEST(FreeglutSequences, KeepEverySliderReadableAndEveryRemovedOneGone) {
  ASSERT_NE(xh::gServer.display, nullptr) << "no X server";
  for (int seed : seeds()) {
    xh::Process program;
    std::string error;
    ASSERT_TRUE(xh::spawn(&program, FREEGLUT_SEQUENCES_PATH,
                          {std::to_string(seed), std::to_string(kTicks)}, xh::gServer.name, &error,
                          wavorin_environment::programEnvironment()))
        << error;
    std::vector<std::string> lines;
    std::string line;
    while (xh::readLine(&program, kRunTimeoutMs, &line)) lines.push_back(line);
    const bool ended = xh::waitForExit(&program, kRunTimeoutMs);
    xh::killAndReap(&program);
    const bool passed = ended && WIFEXITED(program.status) && WEXITSTATUS(program.status) == 0 &&
                        lines == std::vector<std::string>{"ok"} &&
                        program.errText.find("glut") == std::string::npos &&
                        !wavorin_environment::hasSanitizerReport(program.errText);
    EXPECT_TRUE(passed) << "seed " << seed << " (WAVORIN_RANDOM_SEED=" << seed
                        << " replays it): " << (ended ? "" : "still running; ") << "status "
                        << program.status << "; output: " << (lines.empty() ? "" : lines.back())
                        << "\n"
                        << program.errText;
  }
}

}  // namespace
