// Destruction as freeglut does it: glutDestroyWindow only queues a window, and the end of the
// event loop's pass destroys the queue. A slider whose window or an ancestor is queued tells
// nothing more, and its removal then neither queues it again nor changes the current window.
#include <string>
#include <vector>

#include "tests/unit/common/fixture.h"

namespace {

using namespace glui_internal;
using test::reports;

// A 640 x 480 window holding a panel, 640 x 100 at its top, whose strip is a 620-pixel track
// with its knob at 308; and a column in the window itself, which stays.
class Queued : public test::ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    sim::queueDestruction = true;
    main = makeParent(640, 480);
    panel = glutCreateSubWindow(main, 0, 0, 640, 100);
    strip = gluiHorizontalSlider(panel, 10, 0, -10, 20, 0.5f, nullptr);
    gluiChangeFunc(strip, destroyPanelAtSecondReport, this);
    gluiReleaseFunc(strip, recordRelease, this);
    column = gluiVerticalSlider(main, -1, 130, 20, -10, 0.5f, test::recordUpdate);
    sim::reshape(main, 640, 480);
    sim::runRedisplays();
  }

  // The strip's change callback: records the report and the current window; at the second report
  // destroys the panel, and with `removeToo` removes the strip as well.
  static void destroyPanelAtSecondReport(int /*window*/, float percent, void* data) {
    auto* self = static_cast<Queued*>(data);
    reports().push_back({percent, sim::current()});
    if (reports().size() != 2) return;
    glutDestroyWindow(self->panel);
    if (!self->removeToo) return;
    self->switchesBefore = sim::windowSwitches();
    gluiDestroySlider(self->strip);
    self->currentAfterRemoval = sim::current();
    self->switchesAfter = sim::windowSwitches();
  }
  static void recordRelease(int /*window*/, float /*percent*/, void* data) {
    ++static_cast<Queued*>(data)->releases;
  }

  // Presses the strip's knob and drags it on, 10 pixels a motion, then releases it.
  void dragWithMotions(int motions) {
    sim::press(strip, 308, 10);
    for (int i = 1; i <= motions; ++i) sim::drag(308 + 10 * i, 10);
    sim::wheel(strip, 3, 100, 10);
    sim::release(308 + 10 * motions, 10);
  }

  int main = 0, panel = 0, strip = 0, column = 0;
  bool removeToo = false;
  int currentAfterRemoval = -1, switchesBefore = 0, switchesAfter = 0, releases = 0;
};

TEST_F(Queued, ASliderWhoseParentIsQueuedTellsNothingMore) {
  test::StdoutCapture out;
  dragWithMotions(30);
  ASSERT_EQ(sim::destroyQueue(), (std::vector<int>{panel}));
  EXPECT_EQ(reports().size(), 2u) << "the press and the motion that destroyed the panel";
  EXPECT_EQ(releases, 0) << "nor its release";
  sim::special(strip, GLUT_KEY_RIGHT, 100, 10);
  sim::runRedisplays();
  EXPECT_EQ(reports().size(), 2u);

  sim::endPass();
  EXPECT_FALSE(sim::exists(strip));
  EXPECT_EQ(gluiGetSlider(strip), -1.0f);
  EXPECT_EQ(_glutSliderFromWindow(column)->window, column);
  EXPECT_TRUE(sim::errors().empty()) << sim::errors().front();
  EXPECT_EQ(out.text(), "");
}

TEST_F(Queued, AHeldPageOfASliderWhoseWindowIsQueuedStops) {
  sim::press(strip, 100, 10);
  glutDestroyWindow(strip);
  sim::advance(2000);
  EXPECT_EQ(reports().size(), 1u) << "the press's page only";
  sim::endPass();
  EXPECT_TRUE(sim::pendingTimers().empty());
  EXPECT_EQ(gluiGetSlider(strip), -1.0f);
}

// Removed from its own callback once the panel is queued, with no window current then: it stays
// so, no window is made current, and the pending redraw of the strip prints nothing.
TEST_F(Queued, RemovalAfterTheParentIsQueuedLeavesNoWindowCurrentAndPrintsNothing) {
  removeToo = true;
  test::StdoutCapture out;
  dragWithMotions(30);
  EXPECT_EQ(currentAfterRemoval, 0) << "freeglut left none current when the panel was queued";
  EXPECT_EQ(switchesAfter, switchesBefore);
  EXPECT_EQ(gluiGetSlider(strip), -1.0f);
  EXPECT_EQ(reports().size(), 2u);
  ASSERT_TRUE(sim::window(strip).redisplayPending);
  sim::runRedisplays();
  sim::endPass();
  EXPECT_TRUE(sim::errors().empty()) << sim::errors().front() << ": queued twice";
  EXPECT_EQ(_glui.gone, nullptr) << "the kept record is freed when the window goes";
  EXPECT_FALSE(sim::exists(strip));
  EXPECT_EQ(out.text(), "");
}

TEST_F(Queued, RemovalWithAnUnrelatedWindowQueuedLeavesTheCurrentWindow) {
  const int other = glutCreateWindow("other");
  const int otherChild = glutCreateSubWindow(other, 0, 0, 10, 10);
  glutDestroyWindow(otherChild);
  glutSetWindow(main);
  gluiDestroySlider(strip);
  EXPECT_EQ(sim::current(), main);
  EXPECT_EQ(sim::destroyQueue(), (std::vector<int>{otherChild, strip}));
  sim::endPass();
  EXPECT_TRUE(sim::errors().empty()) << sim::errors().front();
  EXPECT_FALSE(sim::exists(strip));
}

// Only a freeglut whose records the toolkit knows has its queue read; under any other version a
// removal after its parent's destruction queues the window again, as it always did.
struct VersionCase {
  int version;
  bool read;
};

class QueuedVersions : public Queued, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(QueuedVersions, ReadTheQueueOnlyOfKnownReleases) {
  sim::glutVersion = GetParam().version;
  glutSetWindow(main);
  glutDestroyWindow(panel);
  gluiDestroySlider(strip);
  EXPECT_EQ(sim::errors().empty(), GetParam().read)
      << GetParam().version << (sim::errors().empty() ? "" : ": " + sim::errors().front());
  // The refusal is what this case looks for: the fixture's end is to find none.
  sim::reset();
}

INSTANTIATE_TEST_SUITE_P(Releases, QueuedVersions,
                         ::testing::Values(VersionCase{30000, true}, VersionCase{30200, true},
                                           VersionCase{30400, true}, VersionCase{30600, true},
                                           VersionCase{30899, true}, VersionCase{20801, false},
                                           VersionCase{30100, false}, VersionCase{30900, false}),
                         [](const ::testing::TestParamInfo<VersionCase>& info) {
                           return "v" + std::to_string(info.param.version);
                         });

}  // namespace
