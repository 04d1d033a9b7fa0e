// End-to-end tests of wavorin's slider under real pointer input: clicks beside the knob, a drag,
// a held button that pages to the end, and the hover highlight.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "wavorin_fixture.h"
#include "wavorin_narration.h"
#include "x_harness.h"

namespace {

using namespace wavorin_e2e;
using namespace wavorin_narration;

// ---- the slider ------------------------------------------------------------------------------

// Window x of points on the track left and right of the knob at the start.
constexpr int kTrackLeftX = 100;
constexpr int kTrackRightX = 500;
// A point in the plot, away from the slider window.
constexpr int kPlotX = 320;
constexpr int kPlotY = 300;

// ---- colours (Mesa stores a component c as round(255 c)) -------------------------------------

constexpr xh::Rgb kKnobFaceLit = {185, 166, 166};  // highlighted knob face (0.725, 0.65, 0.65)

// ---- waits -----------------------------------------------------------------------------------

// Bound on the wait for a held button to page the knob all the way to the track's start.
constexpr int kPagingTimeoutMs = 15000;
// Longer than the program's 500 ms delay before a held button repeats its page.
constexpr int kBeyondRepeatDelayMs = 1000;

// ---- the slider under the pointer ------------------------------------------------------------

struct ClickCase {
  const char* name;
  int x;     // window x of the click, in the strip
  int knob;  // knob position after one page
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const ClickCase& click, std::ostream* out) {
  *out << click.name;
}

class WavorinClick : public Wavorin, public ::testing::WithParamInterface<ClickCase> {};

// A click beside the knob pages it once toward the pointer and redraws the plot once.
TEST_P(WavorinClick, PagesTheKnobOnce) {
  moveTo(GetParam().x, kStripRow);
  press();
  release();
  EXPECT_EQ(nextLine(), sliderLine(knobFraction(GetParam().knob)));
  EXPECT_TRUE(isFrame(nextLine()));
  // Nothing else: no repeat after the release, not even after the repeat delay.
  EXPECT_EQ(xh::collectUntilQuiet(&program_, kBeyondRepeatDelayMs, kTimeoutMs),
            std::vector<std::string>());
}

// A page is 620 / 25 = 24.8 pixels, truncated: 308 - 24.8 gives 283, 308 + 24.8 gives 332.
INSTANTIATE_TEST_SUITE_P(BesideTheKnob, WavorinClick,
                         ::testing::Values(ClickCase{"Left", kTrackLeftX, 283},
                                           ClickCase{"Right", kTrackRightX, 332}),
                         [](const ::testing::TestParamInfo<ClickCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(Wavorin, DraggingTheKnobPansThePlot) {
  constexpr int kGrab = kStripMargin + kStartKnob;  // window x of the knob's position
  constexpr int kStep = 4;                          // pixels per pointer motion
  constexpr int kDistance = 40;                     // keeps x = 0 in view
  moveTo(kGrab, kStripRow);
  press();
  // A press on the knob reports the unchanged fraction, the one the program started with.
  const double grabbed = kStartPan;
  ASSERT_EQ(nextLine(), sliderLine(grabbed));
  ASSERT_TRUE(isFrame(nextLine()));
  const double before = waitForPeakAt(expectedPeakColumn(grabbed), kPeakSlack);
  EXPECT_NEAR(before, expectedPeakColumn(grabbed), kPeakSlack);

  for (int moved = kStep; moved <= kDistance; moved += kStep) {
    moveTo(kGrab + moved, kStripRow);
    std::vector<std::string> between;
    ASSERT_TRUE(waitForExactLine(sliderLine(knobFraction(kStartKnob + moved)), &between))
        << "after moving " << moved << " pixels";
    for (const std::string& line : between) EXPECT_TRUE(isFrame(line)) << line;
  }
  release();

  const float dragged = knobFraction(kStartKnob + kDistance);
  const double after = waitForPeakAt(expectedPeakColumn(dragged), kPeakSlack);
  EXPECT_NEAR(after, expectedPeakColumn(dragged), kPeakSlack);
  EXPECT_NEAR(before - after, expectedPeakColumn(grabbed) - expectedPeakColumn(dragged),
              kPeakSlack);
  // The release reports nothing.
  for (const std::string& line : xh::collectUntilQuiet(&program_, kQuietMs, kTimeoutMs)) {
    EXPECT_TRUE(isFrame(line)) << line;
  }
}

// A click on the knob tells the program its value unchanged: the plot does not move a pixel.
TEST_F(Wavorin, AClickOnTheKnobChangesNothing) {
  const xh::Image before = windowImage(kStartWidth, kStartHeight);
  moveTo(kStripMargin + kStartKnob + 5, kStripRow);
  press();
  release();
  EXPECT_EQ(nextLine(), sliderLine(kStartPan));
  EXPECT_TRUE(isFrame(nextLine()));
  xh::collectUntilQuiet(&program_, kQuietMs, kTimeoutMs);
  moveTo(kPlotX, kPlotY);  // the knob unlit again
  expectWindowPixel(kKnobFaceX, kStripRow, kKnobFace);
  EXPECT_TRUE(windowImage(kStartWidth, kStartHeight).rgb == before.rgb) << saveScreen();
}

// One quick motion from the knob to far past an end of the track takes the knob to that end.
TEST_F(Wavorin, AFlickTakesTheKnobToTheEnd) {
  moveTo(kStripMargin + kStartKnob, kStripRow);
  press();
  ASSERT_EQ(nextLine(), sliderLine(kStartPan));
  moveTo(kStartWidth + 200, kStripRow + 100);
  EXPECT_TRUE(waitForExactLine(sliderLine(1.0)));
  moveTo(-90, kStripRow);
  EXPECT_TRUE(waitForExactLine(sliderLine(0.0)));
  release();
  // The knob is drawn at the start, lit or not, and the track shows where it was.
  const int startFaceX = kKnobFaceX - (kStartKnob - kKnobMin);
  EXPECT_TRUE(waitForWindowPixel(startFaceX, kStripRow, [](const xh::Rgb& c) {
    return xh::near(c, kKnobFace, 0) || xh::near(c, kKnobFaceLit, 0);
  })) << saveScreen();
  expectWindowPixel(kKnobFaceX, kStripRow, kTrackFace);
}

TEST_F(Wavorin, HoldingTheButtonBesideTheKnobPagesToTheEnd) {
  moveTo(kTrackLeftX, kStripRow);
  press();
  std::vector<std::string> lines;
  ASSERT_TRUE(xh::waitForLine(
      &program_, [](const std::string& line) { return line == sliderLine(0); }, kPagingTimeoutMs,
      &lines));
  // One page at the press, then one per repeat until the knob stops at the track's start.
  std::vector<std::string> expected;
  for (int knob = kStartKnob; knob > kKnobMin;) {
    knob = glui_knob::pagedKnob(knob, kStartTrackLength, -1);
    expected.push_back(sliderLine(knobFraction(knob)));
  }
  std::vector<std::string> reported;
  for (const std::string& line : lines) {
    if (isSlider(line)) reported.push_back(line);
  }
  EXPECT_EQ(reported, expected);

  // At the end the repeat stops, although the button is still down.
  std::vector<std::string> later =
      xh::collectUntilQuiet(&program_, kBeyondRepeatDelayMs, kBeyondRepeatDelayMs);
  for (const std::string& line : later) EXPECT_FALSE(isSlider(line)) << line;
  release();
  for (const std::string& line : xh::collectUntilQuiet(&program_, kQuietMs, kTimeoutMs)) {
    EXPECT_FALSE(isSlider(line)) << line;
  }
}

TEST_F(Wavorin, HoveringLightsTheKnob) {
  moveTo(kKnobFaceX, kStripRow);
  expectWindowPixel(kKnobFaceX, kStripRow, kKnobFaceLit);
  moveTo(kPlotX, kPlotY);
  expectWindowPixel(kKnobFaceX, kStripRow, kKnobFace);
  // Hovering changes no value.
  for (const std::string& line : xh::collectUntilQuiet(&program_, kQuietMs, kTimeoutMs)) {
    EXPECT_FALSE(isSlider(line)) << line;
  }
}

}  // namespace
