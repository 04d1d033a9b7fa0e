// End-to-end tests of wavorin's narration on a private Xvfb where its output cannot go as usual:
// a file that fills up during a drag and is emptied again, as a full disk that frees space; and
// a hang-up that the program was started to ignore (nohup).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "wavorin_narration.h"
#include "wavorin_program.h"
#include "wavorin_screen.h"
#include "x_harness.h"

namespace {

using namespace wavorin_screen;
using namespace wavorin_narration;
using wavorin_program::kTimeoutMs;

// ---- constants -------------------------------------------------------------------------------

// Bytes the program's standard output file may grow to before each write past it is refused
// (EFBIG, as ENOSPC on a full disk): some 600 lines, an odd number so that a line is cut.
constexpr rlim_t kFileRoom = 20011;
// Times the file fills and is emptied again.
constexpr int kFillings = 2;
// Motions between two looks at the file's size while it fills.
constexpr int kMotionsPerLook = 40;
// Most motions a filling may take.
constexpr int kMostMotions = 4000;
// Motions made while the file is full: their lines are dropped.
constexpr int kMotionsWhileFull = 30;
// Knob positions, in track pixels, that the drag swings between, one motion each way.
constexpr int kStartKnob = knobPosition(kStartTrackLength, 0.5);
constexpr int kSwingKnobs[] = {kStartKnob + 30, kStartKnob + 60};
// Where the knob is sent at the end of each filling, to be seen there once the program has taken
// every motion: away from the swing.
constexpr int kFullKnobs[] = {kStartKnob - 150, kStartKnob + 150};
// The knob's last position, where the drag ends: its report is the last line.
constexpr int kEndKnob = kStartKnob - 100;
// Pixels before the knob's position of a spot on its face, clear of its grip lines.
constexpr int kKnobFaceInset = 15;
// The sunken track's face, (0.475, 0.3, 0.3) as Mesa stores it: a spot of it is not the knob's.
constexpr xh::Rgb kTrackFace = {121, 77, 77};
// The shell that sends the program's standard output to a file opened for appending, as `>>`.
constexpr const char* kShell = "/bin/sh";
constexpr const char* kAppendOutput = "exec \"$0\" >>\"$1\"";
// Start of the report of dropped lines on standard error.
constexpr const char* kDropReport =
    "wavorin: narration lines dropped while standard output was not read: ";
// The program that starts another with hang-ups ignored.
constexpr const char* kNohup = "/usr/bin/nohup";

// ---- helpers ---------------------------------------------------------------------------------

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

off_t fileSize(const std::string& path) {
  struct stat status = {};
  return stat(path.c_str(), &status) == 0 ? status.st_size : -1;
}

// Lines of `text`, cut at each line feed; the last is what follows the last line feed.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

// ---- fixture ---------------------------------------------------------------------------------

class Narration : public wavorin_program::WavorinProgram {
 protected:
  void SetUp() override {
    WavorinProgram::SetUp();
    char folder[] = "/tmp/wavorin-narration-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    folder_ = folder;
    output_ = folder_ + "/output";
  }

  void TearDown() override {
    WavorinProgram::TearDown();
    unlink(output_.c_str());
    rmdir(folder_.c_str());
  }

  // Starts wavorin with its standard output appended to the file, which may not grow past
  // kFileRoom: the limit and SIGXFSZ ignored are set here for the child to inherit.
  void startIntoTheFile() {
    rlimit before = {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit room = before;
    room.rlim_cur = kFileRoom;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &room), 0);
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction previous = {};
    sigaction(SIGXFSZ, &ignore, &previous);
    launch(kShell, {"-c", kAppendOutput, WAVORIN_PATH, output_});
    sigaction(SIGXFSZ, &previous, nullptr);
    setrlimit(RLIMIT_FSIZE, &before);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(xh::waitUntil(
        [&] { return readFile(output_).find("worldWidth") != std::string::npos; }, kTimeoutMs))
        << "no frame; stderr: " << program_.errText;
  }

  // Window x of the pointer that puts the knob at `knob`, the drag having pressed the knob where
  // it started.
  static int pointerFor(int knob) { return kStripMargin + knob; }

  // Moves the dragged knob to `knob` and records its report.
  void dragTo(int knob) {
    moveTo(pointerFor(knob), kStripRow);
    reports_.push_back(sliderLine(glui_knob::knobFraction(knob, kStartTrackLength)));
  }
  // Swings the dragged knob once, to the swing's other end.
  void swing() { dragTo(kSwingKnobs[reports_.size() % 2]); }

  bool fileIsFull() const { return fileSize(output_) >= static_cast<off_t>(kFileRoom); }

  // Swings the dragged knob until the file is full, letting the program catch up now and then.
  void dragUntilTheFileIsFull() {
    const size_t most = reports_.size() + kMostMotions;
    while (!fileIsFull()) {
      ASSERT_LT(reports_.size(), most) << "the file stays at " << fileSize(output_) << " bytes";
      for (int motion = 0; motion < kMotionsPerLook; ++motion) swing();
      xh::waitUntil(
          [&] {
            return fileIsFull() || readFile(output_).find(reports_.back()) != std::string::npos;
          },
          kTimeoutMs);
    }
  }

  std::string folder_;                // the test's own folder
  std::string output_;                // the program's standard output
  std::vector<std::string> reports_;  // the drag's reports, in order
};

