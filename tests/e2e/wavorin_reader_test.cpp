// End-to-end tests of wavorin with a reader of its output that stalls, on a private Xvfb: a long
// drag while nobody reads, then a reader that takes everything; and the program's end, in each
// of its ways, while lines still wait for a reader that stays away or comes back.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <iterator>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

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

// Knob position, in track pixels, at the start: the fraction is 0.5.
constexpr int kStartKnob = knobPosition(kStartTrackLength, 0.5);
// The two knob positions a drag goes back and forth between, one motion each way.
constexpr int kSwingKnobs[] = {kStartKnob + 30, kStartKnob + 60};
// Motions between two looks at the knob: each narrates a slider line and most a frame, some
// 55 bytes, so one round is about as much as a pipe holds, and four are well past it.
constexpr int kMotionsPerRound = 1200;
// Where the knob is sent at the end of each round, to be seen there: away from the swing.
constexpr int kRoundEndKnobs[] = {kStartKnob - 100, kStartKnob + 150, kStartKnob - 200,
                                  kStartKnob + 200};
// Pixels before the knob's position of a spot on its face, clear of its grip lines.
constexpr int kKnobFaceInset = 15;
// The sunken track's face, (0.475, 0.3, 0.3) as Mesa stores it: a spot of it is not the knob's.
constexpr xh::Rgb kTrackFace = {121, 77, 77};
// How long after the program's end has begun the reader comes back: well within the second the
// waiting lines get, and longer than the program takes to end without waiting for them.
constexpr int kReaderBackMs = 100;
// What the program says when another client destroyed its window.
constexpr const char* kWindowLost = "wavorin: the window was destroyed by another program\n";

// ---- fixture ---------------------------------------------------------------------------------

class StalledReader : public wavorin_program::WavorinProgram {
 protected:
  // Starts wavorin and reads its narration until the first frames are over.
  void start() {
    ASSERT_NO_FATAL_FAILURE(launch(WAVORIN_PATH, {}));
    ASSERT_TRUE(xh::waitForLine(&program_, isFrame, kTimeoutMs, &lines_))
        << "no frame; stderr: " << program_.errText;
    drain();
  }

  // Window x of the pointer that puts the knob at `knob`, the drag having pressed the knob where
  // it started.
  static int pointerFor(int knob) { return kStripMargin + knob; }

  // Moves the dragged knob to `knob` and records the report that it gives.
  void dragTo(int knob) {
    moveTo(pointerFor(knob), kStripRow);
    expected_.push_back(sliderLine(glui_knob::knobFraction(knob, kStartTrackLength)));
  }

  // Presses the knob, reads what the press narrates, then drags the knob back and forth through
  // the rounds without reading a line: after each round the knob must show where the pointer
  // left it, as the window keeps answering.
  void dragWhileNobodyReads() {
    moveTo(pointerFor(kStartKnob), kStripRow);
    press();
    drain();
    for (int round = 0; round < static_cast<int>(std::size(kRoundEndKnobs)); ++round) {
      for (int motion = 0; motion < kMotionsPerRound; ++motion) {
        dragTo(kSwingKnobs[motion % 2]);
      }
      const int knob = kRoundEndKnobs[round];
      dragTo(knob);
      const int faceX = kStripMargin + knob - kKnobFaceInset;
      xh::Rgb seen;
      ASSERT_TRUE(xh::waitUntil(
          [&] {
            seen = xh::readPixel(display_, screenX(faceX), screenY(kStripRow));
            return !xh::near(seen, kTrackFace, xh::kColourTolerance);
          },
          kTimeoutMs))
          << "round " << round << ": the knob is not at " << knob << " (" << xh::describe(seen)
          << " at x = " << faceX << ") after " << expected_.size()
          << " motions that nobody read; stderr: " << program_.errText;
    }
    release();
  }

  // Reads every line up to the end of the output, and expects them whole, and the drag's slider
  // lines among them to be its reports, every one, in order.
  void expectEveryReportInOrder() {
    std::string line;
    while (xh::readLine(&program_, kTimeoutMs, &line)) lines_.push_back(line);
    EXPECT_TRUE(program_.outClosed) << "the output did not end";
    EXPECT_EQ(program_.outBuffer, "") << "a line cut short";
    std::vector<std::string> reports;
    for (const std::string& read : lines_) {
      EXPECT_TRUE(isNarration(read)) << "not a whole line of narration: " << read;
      if (isSlider(read)) reports.push_back(read);
    }
    // The press's own report came before the drag.
    ASSERT_GE(reports.size(), expected_.size());
    reports.erase(reports.begin(), reports.end() - static_cast<long>(expected_.size()));
    size_t same = 0;
    while (same < reports.size() && reports[same] == expected_[same]) ++same;
    EXPECT_EQ(same, expected_.size()) << "report " << same << " of " << expected_.size() << " is \""
                                      << (same < reports.size() ? reports[same] : "")
                                      << "\", expected \"" << expected_[same] << "\"";
  }

  std::vector<std::string> expected_;  // the drag's reports, in order
};

// ---- a long drag that nobody reads -----------------------------------------------------------

