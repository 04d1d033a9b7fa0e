// The fixture of the tests that let wavorin end by itself or take it down on a private Xvfb: the
// program started in the environment wavorin_environment.h gives it, its main window found, and
// the pointer and button driven on it.
#ifndef TESTS_E2E_WAVORIN_PROGRAM_H
#define TESTS_E2E_WAVORIN_PROGRAM_H

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "wavorin_environment.h"
#include "wavorin_screen.h"
#include "x_harness.h"
#include "x_server_environment.h"

namespace wavorin_program {

// Bound on the wait for a line, a window, a pixel or an exit that should come at once.
constexpr int kTimeoutMs = 10000;
// Output quiet this long means a burst of redraws is over.
constexpr int kQuietMs = 300;

class WavorinProgram : public ::testing::Test {
 protected:
  void SetUp() override { display_ = xh::gServer.display; }

  void TearDown() override {
    if (held_) xh::releaseButton(display_);
    xh::killAndReap(&program_);
  }

  // Starts wavorin, the binary at `path`, with `args` and waits for its main window.
  void launch(const std::string& path, const std::vector<std::string>& args,
              const xh::Environment& environment = wavorin_environment::programEnvironment()) {
    ASSERT_NO_FATAL_FAILURE(xh::startOnServer(&program_, path, args, environment));
    window_ = xh::findWindowByTitle(display_, wavorin_screen::kTitle, kTimeoutMs);
    ASSERT_NE(window_, None) << "no window; stderr: " << program_.errText;
  }

  // Moves the pointer to (x, y) in the main window.
  void moveTo(int x, int y) {
    xh::movePointer(display_, wavorin_screen::screenX(x), wavorin_screen::screenY(y));
  }
  void press() {
    xh::pressButton(display_);
    held_ = true;
  }
  void release() {
    xh::releaseButton(display_);
    held_ = false;
  }

  // Reads what arrives until the output has been quiet for a while.
  void drain() {
    for (const std::string& line : xh::collectUntilQuiet(&program_, kQuietMs, kTimeoutMs)) {
      lines_.push_back(line);
    }
  }

  bool exitedWith(int status) const {
    return WIFEXITED(program_.status) && WEXITSTATUS(program_.status) == status;
  }

  ::Display* display_ = nullptr;
  Window window_ = None;
  xh::Process program_;
  std::vector<std::string> lines_;
  bool held_ = false;
};

}  // namespace wavorin_program

#endif  // TESTS_E2E_WAVORIN_PROGRAM_H
