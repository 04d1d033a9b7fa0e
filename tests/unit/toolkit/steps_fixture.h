// Shared set-up of the stepped sliders' tests: one horizontal slider of a chosen track length,
// with every call of its change and release callbacks recorded in one sequence.
#ifndef TESTS_UNIT_TOOLKIT_STEPS_FIXTURE_H
#define TESTS_UNIT_TOOLKIT_STEPS_FIXTURE_H

#include <vector>

#include "tests/unit/common/fixture.h"

namespace test {

// Lowest knob position and the track pixels that leave the knob no travel, as the toolkit has
// them: the tests work out steps and pixels from these.
constexpr long long kLowestKnob = 23;
constexpr long long kNoTravel = 49;

// One call of a slider's change or release callback, as it arrived.
struct Call {
  char kind;  // 'c' for the change callback, 'r' for the release callback
  int window;
  float percent;
  void* data;
  int current;
  bool operator==(const Call& other) const {
    return kind == other.kind && window == other.window && percent == other.percent &&
           data == other.data && current == other.current;
  }
};

std::vector<Call>& calls();
void recordChange(int window, float percent, void* data);
void recordRelease(int window, float percent, void* data);

// The exact fraction of step k.
float stepFraction(long long step, long long steps);
// The step nearest `offset` pixels along `travel` (> 0), worked out from the remainder of an
// integer division: ties go toward the start.
long long nearestStep(long long offset, long long travel, long long steps);
// Expects the knob within half a pixel of step k's exact place, k / steps of the travel, and,
// where the steps are no finer than the pixels, on a pixel nearer step k than any other.
void expectKnobShowsStep(long long knob, long long step, long long travel, long long steps);

// A horizontal slider `length` pixels long at (0, 0) of a 2100 x 100 parent, at fraction 0, its
// change and release callbacks recorded with `data`; made by steppedSlider().
class StepsTest : public ToolkitTest {
 protected:
  void SetUp() override;
  // Makes the slider and gives it `steps` steps.
  void steppedSlider(int length, int steps);
  // The knob's position, read from the record.
  int knob() { return record(slider)->knob; }
  // A press on the knob, at its position.
  void pressKnob() { sim::press(slider, knob(), 10); }
  // The calls recorded, the change callback's only.
  std::vector<Call> changes() const;

  int parent = 0, slider = 0;
  int data = 0;  // the callbacks' data points here
};

}  // namespace test

#endif  // TESTS_UNIT_TOOLKIT_STEPS_FIXTURE_H