// As `wavorin | less` while the pager waits: the knob keeps following the pointer, and the reader
// that comes back gets every line, whole and in order.
TEST_F(StalledReader, KnobFollowsTheDragAndEveryLineComesLater) {
  ASSERT_NO_FATAL_FAILURE(start());
  lines_.clear();
  ASSERT_NO_FATAL_FAILURE(dragWhileNobodyReads());
  // The reader comes back while the program runs, and takes everything up to the last report.
  ASSERT_TRUE(xh::waitForLine(
      &program_, [&](const std::string& line) { return line == expected_.back(); }, kTimeoutMs,
      &lines_))
      << "the drag's last report never came";
  drain();
  EXPECT_TRUE(xh::isAlive(&program_));
  xh::closeWindow(display_, window_);
  ASSERT_TRUE(xh::waitForExit(&program_, kTimeoutMs)) << "still running after its window closed";
  expectEveryReportInOrder();
  EXPECT_TRUE(exitedWith(0)) << "status " << program_.status << "; stderr: " << program_.errText;
  EXPECT_EQ(program_.errText, "");
}

// ---- the end while lines wait ----------------------------------------------------------------

// How the program is ended while lines wait.
enum class Ending {
  kClosed,            // its window closed, as a person closes it: exit()
  kDestroyed,         // its window destroyed by another client: a path of its own, _exit()
  kConnectionKilled,  // its X connection killed by another client: Xlib's I/O error, _exit()
  kSignalled,         // a signal that ends it from outside: the signal's own end
};

struct EndCase {
  const char* name;
  Ending ending;
  int status;             // the program's exit status, or the signal sent and that ended it
  const char* errorText;  // all it says on standard error; null for Xlib's broken connection
};

void PrintTo(const EndCase& end, std::ostream* out) {
  *out << end.name;
}

const EndCase kEndCases[] = {{"Closed", Ending::kClosed, 0, ""},
                             {"Destroyed", Ending::kDestroyed, 1, kWindowLost},
                             {"ConnectionKilled", Ending::kConnectionKilled, 1, nullptr},
                             {"Terminated", Ending::kSignalled, SIGTERM, ""},
                             {"Interrupted", Ending::kSignalled, SIGINT, ""},
                             {"HungUp", Ending::kSignalled, SIGHUP, ""}};

class EndWhileLinesWait : public StalledReader, public ::testing::WithParamInterface<EndCase> {
 protected:
  // Ends the program and waits until its end has begun: its window gone, or the signal sent.
  void end() {
    switch (GetParam().ending) {
      case Ending::kClosed:
        xh::closeWindow(display_, window_);
        break;
      case Ending::kDestroyed:
        XDestroyWindow(display_, window_);
        XSync(display_, False);
        break;
      case Ending::kConnectionKilled:
        XKillClient(display_, window_);
        XSync(display_, False);
        break;
      case Ending::kSignalled:
        ASSERT_EQ(kill(program_.pid, GetParam().status), 0);
        return;
    }
    xh::Geometry geometry;
    ASSERT_TRUE(xh::waitUntil([&] { return !xh::windowGeometry(display_, window_, &geometry); },
                              kTimeoutMs))
        << "the window stays";
  }

  // All the program is to say on standard error.
  static std::string errorText() {
    const char* text = GetParam().errorText;
    return text ? text : xlib_reports::brokenConnection(xh::gServer.name);
  }

  bool endedAsExpected() const {
    if (GetParam().ending == Ending::kSignalled) {
      return WIFSIGNALED(program_.status) && WTERMSIG(program_.status) == GetParam().status;
    }
    return exitedWith(GetParam().status);
  }
};

// A reader that comes back as the program ends gets the lines that waited, every one.
TEST_P(EndWhileLinesWait, ReaderThatComesBackGetsEveryLine) {
  ASSERT_NO_FATAL_FAILURE(start());
  lines_.clear();
  ASSERT_NO_FATAL_FAILURE(dragWhileNobodyReads());
  ASSERT_NO_FATAL_FAILURE(end());
  std::this_thread::sleep_for(std::chrono::milliseconds(kReaderBackMs));
  expectEveryReportInOrder();
  ASSERT_TRUE(xh::waitForExit(&program_, kTimeoutMs)) << "still running after its end";
  EXPECT_TRUE(endedAsExpected()) << "status " << program_.status
                                 << "; stderr: " << program_.errText;
  EXPECT_EQ(program_.errText, errorText());
}

// A reader that never comes back cannot hold the program: the lines get a second, and the end
// goes on. What did go out is whole lines.
TEST_P(EndWhileLinesWait, ReaderThatStaysAwayDoesNotHoldTheEnd) {
  ASSERT_NO_FATAL_FAILURE(start());
  lines_.clear();
  ASSERT_NO_FATAL_FAILURE(dragWhileNobodyReads());
  ASSERT_NO_FATAL_FAILURE(end());
  ASSERT_TRUE(xh::waitForExit(&program_, kTimeoutMs)) << "held by the reader that stays away";
  EXPECT_TRUE(endedAsExpected()) << "status " << program_.status
                                 << "; stderr: " << program_.errText;
  std::string line;
  while (xh::readLine(&program_, kTimeoutMs, &line)) {
    EXPECT_TRUE(isNarration(line)) << "not a whole line of narration: " << line;
  }
  EXPECT_EQ(program_.outBuffer, "") << "a line cut short";
}

INSTANTIATE_TEST_SUITE_P(Program, EndWhileLinesWait, ::testing::ValuesIn(kEndCases),
                         [](const ::testing::TestParamInfo<EndCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
