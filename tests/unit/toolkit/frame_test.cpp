// The swap that ends a frame and asks for one more when the window's size has changed.
#include "tests/unit/common/fixture.h"

namespace {

class Frames : public test::ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    window = makeParent(300, 200);
  }

  int window = 0;
};

TEST_F(Frames, SwapAsksForOneMoreFrameAtEachNewSize) {
  // The record starts at 0 x 0, so the first 300 x 200 frame counts as a change. Each row is
  // compared with the row just before it: the later 300 x 200 asks again because it follows 301 x
  // 201.
  GLUIframe last = {0, 0};
  const struct {
    int width, height;
    bool drawsAgain;
  } frames[] = {{300, 200, true},  {300, 200, false}, {301, 200, true}, {301, 201, true},
                {301, 201, false}, {300, 200, true},  {0, 0, true},     {0, 0, false}};
  int swaps = 0;
  for (const auto& frame : frames) {
    sim::Window& w = sim::window(window);
    // Cleared before each swap, because a request left pending by an earlier row would be taken
    // for this swap's own.
    w.redisplayPending = false;
    gluiSwapBuffers(&last, frame.width, frame.height);
    EXPECT_EQ(w.swaps, ++swaps);
    EXPECT_EQ(w.redisplayPending, frame.drawsAgain) << frame.width << " x " << frame.height;
    EXPECT_EQ(last.width, frame.width);
    EXPECT_EQ(last.height, frame.height);
    EXPECT_EQ(w.sizeQueries, 0) << "the swap asks the window system nothing";
  }
}

TEST_F(Frames, SwapWithNoRecordOnlySwaps) {
  gluiSwapBuffers(nullptr, 300, 200);
  EXPECT_EQ(sim::window(window).swaps, 1);
  EXPECT_FALSE(sim::window(window).redisplayPending);
}

TEST_F(Frames, ExtraFrameGoesToTheCurrentWindow) {
  const int other = makeParent(100, 100);
  // Creating a window makes it current in GLUT, so the first one has to be selected again before
  // the swap.
  glutSetWindow(window);
  GLUIframe last = {0, 0};
  gluiSwapBuffers(&last, 300, 200);
  EXPECT_TRUE(sim::window(window).redisplayPending);
  EXPECT_FALSE(sim::window(other).redisplayPending);
  EXPECT_EQ(sim::window(other).swaps, 0);
}

}  // namespace
