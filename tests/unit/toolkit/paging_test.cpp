// Paging: a press beside the knob, its auto-repeat while the button is held, and the timer chain
// that belongs to each press.
#include <ostream>
#include <vector>

#include "tests/unit/toolkit/pointer_fixture.h"

namespace {

using namespace glui_internal;
using test::Pointer;
using test::printed;
using test::reports;

struct PageCase {
  int x, knob;
  const char* printed;
  int direction;
};

// Each case reads as its fields in test names and failures, not as its bytes.
void PrintTo(const PageCase& c, std::ostream* out) {
  *out << "press at " << c.x << " -> knob " << c.knob << ", reports " << c.printed
       << ", pages toward the " << (c.direction < 0 ? "start" : "end");
}

class Paging : public Pointer, public ::testing::WithParamInterface<PageCase> {};

TEST_P(Paging, PressBesideTheKnobPagesTowardThePointerAndArmsTheRepeat) {
  sim::press(strip, GetParam().x, 10);
  EXPECT_EQ(knob()->knob, GetParam().knob);
  ASSERT_EQ(reports().size(), 1u);
  EXPECT_EQ(printed(reports()[0].value), GetParam().printed);
  EXPECT_EQ(_glui.press.direction, GetParam().direction);
  EXPECT_EQ(_glui.press.dragged, nullptr);
  ASSERT_EQ(sim::pendingTimers().size(), 1u);
  EXPECT_EQ(sim::pendingTimers()[0].due, 500);
  EXPECT_EQ(sim::pendingTimers()[0].value, _glui.press.presses) << "the timer names its press";
  expectEveryReportWithTheParentCurrent();
}

INSTANTIATE_TEST_SUITE_P(Sides, Paging,
                         ::testing::Values(PageCase{100, 283, "0.455342", -1},
                                           PageCase{288, 283, "0.455342", -1},
                                           PageCase{328, 332, "0.541156", 1},
                                           PageCase{500, 332, "0.541156", 1}));

struct HoldCase {
  int x;
  float last;
  int endKnob;
};

void PrintTo(const HoldCase& c, std::ostream* out) {
  *out << "hold at " << c.x << " -> knob " << c.endKnob << ", last report " << c.last;
}

class Holding : public Pointer, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(Holding, RepeatsAfter500msThenEvery20msUntilTheEnd) {
  sim::press(strip, GetParam().x, 10);
  reportTimes.push_back(0);
  advanceRecordingTimes(2000);

  // One page at once, eleven repeats from 500 ms on, then a tick at the end stops the chain.
  ASSERT_EQ(reportTimes.size(), 12u);
  EXPECT_EQ(reportTimes[1], 500);
  for (size_t i = 2; i < reportTimes.size(); ++i)
    EXPECT_EQ(reportTimes[i] - reportTimes[i - 1], 20);
  EXPECT_EQ(reports().back().value, GetParam().last) << "exactly at the end";
  EXPECT_EQ(knob()->knob, GetParam().endKnob);
  EXPECT_TRUE(sim::pendingTimers().empty());
  EXPECT_EQ(_glui.press.direction, GetParam().x < 308 ? -1 : 1) << "kept until the release";
  expectEveryReportWithTheParentCurrent();
}

INSTANTIATE_TEST_SUITE_P(Ends, Holding,
                         ::testing::Values(HoldCase{100, 0.0f, 23}, HoldCase{500, 1.0f, 594}));

TEST_F(Pointer, ReleaseWithin500msLeavesOnePage) {
  sim::press(strip, 100, 10);
  sim::advance(300);
  sim::release(100, 10);
  sim::advance(2000);
  EXPECT_EQ(reports().size(), 1u);
  EXPECT_EQ(knob()->knob, 283);
  EXPECT_TRUE(sim::pendingTimers().empty());
}

// A repeat belongs to the press that armed it: an earlier click's timer, firing while a later
// press holds, ends without paging, whichever slider each press was on.
TEST_F(Pointer, AClickThenAHoldOnTheSameSliderRepeatsOnTheHoldsOwnTime) {
  sim::press(strip, 100, 10);
  sim::release(100, 10);
  sim::advance(100);
  sim::press(strip, 100, 10);
  EXPECT_EQ(knob()->knob, 258);
  advanceRecordingTimes(599);
  EXPECT_TRUE(reportTimes.empty()) << "the click's timer, due at 500, pages nothing";
  EXPECT_EQ(knob()->knob, 258);
  advanceRecordingTimes(640);
  // The hold's first repeat 500 ms after its own press, then one page every 20 ms.
  EXPECT_EQ(reportTimes, (std::vector<long long>{600, 620, 640}));
  EXPECT_EQ(sim::pendingTimers().size(), 1u) << "one chain";
}

TEST_F(Pointer, AClickOnOneSliderThenAHoldOnAnotherNeverMovesTheFirstAgain) {
  const int column = gluiVerticalSlider(parent, -1, 30, 20, -10, 0.5f, test::recordUpdate);
  sim::reshape(parent, 640, 480);
  sim::press(strip, 100, 10);
  sim::release(100, 10);
  sim::advance(200);
  sim::press(column, 10, 400);  // below the column's knob: pages toward its start
  sim::advance(2000);
  EXPECT_EQ(knob()->knob, 283) << "one page from the click, none from its timer";
  EXPECT_EQ(record(column)->knob, 23) << "the hold paged its own slider to the start";
  EXPECT_TRUE(sim::pendingTimers().empty());
}

TEST_F(Pointer, TimerOfAnotherPressEndsItsChain) {
  sim::press(strip, 100, 10);
  const int knobAfterPress = knob()->knob;
  reports().clear();
  _gluiTimer(_glui.press.presses - 1);
  _gluiTimer(_glui.press.presses + 1);
  EXPECT_TRUE(reports().empty());
  EXPECT_EQ(sim::pendingTimers().size(), 1u) << "only the press's own timer";
  EXPECT_EQ(knob()->knob, knobAfterPress);
}

TEST_F(Pointer, TimerWithNothingPagedEndsItsChain) {
  _glui.press.direction = -1;
  _gluiTimer(_glui.press.presses);
  EXPECT_TRUE(reports().empty());
  EXPECT_TRUE(sim::pendingTimers().empty());
  EXPECT_EQ(knob()->knob, 308);
}

}  // namespace
