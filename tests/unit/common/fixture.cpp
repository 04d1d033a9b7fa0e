/*
 * Gives the unit tests a clean start and a way to observe what the toolkit did. Each ToolkitTest
 * resets the simulated window system, the toolkit and the one shared list of reports before its
 * body runs, and fails at its end if the simulation refused a call. The fixtures derived from it
 * here run its SetUp first, then open their windows on that fresh state.
 */
#include "tests/unit/common/fixture.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "plot_app/plot.h"

namespace test {

using namespace glui_internal;

std::vector<Report>& reports() {
  static std::vector<Report> all;
  return all;
}

void recordUpdate(float value) {
  reports().push_back({value, glutGetWindow()});
}

bool sameShapes(const std::vector<sim::Shape>& a, const std::vector<sim::Shape>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const sim::Shape& p = a[i];
    const sim::Shape& q = b[i];
    if (p.mode != q.mode || p.colour.red != q.colour.red || p.colour.green != q.colour.green ||
        p.colour.blue != q.colour.blue || p.vertices.size() != q.vertices.size() ||
        p.font != q.font || p.text != q.text) {
      return false;
    }
    // The counts matched above, so v indexes both lists; coordinates are compared exactly, with no
    // tolerance.
    for (size_t v = 0; v < p.vertices.size(); ++v) {
      if (p.vertices[v].x != q.vertices[v].x || p.vertices[v].y != q.vertices[v].y) return false;
    }
  }
  return true;
}

// ---- standard output -------------------------------------------------------------------------

// The capture's start and end are the platform's: capture_posix.cpp, capture_windows.cpp.

std::string StdoutCapture::text() const {
  // Output still in the stdio buffers is not in the file yet, so a read without these flushes
  // would miss the latest prints.
  std::fflush(stdout);
  std::fflush(stderr);
  // Opening by path reads from the start, so each call returns the whole text so far.
  std::ifstream file(path);
  std::stringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

std::vector<std::string> StdoutCapture::lines() const {
  std::vector<std::string> result;
  std::istringstream stream(text());
  for (std::string line; std::getline(stream, line);) result.push_back(line);
  return result;
}

// ---- fixture ---------------------------------------------------------------------------------

void ToolkitTest::SetUp() {
  sim::reset();
  sim::resetToolkit();
  reports().clear();
}

void ToolkitTest::TearDown() {
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(sim::errors().empty()) << "first refused call: " << sim::errors().front();
  sim::resetToolkit();
}

int ToolkitTest::makeParent(int width, int height) {
  glutInitWindowSize(width, height);
  const int window = glutCreateWindow("parent");
  glutReshapeFunc([](int newWidth, int newHeight) { gluiReshape(newWidth, newHeight); });
  return window;
}

GLUIslider* ToolkitTest::record(int window) {
  GLUIslider* slider = _glutSliderFromWindow(window);
  EXPECT_NE(slider, nullptr) << "no slider for window " << window;
  return slider;
}

void StripAndColumnTest::SetUp() {
  ToolkitTest::SetUp();
  parent = makeParent(640, 480);
  strip = gluiHorizontalSlider(parent, 10, 0, -10, 20, 0.5f, recordUpdate);
  column = gluiVerticalSlider(parent, -1, 30, 20, -10, 0.5f, recordUpdate);
  // Layout comes before drawing: the strip becomes 640 - 10 - 10 = 620 pixels wide.
  sim::reshape(parent, 640, 480);
  sim::runRedisplays();
}

void PlotWindowTest::SetUp() {
  ToolkitTest::SetUp();
  int argc = 1;
  char name[] = "wavorin";
  char* argv[] = {name, nullptr};
  main = openPlotWindow(&argc, argv);
  // A fresh window system hands out the next id to the strip, the one window start-up adds.
  strip = main + 1;
}

}  // namespace test
