// Pointer handling: presses on the knob, drags, hover and the handlers outside a slider.
#include <ostream>
#include <string>
#include <vector>

#include "tests/unit/toolkit/pointer_fixture.h"

namespace {

using namespace glui_internal;
using test::Pointer;
using test::printed;
using test::reports;

// The lowest knob position at scale 1: the knob's start against the rim.
const int kKnobMin = _gluiStyleAt(1).bevel + _gluiStyleAt(1).knob.before;

TEST_F(Pointer, PressOnTheKnobStartsADragWithOneUnchangedReport) {
  const int requests = sim::window(strip).redisplayRequests;
  sim::press(strip, 308, 10);
  EXPECT_EQ(_glui.press.dragged, knob());
  EXPECT_EQ(_glui.press.direction, 0);
  EXPECT_EQ(knob()->knob, 308);
  ASSERT_EQ(reports().size(), 1u);
  EXPECT_EQ(reports()[0].value, 0.5f) << "the fraction as created, not the knob pixel's 285/571";
  EXPECT_TRUE(sim::pendingTimers().empty());
  EXPECT_EQ(sim::window(strip).redisplayRequests, requests + 1);
  expectEveryReportWithTheParentCurrent();

  sim::release(308, 10);
  EXPECT_EQ(_glui.press.dragged, nullptr);
  EXPECT_EQ(reports().size(), 1u);
}

// An event that leaves the knob where it was tells the fraction the slider holds, exactly: as
// set, or as last reported; one that moves the knob tells its new pixel's.
TEST_F(Pointer, AnEventThatLeavesTheKnobTellsTheHeldFraction) {
  gluiSetSlider(strip, 0.230769f);  // the knob at 154, whose own fraction is 131/571
  const int at = knob()->knob;
  sim::press(strip, at, 10);
  sim::drag(at, 10);      // no displacement
  sim::drag(at + 2, 10);  // two pixels on
  sim::drag(at + 2, 10);  // and still
  sim::release(at + 2, 10);
  sim::press(strip, at + 2, 10);
  sim::release(at + 2, 10);
  const auto moved = static_cast<float>((at + 2 - kKnobMin) / 571.0);
  const std::vector<float> expected = {0.230769f, 0.230769f, moved, moved, moved};
  std::vector<float> values;
  for (const test::Report& report : reports()) values.push_back(report.value);
  EXPECT_EQ(values, expected);

  // At an end, a page, a notch and an arrow toward it move nothing and tell the fraction held.
  gluiSetSlider(strip, 0.001f);
  ASSERT_EQ(knob()->knob, kKnobMin);
  reports().clear();
  sim::press(strip, 2, 10);
  sim::release(2, 10);
  sim::wheel(strip, kWheelDown, 100, 10);
  sim::special(strip, GLUT_KEY_LEFT, 100, 10);
  for (const test::Report& report : reports()) EXPECT_EQ(report.value, 0.001f);
  EXPECT_EQ(reports().size(), 3u);
}

TEST_F(Pointer, DragMovesByThePointersDisplacementAndStillReportsPastTheEnds) {
  sim::press(strip, 300, 10);  // 8 pixels left of the knob's position, within its hot zone
  const struct {
    int x, knob;
  } steps[] = {
      {400, 408},  // follows the displacement
      {700, 594},  // past the end: as if the pointer stopped at the hot zone's edge, 613
      {2, 23},     // past the start: as if at 4
      {600, 594},  // constrained at the end, while the anchor follows the pointer
      {590, 584},  // so coming back moves the knob at once
  };
  for (const auto& step : steps) {
    sim::drag(step.x, 10);
    EXPECT_EQ(knob()->knob, step.knob) << "pointer at " << step.x;
  }
  EXPECT_EQ(reports().size(), 1u + std::size(steps)) << "one report per press and per motion";
  EXPECT_EQ(reports().back().value, 561.0f / 571.0f);
  expectEveryReportWithTheParentCurrent();
}

// The pointer moves the knob within the hot zone, 4 ... length - 7 = 613; a pointer beyond it
// counts as at its edge, where the anchor then stays. The constraint holds the knob within
// [23, 594]. A motion back to `back` then moves the knob from the edge.
struct MarginCase {
  int x, knob, back, knobBack;
};

void PrintTo(const MarginCase& c, std::ostream* out) {
  *out << "drag from 308 to " << c.x << " -> knob " << c.knob << ", back to " << c.back
       << " -> knob " << c.knobBack;
}

class DragMargin : public Pointer, public ::testing::WithParamInterface<MarginCase> {};

TEST_P(DragMargin, APointerBeyondTheHotZoneCountsAsAtItsEdge) {
  sim::press(strip, 308, 10);
  sim::drag(GetParam().x, 10);
  EXPECT_EQ(knob()->knob, GetParam().knob);
  sim::drag(GetParam().x, 10);  // further motions there move nothing
  EXPECT_EQ(knob()->knob, GetParam().knob);
  sim::drag(GetParam().back, 10);
  EXPECT_EQ(knob()->knob, GetParam().knobBack);
  EXPECT_EQ(reports().size(), 4u) << "every motion reports, moved or not";
}

INSTANTIATE_TEST_SUITE_P(Ends, DragMargin,
                         ::testing::Values(MarginCase{614, 594, 600, 581},
                                           MarginCase{3000, 594, 600, 581},
                                           MarginCase{613, 594, 600, 581},
                                           MarginCase{3, 23, 10, 29}, MarginCase{-3000, 23, 10, 29},
                                           MarginCase{4, 23, 10, 29}));

TEST_F(Pointer, MotionAfterAReleaseDoesNothing) {
  sim::press(strip, 308, 10);
  sim::release(308, 10);
  glutSetWindow(strip);
  _gluiMotion(400, 10);
  EXPECT_EQ(knob()->knob, 308);
  EXPECT_EQ(reports().size(), 1u);
}

TEST_F(Pointer, HoverLightsTheKnobAndAsksForARedrawWhenTheHighlightChanges) {
  const struct {
    int x, lit;
    bool redraws;
  } steps[] = {{308, 1, true}, {309, 1, false}, {327, 1, false}, {328, 0, true},
               {289, 1, true}, {288, 0, true},  {100, 0, false}};
  for (const auto& step : steps) {
    const int requests = sim::window(strip).redisplayRequests;
    sim::hover(strip, step.x, 10);
    EXPECT_EQ(knob()->lit, step.lit) << "pointer at " << step.x;
    EXPECT_EQ(sim::window(strip).redisplayRequests - requests, step.redraws ? 1 : 0)
        << "pointer at " << step.x;
    sim::runRedisplays();
  }
  EXPECT_TRUE(reports().empty());
}

TEST_F(Pointer, LeavingTheWindowOrReleasingClearsTheHighlight) {
  sim::hover(strip, 308, 10);
  sim::enter(strip, GLUT_LEFT);
  EXPECT_EQ(knob()->lit, 0);
  EXPECT_TRUE(sim::window(strip).redisplayPending);

  sim::hover(strip, 308, 10);
  sim::press(strip, 308, 10);
  const int requests = sim::window(strip).redisplayRequests;
  sim::release(308, 10);
  EXPECT_EQ(knob()->lit, 0);
  EXPECT_EQ(sim::window(strip).redisplayRequests, requests) << "a release asks for no redraw";
}

TEST_F(Pointer, VerticalSlidersFollowTheConvertedY) {
  // 200 pixels high: pointer y 177 is drawing y 23, the knob at fraction 0.
  const int fixed = gluiVerticalSlider(parent, 0, 40, 20, 200, 0.0f, test::recordUpdate);
  // From y 20 to 20 pixels short of the bottom of the 480-pixel parent: 440 high, knob at 218.
  const int relative = gluiVerticalSlider(parent, 600, 20, 20, -20, 0.5f, test::recordUpdate);
  sim::reshape(parent, 640, 480);
  const struct {
    int window, pressY, dragY, knob;
  } cases[] = {{fixed, 177, 77, 123}, {relative, 222, 122, 318}};
  for (const auto& c : cases) {
    sim::press(c.window, 10, c.pressY);
    EXPECT_EQ(_glui.press.dragged, record(c.window));
    sim::drag(10, c.dragY);
    EXPECT_EQ(record(c.window)->knob, c.knob);
    sim::release(10, c.dragY);
  }
  EXPECT_EQ(reports().size(), 4u);
  expectEveryReportWithTheParentCurrent();
}

TEST_F(Pointer, HandlersOutsideASliderPrintAndTouchNothing) {
  sim::hover(strip, 308, 10);
  _glui.press.anchorX = 77;
  _glui.press.anchorY = 66;
  _glui.press.dragged = knob();
  _glui.press.direction = 1;
  test::StdoutCapture out;
  glutSetWindow(parent);
  _gluiMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 5, 5);
  _gluiPassive(5, 5);
  _gluiEntry(GLUT_ENTERED);
  EXPECT_EQ(out.lines(), std::vector<std::string>(3, "glui: _gluiCurrentSlider() failed!"));
  EXPECT_EQ(_glui.press.anchorX, 77);
  EXPECT_EQ(_glui.press.anchorY, 66);
  EXPECT_EQ(_glui.press.dragged, knob());
  EXPECT_EQ(_glui.press.direction, 1);
  EXPECT_EQ(knob()->lit, 1);
  EXPECT_TRUE(reports().empty());
  EXPECT_FALSE(sim::window(parent).redisplayPending);
  _glui.press.dragged = nullptr;
}

}  // namespace
