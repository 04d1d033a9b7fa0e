// Runs a consumer program on the private X display and drags its horizontal slider.
#include "consumer_run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "glui_knob.h"
#include "x_harness.h"
#include "x_server_environment.h"

namespace package_test {

namespace {

// ---- the consumer program (consumer/consumer.cpp and consumer_c/consumer.c) ------------------

// Title and size of its window.
constexpr const char* kTitle = "glui consumer";
constexpr int kWindowWidth = 240;
constexpr int kWindowHeight = 160;
// Thickness of both sliders, and the gap they keep from the window's edges and each other.
constexpr int kThickness = 20;
constexpr int kMargin = 10;
// Fraction both sliders start at.
constexpr double kStart = 0.5;
// Pixels the test drags the horizontal knob to the right: well inside the track's travel.
constexpr int kDrag = 30;

// ---- waits -----------------------------------------------------------------------------------

// Bound on the wait for the consumer's window, its layout, a line it prints, or its exit.
constexpr int kTimeoutMs = 10000;

// The geometry of a window's child as the parent's layout should have placed it.
bool placedAt(const xh::Geometry& child, int x, int y, int width, int height) {
  return child.x == x && child.y == y && child.width == width && child.height == height;
}

}  // namespace

void expectSlidersPlacedAndADragReported(const fs::path& program, const Variables& variables) {
  xh::Environment environment;
  environment.set = variables;
  ::Display* display = xh::gServer.display;
  xh::Process consumer;
  ASSERT_NO_FATAL_FAILURE(xh::startOnServer(&consumer, program.string(), {}, environment));
  std::vector<std::string> lines;
  ASSERT_TRUE(xh::waitForLine(
      &consumer, [](const std::string& line) { return line == "consumer: first frame"; },
      kTimeoutMs, &lines))
      << consumer.errText;
  const Window window = xh::findWindowByTitle(display, kTitle, kTimeoutMs);
  ASSERT_NE(window, static_cast<Window>(None));

  // A vertical slider flush against the right edge between the margins, and a horizontal one
  // along the bottom from the left margin to a margin before the vertical one.
  xh::Geometry vertical;
  xh::Geometry horizontal;
  const auto laidOut = [&] {
    const std::vector<Window> children = xh::childWindows(display, window);
    if (children.size() != 2) return false;
    xh::Geometry first;
    xh::Geometry second;
    if (!xh::windowGeometry(display, children[0], &first) ||
        !xh::windowGeometry(display, children[1], &second)) {
      return false;
    }
    if (first.width > first.height) std::swap(first, second);
    vertical = first;
    horizontal = second;
    return placedAt(vertical, kWindowWidth - kThickness, kMargin, kThickness,
                    kWindowHeight - 2 * kMargin) &&
           placedAt(horizontal, kMargin, kWindowHeight - kThickness,
                    kWindowWidth - kThickness - 2 * kMargin, kThickness);
  };
  ASSERT_TRUE(xh::waitUntil(laidOut, kTimeoutMs))
      << "vertical at (" << vertical.x << ", " << vertical.y << "), " << vertical.width << " x "
      << vertical.height << "; horizontal at (" << horizontal.x << ", " << horizontal.y << "), "
      << horizontal.width << " x " << horizontal.height;

  // Press on the knob, move right, release: the knob moves by the pointer's displacement.
  const int length = horizontal.width;
  const int knob = glui_knob::knobPosition(length, kStart);
  const int row = horizontal.rootY + horizontal.height / 2;
  xh::movePointer(display, horizontal.rootX + knob, row);
  xh::pressButton(display);
  xh::movePointer(display, horizontal.rootX + knob + kDrag, row);
  xh::releaseButton(display);
  xh::movePointer(display, xh::kParkX, xh::kParkY);
  const float fraction = glui_knob::knobFraction(knob + kDrag, length);
  char expected[64];
  std::snprintf(expected, sizeof expected, "consumer: horizontal slider(%f)",
                static_cast<double>(fraction));
  EXPECT_TRUE(xh::waitForLine(
      &consumer, [&](const std::string& line) { return line == expected; }, kTimeoutMs, &lines))
      << "no line \"" << expected << "\"";

  // Closing the window ends the program normally.
  xh::closeWindow(display, window);
  EXPECT_TRUE(xh::waitForExit(&consumer, kTimeoutMs)) << "the consumer did not exit";
  const int status = xh::killAndReap(&consumer);
  std::string printed;
  for (const std::string& line : lines) printed += line + "\n";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "raw status " << status << "\n"
                                                             << printed << consumer.errText;
}

}  // namespace package_test
