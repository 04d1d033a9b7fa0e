// Seeded random sequences over stepped sliders: presses, drags, releases, the wheel, slider keys,
// timer ticks, layouts, sets and new counts of steps, with the steps' invariants checked after
// every event: the fraction is some k / steps, the knob stands at k's place, a change is told
// only when the fraction changes, and a release only once for the press that started it.
//
// WAVORIN_RANDOM_SEED=S runs only sequence S; WAVORIN_RANDOM_SEQUENCES=N runs N sequences.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "random_sequence.h"
#include "tests/unit/common/fixture.h"

namespace {

using namespace glui_internal;
using random_sequence::between;
using random_sequence::chance;
using random_sequence::kKnobMin;
using random_sequence::kNoTravelLength;
using random_sequence::Random;

// Sequences a default run tries, and the events of each.
constexpr int kSequences = 400;
constexpr int kEvents = 200;
// Slider 0 is horizontal and slider 1 vertical; the starting values of `told` in the test list
// exactly these two.
constexpr int kSliders = 2;
// Counts of steps the sliders are given: 0 is continuous.
constexpr int kStepCounts[] = {0, 1, 2, 3, 7, 10, 25, 26, 100, 1000, 100000};

// One callback as it arrived; `current` is the window that was current during it, which must be
// the parent.
struct Call {
  bool release;
  int slider;  // index
  float percent;
  int current;
};

// Cleared before every event, so it holds only what that event caused, in the order it was told.
std::vector<Call> calls;
int parentWindow = 0;
int windows[kSliders] = {};

// Gives -1 for a window that is neither slider.
int indexOf(int window) {
  for (int i = 0; i < kSliders; ++i) {
    if (windows[i] == window) return i;
  }
  return -1;
}

void changed(int window, float percent, void*) {
  calls.push_back({false, indexOf(window), percent, glutGetWindow()});
}

void released(int window, float percent, void*) {
  calls.push_back({true, indexOf(window), percent, glutGetWindow()});
}

// A slider of a random length, horizontal or vertical, stepped or not; 20 pixels thick.
int makeSlider(Random* random, int i) {
  const int length = between(random, 0, 3) == 0 ? between(random, 1, 60) : between(random, 61, 640);
  // The start is in thousandths and seldom a whole step; setting the steps last, below, has to
  // bring it onto one.
  const float start = static_cast<float>(between(random, 0, 1000)) / 1000.0f;
  const int window = i == 0 ? gluiHorizontalSlider(parentWindow, 10, 10, length, 20, start, nullptr)
                            : gluiVerticalSlider(parentWindow, 700, 40, 20, length, start, nullptr);
  gluiChangeFunc(window, changed, nullptr);
  gluiReleaseFunc(window, released, nullptr);
  gluiSetSliderSteps(window, random_sequence::pick(random, kStepCounts));
  return window;
}

// The steps' invariants of slider i; "" when they hold.
std::string checkSlider(int i) {
  const GLUIslider* slider = _glutSliderFromWindow(windows[i]);
  if (!slider || slider->steps == 0) return "";
  const long long steps = slider->steps;
  const float fraction = gluiGetSlider(windows[i]);
  const double place = static_cast<double>(fraction) * static_cast<double>(steps);
  // Truncates, then rounds up past a half, because the float product can land just under a whole
  // number: 0.7f * 10 is 6.9999999, which truncates to 6 and is corrected to 7.
  long long k = static_cast<long long>(place);
  if (place - static_cast<double>(k) > 0.5) ++k;
  std::ostringstream failure;
  // The comparison is exact: the slider must hold the very float that k / steps gives, not one
  // close to it.
  if (static_cast<float>(k) / static_cast<float>(steps) != fraction) {
    failure << "slider " << i << " holds " << fraction << ", no step of " << steps << "; ";
  }
  // A slider with no travel has nowhere to place its knob by step, so only its fraction is
  // checked.
  const long long travel = static_cast<long long>(slider->length) - kNoTravelLength;
  // The knob must be within half a pixel of travel * k / steps. Multiplying through by 2 * steps
  // keeps this in integers. With a travel of 100, 3 steps and k = 1, the exact place is 33.33: an
  // offset of 33 gives |198 - 200| = 2, within 3, while 34 gives |204 - 200| = 4 and fails.
  if (travel > 0 && std::llabs(2 * static_cast<long long>(slider->knob - kKnobMin) * steps -
                               2 * travel * k) > steps) {
    failure << "slider " << i << " shows its knob at " << slider->knob << " for step " << k
            << " of " << steps << " on " << slider->length << " pixels; ";
  }
  return failure.str();
}

class SteppedSequences : public test::ToolkitTest {};

// Each pass snapshots the fractions, applies one random event, then compares the recorded
// callbacks with the snapshot and with what the sliders now hold.
TEST_F(SteppedSequences, KeepTheStepsInvariantsAfterEveryEvent) {
  const char* only = std::getenv("WAVORIN_RANDOM_SEED");
  const long long first = only && *only ? std::atoll(only) : 1;
  const char* count = std::getenv("WAVORIN_RANDOM_SEQUENCES");
  const long long sequences = count && *count ? std::atoll(count) : kSequences;
  // A chosen seed makes first and last equal, so the count of sequences is ignored then.
  const long long last = only && *only ? first : sequences;
  long long reports = 0, releases = 0;
  for (long long seed = first; seed <= last && !HasFailure(); ++seed) {
    sim::resetToolkit();
    sim::reset();
    calls.clear();
    // The odd multiplier, modulo 2^64, gives different seeds different products, and sets
    // neighbouring seeds far apart.
    Random random = {static_cast<std::uint64_t>(seed) * 0x9e3779b97f4a7c15ULL};
    parentWindow = makeParent(800, 700);
    for (int i = 0; i < kSliders; ++i) windows[i] = makeSlider(&random, i);
    sim::reshape(parentWindow, 800, 700);
    int pressed = -1;  // the slider whose press a release ends, or none
    for (int event = 0; event < kEvents && !HasFailure(); ++event) {
      float before[kSliders];
      for (int i = 0; i < kSliders; ++i) before[i] = gluiGetSlider(windows[i]);
      calls.clear();
      const int i = between(&random, 0, kSliders - 1);
      const GLUIslider* slider = _glutSliderFromWindow(windows[i]);
      // Reaches 5 pixels past either end, so positions off the slider are tried too.
      const int along = between(&random, -5, slider->length + 5);
      // Window y grows downwards while `along` counts from the bottom of the vertical slider: at
      // length 200, 50 along is y = 150.
      const int x = i == 0 ? along : 10, y = i == 0 ? 10 : slider->length - along;
      int expectedReleaseOf = -1;
      bool byProgram = false;  // a set or a layout, which tells nothing
      std::ostringstream what;
      switch (between(&random, 0, 9)) {
        case 0:
        case 1:
          what << "press " << i << " at " << along;
          sim::press(windows[i], x, y);
          // A press made while another is held replaces it: only the latest one's release is
          // awaited.
          pressed = i;
          break;
        case 2:
        case 3:
          what << "drag to " << along;
          // The motion goes to the pressed window, though x and y were worked out for slider i, so
          // it may carry the other slider's coordinates.
          sim::drag(x, y);
          break;
        case 4:
          what << "release";
          // Read before `pressed` is cleared; with nothing pressed it stays -1, and a release told
          // by either slider is then a failure.
          expectedReleaseOf = pressed;
          sim::release(x, y);
          pressed = -1;
          break;
        case 5: {
          const int button = between(&random, 3, 6);
          what << "wheel " << button << " over " << i;
          sim::wheel(windows[i], button, x, y);
          break;
        }
        case 6: {
          const int keys[] = {GLUT_KEY_LEFT,      GLUT_KEY_RIGHT,   GLUT_KEY_UP,   GLUT_KEY_DOWN,
                              GLUT_KEY_PAGE_DOWN, GLUT_KEY_PAGE_UP, GLUT_KEY_HOME, GLUT_KEY_END};
          const int key = random_sequence::pick(&random, keys);
          what << "key " << key << " over " << i;
          sim::special(windows[i], key, x, y);
          break;
        }
        case 7: {
          const int ms = between(&random, 1, 700);
          what << "tick " << ms;
          sim::advance(ms);
          break;
        }
        case 8: {
          const int width = between(&random, 1, 800), height = between(&random, 1, 700);
          what << "reshape " << width << " x " << height << ", set " << i;
          sim::reshape(parentWindow, width, height);
          byProgram = true;
          // Runs from -0.1 to 1.1, past both ends of the slider's range.
          gluiSetSlider(windows[i], static_cast<float>(between(&random, -100, 1100)) / 1000.0f);
          break;
        }
        default: {
          const int steps = random_sequence::pick(&random, kStepCounts);
          what << "steps of " << i << ": " << steps;
          // May come in the middle of a press, and 0 turns the slider continuous.
          gluiSetSliderSteps(windows[i], steps);
          byProgram = true;
          break;
        }
      }
      std::ostringstream failure;
      bool releasedOnce = false;
      // Follows the last value each slider's listener knows, beginning with the one before the
      // event. One event may report several changes, provided each differs from the one before it:
      // from 0.3, reports of 0.4 then 0.3 pass, but 0.4 twice fails.
      float told[kSliders] = {before[0], before[1]};
      for (const Call& call : calls) {
        if (call.current != parentWindow) failure << "a callback without the parent current; ";
        if (call.release) {
          if (call.slider != expectedReleaseOf || releasedOnce) failure << "a release unasked; ";
          releasedOnce = true;
          continue;
        }
        const GLUIslider* s = _glutSliderFromWindow(windows[call.slider]);
        // Continuous sliders are exempt: they may report the same value again.
        if (s->steps > 0 && call.percent == told[call.slider]) {
          failure << "slider " << call.slider << " told of " << call.percent << " again; ";
        }
        told[call.slider] = call.percent;
        ++reports;
      }
      if (expectedReleaseOf >= 0 && !releasedOnce) failure << "no release for the press; ";
      if (byProgram && !calls.empty()) failure << "a set or a layout called back; ";
      releases += releasedOnce;
      for (int s = 0; s < kSliders; ++s) {
        // After a user's event the last value told must be the one held; sets and layouts are left
        // out because they move the slider silently.
        if (!byProgram && told[s] != gluiGetSlider(windows[s])) {
          failure << "slider " << s << " keeps " << gluiGetSlider(windows[s])
                  << ", not what it told; ";
        }
        // Both sliders are checked, whichever the event was aimed at, since a reshape can move
        // either.
        failure << checkSlider(s);
      }
      // Leaves the test at the first failure, naming the seed to replay and the event that broke
      // the rule.
      ASSERT_EQ(failure.str(), "") << "seed " << seed << ", event " << event << ": " << what.str();
    }
  }
  std::printf("stepped sequences: %lld reports, %lld releases\n", reports, releases);
  // Without these two, a run in which no callback ever came could pass having compared nothing.
  EXPECT_GT(reports, 0);
  EXPECT_GT(releases, 0);
}

}  // namespace
