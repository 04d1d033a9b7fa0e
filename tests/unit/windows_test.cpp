// Sliders in more than one window, removing a slider, and creation that could not work before:
// sides of 0 and a parent that names no window.
#include <vector>

#include "tests/unit/fixture.h"

namespace {

using namespace glui_internal;
using test::reports;

// Compares all four values at once, so a slider that has the right size in the wrong place still
// fails.
struct Placed {
  int x, y, width, height;
  bool operator==(const Placed& other) const {
    return x == other.x && y == other.y && width == other.width && height == other.height;
  }
};

// Copies the four values out of the simulated window, so a result kept from before a reshape still
// holds the old placement afterwards.
Placed placed(int window) {
  const sim::Window& w = sim::window(window);
  return {w.x, w.y, w.width, w.height};
}

// Walks the toolkit's own registry rather than the simulated windows, so a record left behind
// after its window is gone still counts.
int sliderCount() {
  int count = 0;
  for (const GLUIslider* slider = _gluiSliders; slider; slider = slider->next) ++count;
  return count;
}

// ---- two windows -----------------------------------------------------------------------------

// Two windows, 400 x 300 and 300 x 200, each with a strip along its top (10 pixels from either
// side) and a column 10 pixels from its right edge, from y 30 to 10 pixels above its bottom.
class TwoWindows : public test::ToolkitTest {
 protected:
  // Each window gets one layout at its own size, so the tests start from settled placements. In
  // 400 x 300 the column's x is 400 - 11 - 20 + 1 = 370: the offset -11 names its last pixel
  // column, 389.
  void SetUp() override {
    ToolkitTest::SetUp();
    first = makeParent(400, 300);
    firstStrip = gluiHorizontalSlider(first, 10, 0, -10, 20, 0.5f, test::recordUpdate);
    firstColumn = gluiVerticalSlider(first, -11, 30, 20, -10, 0.5f, test::recordUpdate);
    second = makeParent(300, 200);
    secondStrip = gluiHorizontalSlider(second, 10, 0, -10, 20, 0.5f, test::recordUpdate);
    secondColumn = gluiVerticalSlider(second, -11, 30, 20, -10, 0.5f, test::recordUpdate);
    sim::reshape(first, 400, 300);
    sim::reshape(second, 300, 200);
  }

