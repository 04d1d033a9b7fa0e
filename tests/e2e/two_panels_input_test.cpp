// End-to-end tests of the two panels example, a C program, under its keys and the wheel: keys
// over its sliders and its windows, slider keys whose value the other panel follows through a
// set, and wheel notches beside the knob and during a drag, with real XTEST keys and buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "glui_knob.h"
#include "two_panels_fixture.h"
#include "x_harness.h"

namespace {

using namespace two_panels;

TEST_F(TwoPanels, KeysOverASliderReachTheProgramInItsWindowsCoordinates) {
  // Over the brightness slider, 50 pixels into it; over the warmth slider; over the window.
  pointAt(0, 60, 7);
  typeAndExpect("p", "panel 1 at (60, 7): brightness 0.500000, warmth 0.500000");
  typeAndExpect("F1", "panel 1 special key 1 at (60, 7)");
  pointAt(0, 375, 130);
  typeAndExpect("x", "panel 1 key 120 at (375, 130)");
  pointAt(0, 200, 150);
  typeAndExpect("x", "panel 1 key 120 at (200, 150)");
  pointAt(1, 275, 40);
  typeAndExpect("p", "panel 2 at (275, 40): brightness 0.500000, warmth 0.500000");
}

TEST_F(TwoPanels, SliderKeysMoveTheKnobAndTheOtherPanelFollowsThroughASet) {
  const int length = kWidths[0] - 2 * kEdgeGap;       // 380
  const int otherLength = kWidths[1] - 2 * kEdgeGap;  // 280
  pointAt(0, 60, 7);
  const struct {
    const char* key;
    int knob;
  } steps[] = {
      {"End", length - 26},
      {"Left", length - 27},
      {"Home", glui_knob::kKnobMin},
      {"Page_Up", glui_knob::pagedKnob(glui_knob::kKnobMin, length, 1)},
      {"Up", glui_knob::pagedKnob(glui_knob::kKnobMin, length, 1) + 1},
      {"Down", glui_knob::pagedKnob(glui_knob::kKnobMin, length, 1)},
      {"Right", glui_knob::pagedKnob(glui_knob::kKnobMin, length, 1) + 1},
      {"Page_Down", glui_knob::kKnobMin},
      {"Right", glui_knob::kKnobMin + 1},
  };
  for (const auto& step : steps) {
    const float fraction = glui_knob::knobFraction(step.knob, length);
    typeAndExpect(step.key, "panel 1 brightness(" + printed(fraction) + ")");
    typeAndExpect("p", "panel 1 at (60, 7): brightness " + printed(fraction) + ", warmth 0.500000");
  }
  // The other panel's knob stands where the set fraction puts it on its own track.
  const float last = glui_knob::knobFraction(glui_knob::kKnobMin + 1, length);
  const Placed otherStrip = layoutFor(kWidths[1], kHeights[1])[0];
  EXPECT_TRUE(xh::waitUntil(
      [&] { return showsKnobAt(1, otherStrip, glui_knob::knobPosition(otherLength, last)); },
      kTimeoutMs));

  typeAndExpect("r", "panel 1 reset");
  typeAndExpect("p", "panel 1 at (60, 7): brightness 0.500000, warmth 0.500000");
  EXPECT_TRUE(xh::waitUntil(
      [&] { return showsKnobAt(1, otherStrip, glui_knob::knobPosition(otherLength, kStart)); },
      kTimeoutMs));
}

TEST_F(TwoPanels, TheWheelPagesByItsDirectionOnEitherSideOfTheKnob) {
  const int length = kWidths[0] - 2 * kEdgeGap;
  int knob = glui_knob::knobPosition(length, kStart);
  const struct {
    unsigned button;
    int x;  // in the slider: before the knob, after it, or on it
    int direction;
  } notches[] = {{4, 50, 1}, {5, 50, -1},  {5, 300, -1}, {4, 300, 1},
                 {7, 50, 1}, {6, 300, -1}, {4, -1, 1},   {5, -1, -1}};
  for (const auto& n : notches) {
    const int x = n.x < 0 ? knob : n.x;
    knob = glui_knob::pagedKnob(knob, length, n.direction);
    notch(n.button, x, glui_knob::knobFraction(knob, length));
  }
}

TEST_F(TwoPanels, TheWheelLeavesADraggedKnobUnderThePointer) {
  const int length = kWidths[0] - 2 * kEdgeGap;
  const int knob = glui_knob::knobPosition(length, kStart);
  // The press on the knob, a drag of 20 pixels, a notch while the button is held (X sends it to
  // the pressed window), and 10 pixels more.
  pointAt(0, kEdgeGap + knob, kThickness / 2);
  xh::pressButton(display);
  pointAt(0, kEdgeGap + knob + 20, kThickness / 2);
  xh::pressButton(display, 4);
  xh::releaseButton(display, 4);
  pointAt(0, kEdgeGap + knob + 30, kThickness / 2);
  xh::releaseButton(display);
  pointAt(0, 200, 150);
  ASSERT_TRUE(xh::typeKey(display, "p"));

  const std::string last = "panel 1 at (200, 150): brightness " +
                           printed(glui_knob::knobFraction(knob + 30, length)) +
                           ", warmth 0.500000";
  std::vector<std::string> seen;
  ASSERT_TRUE(xh::waitForLine(
      &app, [&](const std::string& got) { return got == last; }, kTimeoutMs, &seen))
      << last;
  std::vector<std::string> reports;
  for (const std::string& got : seen) {
    if (got.rfind("panel 1 brightness(", 0) == 0) reports.push_back(got);
  }
  // The press leaves the knob, and tells the fraction it holds.
  const std::vector<std::string> expected = {
      "panel 1 brightness(" + printed(kStart) + ")",
      "panel 1 brightness(" + printed(glui_knob::knobFraction(knob + 20, length)) + ")",
      "panel 1 brightness(" + printed(glui_knob::knobFraction(knob + 30, length)) + ")"};
  EXPECT_EQ(reports, expected);
}

}  // namespace
