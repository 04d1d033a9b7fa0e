// End-to-end tests of wavorin's pixels: the slider and the curve at the start, and after resizes
// to wide, tall and tiny windows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "wavorin_fixture.h"
#include "wavorin_narration.h"
#include "x_harness.h"

namespace {

using namespace wavorin_e2e;
using namespace wavorin_narration;

// Slack in rows for where the curve crosses a column.
constexpr double kCurveRowSlack = 3.0;

// ---- pixels at start -------------------------------------------------------------------------

TEST_F(Wavorin, DrawsTheSliderAndTheCurveOnWhite) {
  struct Spot {
    int x, y;
    xh::Rgb colour;
  };
  const Spot spots[] = {
      {110, kStripRow, kTrackFace},        // track, left of the knob
      {560, kStripRow, kTrackFace},        // track, right of the knob
      {kKnobFaceX, kStripRow, kKnobFace},  // knob face
      {5, kStripRow, kWhite},              // left of the slider
      {635, kStripRow, kWhite},            // right of the slider
      {320, 400, kWhite},                  // under the peak
      {20, 100, kWhite},                   // above the curve's left end
      {620, 100, kWhite},                  // above the curve's right end
      {320, 475, kWhite},                  // the bottom rows
  };
  for (const Spot& spot : spots) expectWindowPixel(spot.x, spot.y, spot.colour);

  // The curve crosses each column where sin(pi x) / (pi x) puts it: highest in the middle.
  const int columns[] = {100, 200, 320, 440, 540};
  xh::Image image;
  for (int column : columns) {
    int row = -1;
    xh::waitUntil(
        [&] {
          image = windowImage(kStartWidth, kStartHeight);
          row = firstBlueRow(image, column, kStripHeight);
          return std::fabs(row - expectedCurveRow(column)) <= kCurveRowSlack;
        },
        kTimeoutMs);
    EXPECT_NEAR(row, expectedCurveRow(column), kCurveRowSlack) << "column " << column;
  }
  // The peak touches the top of the plot.
  EXPECT_LE(firstBlueRow(image, kStartWidth / 2, kStripHeight), kStripHeight + kCurveRowSlack);
  EXPECT_NEAR(peakColumn(image, kStripHeight), expectedPeakColumn(kStartPan), kPeakSlack);
}

// ---- resizing --------------------------------------------------------------------------------

TEST_F(Wavorin, WideWindowShowsTheWholeRangeBetweenWhiteBands) {
  constexpr int kWide = 2000;
  constexpr int kLow = 120;
  constexpr int kBandLeft = 672;   // (2000 - 655) / 2
  constexpr int kBandWidth = 655;  // 100 rows × 6.557377, truncated
  xh::resizeWindow(display_, window_, kWide, kLow);
  ASSERT_TRUE(waitForExactLine(reshapeLine(kWide, kLow)));
  ASSERT_TRUE(waitForExactLine("worldWidth = 8.000000"));

  xh::Geometry strip;
  const Window slider = xh::childWindows(display_, window_).at(0);
  EXPECT_TRUE(xh::waitUntil(
      [&] {
        return xh::windowGeometry(display_, slider, &strip) && strip.width == trackLength(kWide);
      },
      kTimeoutMs))
      << "slider width " << strip.width;
  EXPECT_EQ(strip.x, kStripMargin);
  EXPECT_EQ(strip.height, kStripHeight);
  constexpr int kNearTrackEnd = 15;  // pixels left of the track's end, inside its face
  expectWindowPixel(kWide - kStripMargin - kNearTrackEnd, kStripRow, kTrackFace);
  for (int x = kWide - kStripMargin; x < kWide; ++x) expectWindowPixel(x, kStripRow, kWhite);

  // Blue only inside the plot's band, none in the side bands.
  int inside = 0;
  int outside = 0;
  xh::waitUntil(
      [&] {
        const xh::Image image = windowImage(kWide, kLow);
        inside = outside = 0;
        for (int row = kStripHeight; row < kLow; ++row) {
          for (int column = 0; column < kWide; ++column) {
            if (!isBlue(image.at(column, row))) continue;
            const bool inBand = column >= kBandLeft && column < kBandLeft + kBandWidth;
            ++(inBand ? inside : outside);
          }
        }
        return inside > kBandWidth && outside == 0;
      },
      kTimeoutMs);
  EXPECT_GT(inside, kBandWidth) << "the curve should cross the whole band";
  EXPECT_EQ(outside, 0) << "blue pixels in the side bands";
}

// In a window 590 pixels wide the slice is 0.61 wide and a sample falls every 9.7 columns: the
// curve ends at its last sample, 580.3, and leaves the columns beyond it white.
TEST_F(Wavorin, TallWindowEndsTheCurveAtItsLastSample) {
  constexpr int kWidth = 590;
  constexpr int kHeight = 1200;
  constexpr int kSlack = 1;  // columns a line's last pixel may reach past its end
  xh::resizeWindow(display_, window_, kWidth, kHeight);
  ASSERT_TRUE(waitForExactLine(reshapeLine(kWidth, kHeight)));
  ASSERT_TRUE(waitForExactLine(frameLine(expectedWorldWidth(kWidth, kHeight))));

  const double last = lastSampleColumn(kWidth, kHeight);
  ASSERT_LT(last, kWidth - 2 * kSlack - 2) << "a case with white columns past the curve's end";
  const int lastDrawn = static_cast<int>(last) - kSlack;  // a column the curve must reach
  const int firstClear = static_cast<int>(last) + kSlack + 1;
  int drawnBlue = 0;
  int clearBlue = 0;
  xh::waitUntil(
      [&] {
        const xh::Image image = windowImage(kWidth, kHeight);
        drawnBlue = clearBlue = 0;
        for (int row = kStripHeight; row < kHeight; ++row) {
          drawnBlue += isBlue(image.at(lastDrawn, row));
          for (int column = firstClear; column < kWidth; ++column) {
            clearBlue += isBlue(image.at(column, row));
          }
        }
        return drawnBlue > 0 && clearBlue == 0;
      },
      kTimeoutMs);
  EXPECT_GT(drawnBlue, 0) << "the curve does not reach column " << lastDrawn;
  EXPECT_EQ(clearBlue, 0) << "blue pixels from column " << firstClear
                          << " on, past the last sample; the screen is in " << saveScreen();
}

TEST_F(Wavorin, SurvivesTinySizesAndComesBack) {
  struct Size {
    int width, height;
  };
  std::vector<Size> sizes;
  constexpr int kTallestTiny = kStripHeight + 1;
  constexpr int kNarrowWidth = 1;
  constexpr int kShortWidth = 300;
  for (int height = 1; height <= kTallestTiny; ++height) {
    sizes.push_back({kNarrowWidth, height});
    sizes.push_back({kShortWidth, height});
  }
  sizes.push_back({kNarrowWidth, kStartHeight});
  sizes.push_back({kStartWidth, kStartHeight});

  for (const Size& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    xh::resizeWindow(display_, window_, size.width, size.height);
    std::vector<std::string> before;
    ASSERT_TRUE(waitForExactLine(reshapeLine(size.width, size.height), &before))
        << "stderr: " << program_.errText;
    // Only frames of the previous size may still be on their way.
    for (const std::string& line : before) EXPECT_TRUE(isFrame(line)) << line;
    const std::string frame = nextLine();
    EXPECT_EQ(frame, frameLine(expectedWorldWidth(size.width, size.height)));
    ASSERT_TRUE(xh::isAlive(&program_)) << "stderr: " << program_.errText;
  }
  for (const std::string& line : xh::collectUntilQuiet(&program_, kQuietMs, kTimeoutMs)) {
    EXPECT_EQ(line, kStartFrame);
  }
  EXPECT_TRUE(xh::isAlive(&program_));
}

}  // namespace
