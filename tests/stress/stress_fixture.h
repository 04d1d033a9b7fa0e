// The stress tests' fixture: wavorin started on the binary's private Xvfb in the environment a
// sanitizer build needs, driven with real input and ended the way a person closing its window
// does, so that it exits normally and a sanitizer build's leak check runs.
#ifndef TESTS_STRESS_STRESS_FIXTURE_H
#define TESTS_STRESS_STRESS_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "x_harness.h"

namespace stress {

// ---- waits -----------------------------------------------------------------------------------

// Bound on the wait for a line, a window or an exit that should come at once.
constexpr int kTimeoutMs = 20000;
// Output quiet this long means the program is idle.
constexpr int kQuietMs = 300;

// Reads the program's output until it has ended, at most `timeoutMs`; false if it still runs.
// Reading on keeps a long report on standard error from filling the pipe and stalling the exit.
bool readUntilExit(xh::Process* process, int timeoutMs, std::vector<std::string>* lines);

// ---- fixture: a running wavorin with its first frame drawn -----------------------------------

class Wavorin : public ::testing::Test {
 protected:
  // Starts wavorin with `args` and waits for its first frame and its slider.
  void start(const std::vector<std::string>& args);
  void TearDown() override;

  void moveTo(int x, int y);
  void press();
  void release();

  // Reads what has arrived, waiting until the output has been quiet for `quietMs`.
  void drain(int quietMs);
  // Waits for `expected`, keeping every line read.
  bool waitForExactLine(const std::string& expected);
  // Closes the window and expects a clean exit: status 0, no sanitizer report.
  void expectCleanExitOnClose();
  // Every line read so far is narration with sound values.
  void expectOnlyNarration();

  ::Display* display_ = nullptr;
  Window window_ = None;
  xh::Process program_;
  std::vector<std::string> lines_;
  bool held_ = false;
};

}  // namespace stress

#endif  // TESTS_STRESS_STRESS_FIXTURE_H
