// The pointer tests' fixture: the plot's strip in a 640 x 480 parent, and what its reports were.
#ifndef TESTS_UNIT_TOOLKIT_POINTER_FIXTURE_H
#define TESTS_UNIT_TOOLKIT_POINTER_FIXTURE_H

#include <cstdio>
#include <string>
#include <vector>

#include "tests/unit/common/fixture.h"

namespace test {

// A fraction as the plot prints it.
inline std::string printed(float fraction) {
  char text[32];
  std::snprintf(text, sizeof text, "%f", fraction);
  return text;
}

// The plot's strip: a 620-pixel track with its knob at 308; a page is 24.8 pixels.
class Pointer : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    parent = makeParent(640, 480);
    strip = gluiHorizontalSlider(parent, 10, 0, -10, 20, 0.5f, recordUpdate);
    sim::reshape(parent, 640, 480);
  }

  GLUIslider* knob() { return record(strip); }

  void expectEveryReportWithTheParentCurrent() {
    for (const Report& report : reports()) EXPECT_EQ(report.current, parent);
  }

  // Times on the virtual clock at which the callback was called, one per report.
  std::vector<long long> reportTimes;
  void advanceRecordingTimes(long long until) {
    while (sim::now() < until) {
      const size_t before = reports().size();
      sim::advance(1);
      for (size_t i = before; i < reports().size(); ++i) reportTimes.push_back(sim::now());
    }
  }

  int parent = 0, strip = 0;
};

}  // namespace test

#endif  // TESTS_UNIT_TOOLKIT_POINTER_FIXTURE_H