  // 0 stands for no window here; creation returns it when it fails.
  int first = 0, firstStrip = 0, firstColumn = 0;
  int second = 0, secondStrip = 0, secondColumn = 0;
};

// A width or height of -10 runs to 10 pixels before the parent's far edge: 400 - 10 - 10 = 380 for
// the first strip, 300 - 30 - 10 = 260 for its column.
TEST_F(TwoWindows, ARelativeSizeResolvesFromItsOwnParent) {
  EXPECT_EQ(record(firstStrip)->length, 380);
  EXPECT_EQ(record(secondStrip)->length, 280);
  EXPECT_EQ(record(firstColumn)->length, 260);
  EXPECT_EQ(record(secondColumn)->length, 160);
  // The parentheses around each Placed are needed: the preprocessor would otherwise split the
  // macro's arguments at the commas inside the braces.
  EXPECT_EQ(placed(firstColumn), (Placed{370, 30, 20, 260}));
  EXPECT_EQ(placed(secondColumn), (Placed{270, 30, 20, 160})) << "inside its 300-pixel window";

  // Created while the other window is current, it still takes its own parent's size.
  glutSetWindow(first);
  // 300 - 10 - 10 = 280; measured against the current window, 400 wide, it would be 380. Creation
  // also leaves the parent current, not the window that was current before.
  const int late = gluiHorizontalSlider(second, 10, 100, -10, 20, 0.5f, nullptr);
  EXPECT_EQ(record(late)->length, 280);
  EXPECT_EQ(sim::current(), second);
}

// The layout is chosen by the window being reshaped, so the other window's placements and knob are
// saved first and compared afterwards. The new column is at 500 - 11 - 20 + 1 = 470 and is 350 -
// 30 - 10 = 310 long.
TEST_F(TwoWindows, EachReshapeLaysOutOnlyItsOwnWindowsSliders) {
  const std::vector<Placed> secondBefore = {placed(secondStrip), placed(secondColumn)};
  const int secondKnob = record(secondColumn)->knob;
  sim::reshape(first, 500, 350);
  EXPECT_EQ(placed(firstStrip), (Placed{10, 0, 480, 20}));
  EXPECT_EQ(placed(firstColumn), (Placed{470, 30, 20, 310}));
  EXPECT_EQ(record(firstColumn)->knob, 153) << "(310 - 49) * 0.5 + 23 = 153.5";
  EXPECT_EQ((std::vector<Placed>{placed(secondStrip), placed(secondColumn)}), secondBefore);
  EXPECT_EQ(record(secondColumn)->knob, secondKnob);
  EXPECT_EQ(sim::current(), firstStrip) << "the oldest slider laid out";

  const std::vector<Placed> firstBefore = {placed(firstStrip), placed(firstColumn)};
  sim::reshape(second, 320, 240);
  EXPECT_EQ(placed(secondStrip), (Placed{10, 0, 300, 20}));
  EXPECT_EQ(placed(secondColumn), (Placed{290, 30, 20, 200}));
  EXPECT_EQ((std::vector<Placed>{placed(firstStrip), placed(firstColumn)}), firstBefore);
  EXPECT_EQ(sim::current(), secondStrip);
  EXPECT_TRUE(reports().empty());
}

// With no slider of its own to narrow the layout, the current window's reshape reaches the whole
// registry. Both columns land at 640 - 11 - 20 + 1 = 610, outside their own windows, while their
// lengths stay 260 and 160 from parents 300 and 200 high.
TEST_F(TwoWindows, FromAWindowWithoutSlidersEverySliderTakesTheSize) {
  glutCreateWindow("no sliders");
  gluiReshape(640, 480);
  // Positions from the size given; relative sizes from each parent's own size.
  EXPECT_EQ(placed(firstColumn), (Placed{610, 30, 20, 260}));
  EXPECT_EQ(placed(secondColumn), (Placed{610, 30, 20, 160}));
  EXPECT_EQ(placed(secondStrip), (Placed{10, 0, 280, 20}));
  EXPECT_EQ(sim::current(), firstStrip) << "the oldest slider of all";
}

// ---- removing a slider -----------------------------------------------------------------------

using Destroy = test::StripAndColumnTest;

TEST_F(Destroy, RemovesTheRecordAndTheWindowAndLeavesTheOthers) {
  const int third = gluiHorizontalSlider(parent, 10, 460, -10, 20, 0.5f, nullptr);
  // The registry holds the newest slider first, here third, column, strip, so this removal has to
  // join third to strip.
  gluiDestroySlider(column);  // the middle one of the registry
  EXPECT_FALSE(sim::exists(column));
  EXPECT_EQ(_glutSliderFromWindow(column), nullptr);
  EXPECT_EQ(gluiGetSlider(column), -1.0f);
  EXPECT_EQ(sliderCount(), 2);
  EXPECT_EQ(_gluiSliders->window, third);
  EXPECT_EQ(_gluiSliders->next->window, strip);

  // A reshape after the removal shows that the layout still reaches both neighbours. The third
  // slider keeps y 460 although the parent is now 200 high, because a position that is not
  // negative is taken as given.
  sim::reshape(parent, 300, 200);
  EXPECT_EQ(placed(strip), (Placed{10, 0, 280, 20}));
  EXPECT_EQ(placed(third), (Placed{10, 460, 280, 20}));
  EXPECT_EQ(sim::window(parent).width, 300) << "the parent is not resized by the layout";
}

// Destroying a slider has to make windows current on the way, so the caller's current window must
// be put back. Only when that window is the one destroyed is there nothing to go back to, and the
// parent takes its place.
TEST_F(Destroy, LeavesTheCurrentWindowUnlessItWasTheSliders) {
  glutSetWindow(parent);
  gluiDestroySlider(column);
  EXPECT_EQ(sim::current(), parent);

  const int other = gluiHorizontalSlider(parent, 0, 100, 200, 20, 0.5f, nullptr);
  // Needed because creation leaves the parent current.
  glutSetWindow(other);
  gluiDestroySlider(strip);
  EXPECT_EQ(sim::current(), other);

  gluiDestroySlider(other);
  EXPECT_EQ(sim::current(), parent) << "the slider's own window was current: its parent is";
  EXPECT_EQ(sliderCount(), 0);
}

// Covers a window that is not a slider, the id 0, an id not in use and a slider already removed.
// Only the first call for the column changes anything, which takes the count from 2 to 1.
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

// The press at x 308 is on the knob, since (620 - 49) * 0.5 + 23 = 308.5, so it starts a drag and
// makes one report.
TEST_F(Destroy, DuringADragTheDragEnds) {
  sim::press(strip, 308, 10);
  ASSERT_EQ(_gluiHit, record(strip));
  gluiDestroySlider(strip);
  EXPECT_EQ(_gluiHit, nullptr);
  glutSetWindow(column);
  // Called directly with another slider current, so the handler itself has to cope with a null
  // _gluiHit.
  _gluiMotion(400, 10);  // a motion that still arrives
  sim::drag(400, 10);    // and the pointer's, now going nowhere
  EXPECT_EQ(reports().size(), 1u) << "only the press";
}

// The press at x 100 is left of the knob at 308, so it pages down (-1) and arms a repeat. GLUT has
// no call to cancel a timer: the pending one still fires after the removal and must neither
// report, print nor arm another.
TEST_F(Destroy, DuringPagingTheChainEndsQuietly) {
  sim::press(strip, 100, 10);
  ASSERT_EQ(_gluiMouseDown, -1);
  ASSERT_EQ(sim::pendingTimers().size(), 1u);
  gluiDestroySlider(strip);
  EXPECT_EQ(_gluiMouseDown, 0);
  test::StdoutCapture out;
  sim::advance(2000);
  EXPECT_TRUE(sim::pendingTimers().empty());
  EXPECT_EQ(reports().size(), 1u);
  EXPECT_EQ(out.text(), "");
}

// The window id alone cannot tell the old slider from the new one, so a timer that checked nothing
// else would page the wrong slider.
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
  // The clock now reads 100 + 499 = 599 ms: past the old timer's 500 and just short of the new
  // one's 600. One page takes the knob from 308 to 283, and a second would show here. The two
  // reports are the two presses.
  sim::advance(499);
  EXPECT_EQ(record(reused)->knob, 283) << "only its own page; the old timer fired at 500 ms";
  EXPECT_EQ(reports().size(), 2u);
}

