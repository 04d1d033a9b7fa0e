// End-to-end tests of wavorin under hostile conditions on a private Xvfb: a resize while the
// program is busy, closed standard descriptors, and its slider's window destroyed by another
// client.
#include <gtest/gtest.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <vector>

#include "wavorin_environment.h"
#include "wavorin_narration.h"
#include "wavorin_program.h"
#include "wavorin_screen.h"
#include "x_harness.h"

namespace {

using namespace wavorin_screen;
using namespace wavorin_narration;
using wavorin_program::kTimeoutMs;

// ---- constants -------------------------------------------------------------------------------
// Pixels from a track's end of a press that pages toward that end whenever the knob is away from
// it: the knob's hot zone reaches 20 pixels either side of positions 23 to length - 26.
constexpr int kPressFromEnd = 5;
// Pixels the main window grows by after its strip is destroyed: its layout resizes the strip.
constexpr int kGrowth = 40;

constexpr xh::Rgb kWhite = {255, 255, 255};  // the plot's background

// ---- fixture ---------------------------------------------------------------------------------

class Hostile : public wavorin_program::WavorinProgram {
 protected:
  // Starts wavorin and waits until its window shows the strip: neither white nor the black of a
  // window not drawn yet.
  void start(const xh::Environment& environment = wavorin_environment::programEnvironment()) {
    ASSERT_NO_FATAL_FAILURE(launch(WAVORIN_PATH, {}, environment));
    ASSERT_TRUE(xh::waitUntil(
        [&] {
          const xh::Rgb c = xh::readPixel(display_, screenX(kStripMargin + 1), screenY(kStripRow));
          return !xh::near(c, kWhite, xh::kColourTolerance) && c.r > 0;
        },
        kTimeoutMs))
        << "the slider never showed; stderr: " << program_.errText;
  }

  // Presses beside the knob toward the track's farther end, in a window `width` wide, and keeps
  // the button down until the repeat has paged the knob to that end.
  void holdUntilTheKnobStops(int width, double fraction) {
    const bool towardStart = fraction > 0.5;
    const int x = towardStart ? kStripMargin + kPressFromEnd : width - kStripMargin - kPressFromEnd;
    moveTo(x, kStripRow);
    press();
    const std::string end = sliderLine(towardStart ? 0 : 1);
    ASSERT_TRUE(xh::waitForLine(
        &program_, [&](const std::string& line) { return line == end; }, kTimeoutMs, &lines_))
        << "the knob never reached the end; stderr: " << program_.errText;
    drain();
  }

