// Stress tests of how wavorin starts: unknown options are left alone, and a display that cannot
// be opened ends the program with a clear message and status 1.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <ostream>
#include <string>
#include <vector>

#include "stress_fixture.h"
#include "wavorin_environment.h"
#include "wavorin_narration.h"
#include "wavorin_screen.h"
#include "x_harness.h"
#include "x_server_environment.h"

namespace {

using namespace stress;
using namespace wavorin_narration;
using namespace wavorin_screen;
using wavorin_environment::hasSanitizerReport;
using wavorin_environment::programEnvironment;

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