// The toolkit is not asked to remove the slider here, yet the record and the drag in progress must
// go just as with gluiDestroySlider.
TEST_F(Destroy, AWindowDestroyedByTheProgramTakesItsSliderAlong) {
  sim::press(strip, 308, 10);
  glutSetWindow(parent);
  glutDestroyWindow(strip);
  EXPECT_EQ(gluiGetSlider(strip), -1.0f);
  EXPECT_EQ(sliderCount(), 1);
  EXPECT_EQ(_gluiHit, nullptr);
  // Later layouts touch only what is left, and never the parent's own size.
  sim::reshape(parent, 300, 200);
  // This fixture's column ends at the parent's right edge, so x is 300 - 20 = 280.
  EXPECT_EQ(placed(column), (Placed{280, 30, 20, 160}));
  EXPECT_EQ(sim::window(parent).width, 300);
  EXPECT_EQ(sim::window(parent).height, 200);
  EXPECT_EQ(sim::current(), column);
}

// Destroying a GLUT window destroys its subwindows too, so both sliders of the first window go
// with one call, along with the paging that the press began: x 100 is left of the knob at (380 -
// 49) * 0.5 + 23 = 188.
TEST_F(TwoWindows, ADestroyedWindowTakesItsSlidersAlong) {
  sim::press(firstStrip, 100, 10);  // a page, and its repeat armed
  glutDestroyWindow(first);
  for (const int gone : {firstStrip, firstColumn}) EXPECT_EQ(gluiGetSlider(gone), -1.0f);
  EXPECT_EQ(sliderCount(), 2);
  EXPECT_EQ(_gluiMouseDown, 0);
  sim::advance(2000);
  EXPECT_TRUE(sim::pendingTimers().empty());
  EXPECT_EQ(reports().size(), 1u);

  glutCreateWindow("no sliders");
  gluiReshape(500, 400);  // every slider left: the second window's
  // x comes from the 500 given, 500 - 11 - 20 + 1 = 470, and the length from the second window,
  // still 200 high.
  EXPECT_EQ(placed(secondColumn), (Placed{470, 30, 20, 160}));
  sim::reshape(second, 320, 240);
  EXPECT_EQ(placed(secondColumn), (Placed{290, 30, 20, 200}));
}

