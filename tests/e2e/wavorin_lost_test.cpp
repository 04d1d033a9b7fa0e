// End-to-end tests of wavorin losing what it runs on, on a private Xvfb: the reader of its
// output gone, its window destroyed by another client, its X connection killed; and the window
// system's -geometry option.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include <X11/Xutil.h>
#include "wavorin_narration.h"
#include "wavorin_program.h"
#include "wavorin_screen.h"

#include "x_harness.h"
#include "x_server_environment.h"
#include "xlib_reports.h"

namespace {

using namespace wavorin_screen;
using namespace wavorin_narration;
using wavorin_program::kTimeoutMs;

// ---- constants -------------------------------------------------------------------------------
// Where the knob starts, from the main window's left edge: the fraction is 0.5.
constexpr int kStartKnobX = kStripMargin + knobPosition(kStartTrackLength, 0.5);
// Pixels a drag moves the pointer to the right, in steps of kDragStep.
constexpr int kDragDistance = 60;
constexpr int kDragStep = 10;
// Pixels before the knob's position of a spot on its face, clear of its grip lines.
constexpr int kKnobFaceInset = 15;
// Pixels from the track's start of a press that pages toward it: left of the knob's hot zone.
constexpr int kPressNearStart = 5;
// What the program says when another client destroyed its window.
constexpr const char* kWindowLost = "wavorin: the window was destroyed by another program\n";

// ---- fixture ---------------------------------------------------------------------------------

class Lost : public wavorin_program::WavorinProgram {
 protected:
  // Starts wavorin with `args` and waits for its first frame and the redraws that follow.
  void start(const std::vector<std::string>& args = {}) {
    ASSERT_NO_FATAL_FAILURE(launch(WAVORIN_PATH, args));
    ASSERT_TRUE(xh::waitForLine(&program_, isFrame, kTimeoutMs, &lines_))
        << "no frame; stderr: " << program_.errText;
    drain();
  }

  // Presses the knob and drags it to the right, the button left down; waits for its report.
  void drag() {
    moveTo(kStartKnobX, kStripRow);
    press();
    for (int dx = kDragStep; dx <= kDragDistance; dx += kDragStep)
      moveTo(kStartKnobX + dx, kStripRow);
    ASSERT_TRUE(xh::waitForLine(&program_, isSlider, kTimeoutMs, &lines_))
        << "the drag reported nothing; stderr: " << program_.errText;
  }

  // Presses beside the knob, the button left down, and waits for the first page's report.
  void hold() {
    moveTo(kStripMargin + kPressNearStart, kStripRow);
    press();
    ASSERT_TRUE(xh::waitForLine(&program_, isSlider, kTimeoutMs, &lines_))
        << "the press paged nothing; stderr: " << program_.errText;
  }