  // Pixels of the plot, below the strip, in a window of the given size, that are neither the
  // background nor the curve.
  int strayPlotPixels(int width, int height) {
    xh::Image image;
    if (!xh::readRect(display_, kWindowX, kWindowY + kStripHeight, width, height - kStripHeight,
                      &image)) {
      return -1;
    }
    int stray = 0;
    for (int row = 0; row < image.height; ++row) {
      for (int column = 0; column < image.width; ++column) {
        const xh::Rgb c = image.at(column, row);
        stray += !xh::near(c, kWhite, xh::kColourTolerance) && !isBlue(c);
      }
    }
    return stray;
  }
};

// ---- a resize while busy ---------------------------------------------------------------------

// Each round holds the button beside the knob until the repeat has paged it to the track's end,
// resizes the window with the button still down, and looks at the plot once the program is idle
// again: white wherever the curve is not. The first frame at a new size may be cut to the old one.
TEST_F(Hostile, ResizeWithTheButtonHeldPaintsTheWholePlot) {
  constexpr int kRounds = 6;
  constexpr int kBusyWidth = 700;
  constexpr int kBusyHeight = 500;
  ASSERT_NO_FATAL_FAILURE(start());
  drain();
  int width = kStartWidth;
  int height = kStartHeight;
  int halfPainted = 0;
  for (int round = 0; round < kRounds; ++round) {
    ASSERT_NO_FATAL_FAILURE(holdUntilTheKnobStops(width, lastSliderFraction(lines_, 0.5)));
    width = round % 2 == 0 ? kBusyWidth : kStartWidth;
    height = round % 2 == 0 ? kBusyHeight : kStartHeight;
    xh::resizeWindow(display_, window_, width, height);
    ASSERT_TRUE(xh::waitForLine(
        &program_, [&](const std::string& line) { return line == reshapeLine(width, height); },
        kTimeoutMs, &lines_));
    drain();
    const int stray = strayPlotPixels(width, height);
    release();
    if (stray != 0) {
      ++halfPainted;
      ADD_FAILURE() << "round " << round << " at " << width << " x " << height << ": " << stray
                    << " plot pixels neither white nor the curve's blue";
    }
  }
  EXPECT_EQ(halfPainted, 0) << "of " << kRounds << " rounds";
}

// ---- a closed standard output ----------------------------------------------------------------

struct ClosedCase {
  const char* name;
  std::vector<int> closed;  // descriptors the program starts with closed
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const ClosedCase& closed, std::ostream* out) {
  *out << closed.name;
}

class ClosedDescriptors : public Hostile, public ::testing::WithParamInterface<ClosedCase> {};

// The X connection must not take a closed standard descriptor: the narration or an error report
// would go into the protocol stream. The program draws, and ends when its window is closed.
TEST_P(ClosedDescriptors, LeaveTheWindowWorking) {
  constexpr size_t kLinkSize = 256;                  // room for a descriptor's target
  constexpr int kPeakX = kStartWidth / 2;            // the curve's peak at the start
  constexpr int kUnderThePeakY = kStartHeight - 20;  // white below the curve's peak
  constexpr int kAboveTheEndsY = kStripHeight + 80;  // white above the curve's ends
  xh::Environment environment = wavorin_environment::programEnvironment();
  environment.closed = GetParam().closed;
  ASSERT_NO_FATAL_FAILURE(start(environment));
  // Each closed descriptor was opened on /dev/null before the X connection could take it.
  for (int fd : GetParam().closed) {
    const std::string link = "/proc/" + std::to_string(program_.pid) + "/fd/" + std::to_string(fd);
    char target[kLinkSize] = {};
    const ssize_t length = readlink(link.c_str(), target, sizeof target - 1);
    EXPECT_EQ(std::string(target, length > 0 ? static_cast<size_t>(length) : 0), "/dev/null")
        << "descriptor " << fd;
  }
  const struct {
    int x, y;
  } whites[] = {{kPeakX, kUnderThePeakY},
                {kStripMargin, kAboveTheEndsY},
                {kStartWidth - kStripMargin, kAboveTheEndsY}};
  for (const auto& spot : whites) {
    EXPECT_TRUE(xh::waitUntil(
        [&] {
          return xh::near(xh::readPixel(display_, screenX(spot.x), screenY(spot.y)), kWhite,
                          xh::kColourTolerance);
        },
        kTimeoutMs))
        << "(" << spot.x << ", " << spot.y << ") is not white";
  }
  EXPECT_TRUE(xh::waitUntil(
      [&] {
        for (int y = kStripHeight; y < kStripHeight + kStripHeight; ++y) {
          if (isBlue(xh::readPixel(display_, screenX(kPeakX), screenY(y)))) return true;
        }
        return false;
      },
      kTimeoutMs))
      << "no curve at its peak";

  xh::closeWindow(display_, window_);
  ASSERT_TRUE(xh::waitForExit(&program_, kTimeoutMs)) << "still running after its window closed";
  EXPECT_TRUE(exitedWith(0)) << "status " << program_.status << "; stderr: " << program_.errText;
  EXPECT_FALSE(wavorin_environment::hasSanitizerReport(program_.errText)) << program_.errText;
}

INSTANTIATE_TEST_SUITE_P(
    Standard, ClosedDescriptors,
    ::testing::Values(ClosedCase{"Output", {STDOUT_FILENO}}, ClosedCase{"Error", {STDERR_FILENO}},
                      ClosedCase{"All", {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}}),
    [](const ::testing::TestParamInfo<ClosedCase>& info) { return std::string(info.param.name); });

// ---- a plain run ----------------------------------------------------------------------------

// Run as a user runs it, with nothing in its environment for a sanitizer build (no preloaded
// driver, no sanitizer options): closed, it ends with status 0 and says nothing.
TEST_F(Hostile, PlainRunEndsWithStatusZeroAndSaysNothing) {
  xh::Environment plain;
  plain.unset = {"LD_PRELOAD", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"};
  ASSERT_NO_FATAL_FAILURE(start(plain));
  drain();
  xh::closeWindow(display_, window_);
  ASSERT_TRUE(xh::waitForExit(&program_, kTimeoutMs)) << "still running after its window closed";
  xh::killAndReap(&program_);  // reads what it wrote on standard error
  EXPECT_TRUE(exitedWith(0)) << "status " << program_.status << "; stderr: " << program_.errText;
  EXPECT_EQ(program_.errText, "");
}

// ---- the slider's window destroyed by another client -----------------------------------------

// With the button held beside the knob, the repeat redraws the strip and the plot every 20 ms, and
// a resize of the main window then lays the strip out: the program's next use of the strip fails
// in the X server. (The resize makes that use certain: freeglut stops drawing a window once it
// hears of its unmap, which a loaded machine may deliver before the repeat's next frame.) The
// program says so, as Xlib does, and ends with status 1 instead of hanging in its clean-up. (The
// main window's loss is wavorin_lost_test's.)
TEST_F(Hostile, StripDestroyedWhileItRedrawsEndsTheProgramWithTheXError) {
  ASSERT_NO_FATAL_FAILURE(start());
  drain();
  moveTo(kStripMargin + kPressFromEnd, kStripRow);
  press();
  ASSERT_TRUE(xh::waitForLine(&program_, isSlider, kTimeoutMs, &lines_));
  std::vector<Window> children = xh::childWindows(display_, window_);
  ASSERT_EQ(children.size(), 1u);
  XDestroyWindow(display_, children[0]);
  XSync(display_, False);
  xh::resizeWindow(display_, window_, kStartWidth + kGrowth, kStartHeight);

  ASSERT_TRUE(xh::waitForExit(&program_, kTimeoutMs))
      << "still running; stderr: " << program_.errText;
  xh::killAndReap(&program_);
  EXPECT_TRUE(exitedWith(1)) << "status " << program_.status << "; stderr: " << program_.errText;
  const std::string& errors = program_.errText;
  EXPECT_EQ(errors.rfind("X Error of failed request:  ", 0), 0u) << errors;
  for (const char* line :
       {"\n  Major opcode of failed request:  ", "\n  Serial number of failed request:  ",
        "\n  Current serial number in output stream:  "}) {
    EXPECT_NE(errors.find(line), std::string::npos) << "no \"" << line + 3 << "\" in " << errors;
  }
}

}  // namespace