// A callback that records its report and removes its slider at the report numbered gDestroyAt.
int gDoomed = 0;
// Counted from 1, over the reports of all sliders in the test.
size_t gDestroyAt = 0;
// The report is recorded before the count is compared, so the removing report is itself included.
// gDoomed and gDestroyAt must be set before the slider gets any input.
void destroyOnReport(float value) {
  test::recordUpdate(value);
  if (reports().size() == gDestroyAt) gluiDestroySlider(gDoomed);
}

struct SelfRemovalCase {
  const char* name;
  void (*act)(int window);  // what the user does to the slider
  size_t destroyAt;         // the report whose callback removes the slider
};

// Builds on Destroy so that another strip and column are present, and the test can check that the
// strip's knob has not moved.
class SelfRemoval : public Destroy, public ::testing::WithParamInterface<SelfRemovalCase> {};

// After the callback the handlers must touch the record no more; the sanitizers' build sees it.
TEST_P(SelfRemoval, EndsEverythingOfTheSliderAndNothingTouchesIt) {
  const SelfRemovalCase& c = GetParam();
  // The slider must exist before gDoomed is known; creation makes no report, so the callback
  // cannot run too early.
  gDoomed = gluiHorizontalSlider(parent, 10, 100, -10, 20, 0.5f, destroyOnReport);
  gDestroyAt = c.destroyAt;
  sim::reshape(parent, 640, 480);
  c.act(gDoomed);
  // These late events are what a user's hand and the clock would still deliver after the removal:
  // motion, button release, timers and redraws. None may add a report.
  sim::drag(400, 10);
  sim::release(400, 10);
  sim::advance(2000);
  sim::runRedisplays();
  EXPECT_FALSE(sim::exists(gDoomed));
  EXPECT_EQ(gluiGetSlider(gDoomed), -1.0f);
  EXPECT_EQ(reports().size(), c.destroyAt);
  EXPECT_TRUE(sim::pendingTimers().empty());
  EXPECT_EQ(_gluiHit, nullptr);
  EXPECT_EQ(_gluiMouseDown, 0);
  EXPECT_EQ(record(strip)->knob, 308);
}

// destroyAt picks the handler that is running when the slider goes. Drag and Repeat survive their
// press, report 1, and are removed by the motion or by the timer due at 500 ms, report 2.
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
      // GoogleTest accepts only letters, digits and underscores in these names, which is why the
      // case names have no spaces.
      return std::string(info.param.name);
    });

// ---- creation guards -------------------------------------------------------------------------

struct ZeroCase {
  // Becomes part of the test's name, so it must be unique in the suite.
  const char* name;
  int type, width, height;
  float atTheEnd;  // the fraction End reports: 0 on a track with no travel
};

class ZeroSides : public test::ToolkitTest, public ::testing::WithParamInterface<ZeroCase> {};

