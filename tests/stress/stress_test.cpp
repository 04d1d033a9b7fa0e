// Stress tests of wavorin on a private Xvfb: a storm of random resizes interleaved with real
// drags, clicks and held buttons, start-up without a usable display, and unknown options.
//
// Each test ends the program the way a person closing its window does, so that it exits normally
// and a sanitizer build's leak check runs; an exit status of 0 then also means no leak report.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "wavorin_environment.h"
#include "wavorin_narration.h"
#include "wavorin_screen.h"
#include "x_harness.h"
#include "x_server_environment.h"

namespace {

// ---- the program -----------------------------------------------------------------------------

using namespace wavorin_screen;

// ---- the storm -------------------------------------------------------------------------------

// Resizes in one storm.
constexpr int kStormResizes = 300;
// Seed of the storm's sizes and pointer actions; WAVORIN_STRESS_SEED overrides it.
constexpr std::uint64_t kStormSeed = 4;
// Largest window side a storm asks for, within the screen.
constexpr int kLargestWidth = 2000;
constexpr int kLargestHeight = 1300;
// Largest of the narrow widths the storm favours besides 1.
constexpr int kLargestNarrowWidth = 80;
// The tiny heights the storm favours: up to a pixel taller than the strip.
constexpr int kTallestTinyHeight = kStripHeight + 1;
// Every this many resizes the storm waits for the program to narrate the size it was given.
constexpr int kResizesPerCheckpoint = 10;
// Pixels the pointer moves per step of a drag.
constexpr int kDragStep = 7;
// Steps in one drag.
constexpr int kDragSteps = 6;

// ---- waits -----------------------------------------------------------------------------------

// Bound on the wait for a line, a window or an exit that should come at once.
constexpr int kTimeoutMs = 20000;
// How long the narration may stay quiet before the storm moves on after an action.
constexpr int kSettleMs = 5;
// Output quiet this long means the program is idle.
constexpr int kQuietMs = 300;

// ---- narration -------------------------------------------------------------------------------

using namespace wavorin_narration;

// "" when `line` is narration with sound values; otherwise what is wrong with it.
std::string checkNarration(const std::string& line) {
  double fraction = 0.0;
  if (sliderFraction(line, &fraction)) {
    return fraction >= 0.0 && fraction <= 1.0 ? "" : "a fraction outside [0, 1]: " + line;
  }
  return isNarration(line) ? "" : "not narration: " + line;
}

using wavorin_environment::hasSanitizerReport;
using wavorin_environment::programEnvironment;

// ---- starting the program with its own environment -------------------------------------------

// Reads the program's output until it has ended, at most `timeoutMs`; false if it still runs.
// Reading on keeps a long report on standard error from filling the pipe and stalling the exit.
bool readUntilExit(xh::Process* process, int timeoutMs, std::vector<std::string>* lines) {
  const bool ended = xh::waitUntil(
      [&] {
        std::string line;
        while (xh::readLine(process, 1, &line)) lines->push_back(line);
        return !xh::isAlive(process);
      },
      timeoutMs);
  xh::killAndReap(process);
  std::string line;
  while (xh::readLine(process, 0, &line)) lines->push_back(line);
  return ended;
}

// ---- random numbers --------------------------------------------------------------------------

// SplitMix64: the same storm from the same seed everywhere.
struct Random {
  std::uint64_t state;
};

int between(Random* random, int low, int high) {
  std::uint64_t z = (random->state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  z ^= z >> 31;
  return low + static_cast<int>(z % static_cast<std::uint64_t>(high - low + 1));
}

bool chance(Random* random, int percent) {
  return between(random, 0, 99) < percent;
}

// ---- fixture: a running wavorin with its first frame drawn -----------------------------------

class Wavorin : public ::testing::Test {
 protected:
  void start(const std::vector<std::string>& args) {
    display_ = xh::gServer.display;
    ASSERT_NE(display_, nullptr) << "no X server";
    xh::movePointer(display_, xh::kParkX, xh::kParkY);
    std::string error;
    ASSERT_TRUE(
        xh::spawn(&program_, WAVORIN_PATH, args, xh::gServer.name, &error, programEnvironment()))
        << error;
    window_ = xh::findWindowByTitle(display_, kTitle, kTimeoutMs);
    ASSERT_NE(window_, None) << "no window; stderr: " << program_.errText;
    ASSERT_TRUE(xh::waitForLine(
        &program_, [](const std::string& line) { return line == kStartFrame; }, kTimeoutMs,
        &lines_))
        << "no first frame; stderr: " << program_.errText;
    // The strip takes input once it shows.
    const xh::Rgb white = {255, 255, 255};
    ASSERT_TRUE(xh::waitUntil(
        [&] {
          const xh::Rgb seen =
              xh::readPixel(display_, screenX(kStripMargin + 1), screenY(kStripRow));
          return !xh::near(seen, white, xh::kColourTolerance);
        },
        kTimeoutMs))
        << "the slider never showed";
    // The first frame may be drawn more than once; let the start settle.
    drain(kQuietMs);
  }

  void TearDown() override {
    if (held_) xh::releaseButton(display_);
    xh::killAndReap(&program_);
  }

  void moveTo(int x, int y) { xh::movePointer(display_, screenX(x), screenY(y)); }
  void press() {
    xh::pressButton(display_);
    held_ = true;
  }
  void release() {
    xh::releaseButton(display_);
    held_ = false;
  }

  // Reads what has arrived, waiting until the output has been quiet for `quietMs`.
  void drain(int quietMs) {
    for (const std::string& line : xh::collectUntilQuiet(&program_, quietMs, kTimeoutMs)) {
      lines_.push_back(line);
    }
  }

  // Waits for `expected`, keeping every line read.
  bool waitForExactLine(const std::string& expected) {
    return xh::waitForLine(
        &program_, [&](const std::string& line) { return line == expected; }, kTimeoutMs, &lines_);
  }

  // Closes the window and expects a clean exit: status 0, no sanitizer report.
  void expectCleanExitOnClose() {
    if (held_) release();
    xh::closeWindow(display_, window_);
    EXPECT_TRUE(readUntilExit(&program_, kTimeoutMs, &lines_)) << "still running after a close";
    EXPECT_TRUE(WIFEXITED(program_.status) && WEXITSTATUS(program_.status) == 0)
        << "status " << program_.status << "; stderr: " << program_.errText;
    EXPECT_FALSE(hasSanitizerReport(program_.errText)) << program_.errText;
  }

  // Every line read so far is narration with sound values.
  void expectOnlyNarration() {
    int bad = 0;
    for (const std::string& line : lines_) {
      const std::string problem = checkNarration(line);
      if (!problem.empty() && ++bad <= 5) ADD_FAILURE() << problem;
    }
    EXPECT_EQ(bad, 0) << "lines that are not narration";
  }

  ::Display* display_ = nullptr;
  Window window_ = None;
  xh::Process program_;
  std::vector<std::string> lines_;
  bool held_ = false;
};

// ---- the resize storm ------------------------------------------------------------------------

// Window x of the knob, from the last fraction narrated and the track of a window `width` wide.
int knobColumn(double fraction, int width) {
  const int track = trackLength(width);
  if (track <= kNoTravelLength) return kStripMargin + kKnobMin;
  return kStripMargin + knobPosition(track, fraction);
}

TEST_F(Wavorin, SurvivesAResizeStormWithDragsClicksAndHeldButtons) {
  ASSERT_NO_FATAL_FAILURE(start({}));
  const char* seedText = std::getenv("WAVORIN_STRESS_SEED");
  const std::uint64_t seed =
      seedText && *seedText ? std::strtoull(seedText, nullptr, 10) : kStormSeed;
  SCOPED_TRACE("storm seed " + std::to_string(seed) + " (WAVORIN_STRESS_SEED)");
  Random random = {seed};

  int width = kStartWidth;
  int height = kStartHeight;
  int heldFor = 0;  // resizes left before a held button is released
  int survived = 0;
  int drags = 0, clicks = 0, holds = 0;
  for (int resize = 1; resize <= kStormResizes; ++resize) {
    const int oldWidth = width, oldHeight = height;
    width = chance(&random, 20)   ? 1
            : chance(&random, 30) ? between(&random, 2, kLargestNarrowWidth)
                                  : between(&random, kLargestNarrowWidth + 1, kLargestWidth);
    height = chance(&random, 40) ? between(&random, 1, kTallestTinyHeight)
                                 : between(&random, kTallestTinyHeight + 1, kLargestHeight);
    xh::resizeWindow(display_, window_, width, height);

    if (resize % kResizesPerCheckpoint == 0 && (width != oldWidth || height != oldHeight)) {
      ASSERT_TRUE(waitForExactLine(reshapeLine(width, height)))
          << "resize " << resize << " to " << width << " x " << height
          << " was not narrated; stderr: " << program_.errText;
    }
    ASSERT_TRUE(xh::isAlive(&program_)) << "ended at resize " << resize << " to " << width << " x "
                                        << height << "; stderr: " << program_.errText;
    ++survived;

    // The pointer acts on the strip wherever it shows.
    const int row = height > kStripRow ? kStripRow : height - 1;
    const int stripEnd = width - kStripMargin;
    if (held_) {
      if (--heldFor <= 0) release();
    } else if (stripEnd > kStripMargin && chance(&random, 60)) {
      const int action = between(&random, 0, 2);
      if (action == 0) {
        // A drag from the knob, in steps that may run off the strip's ends.
        moveTo(knobColumn(lastSliderFraction(lines_, 0.5), width), row);
        press();
        const int direction = chance(&random, 50) ? 1 : -1;
        for (int step = 1; step <= kDragSteps; ++step) {
          moveTo(knobColumn(lastSliderFraction(lines_, 0.5), width) + direction * step * kDragStep,
                 row);
        }
        ++drags;
        if (chance(&random, 50)) {
          release();
        } else {
          heldFor = between(&random, 1, 4);
        }
      } else if (action == 1) {
        moveTo(between(&random, kStripMargin, stripEnd - 1), row);
        press();
        release();
        ++clicks;
      } else {
        // A press beside the knob held through a few resizes: the repeat pages meanwhile.
        moveTo(between(&random, kStripMargin, stripEnd - 1), row);
        press();
        heldFor = between(&random, 1, 5);
        ++holds;
      }
    }
    drain(kSettleMs);
  }
  if (held_) release();
  int sliderLines = 0;
  for (const std::string& line : lines_) sliderLines += isSlider(line);
  std::printf(
      "storm seed %llu: %d resizes survived, %d drags, %d clicks, %d held presses; %zu "
      "lines narrated, %d of them slider events\n",
      static_cast<unsigned long long>(seed), survived, drags, clicks, holds, lines_.size(),
      sliderLines);
  EXPECT_GT(sliderLines, 0) << "the pointer never reached the slider";

  // The narration goes on after the storm.
  xh::movePointer(display_, xh::kParkX, xh::kParkY);
  drain(kQuietMs);
  if (width == kStartWidth && height == kStartHeight) {
    xh::resizeWindow(display_, window_, kStartWidth + 1, kStartHeight);
    ASSERT_TRUE(waitForExactLine(reshapeLine(kStartWidth + 1, kStartHeight)));
  }
  xh::resizeWindow(display_, window_, kStartWidth, kStartHeight);
  ASSERT_TRUE(waitForExactLine(reshapeLine(kStartWidth, kStartHeight)))
      << "stderr: " << program_.errText;
  ASSERT_TRUE(waitForExactLine(kStartFrame)) << "stderr: " << program_.errText;
  EXPECT_EQ(survived, kStormResizes);
  expectCleanExitOnClose();
  expectOnlyNarration();
}

// ---- unknown options -------------------------------------------------------------------------

struct OptionsCase {
  const char* name;
  std::vector<std::string> args;
};

void PrintTo(const OptionsCase& options, std::ostream* out) {
  *out << options.name;
}

class WavorinOptions : public Wavorin, public ::testing::WithParamInterface<OptionsCase> {};

// Options the window system does not know are left alone: the program opens and narrates.
TEST_P(WavorinOptions, AreIgnored) {
  ASSERT_NO_FATAL_FAILURE(start(GetParam().args));
  ASSERT_GE(lines_.size(), 2u);
  EXPECT_EQ(lines_[0], reshapeLine(kStartWidth, kStartHeight));
  // A click beside the knob pages it, and the plot follows.
  moveTo(100, kStripRow);
  press();
  release();
  ASSERT_TRUE(waitForExactLine("We got a \"slider(0.455342)\" event"))
      << "stderr: " << program_.errText << "; narrated: " << ::testing::PrintToString(lines_);
  ASSERT_TRUE(xh::waitForLine(&program_, isFrame, kTimeoutMs, &lines_));
  expectCleanExitOnClose();
  expectOnlyNarration();
}

INSTANTIATE_TEST_SUITE_P(
    Unknown, WavorinOptions,
    ::testing::Values(OptionsCase{"Words", {"--frobnicate", "-x"}},
                      OptionsCase{"BesideAKnownOne", {"-x", "--frobnicate=3", "-sync", "extra"}}),
    [](const ::testing::TestParamInfo<OptionsCase>& info) { return std::string(info.param.name); });

// ---- no usable display -----------------------------------------------------------------------

struct SurroundingsCase {
  const char* name;
  bool unsetDisplay;       // DISPLAY not set at all
  bool unusedDisplayVar;   // DISPLAY names a display with no server
  bool unusedDisplayFlag;  // -display names one, beside a DISPLAY that works
};

void PrintTo(const SurroundingsCase& surroundings, std::ostream* out) {
  *out << surroundings.name;
}

class BadSurroundings : public ::testing::TestWithParam<SurroundingsCase> {};

// The program ends at once with the window system's reason and status 1: no crash, no hang.
TEST_P(BadSurroundings, EndWithAClearMessageAndStatusOne) {
  const SurroundingsCase& surroundings = GetParam();
  xh::Environment environment = programEnvironment();
  std::vector<std::string> args;
  std::string display;  // DISPLAY, unless unset
  std::string named;    // the display the program is told to open
  if (surroundings.unsetDisplay) environment.unset.push_back("DISPLAY");
  if (surroundings.unusedDisplayVar) {
    named = xh::unusedDisplayName();
    display = named;
  }
  if (surroundings.unusedDisplayFlag) {
    named = xh::unusedDisplayName();
    ASSERT_NE(xh::gServer.display, nullptr) << "no X server";
    display = xh::gServer.name;
    args = {"-display", named};
  }
  xh::Process program;
  std::string error;
  ASSERT_TRUE(xh::spawn(&program, WAVORIN_PATH, args, display, &error, environment)) << error;
  std::vector<std::string> lines;
  ASSERT_TRUE(readUntilExit(&program, kTimeoutMs, &lines)) << "still running; killed";
  EXPECT_TRUE(WIFEXITED(program.status))
      << "ended by a signal: status " << program.status << "; stderr: " << program.errText;
  EXPECT_EQ(WEXITSTATUS(program.status), 1) << "stderr: " << program.errText;
  EXPECT_EQ(lines, std::vector<std::string>()) << "narrated without a display";
  EXPECT_NE(program.errText.find("failed to open display '" + named + "'"), std::string::npos)
      << "stderr: " << program.errText;
  EXPECT_FALSE(hasSanitizerReport(program.errText)) << program.errText;
}

INSTANTIATE_TEST_SUITE_P(
    NoDisplay, BadSurroundings,
    ::testing::Values(SurroundingsCase{"DisplayUnset", true, false, false},
                      SurroundingsCase{"DisplayWithNoServer", false, true, false},
                      SurroundingsCase{"DisplayOptionWithNoServer", false, false, true}),
    [](const ::testing::TestParamInfo<SurroundingsCase>& info) {
      return std::string(info.param.name);
    });

}  // namespace
