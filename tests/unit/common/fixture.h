// Shared set-up of the unit tests: a fresh simulated window system and toolkit for every test,
// a recorder for update callbacks, and a capture of standard output.
#ifndef TESTS_UNIT_COMMON_FIXTURE_H
#define TESTS_UNIT_COMMON_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "glui/glui_internal.h"
#include "tests/sim/sim.h"
#include "tests/sim/toolkit_reset.h"

namespace test {

// One call of an update callback: the fraction and the window current during the call.
struct Report {
  float value;
  int current;
};

std::vector<Report>& reports();
// An update callback that records every call in reports().
void recordUpdate(float value);
// True when two frames drew the same shapes in the same colours at the same vertices, the same
// text in the same fonts.
bool sameShapes(const std::vector<sim::Shape>& a, const std::vector<sim::Shape>& b);

// Redirects standard output (or another descriptor, such as 2) to a file for the capture's
// lifetime.
struct StdoutCapture {
  explicit StdoutCapture(int capturedFd = 1);
  ~StdoutCapture();
  // Everything printed so far.
  std::string text() const;
  // The lines printed so far, without their line feeds.
  std::vector<std::string> lines() const;

  int fd;
  int savedFd;
  std::string path;
};

// A fresh window system and toolkit, and no recorded callbacks.
class ToolkitTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A top-level window of the given size, current, whose reshape handler lays the sliders out.
  int makeParent(int width, int height);
  // The record of a slider window.
  GLUIslider* record(int window);
};

// The plot's strip, a 620-pixel track at (10, 0) with its knob at 308 (fraction 0.5), and a
// column flush with the right edge of the 640 x 480 parent, at (620, 30) and 440 pixels high
// (knob at 218); both report to recordUpdate, laid out and drawn once.
class StripAndColumnTest : public ToolkitTest {
 protected:
  void SetUp() override;

  int parent = 0, strip = 0, column = 0;
};

// The plot program's window and its strip as its start-up opens them, not yet reshaped.
class PlotWindowTest : public ToolkitTest {
 protected:
  void SetUp() override;

  int main = 0, strip = 0;
};

}  // namespace test

#endif  // TESTS_UNIT_COMMON_FIXTURE_H
