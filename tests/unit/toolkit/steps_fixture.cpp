/*
 * Puts a slider with steps under test and logs what it reports. Both recorders append to the one
 * list in calls(), noting the window current at that moment, so order and context can be compared.
 * Step places are checked in integers, so no float rounding decides a tie.
 */
#include "tests/unit/toolkit/steps_fixture.h"

#include <cstdlib>

namespace test {

std::vector<Call>& calls() {
  static std::vector<Call> all;
  return all;
}

void recordChange(int window, float percent, void* data) {
  calls().push_back({'c', window, percent, data, glutGetWindow()});
}

void recordRelease(int window, float percent, void* data) {
  calls().push_back({'r', window, percent, data, glutGetWindow()});
}

float stepFraction(long long step, long long steps) {
  return static_cast<float>(step) / static_cast<float>(steps);
}

long long nearestStep(long long offset, long long travel, long long steps) {
  const long long below = offset * steps / travel;
  const long long remainder = offset * steps % travel;
  // Strictly greater keeps ties below: offset 50 of travel 100 in 3 steps leaves remainder 50, and
  // 100 > 100 fails, giving step 1.
  return 2 * remainder > travel ? below + 1 : below;
}

void expectKnobShowsStep(long long knob, long long step, long long travel, long long steps) {
  if (travel <= 0) return;
  const long long shown = knob - kLowestKnob;
  // Half a pixel, scaled by 2 * steps: knob 133 for step 1 of 3 on travel 331 gives |660 - 662| =
  // 2, within 3.
  EXPECT_LE(std::llabs(2 * shown * steps - 2 * travel * step), steps)
      << "knob " << knob << " for step " << step;
  if (travel >= steps) {
    EXPECT_EQ(nearestStep(shown, travel, steps), step) << "knob " << knob;
  }
}

void StepsTest::SetUp() {
  ToolkitTest::SetUp();
  // The list is static and outlives each test.
  calls().clear();
  parent = makeParent(2100, 100);
}

void StepsTest::steppedSlider(int length, int steps) {
  slider = gluiHorizontalSlider(parent, 0, 0, length, 20, 0.0f, nullptr);
  gluiChangeFunc(slider, recordChange, &data);
  gluiReleaseFunc(slider, recordRelease, &data);
  gluiSetSliderSteps(slider, steps);
  sim::reshape(parent, 2100, 100);
}

std::vector<Call> StepsTest::changes() const {
  std::vector<Call> result;
  for (const Call& call : calls()) {
    if (call.kind == 'c') result.push_back(call);
  }
  return result;
}

}  // namespace test
