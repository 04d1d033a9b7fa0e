// The release callback: once per press of a slider, on the knob or beside it, at the release of
// its button, beside the change callback; never for the wheel or keys, nor for a removed slider.
#include <vector>

#include "tests/unit/toolkit/steps_fixture.h"

namespace {

using namespace glui_internal;
using test::Call;
using test::calls;
using test::recordChange;
using test::recordRelease;
using test::reports;

// Two continuous sliders in a 640 x 480 parent: the plot's strip, a 620-pixel track with its knob
// at 308, and a column on the right; the strip's change and release callbacks recorded.
class Release : public test::ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    calls().clear();
    parent = makeParent(640, 480);
    strip = gluiHorizontalSlider(parent, 10, 0, -10, 20, 0.5f, nullptr);
    column = gluiVerticalSlider(parent, -1, 30, 20, -10, 0.5f, test::recordUpdate);
    gluiChangeFunc(strip, recordChange, &tag);
    gluiReleaseFunc(strip, recordRelease, &tag);
    sim::reshape(parent, 640, 480);
  }

  Call change(float percent) { return {'c', strip, percent, &tag, parent}; }
  Call release(float percent) { return {'r', strip, percent, &tag, parent}; }

  int parent = 0, strip = 0, column = 0;
  int tag = 0;
};

TEST_F(Release, AClickOnTheTrackReportsItsChangeThenItsRelease) {
  sim::press(strip, 500, 10);
  sim::release(500, 10);
  const float paged = gluiGetSlider(strip);
  EXPECT_EQ(calls(), (std::vector<Call>{change(paged), release(paged)}));
}

TEST_F(Release, AClickOnTheKnobOfAContinuousSliderReportsAsBeforeThenReleases) {
  sim::press(strip, 308, 10);
  sim::release(308, 10);
  EXPECT_EQ(calls(), (std::vector<Call>{change(0.5f), release(0.5f)}));
}

TEST_F(Release, ADragReleasesOnceWithTheFractionItLeft) {
  sim::press(strip, 308, 10);
  for (int x = 310; x <= 400; x += 10) sim::drag(x, 10);
  sim::release(400, 10);
  ASSERT_EQ(calls().size(), 12u) << "a press, ten motions and a release";
  EXPECT_EQ(calls().back(), release(gluiGetSlider(strip)));
  EXPECT_EQ(gluiGetSlider(strip), static_cast<float>(377.0 / 571.0));
  for (size_t i = 0; i + 1 < calls().size(); ++i) EXPECT_EQ(calls()[i].kind, 'c');
}

TEST_F(Release, AHeldPageReleasesOnceAfterItsLastRepeat) {
  sim::press(strip, 600, 10);
  sim::advance(2000);
  EXPECT_EQ(calls().back(), change(1.0f));
  sim::release(600, 10);
  sim::advance(1000);
  EXPECT_EQ(calls().back(), release(1.0f));
  EXPECT_EQ(calls().size(), 13u) << "twelve pages and a release";
}

TEST_F(Release, TheWheelAndKeysAreNoPress) {
  sim::wheel(strip, 3, 100, 10);
  sim::wheel(strip, 4, 100, 10);
  sim::special(strip, GLUT_KEY_RIGHT, 100, 10);
  sim::special(strip, GLUT_KEY_END, 100, 10);
  ASSERT_EQ(calls().size(), 4u);
  for (const Call& call : calls()) EXPECT_EQ(call.kind, 'c');
  // A notch during a press leaves that press's one release.
  sim::press(strip, 100, 10);
  sim::wheel(strip, 3, 100, 10);
  sim::release(100, 10);
  EXPECT_EQ(calls().back(), release(gluiGetSlider(strip)));
  EXPECT_EQ(calls().size(), 7u);
}

TEST_F(Release, EachPressOfEachSliderHasItsOwn) {
  gluiReleaseFunc(column, recordRelease, &tag);
  sim::press(column, 10, 50);
  sim::release(10, 50);
  sim::press(strip, 100, 10);
  sim::release(100, 10);
  const std::vector<Call> expected = {{'r', column, gluiGetSlider(column), &tag, parent},
                                      change(gluiGetSlider(strip)),
                                      release(gluiGetSlider(strip))};
  EXPECT_EQ(calls(), expected);
  EXPECT_EQ(reports().size(), 1u) << "the column's creation callback heard its change, beside";
}

TEST_F(Release, NullClearsIt) {
  gluiReleaseFunc(strip, nullptr, &tag);
  sim::press(strip, 100, 10);
  sim::release(100, 10);
  EXPECT_EQ(calls(), (std::vector<Call>{change(gluiGetSlider(strip))}));
}

TEST_F(Release, AWindowWithNoSliderAndTheCurrentWindowAreLeftAlone) {
  glutSetWindow(column);
  gluiReleaseFunc(parent, recordRelease, &tag);
  gluiReleaseFunc(strip + 100, recordRelease, &tag);
  EXPECT_EQ(sim::current(), column);
  sim::press(column, 10, 50);
  sim::release(10, 50);
  EXPECT_TRUE(calls().empty());
}

// ---- a slider removed during its press -------------------------------------------------------

void removeOnChange(int window, float, void*) {
  calls().push_back({'c', window, 0.0f, nullptr, 0});
  gluiDestroySlider(window);
}

// The window system sends the release where the pointer is once the pressed window has gone:
// here, over the column.
void releaseOver(int window) {
  glutSetWindow(window);
  _gluiMouse(GLUT_LEFT_BUTTON, GLUT_UP, 10, 50);
}

TEST_F(Release, ASliderRemovedByItsOwnChangeAtThePressCallsNothingMore) {
  gluiChangeFunc(strip, removeOnChange, nullptr);
  gluiReleaseFunc(column, recordRelease, &tag);
  sim::press(strip, 100, 10);
  ASSERT_FALSE(sim::exists(strip));
  // A new slider may get the removed one's record back; it was not pressed.
  const int newer = gluiHorizontalSlider(parent, 10, 100, 300, 20, 0.5f, nullptr);
  gluiReleaseFunc(newer, recordRelease, &tag);
  releaseOver(column);
  releaseOver(newer);
  ASSERT_EQ(calls().size(), 1u);
  EXPECT_EQ(calls()[0].kind, 'c');
}

TEST_F(Release, ASliderRemovedDuringItsDragOrHoldCallsNothing) {
  for (const int x : {308, 600}) {
    gluiReleaseFunc(column, recordRelease, &tag);
    sim::press(strip, x, 10);
    sim::drag(x + 5, 10);
    sim::advance(600);
    gluiDestroySlider(strip);
    releaseOver(column);
    for (const Call& call : calls()) EXPECT_EQ(call.kind, 'c') << "pressed at " << x;
    strip = gluiHorizontalSlider(parent, 10, 0, -10, 20, 0.5f, nullptr);
    gluiChangeFunc(strip, recordChange, &tag);
    gluiReleaseFunc(strip, recordRelease, &tag);
    sim::reshape(parent, 640, 480);
  }
}

}  // namespace
