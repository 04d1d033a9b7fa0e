// wavorin.exe under wine: its start-up and a drag narrated as on Linux, its plot drawn pixel for
// pixel as the Linux build draws it, and status 0 when Windows closes it. wine shows no GL drawing
// inside child windows, so the slider strip is black there and is not compared.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "windows_build.h"
#include "x_server_environment.h"

namespace {

using namespace windows_build;

// Title of the main window.
constexpr const char* kTitle = "Wavorin v4";
// Size the main window starts with, and the slider strip along its top edge.
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kStripHeight = 20;
// Window point on the knob's face at the start, and how far the drag moves it.
constexpr int kKnobFaceX = 305;
constexpr int kStripRow = 10;
constexpr int kDragPixels = 40;

// The program as one build runs it: the Linux one, or the Windows one under wine.
enum class Build { kLinux, kWindows };

// A running wavorin of either build, its first frames drawn, and its window on the screen.
struct Running {
  xh::Process process;
  Window window = None;
  xh::Geometry geometry;
  std::vector<std::string> lines;  // what it printed so far
};

void start(Build build, Running* running) {
  if (build == Build::kLinux) {
    ASSERT_NO_FATAL_FAILURE(xh::startOnServer(&running->process, WAVORIN_PATH, {}));
  } else {
    ASSERT_NO_FATAL_FAILURE(startUnderWine(&running->process, binFolder() + "/wavorin.exe", {}));
  }
  ::Display* display = xh::gServer.display;
  running->window = xh::findWindowByTitle(display, kTitle, kWineTimeoutMs);
  ASSERT_NE(running->window, None) << "no window\n" << running->process.errText;
  // wine makes the window at its frame's size first, then gives the X window its client area.
  ASSERT_TRUE(xh::waitUntil(
      [&] {
        return xh::windowGeometry(display, running->window, &running->geometry) &&
               running->geometry.width == kWidth && running->geometry.height == kHeight;
      },
      kWineTimeoutMs))
      << "a window of " << running->geometry.width << " x " << running->geometry.height;
  ASSERT_TRUE(xh::waitForLine(
      &running->process, [](const std::string& line) { return line.rfind("worldWidth", 0) == 0; },
      kWineTimeoutMs, &running->lines))
      << running->process.errText;
  for (const std::string& line :
       xh::collectUntilQuiet(&running->process, kQuietMs, kWineTimeoutMs)) {
    running->lines.push_back(line);
  }
}

// Ends the program: the Linux one killed, the Windows one closed by taskkill; its window gone.
void stop(Build build, Running* running) {
  if (build == Build::kWindows) {
    closeWithTaskkill("wavorin.exe");
    xh::waitForExit(&running->process, kWineTimeoutMs);
  }
  xh::killAndReap(&running->process);
  xh::Geometry gone;
  EXPECT_TRUE(xh::waitUntil(
      [&] { return !xh::windowGeometry(xh::gServer.display, running->window, &gone); },
      kWineTimeoutMs));
}

// The lines of a start-up and of a drag of the knob by kDragPixels to the right.
std::vector<std::string> startAndDrag(Build build) {
  Running running;
  start(build, &running);
  if (::testing::Test::HasFatalFailure()) return {};
  ::Display* display = xh::gServer.display;
  const int x = running.geometry.rootX + kKnobFaceX;
  const int y = running.geometry.rootY + kStripRow;
  // Each step once the program has heard the one before: the press on the knob and the motion
  // each report the slider, and the frame follows.
  const auto frame = [](const std::string& line) { return line.rfind("worldWidth", 0) == 0; };
  xh::movePointer(display, x, y);
  xh::pressButton(display);
  EXPECT_TRUE(xh::waitForLine(&running.process, frame, kWineTimeoutMs, &running.lines));
  xh::movePointer(display, x + kDragPixels, y);
  EXPECT_TRUE(xh::waitForLine(&running.process, frame, kWineTimeoutMs, &running.lines));
  xh::releaseButton(display);
  for (const std::string& line :
       xh::collectUntilQuiet(&running.process, kQuietMs, kWineTimeoutMs)) {
    running.lines.push_back(line);
  }
  xh::movePointer(display, xh::kParkX, xh::kParkY);
  stop(build, &running);
  return running.lines;
}

// The plot below the strip.
xh::Image plotOf(const Running& running) {
  xh::Image image;
  EXPECT_TRUE(xh::readRect(xh::gServer.display, running.geometry.rootX,
                           running.geometry.rootY + kStripHeight, kWidth, kHeight - kStripHeight,
                           &image));
  return image;
}

// Pixels of `seen` that differ from `expected`'s, and the first of them described in *first.
int differingPixels(const xh::Image& seen, const xh::Image& expected, std::string* first) {
  if (seen.width != expected.width || seen.height != expected.height) return -1;
  int differing = 0;
  for (int y = 0; y < expected.height; ++y) {
    for (int x = 0; x < expected.width; ++x) {
      if (xh::near(seen.at(x, y), expected.at(x, y), 0)) continue;
      if (differing++ == 0) {
        *first = "(" + std::to_string(x) + ", " + std::to_string(y + kStripHeight) +
                 "): " + xh::describe(seen.at(x, y)) + " instead of " +
                 xh::describe(expected.at(x, y));
      }
    }
  }
  return differing;
}

TEST(WavorinUnderWine, NarratesItsStartAndADragAsOnLinux) {
  const std::vector<std::string> onLinux = startAndDrag(Build::kLinux);
  ASSERT_FALSE(HasFatalFailure());
  const std::vector<std::string> onWindows = startAndDrag(Build::kWindows);
  ASSERT_GE(onLinux.size(), 4U);
  EXPECT_EQ(onLinux.at(0), "We got a \"reshape(640, 480)\" event");
  bool dragged = false;
  for (const std::string& line : onLinux)
    dragged = dragged || line.find("slider(0.5") != std::string::npos;
  EXPECT_TRUE(dragged) << "the drag moved no slider on Linux";
  EXPECT_EQ(onWindows, onLinux);
}

TEST(WavorinUnderWine, DrawsThePlotBelowTheStripAsOnLinux) {
  Running onLinux;
  ASSERT_NO_FATAL_FAILURE(start(Build::kLinux, &onLinux));
  const xh::Image expected = plotOf(onLinux);
  stop(Build::kLinux, &onLinux);
  int blue = 0;
  for (int y = 0; y < expected.height; ++y) {
    for (int x = 0; x < expected.width; ++x) blue += expected.at(x, y).b > expected.at(x, y).r;
  }
  ASSERT_GT(blue, kWidth) << "the Linux build drew no curve";

  Running onWindows;
  ASSERT_NO_FATAL_FAILURE(start(Build::kWindows, &onWindows));
  // wine shows a frame a moment after the program has drawn it.
  xh::Image seen;
  int differing = -1;
  std::string first;
  xh::waitUntil(
      [&] {
        seen = plotOf(onWindows);
        differing = differingPixels(seen, expected, &first);
        return differing == 0;
      },
      kWineTimeoutMs);
  stop(Build::kWindows, &onWindows);
  EXPECT_EQ(differing, 0) << "pixels differ, the first at " << first;
  if (differing != 0) {
    xh::writePng(expected, buildFolder() + "/plot-linux.png");
    xh::writePng(seen, buildFolder() + "/plot-windows.png");
  }
}

TEST(WavorinUnderWine, EndsWithStatusZeroWhenClosed) {
  Running running;
  ASSERT_NO_FATAL_FAILURE(start(Build::kWindows, &running));
  ASSERT_NO_FATAL_FAILURE(closeWithTaskkill("wavorin.exe"));
  std::vector<std::string> rest;
  expectEndWithStatusZero(&running.process, &rest);
}

}  // namespace