// GLUT windows need sides of at least one pixel, so a side of 0 has to be raised for the window.
// The slider must then still take a press, a key and the wheel.
TEST_P(ZeroSides, MakeAWorkingSliderInAWindowOfAtLeastOnePixel) {
  const ZeroCase& c = GetParam();
  const int parent = makeParent(640, 480);
  const int window =
      c.type == GLUI_HORIZONTAL
          ? gluiHorizontalSlider(parent, 10, 10, c.width, c.height, 0.5f, test::recordUpdate)
          : gluiVerticalSlider(parent, 10, 10, c.width, c.height, 0.5f, test::recordUpdate);
  ASSERT_NE(window, 0);
  EXPECT_GE(sim::window(window).width, 1);
  EXPECT_GE(sim::window(window).height, 1);
  sim::reshape(parent, 640, 480);
  sim::runRedisplays();
  // The corner is the one point that is sure to be inside a window that may be a single pixel wide
  // or high.
  sim::press(window, 0, 0);
  sim::release(0, 0);
  sim::special(window, GLUT_KEY_END, 0, 0);
  sim::wheel(window, kWheelDown, 0, 0);
  // One report each from the press, End and the wheel, none from the release. It must be an
  // ASSERT, as the next line reads the second report, End's.
  ASSERT_EQ(reports().size(), 3u);
  EXPECT_EQ(reports()[1].value, c.atTheEnd);
  // The placement that the record remembers has to match the window's real size, raised sides
  // included.
  EXPECT_EQ(record(window)->placed_w, sim::window(window).width);
  EXPECT_EQ(record(window)->placed_h, sim::window(window).height);
}

// The length is the width of a horizontal slider and the height of a vertical one. A length of 60
// leaves 60 - 49 = 11 pixels of travel, so End reaches 1; a length of 0 leaves none.
INSTANTIATE_TEST_SUITE_P(
    Sides, ZeroSides,
    ::testing::Values(ZeroCase{"NoLength", GLUI_HORIZONTAL, 0, 20, 0.0f},
                      ZeroCase{"NoThickness", GLUI_HORIZONTAL, 60, 0, 1.0f},
                      ZeroCase{"Nothing", GLUI_HORIZONTAL, 0, 0, 0.0f},
                      ZeroCase{"NoVerticalLength", GLUI_VERTICAL, 20, 0, 0.0f},
                      ZeroCase{"NoVerticalThickness", GLUI_VERTICAL, 0, 60, 1.0f}),
    [](const ::testing::TestParamInfo<ZeroCase>& info) { return std::string(info.param.name); });

// A display callback unlike the toolkit's own, so a replaced one shows up in the comparison.
void parentDisplay() {}

// A creation that went on after failing to find its parent would act on whichever window is
// current. The test therefore tries it with a plain window current and with a slider's, and checks
// that neither changes.
TEST_F(Destroy, AParentThatNamesNoWindowMakesNothingAndSaysSo) {
  for (const int current : {parent, strip}) {
    glutSetWindow(current);
    glutDisplayFunc(current == parent ? parentDisplay : _gluiDisplay);
    const std::vector<int> windows = sim::windowIds();
    // A copy, not a reference: it has to keep the callbacks from before the failed calls.
    const sim::Window before = sim::window(current);
    for (const int missing : {0, -5, 999}) {
      test::StdoutCapture out;
      EXPECT_EQ(gluiHorizontalSlider(missing, 10, 0, -10, 20, 0.5f, test::recordUpdate), 0);
      EXPECT_EQ(gluiVerticalSlider(missing, 0, 0, 20, 100, 0.5f, nullptr), 0);
      const std::vector<std::string> lines = out.lines();
      // One message from each of the two calls. The capture is made anew for every missing id, so
      // the lines do not add up.
      ASSERT_EQ(lines.size(), 2u);
      // rfind with a start of 0 can match only at the beginning, so this tests the prefix.
      for (const std::string& line : lines) EXPECT_EQ(line.rfind("glui: ", 0), 0u) << line;
    }
    EXPECT_EQ(sim::current(), current);
    EXPECT_EQ(sim::windowIds(), windows);
    const sim::Window& after = sim::window(current);
    EXPECT_EQ(after.display, before.display);
    EXPECT_EQ(after.mouse, before.mouse);
    EXPECT_EQ(after.keyboard, before.keyboard);
    EXPECT_EQ(after.special, before.special);
    EXPECT_EQ(after.lightingDisabled, before.lightingDisabled);
    EXPECT_EQ(sliderCount(), 2);
  }
  EXPECT_TRUE(reports().empty());
}

}  // namespace
