// Removing a slider: its record, its window and everything under way for it end, by the program's
// call, with its window or its parent's, and from its own callback.
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "tests/unit/common/fixture.h"
#include "tests/unit/toolkit/two_windows.h"

namespace {

using namespace glui_internal;
using test::placed;
using test::Placed;
using test::reports;
using test::sliderCount;
using test::TwoWindows;

// ---- removing a slider -----------------------------------------------------------------------

using Destroy = test::StripAndColumnTest;

TEST_F(Destroy, RemovesTheRecordAndTheWindowAndLeavesTheOthers) {
  const int third = gluiHorizontalSlider(parent, 10, 460, -10, 20, 0.5f, nullptr);
  gluiDestroySlider(column);  // the middle one of the registry
  EXPECT_FALSE(sim::exists(column));
  EXPECT_EQ(_glutSliderFromWindow(column), nullptr);
  EXPECT_EQ(gluiGetSlider(column), -1.0f);
  EXPECT_EQ(sliderCount(), 2);
  EXPECT_EQ(_glui.sliders->window, third);
  EXPECT_EQ(_glui.sliders->next->window, strip);

  sim::reshape(parent, 300, 200);
  EXPECT_EQ(placed(strip), (Placed{10, 0, 280, 20}));
  EXPECT_EQ(placed(third), (Placed{10, 460, 280, 20}));
  EXPECT_EQ(sim::window(parent).width, 300) << "the parent is not resized by the layout";
}

TEST_F(Destroy, LeavesTheCurrentWindowUnlessItWasTheSliders) {
  glutSetWindow(parent);
  gluiDestroySlider(column);
  EXPECT_EQ(sim::current(), parent);

  const int other = gluiHorizontalSlider(parent, 0, 100, 200, 20, 0.5f, nullptr);
  glutSetWindow(other);
  gluiDestroySlider(strip);
  EXPECT_EQ(sim::current(), other);

  gluiDestroySlider(other);
  EXPECT_EQ(sim::current(), parent) << "the slider's own window was current: its parent is";
  EXPECT_EQ(sliderCount(), 0);
}

TEST_F(Destroy, AWindowWithoutASliderIsLeftAloneQuietly) {
  test::StdoutCapture out;
  gluiDestroySlider(parent);
  gluiDestroySlider(0);
  gluiDestroySlider(column + 100);
  gluiDestroySlider(column);
  gluiDestroySlider(column);  // twice
  EXPECT_TRUE(sim::exists(parent));
  EXPECT_EQ(sliderCount(), 1);
  EXPECT_EQ(out.text(), "");
}

TEST_F(Destroy, DuringADragTheDragEnds) {
  sim::press(strip, 308, 10);
  ASSERT_EQ(_glui.press.dragged, record(strip));
  gluiDestroySlider(strip);
  EXPECT_EQ(_glui.press.dragged, nullptr);
  glutSetWindow(column);
  _gluiMotion(400, 10);  // a motion that still arrives
  sim::drag(400, 10);    // and the pointer's, now going nowhere
  EXPECT_EQ(reports().size(), 1u) << "only the press";
}

TEST_F(Destroy, DuringPagingTheChainEndsQuietly) {
  sim::press(strip, 100, 10);
  ASSERT_EQ(_glui.press.direction, -1);
  ASSERT_EQ(sim::pendingTimers().size(), 1u);
  gluiDestroySlider(strip);
  EXPECT_EQ(_glui.press.direction, 0);
  test::StdoutCapture out;
  sim::advance(2000);
  EXPECT_TRUE(sim::pendingTimers().empty());
  EXPECT_EQ(reports().size(), 1u);
  EXPECT_EQ(out.text(), "");
}

TEST_F(Destroy, APendingTimerDoesNotPageTheSliderThatTakesTheSameWindowId) {
  // Two quick presses: the first one's timer is still pending when its slider goes.
  sim::press(strip, 100, 10);
  sim::release(100, 10);
  gluiDestroySlider(strip);
  const int reused = gluiHorizontalSlider(parent, 10, 0, -10, 20, 0.5f, test::recordUpdate);
  ASSERT_EQ(reused, strip) << "the window system handed out the id again";
  sim::reshape(parent, 640, 480);
  sim::advance(100);
  sim::press(reused, 100, 10);  // held: its own repeat is due at 600 ms
  sim::advance(499);
  EXPECT_EQ(record(reused)->knob, 283) << "only its own page; the old timer fired at 500 ms";
  EXPECT_EQ(reports().size(), 2u);
}

TEST_F(Destroy, AWindowDestroyedByTheProgramTakesItsSliderAlong) {
  sim::press(strip, 308, 10);
  glutSetWindow(parent);
  glutDestroyWindow(strip);
  EXPECT_EQ(gluiGetSlider(strip), -1.0f);
  EXPECT_EQ(sliderCount(), 1);
  EXPECT_EQ(_glui.press.dragged, nullptr);
  // Later layouts touch only what is left, and never the parent's own size.
  sim::reshape(parent, 300, 200);
  EXPECT_EQ(placed(column), (Placed{280, 30, 20, 160}));
  EXPECT_EQ(sim::window(parent).width, 300);
  EXPECT_EQ(sim::window(parent).height, 200);
  EXPECT_EQ(sim::current(), parent);
}

TEST_F(TwoWindows, ADestroyedWindowTakesItsSlidersAlong) {
  sim::press(firstStrip, 100, 10);  // a page, and its repeat armed
  glutDestroyWindow(first);
  for (const int gone : {firstStrip, firstColumn}) EXPECT_EQ(gluiGetSlider(gone), -1.0f);
  EXPECT_EQ(sliderCount(), 2);
  EXPECT_EQ(_glui.press.direction, 0);
  sim::advance(2000);
  EXPECT_TRUE(sim::pendingTimers().empty());
  EXPECT_EQ(reports().size(), 1u);

  sim::reshape(second, 320, 240);
  EXPECT_EQ(placed(secondColumn), (Placed{290, 30, 20, 200}));
}

// A callback that records its report and removes its slider at the report numbered gDestroyAt.
int gDoomed = 0;
size_t gDestroyAt = 0;
void destroyOnReport(float value) {
  test::recordUpdate(value);
  if (reports().size() == gDestroyAt) gluiDestroySlider(gDoomed);
}

struct SelfRemovalCase {
  const char* name;
  void (*act)(int window);  // what the user does to the slider
  size_t destroyAt;         // the report whose callback removes the slider
};

// Each case reads as its fields in test names and failures, not as its bytes; its name says the
// act.
void PrintTo(const SelfRemovalCase& c, std::ostream* out) {
  *out << "removed in the callback of report " << c.destroyAt;
}

class SelfRemoval : public Destroy, public ::testing::WithParamInterface<SelfRemovalCase> {};

// After the callback the handlers must touch the record no more; the sanitizers' build sees it.
TEST_P(SelfRemoval, EndsEverythingOfTheSliderAndNothingTouchesIt) {
  const SelfRemovalCase& c = GetParam();
  gDoomed = gluiHorizontalSlider(parent, 10, 100, -10, 20, 0.5f, destroyOnReport);
  gDestroyAt = c.destroyAt;
  sim::reshape(parent, 640, 480);
  c.act(gDoomed);
  sim::drag(400, 10);
  sim::release(400, 10);
  sim::advance(2000);
  sim::runRedisplays();
  EXPECT_FALSE(sim::exists(gDoomed));
  EXPECT_EQ(gluiGetSlider(gDoomed), -1.0f);
  EXPECT_EQ(reports().size(), c.destroyAt);
  EXPECT_TRUE(sim::pendingTimers().empty());
  EXPECT_EQ(_glui.press.dragged, nullptr);
  EXPECT_EQ(_glui.press.direction, 0);
  EXPECT_EQ(record(strip)->knob, 308);
}

INSTANTIATE_TEST_SUITE_P(
    Acts, SelfRemoval,
    ::testing::Values(
        SelfRemovalCase{"PressBesideTheKnob", [](int w) { sim::press(w, 100, 10); }, 1},
        SelfRemovalCase{"PressOnTheKnob", [](int w) { sim::press(w, 308, 10); }, 1},
        SelfRemovalCase{"Drag",
                        [](int w) {
                          sim::press(w, 308, 10);
                          sim::drag(350, 10);
                        },
                        2},
        SelfRemovalCase{"Repeat",
                        [](int w) {
                          sim::press(w, 100, 10);
                          sim::advance(500);
                        },
                        2},
        SelfRemovalCase{"Wheel", [](int w) { sim::wheel(w, kWheelUp, 308, 10); }, 1},
        SelfRemovalCase{"Key", [](int w) { sim::special(w, GLUT_KEY_END, 308, 10); }, 1}),
    [](const ::testing::TestParamInfo<SelfRemovalCase>& info) {
      return std::string(info.param.name);
    });

}  // namespace
