// End-to-end tests of wavorin's start: its narration up to the first frame, its windows, and its
// exit when there is no display.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "wavorin_fixture.h"
#include "wavorin_narration.h"
#include "x_harness.h"
#include "x_server_environment.h"

namespace {

using namespace wavorin_e2e;
using namespace wavorin_narration;

// ---- narration at start ----------------------------------------------------------------------

TEST_F(Wavorin, NarratesTheFirstReshapeThenTheFirstFrame) {
  // Fatal, since the two checks below index startLines_[0] and startLines_[1].
  ASSERT_GE(startLines_.size(), 2u);
  EXPECT_EQ(startLines_[0], reshapeLine(kStartWidth, kStartHeight));
  EXPECT_EQ(startLines_[1], kStartFrame);
  for (const std::string& line : startLines_) {
    EXPECT_TRUE(isNarration(line)) << "unexpected line: " << line;
    EXPECT_FALSE(isSlider(line)) << "a slider event with no input: " << line;
  }
  // Every later frame at the start size prints the same width.
  for (size_t i = 2; i < startLines_.size(); ++i) {
    if (isFrame(startLines_[i])) {
      EXPECT_EQ(startLines_[i], kStartFrame);
    }
  }
  EXPECT_TRUE(xh::isAlive(&program_));
}

// ---- windows ---------------------------------------------------------------------------------

TEST_F(Wavorin, OpensItsWindowWithTheSliderAlongTheTop) {
  xh::Geometry main;
  ASSERT_TRUE(xh::windowGeometry(display_, window_, &main));
  // The main window is checked in root coordinates, the strip below by its offset inside its
  // parent.
  EXPECT_EQ(main.rootX, kWindowX);
  EXPECT_EQ(main.rootY, kWindowY);
  EXPECT_EQ(main.width, kStartWidth);
  EXPECT_EQ(main.height, kStartHeight);

  const std::vector<Window> children = xh::childWindows(display_, window_);
  ASSERT_EQ(children.size(), 1u);
  xh::Geometry strip;
  ASSERT_TRUE(xh::windowGeometry(display_, children[0], &strip));
  EXPECT_EQ(strip.x, kStripMargin);
  EXPECT_EQ(strip.y, 0);
  // 640 wide less a margin of 10 on both sides leaves 620.
  EXPECT_EQ(strip.width, kStartTrackLength);
  EXPECT_EQ(strip.height, kStripHeight);
}

// Starts its own process, because GLUI_SCALE has to be in the environment before the program runs,
// and so also ends it itself.
TEST(WavorinAtScaleTwo, MakesItsStripFortyPixelsTallAndPlotsBelowIt) {
  xh::Process program;
  xh::Environment environment;
  environment.set.push_back({"GLUI_SCALE", "2"});
  // A fatal failure inside the helper returns only from the helper; the macro makes this test stop
  // as well.
  ASSERT_NO_FATAL_FAILURE(xh::startOnServer(&program, WAVORIN_PATH, {}, environment));
  std::vector<std::string> lines;
  // The plot's viewport is 640 x 440: 640 / 440 * 1.22 wide.
  EXPECT_TRUE(xh::waitForLine(
      &program, [](const std::string& line) { return isFrame(line); }, kTimeoutMs, &lines));
  // The wait stores the lines it reads up to and including the first frame, so equality also
  // proves that nothing else came before it. The reshape still reports the full 480 rows, while
  // the frame's width follows from the 480 - 2 * 20 = 440 left to the plot.
  EXPECT_EQ(lines, (std::vector<std::string>{reshapeLine(kStartWidth, kStartHeight),
                                             "worldWidth = 1.774545"}));
  const Window window = xh::findWindowByTitle(xh::gServer.display, "Wavorin v4", kTimeoutMs);
  ASSERT_NE(window, static_cast<Window>(None));
  const std::vector<Window> children = xh::childWindows(xh::gServer.display, window);
  ASSERT_EQ(children.size(), 1u);
  xh::Geometry strip;
  ASSERT_TRUE(xh::windowGeometry(xh::gServer.display, children[0], &strip));
  EXPECT_EQ(strip.x, kStripMargin);
  EXPECT_EQ(strip.y, 0);
  // Only the height doubles with the scale, to 40; the margins and thus the width of 620 stay as
  // at scale one.
  EXPECT_EQ(strip.width, kStartTrackLength);
  EXPECT_EQ(strip.height, 2 * kStripHeight);
  xh::killAndReap(&program);
}

// ---- no display ------------------------------------------------------------------------------

TEST(WavorinWithoutDisplay, ExitsWithStatusOneAndSaysWhy) {
  xh::Process program;
  std::string error;
  ASSERT_TRUE(xh::spawn(&program, WAVORIN_PATH, {}, xh::unusedDisplayName(), &error)) << error;
  std::string line;
  // False here means no line came on standard output; the reason for the exit is looked for on
  // standard error below.
  EXPECT_FALSE(xh::readLine(&program, kTimeoutMs, &line)) << "printed: " << line;
  ASSERT_TRUE(xh::waitForExit(&program, kTimeoutMs));
  xh::killAndReap(&program);
  // WEXITSTATUS has a meaning only after a normal exit, so a death by signal is told apart first.
  EXPECT_TRUE(WIFEXITED(program.status));
  EXPECT_EQ(WEXITSTATUS(program.status), 1);
  EXPECT_NE(program.errText.find("failed to open display"), std::string::npos)
      << "stderr: " << program.errText;
}

}  // namespace
