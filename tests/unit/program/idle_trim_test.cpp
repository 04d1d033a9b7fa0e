// The plot's frames arm one check for idleness; the check re-arms while frames keep coming and
// leaves no timer once they stop, so that an idle program wakes for nothing.
#include "plot_app/idle_trim.h"

#include "plot_app/plot.h"
#include "tests/unit/common/fixture.h"
#include "tests/unit/program/heap_trims.h"

namespace {

using test::heapTrims;

class IdleTrim : public test::PlotWindowTest {
 protected:
  void SetUp() override {
    PlotWindowTest::SetUp();
    sim::reshape(main, 640, 480);
    heapTrims = 0;
  }

  void frame() {
    test::StdoutCapture quiet;
    sim::display(main);
  }

  // Due times of the checks pending.
  std::vector<long long> checksDue() {
    std::vector<long long> due;
    for (const sim::Timer& timer : sim::pendingTimers()) {
      if (timer.handler == &trimCheck) due.push_back(timer.due);
    }
    return due;
  }
};

TEST_F(IdleTrim, FramesInABurstArmOneCheckThatEndsWithNoTimerLeft) {
  frame();
  sim::advance(100);
  frame();
  frame();
  EXPECT_EQ(checksDue(), std::vector<long long>{kTrimDelayMs});

  // A frame came after the check was armed: it looks again one delay later.
  sim::advance(kTrimDelayMs - 100);
  EXPECT_EQ(checksDue(), std::vector<long long>{2LL * kTrimDelayMs});
  EXPECT_TRUE(trimArmed);
  EXPECT_EQ(heapTrims, 0);

  // None came since: it heapTrims and arms nothing.
  sim::advance(kTrimDelayMs);
  EXPECT_TRUE(sim::pendingTimers().empty());
  EXPECT_FALSE(trimArmed);
  EXPECT_EQ(heapTrims, 1);

  // Idle, nothing wakes it however long it waits.
  sim::advance(100LL * kTrimDelayMs);
  EXPECT_TRUE(sim::pendingTimers().empty());
  EXPECT_EQ(heapTrims, 1);
}

// The frame that arms the check does not count as one that came since it: after a lone frame the
// first check heapTrims.
TEST_F(IdleTrim, ALoneFrameIsTrimmedAfterAtTheFirstCheck) {
  frame();
  sim::advance(kTrimDelayMs - 1);
  EXPECT_EQ(heapTrims, 0);
  sim::advance(1);
  EXPECT_EQ(heapTrims, 1);
  EXPECT_TRUE(sim::pendingTimers().empty());
}

TEST_F(IdleTrim, FramesThatKeepComingKeepOneCheckPendingUntilTheyStop) {
  const int framesPerDelay = 10;
  for (int i = 0; i < 5 * framesPerDelay; ++i) {
    frame();
    sim::advance(kTrimDelayMs / framesPerDelay);
    EXPECT_EQ(checksDue().size(), 1u) << "after frame " << i;
  }
  EXPECT_EQ(heapTrims, 0);
  sim::advance(2LL * kTrimDelayMs);
  EXPECT_TRUE(checksDue().empty());
  EXPECT_EQ(heapTrims, 1);

  // The next busy spell arms a check again.
  frame();
  EXPECT_EQ(checksDue().size(), 1u);
}

}  // namespace