// ---- a full disk -----------------------------------------------------------------------------

// The output file fills up during a drag, twice, and is emptied each time: the lines that reached
// it, read before each emptying and at the end, are whole lines of narration, the drag's reports
// among them in order up to the last; the lines the full file refused are counted on standard
// error, once for each filling.
TEST_F(Narration, FullFileKeepsEveryLineWholeAndCountsTheDropped) {
  ASSERT_NO_FATAL_FAILURE(startIntoTheFile());
  moveTo(pointerFor(kStartKnob), kStripRow);
  press();
  reports_.push_back(sliderLine(0.5));
  std::string written;  // what reached the file
  for (int filling = 0; filling < kFillings; ++filling) {
    ASSERT_NO_FATAL_FAILURE(dragUntilTheFileIsFull());
    for (int motion = 0; motion < kMotionsWhileFull; ++motion) swing();
    const int knob = kFullKnobs[filling];
    dragTo(knob);
    const int faceX = kStripMargin + knob - kKnobFaceInset;
    ASSERT_TRUE(xh::waitUntil(
        [&] {
          const xh::Rgb seen = xh::readPixel(display_, screenX(faceX), screenY(kStripRow));
          return !xh::near(seen, kTrackFace, xh::kColourTolerance);
        },
        kTimeoutMs))
        << "the knob does not follow the drag while the file is full";
    // Nothing more goes into a full file: what it holds can be read, then it is emptied.
    written += readFile(output_);
    ASSERT_EQ(truncate(output_.c_str(), 0), 0);
  }
  dragTo(kEndKnob);
  release();
  ASSERT_TRUE(xh::waitUntil(
      [&] { return readFile(output_).find(reports_.back()) != std::string::npos; }, kTimeoutMs))
      << "the drag's last report never reached the emptied file";
  xh::closeWindow(display_, window_);
  ASSERT_TRUE(xh::waitForExit(&program_, kTimeoutMs)) << "still running after its window closed";
  xh::killAndReap(&program_);  // reads what it wrote on standard error
  EXPECT_TRUE(exitedWith(0)) << "status " << program_.status << "; stderr: " << program_.errText;
  written += readFile(output_);

  std::vector<std::string> lines = linesOf(written);
  EXPECT_EQ(lines.back(), "") << "the output ends in a line cut short";
  lines.pop_back();
  std::vector<std::string> seen;  // the slider's reports that reached the file
  for (const std::string& line : lines) {
    ASSERT_TRUE(isNarration(line)) << "not a whole line of narration: \"" << line << "\"";
    if (isSlider(line)) seen.push_back(line);
  }
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), reports_.back()) << "the last report is missing";
  size_t at = 0;
  size_t inOrder = 0;
  for (const std::string& line : seen) {
    while (at < reports_.size() && reports_[at] != line) ++at;
    if (at == reports_.size()) break;
    ++inOrder;
    ++at;
  }
  EXPECT_EQ(inOrder, seen.size()) << "a report out of the drag's order";

  // Each filling's drops are reported once the emptied file takes lines again.
  unsigned long dropped = 0;
  std::vector<std::string> errors = linesOf(program_.errText);
  EXPECT_EQ(errors.back(), "") << program_.errText;
  errors.pop_back();
  EXPECT_GE(errors.size(), 1u) << "no report of dropped lines";
  EXPECT_LE(errors.size(), static_cast<size_t>(kFillings)) << program_.errText;
  for (const std::string& error : errors) {
    ASSERT_EQ(error.rfind(kDropReport, 0), 0u) << "not a report of dropped lines: " << error;
    dropped += std::strtoul(error.c_str() + std::strlen(kDropReport), nullptr, 10);
  }
  EXPECT_GE(dropped, reports_.size() - seen.size()) << "fewer dropped than reports missing";
}

// ---- a hang-up ignored -----------------------------------------------------------------------

// Started by nohup, the program keeps hang-ups ignored: it goes on after one, follows a drag, and
// ends as usual when its window closes.
TEST_F(Narration, HangUpIgnoredAtTheStartLeavesTheProgramRunning) {
  ASSERT_NO_FATAL_FAILURE(launch(kNohup, {WAVORIN_PATH}));
  ASSERT_TRUE(xh::waitForLine(&program_, isFrame, kTimeoutMs, &lines_))
      << "no frame; stderr: " << program_.errText;
  drain();
  ASSERT_EQ(kill(program_.pid, SIGHUP), 0);
  moveTo(pointerFor(kStartKnob), kStripRow);
  press();
  dragTo(kSwingKnobs[0]);
  release();
  ASSERT_TRUE(xh::waitForLine(
      &program_, [&](const std::string& line) { return line == reports_.back(); }, kTimeoutMs,
      &lines_))
      << "the drag after the hang-up reported nothing; status " << program_.status;
  EXPECT_TRUE(xh::isAlive(&program_));
  xh::closeWindow(display_, window_);
  ASSERT_TRUE(xh::waitForExit(&program_, kTimeoutMs)) << "still running after its window closed";
  xh::killAndReap(&program_);  // reads what it wrote on standard error
  EXPECT_TRUE(exitedWith(0)) << "status " << program_.status << "; stderr: " << program_.errText;
  EXPECT_EQ(program_.errText, "");
}

}  // namespace
