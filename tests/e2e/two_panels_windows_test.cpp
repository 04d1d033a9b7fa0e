// End-to-end tests of the two panels example, a C program, through its windows: each window
// resized in turn, a knob kept through many resizes, a slider removed, and one panel closed,
// with real XTEST resizes and keys, read back from its narration and its pixels.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "glui_knob.h"
#include "two_panels_fixture.h"
#include "x_harness.h"

namespace {

using namespace two_panels;

TEST_F(TwoPanels, EachWindowsResizeMovesOnlyItsOwnSliders) {
  const std::vector<Placed> secondBefore = sliders(1);
  xh::resizeWindow(display, windows[0], 500, 350);
  EXPECT_TRUE(xh::waitUntil([&] { return sliders(0) == layoutFor(500, 350); }, kTimeoutMs));
  EXPECT_EQ(sliders(1), secondBefore);

  const std::vector<Placed> firstBefore = sliders(0);
  xh::resizeWindow(display, windows[1], 320, 240);
  EXPECT_TRUE(xh::waitUntil([&] { return sliders(1) == layoutFor(320, 240); }, kTimeoutMs));
  EXPECT_EQ(sliders(0), firstBefore);
  EXPECT_TRUE(xh::isAlive(&app));
}

TEST_F(TwoPanels, AKnobStaysPutThroughManyResizes) {
  // Thirty resizes, back and forth between 400 and 437 pixels: the knob stands where the first
  // layout at 437 put it.
  for (int i = 0; i < 15; ++i) {
    for (const int width : {400, 437}) {
      xh::resizeWindow(display, windows[0], width, kHeights[0]);
      const std::string line =
          "panel 1 reshape(" + std::to_string(width) + ", " + std::to_string(kHeights[0]) + ")";
      ASSERT_TRUE(xh::waitForLine(
          &app, [&](const std::string& got) { return got == line; }, kTimeoutMs))
          << line;
    }
  }
  const int length = 437 - 2 * kEdgeGap;
  const Placed strip = layoutFor(437, kHeights[0])[0];
  EXPECT_TRUE(xh::waitUntil(
      [&] { return showsKnobAt(0, strip, glui_knob::knobPosition(length, kStart)); }, kTimeoutMs))
      << "knob at " << knobSeen(0, strip) << ", expected "
      << glui_knob::knobPosition(length, kStart);
  pointAt(0, 200, 150);
  typeAndExpect("p", "panel 1 at (200, 150): brightness 0.500000, warmth 0.500000");
}

TEST_F(TwoPanels, RemovingASliderTakesItsWindowAway) {
  pointAt(0, 375, 130);
  typeAndExpect("d", "panel 1 warmth removed");
  ASSERT_TRUE(xh::waitUntil([&] { return sliders(0).size() == 1u; }, kTimeoutMs));

  // The pointer is over the window itself now; a second removal does nothing.
  ASSERT_TRUE(xh::typeKey(display, "d"));
  ASSERT_TRUE(xh::typeKey(display, "p"));
  std::vector<std::string> seen;
  EXPECT_TRUE(xh::waitForLine(
      &app,
      [](const std::string& got) {
        return got == "panel 1 at (375, 130): brightness 0.500000, warmth -1.000000";
      },
      kTimeoutMs, &seen));
  EXPECT_EQ(seen.size(), 1u) << seen.front();

  xh::resizeWindow(display, windows[0], 450, 320);
  EXPECT_TRUE(xh::waitUntil(
      [&] { return sliders(0) == std::vector<Placed>{layoutFor(450, 320)[0]}; }, kTimeoutMs));
  EXPECT_EQ(sliders(1), layoutFor(kWidths[1], kHeights[1]));
  xh::Geometry g;
  ASSERT_TRUE(xh::windowGeometry(display, windows[0], &g));
  EXPECT_EQ(g.width, 450) << "the layout leaves the window's own size alone";
  EXPECT_TRUE(xh::isAlive(&app));
}

TEST_F(TwoPanels, ClosingOnePanelLeavesTheOtherWorking) {
  xh::closeWindow(display, windows[1]);
  ASSERT_TRUE(xh::waitForLine(
      &app, [](const std::string& got) { return got == "panel 2 closed"; }, kTimeoutMs));

  // The brightness no longer has a panel to follow it.
  pointAt(0, 60, 7);
  ASSERT_TRUE(xh::typeKey(display, "End"));
  ASSERT_TRUE(xh::typeKey(display, "p"));
  std::vector<std::string> seen;
  EXPECT_TRUE(xh::waitForLine(
      &app,
      [](const std::string& got) {
        return got == "panel 1 at (60, 7): brightness 1.000000, warmth 0.500000";
      },
      kTimeoutMs, &seen));
  EXPECT_EQ(seen,
            (std::vector<std::string>{"panel 1 brightness(1.000000)",
                                      "panel 1 at (60, 7): brightness 1.000000, warmth 0.500000"}));

  xh::resizeWindow(display, windows[0], 450, 320);
  EXPECT_TRUE(xh::waitUntil([&] { return sliders(0) == layoutFor(450, 320); }, kTimeoutMs));

  // Closing the last panel ends the program.
  xh::closeWindow(display, windows[0]);
  EXPECT_TRUE(xh::waitForExit(&app, kTimeoutMs));
  xh::killAndReap(&app);  // reads what is left of its standard error
  EXPECT_TRUE(WIFEXITED(app.status) && WEXITSTATUS(app.status) == 0) << app.status << "\n"
                                                                     << app.errText;
}

}  // namespace
