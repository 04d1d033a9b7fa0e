// Hover costs a frame only when the highlight changes, and the slider then shows exactly what a
// redraw after every motion would.
#include <ostream>
#include <vector>

#include "tests/unit/common/fixture.h"

namespace {

using namespace glui_internal;

enum Kind { kHover, kLeave, kEnter, kPress, kRelease, kWheelDown };

struct Step {
  Kind kind;
  int x;  // along the plot's strip, whose knob is at 308 (hot from 289 to 327)
};

struct HoverCase {
  const char* name;
  std::vector<Step> steps;
  int frames;  // the slider's frames over all the steps
};

void PrintTo(const HoverCase& c, std::ostream* out) {
  *out << c.name << ", " << c.steps.size() << " steps, " << c.frames << " frames";
}

void run(int strip, const Step& step) {
  switch (step.kind) {
    case kHover:
      sim::hover(strip, step.x, 10);
      break;
    case kLeave:
      sim::enter(strip, GLUT_LEFT);
      break;
    case kEnter:
      sim::enter(strip, GLUT_ENTERED);
      break;
    case kPress:
      sim::press(strip, step.x, 10);
      break;
    case kRelease:
      sim::release(step.x, 10);
      break;
    case kWheelDown:
      sim::wheel(strip, kWheelDown, step.x, 10);
      break;
  }
}

class Hover : public test::StripAndColumnTest, public ::testing::WithParamInterface<HoverCase> {};

TEST_P(Hover, DrawsOnlyWhenTheHighlightChangesAndShowsWhatARedrawWould) {
  sim::display(strip);  // the first frame, as the window appears
  const int framesBefore = sim::window(strip).swaps;
  for (size_t i = 0; i < GetParam().steps.size(); ++i) {
    const Step& step = GetParam().steps[i];
    run(strip, step);
    sim::runRedisplays();
    // A release clears the highlight without a frame, by every rule: the next motion shows it.
    if (step.kind == kRelease) continue;
    const std::vector<sim::Shape> shown = sim::window(strip).frame;
    const int frames = sim::window(strip).swaps;
    sim::display(strip);
    EXPECT_TRUE(test::sameShapes(shown, sim::window(strip).frame)) << "after step " << i;
    sim::window(strip).swaps = frames;
  }
  EXPECT_EQ(sim::window(strip).swaps - framesBefore, GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Hover,
    ::testing::Values(
        HoverCase{"OnAndOffTheKnob",
                  {{kHover, 100},
                   {kHover, 308},
                   {kHover, 309},
                   {kHover, 327},
                   {kHover, 328},
                   {kHover, 400},
                   {kHover, 289},
                   {kHover, 288}},
                  4},
        HoverCase{"LeavingToTheParent", {{kHover, 308}, {kHover, 310}, {kLeave, 0}}, 2},
        HoverCase{"LeavingUnlit", {{kHover, 100}, {kLeave, 0}, {kEnter, 0}}, 0},
        HoverCase{"ReEntering",
                  {{kHover, 308}, {kLeave, 0}, {kEnter, 0}, {kHover, 308}, {kHover, 300}},
                  3},
        HoverCase{"ReleaseThenMoveOff",
                  {{kHover, 308}, {kPress, 308}, {kRelease, 308}, {kHover, 100}, {kHover, 90}},
                  3},
        HoverCase{
            "ReleaseThenStayOn", {{kHover, 308}, {kPress, 308}, {kRelease, 308}, {kHover, 309}}, 2},
        HoverCase{"WheelThenHover",
                  {{kHover, 308}, {kWheelDown, 308}, {kHover, 308}, {kHover, 309}, {kHover, 283}},
                  4}),
    [](const ::testing::TestParamInfo<HoverCase>& info) { return std::string(info.param.name); });

}  // namespace
