// The stress tests' fixture and its checks of the narration and of the program's exit.
#include "stress_fixture.h"

#include <sys/wait.h>

#include <string>
#include <vector>

#include "wavorin_environment.h"
#include "wavorin_narration.h"
#include "wavorin_screen.h"
#include "x_server_environment.h"

namespace stress {

using namespace wavorin_narration;
using namespace wavorin_screen;
using wavorin_environment::hasSanitizerReport;
using wavorin_environment::programEnvironment;

namespace {

// "" when `line` is narration with sound values; otherwise what is wrong with it.
std::string checkNarration(const std::string& line) {
  double fraction = 0.0;
  if (sliderFraction(line, &fraction)) {
    // Both ends pass, so 0 and 1 are sound; a NaN fails both comparisons and is reported just as
    // 1.2 would be.
    return fraction >= 0.0 && fraction <= 1.0 ? "" : "a fraction outside [0, 1]: " + line;
  }
  return isNarration(line) ? "" : "not narration: " + line;
}

}  // namespace

bool readUntilExit(xh::Process* process, int timeoutMs, std::vector<std::string>* lines) {
  // The result is fixed before the kill below, so a program that had to be killed still yields
  // false.
  const bool ended = xh::waitUntil(
      [&] {
        std::string line;
        while (xh::readLine(process, 1, &line)) lines->push_back(line);
        return !xh::isAlive(process);
      },
      timeoutMs);
  xh::killAndReap(process);
  // Picks up lines still unread when the process ended or was killed.
  std::string line;
  while (xh::readLine(process, 0, &line)) lines->push_back(line);
  return ended;
}

// A failed ASSERT returns from this function only, so callers wrap the call in
// ASSERT_NO_FATAL_FAILURE to stop the test as well.
void Wavorin::start(const std::vector<std::string>& args) {
  display_ = xh::gServer.display;
  ASSERT_NE(display_, nullptr) << "no X server";
  xh::movePointer(display_, xh::kParkX, xh::kParkY);
  std::string error;
  ASSERT_TRUE(
      xh::spawn(&program_, WAVORIN_PATH, args, xh::gServer.name, &error, programEnvironment()))
      << error;
  window_ = xh::findWindowByTitle(display_, kTitle, kTimeoutMs);
  ASSERT_NE(window_, None) << "no window; stderr: " << program_.errText;
  // Lines that arrive before the first frame are kept in lines_ too; the options test relies on
  // this when it expects the reshape line at index 0.
  ASSERT_TRUE(xh::waitForLine(
      &program_, [](const std::string& line) { return line == kStartFrame; }, kTimeoutMs, &lines_))
      << "no first frame; stderr: " << program_.errText;
  // The strip takes input once it shows.
  const xh::Rgb white = {255, 255, 255};
  // Polls one pixel just inside the strip's left margin; a colour further from white than the
  // tolerance counts as the slider showing.
  ASSERT_TRUE(xh::waitUntil(
      [&] {
        const xh::Rgb seen = xh::readPixel(display_, screenX(kStripMargin + 1), screenY(kStripRow));
        return !xh::near(seen, white, xh::kColourTolerance);
      },
      kTimeoutMs))
      << "the slider never showed";
  // The first frame may be drawn more than once; let the start settle.
  drain(kQuietMs);
}

void Wavorin::TearDown() {
  // The button's state belongs to the X server, not to the program, so it would stay down for the
  // next test after a failure in mid-drag.
  if (held_) xh::releaseButton(display_);
  xh::killAndReap(&program_);
}

void Wavorin::moveTo(int x, int y) {
  xh::movePointer(display_, screenX(x), screenY(y));
}

void Wavorin::press() {
  xh::pressButton(display_);
  held_ = true;
}

void Wavorin::release() {
  xh::releaseButton(display_);
  held_ = false;
}

void Wavorin::drain(int quietMs) {
  for (const std::string& line : xh::collectUntilQuiet(&program_, quietMs, kTimeoutMs)) {
    lines_.push_back(line);
  }
}

bool Wavorin::waitForExactLine(const std::string& expected) {
  return xh::waitForLine(
      &program_, [&](const std::string& line) { return line == expected; }, kTimeoutMs, &lines_);
}

// The wait reaps the program, so its status is read only afterwards; WEXITSTATUS has meaning only
// once WIFEXITED holds.
void Wavorin::expectCleanExitOnClose() {
  if (held_) release();
  xh::closeWindow(display_, window_);
  EXPECT_TRUE(readUntilExit(&program_, kTimeoutMs, &lines_)) << "still running after a close";
  EXPECT_TRUE(WIFEXITED(program_.status) && WEXITSTATUS(program_.status) == 0)
      << "status " << program_.status << "; stderr: " << program_.errText;
  EXPECT_FALSE(hasSanitizerReport(program_.errText)) << program_.errText;
}

void Wavorin::expectOnlyNarration() {
  int bad = 0;
  for (const std::string& line : lines_) {
    const std::string problem = checkNarration(line);
    // The count goes on past the five lines reported one by one: with 8 bad lines, five failures
    // name their line and the final check shows 8.
    if (!problem.empty() && ++bad <= 5) ADD_FAILURE() << problem;
  }
  EXPECT_EQ(bad, 0) << "lines that are not narration";
}

}  // namespace stress