  // Waits for the program to end by itself; false (and a failure) if it does not in time.
  bool endsByItself() {
    const bool ended = xh::waitForExit(&program_, kTimeoutMs);
    xh::killAndReap(&program_);
    EXPECT_TRUE(ended) << "still running; stderr: " << program_.errText;
    return ended;
  }
};

// ---- the reader gone -------------------------------------------------------------------------

// As `wavorin | head -1`: the reader takes one line and leaves. The drag that follows narrates
// into the closed pipe; the program keeps following it, and ends as usual when its window closes.
TEST_F(Lost, OutputReaderGoneLeavesTheProgramWorking) {
  // A spot of the knob's face once dragged, on the bare track before.
  constexpr int kFaceX = kStartKnobX + kDragDistance - kKnobFaceInset;
  ASSERT_NO_FATAL_FAILURE(start());
  const xh::Rgb track = xh::readPixel(display_, screenX(kFaceX), screenY(kStripRow));
  xh::closeOutput(&program_);
  moveTo(kStartKnobX, kStripRow);
  press();
  for (int dx = kDragStep; dx <= kDragDistance; dx += kDragStep)
    moveTo(kStartKnobX + dx, kStripRow);
  release();
  EXPECT_TRUE(xh::waitUntil(
      [&] {
        const xh::Rgb face = xh::readPixel(display_, screenX(kFaceX), screenY(kStripRow));
        return !xh::near(face, track, xh::kColourTolerance);
      },
      kTimeoutMs))
      << "the knob did not follow the drag though nothing reads the narration";
  EXPECT_TRUE(xh::isAlive(&program_)) << "status " << program_.status;

  xh::closeWindow(display_, window_);
  ASSERT_TRUE(endsByItself());
  EXPECT_TRUE(exitedWith(0)) << "status " << program_.status << "; stderr: " << program_.errText;
  EXPECT_EQ(program_.errText, "");
}

// ---- the main window destroyed by another client ---------------------------------------------

// What the user is doing when the window goes.
enum class Input { kNothing, kDrag, kHold };

struct LossCase {
  const char* name;
  Input input;
};

void PrintTo(const LossCase& loss, std::ostream* out) {
  *out << loss.name;
}

const LossCase kLossCases[] = {
    {"Idle", Input::kNothing}, {"Drag", Input::kDrag}, {"Hold", Input::kHold}};

class LostWindow : public Lost, public ::testing::WithParamInterface<LossCase> {};

// Nothing draws into a window that is gone while idle or dragging: only the window's own
// destruction can tell the program. It ends at once, saying so in one line.
TEST_P(LostWindow, EndsTheProgramWithOneLine) {
  ASSERT_NO_FATAL_FAILURE(start());
  if (GetParam().input == Input::kDrag) {
    ASSERT_NO_FATAL_FAILURE(drag());
  } else if (GetParam().input == Input::kHold) {
    ASSERT_NO_FATAL_FAILURE(hold());
  }
  XDestroyWindow(display_, window_);
  XSync(display_, False);
  ASSERT_TRUE(endsByItself());
  EXPECT_TRUE(exitedWith(1)) << "status " << program_.status << "; stderr: " << program_.errText;
  EXPECT_EQ(program_.errText, kWindowLost);
}

INSTANTIATE_TEST_SUITE_P(ByAnotherClient, LostWindow, ::testing::ValuesIn(kLossCases),
                         [](const ::testing::TestParamInfo<LossCase>& info) {
                           return std::string(info.param.name);
                         });

// A DestroyNotify that another client sends (XSendEvent) destroyed nothing: the program goes on,
// follows a drag, and ends as usual when its window closes.
TEST_F(Lost, DestroyNotifySentByAnotherClientIsIgnored) {
  ASSERT_NO_FATAL_FAILURE(start());
  XEvent forged = {};
  forged.xdestroywindow.type = DestroyNotify;
  forged.xdestroywindow.event = window_;
  forged.xdestroywindow.window = window_;
  ASSERT_NE(XSendEvent(display_, window_, False, StructureNotifyMask, &forged), 0);
  XSync(display_, False);
  ASSERT_NO_FATAL_FAILURE(drag());
  release();
  drain();
  EXPECT_TRUE(xh::isAlive(&program_))
      << "status " << program_.status << "; stderr: " << program_.errText;
  xh::closeWindow(display_, window_);
  ASSERT_TRUE(endsByItself());
  EXPECT_TRUE(exitedWith(0)) << "status " << program_.status << "; stderr: " << program_.errText;
  EXPECT_EQ(program_.errText, "");
}

// ---- the connection killed -------------------------------------------------------------------

// `xkill` during a drag: Xlib's own line for a connection the server closed, and nothing after it
// (such as a line from a clean-up on the dead connection), then the end at once. Ending through
// exit() used to hang in the window system's clean-up in a few runs of thirty, so the rounds are
// as many.
TEST_F(Lost, ConnectionKilledDuringADragEndsTheProgramAtOnce) {
  constexpr int kRounds = 30;
  int failed = 0;
  for (int round = 0; round < kRounds && failed == 0; ++round) {
    lines_.clear();
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(drag());
    XKillClient(display_, window_);
    XSync(display_, False);
    release();
    const bool ended = endsByItself();
    const std::string& errors = program_.errText;
    const bool said = errors == xlib_reports::brokenConnection(xh::gServer.name);
    if (!ended || !exitedWith(1) || !said) {
      ++failed;
      ADD_FAILURE() << "round " << round << ": status " << program_.status
                    << "; stderr: " << errors;
    }
  }
}

// ---- window-system options -------------------------------------------------------------------

struct GeometryCase {
  const char* value;        // of -geometry
  int x, y, width, height;  // where the window opens, on the screen
};

void PrintTo(const GeometryCase& geometry, std::ostream* out) {
  *out << "\"" << geometry.value << "\"";
}

// The largest viewport of Mesa's software renderer (GL_MAX_VIEWPORT_DIMS), in either direction.
constexpr int kLargestViewport = 16384;

// Each form X reads, and one it cannot: what the value gives, over the program's own defaults; a
// side beyond the renderer's largest viewport clamped to it, a number beyond the protocol's range
// ignored, and a negative corner where X puts it.
const GeometryCase kGeometryCases[] = {
    {"300x200+50+60", 50, 60, 300, 200},
    {"+100+100", 100, 100, kStartWidth, kStartHeight},
    {"+0+0", 0, 0, kStartWidth, kStartHeight},
    {"-0-0", xh::kScreenWidth - kStartWidth, xh::kScreenHeight - kStartHeight, kStartWidth,
     kStartHeight},
    {"x300", kWindowX, kWindowY, kStartWidth, 300},
    {"200x100", kWindowX, kWindowY, 200, 100},
    {"abc", kWindowX, kWindowY, kStartWidth, kStartHeight},
    {"32767x100", kWindowX, kWindowY, kLargestViewport, 100},
    {"4294967297x4294967298", kWindowX, kWindowY, kStartWidth, kStartHeight},
    {"+-5+-5", -5, -5, kStartWidth, kStartHeight},
    {"10x10+-32767+-32767", -32767, -32767, 10, 10},
    {"+10-20", 10, xh::kScreenHeight - 20 - kStartHeight, kStartWidth, kStartHeight},
};

class GeometryOption : public Lost, public ::testing::WithParamInterface<GeometryCase> {};

// -geometry sets the window's first size and place, and the program starts with every form: a
// window larger than the screen is first made as large as the screen, then given its size. The
// window manager is told the window's largest size, the renderer's.
TEST_P(GeometryOption, SetsWhatItGivesOverTheDefaults) {
  const GeometryCase& geometry = GetParam();
  ASSERT_NO_FATAL_FAILURE(start({"-geometry", geometry.value}));
  ASSERT_FALSE(lines_.empty());
  const std::string reshaped = reshapeLine(geometry.width, geometry.height);
  if (geometry.width <= xh::kScreenWidth && geometry.height <= xh::kScreenHeight) {
    EXPECT_EQ(lines_[0], reshaped);
  } else {
    EXPECT_EQ(lines_[0], reshapeLine(xh::kScreenWidth, geometry.height));
    EXPECT_NE(std::find(lines_.begin(), lines_.end(), reshaped), lines_.end());
  }
  XSizeHints hints = {};
  long given = 0;
  ASSERT_NE(XGetWMNormalHints(display_, window_, &hints, &given), 0);
  EXPECT_NE(hints.flags & PMaxSize, 0);
  EXPECT_EQ(hints.max_width, kLargestViewport);
  EXPECT_EQ(hints.max_height, kLargestViewport);
  xh::Geometry main;
  ASSERT_TRUE(xh::windowGeometry(display_, window_, &main));
  EXPECT_EQ(main.rootX, geometry.x);
  EXPECT_EQ(main.rootY, geometry.y);
  EXPECT_EQ(main.width, geometry.width);
  EXPECT_EQ(main.height, geometry.height);
  EXPECT_TRUE(xh::isAlive(&program_)) << "stderr: " << program_.errText;
  EXPECT_EQ(program_.errText, "");
}

INSTANTIATE_TEST_SUITE_P(Forms, GeometryOption, ::testing::ValuesIn(kGeometryCases),
                         [](const ::testing::TestParamInfo<GeometryCase>& info) {
                           std::string name;
                           for (const char* c = info.param.value; *c; ++c) {
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c
                                     : *c == '+'                                  ? 'p'
                                                                                  : 'm';
                           }
                           return name;
                         });

}  // namespace
