// End-to-end tests of wavorin: the real program on a private Xvfb, its narration on standard
// output, its windows, its pixels, and real pointer input through XTEST.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "wavorin_narration.h"
#include "wavorin_screen.h"
#include "x_harness.h"
#include "x_server_environment.h"

namespace {

// ---- the program and its window --------------------------------------------------------------

using namespace wavorin_screen;

// ---- what the plot shows ---------------------------------------------------------------------

// Whole x range [-4, 4] and the y range always shown, [-0.22, 1].
constexpr double kRangeLeft = -4.0;
constexpr double kRangeWidth = 8.0;
constexpr double kRangeBottom = -0.22;
constexpr double kRangeHeight = 1.22;
// Width over height of the whole range: relatively wider windows show all of it.
constexpr double kRangeAspect = 6.557377049180328;
// Pi, for the curve the tests expect.
constexpr double kPi = 3.14159265358979323846;
// Pan fraction the program starts with.
constexpr double kStartPan = 0.5;

// ---- the slider ------------------------------------------------------------------------------

// Knob position, in slider pixels, of a 620-pixel slider at fraction 0.5.
constexpr int kStartKnob = 308;
// The knob's travel on a 620-pixel track.
constexpr int kKnobTravel = kStartTrackLength - kNoTravelLength;
// A page moves the knob by the track's length over this.
constexpr double kPagesPerTrack = 25.0;
// Window x of a point on the knob's face at the start, clear of the grip lines.
constexpr int kKnobFaceX = kStripMargin + kStartKnob - 13;
// Window x of points on the track left and right of the knob at the start.
constexpr int kTrackLeftX = 100;
constexpr int kTrackRightX = 500;
// A point in the plot, away from the slider window.
constexpr int kPlotX = 320;
constexpr int kPlotY = 300;

// ---- colours (Mesa stores a component c as round(255 c)) -------------------------------------

constexpr xh::Rgb kWhite = {255, 255, 255};        // the plot's background
constexpr xh::Rgb kTrackFace = {121, 77, 77};      // sunken track face (0.475, 0.3, 0.3)
constexpr xh::Rgb kKnobFace = {147, 128, 128};     // raised knob face (0.575, 0.5, 0.5)
constexpr xh::Rgb kKnobFaceLit = {185, 166, 166};  // highlighted knob face (0.725, 0.65, 0.65)

// ---- waits -----------------------------------------------------------------------------------

// Bound on the wait for a line, a window or a pixel that should come at once.
constexpr int kTimeoutMs = 5000;
// Bound on the wait for a held button to page the knob all the way to the track's start.
constexpr int kPagingTimeoutMs = 15000;
// Output quiet this long means a burst of redraws is over.
constexpr int kQuietMs = 300;
// Longer than the program's 500 ms delay before a held button repeats its page.
constexpr int kBeyondRepeatDelayMs = 1000;

// ---- narration -------------------------------------------------------------------------------

using namespace wavorin_narration;

// The fraction a 620-pixel slider reports for a knob at `knob`, in single precision as printed.
float knobFraction(int knob) {
  return static_cast<float>(static_cast<double>(knob - kKnobMin) / kKnobTravel);
}

// The width of x the plot shows in a window of the given size.
float expectedWorldWidth(int width, int height) {
  const int viewportHeight = height - kStripHeight;
  if (static_cast<double>(width) / viewportHeight >= kRangeAspect) return kRangeWidth;
  if (viewportHeight == 0) return 0.0f;
  return static_cast<float>(static_cast<double>(width) / viewportHeight * kRangeHeight);
}

// The column where a 640 × 480 window at pan `fraction` draws x = 0, the curve's peak.
double expectedPeakColumn(double fraction) {
  const double worldWidth = expectedWorldWidth(kStartWidth, kStartHeight);
  const double left = fraction * (kRangeWidth - worldWidth) + kRangeLeft;
  return -left / worldWidth * kStartWidth;
}

// The window row where a 640 × 480 window at pan 0.5 draws the curve at the middle of `column`.
double expectedCurveRow(int column) {
  const double worldWidth = expectedWorldWidth(kStartWidth, kStartHeight);
  const double left = kStartPan * (kRangeWidth - worldWidth) + kRangeLeft;
  const double x = left + (column + 0.5) / kStartWidth * worldWidth;
  const double y = std::sin(kPi * x) / (kPi * x);
  const int plotHeight = kStartHeight - kStripHeight;
  return kStripHeight + (1.0 - (y - kRangeBottom) / kRangeHeight) * plotHeight;
}

// The window column of the last sample the plot draws in a window of the given size at pan 0.5:
// x runs in single precision from the slice's left end, each step the double 0.01 added and the
// sum rounded back to single precision, while x lies left of the slice's right end.
double lastSampleColumn(int width, int height) {
  constexpr double kSampleStep = 0.01;
  const float worldWidth = expectedWorldWidth(width, height);
  const float left =
      static_cast<float>(kStartPan) * (static_cast<float>(kRangeWidth) - worldWidth) +
      static_cast<float>(kRangeLeft);
  const float right = left + worldWidth;
  float last = left;
  for (float x = left; x < right; x = static_cast<float>(x + kSampleStep)) last = x;
  return (static_cast<double>(last) - left) / worldWidth * width;
}

// ---- pixels ----------------------------------------------------------------------------------

// First row from `top` down in `column` of `image` that is blue, or -1.
int firstBlueRow(const xh::Image& image, int column, int top) {
  for (int row = top; row < image.height; ++row) {
    if (isBlue(image.at(column, row))) return row;
  }
  return -1;
}

// Mean column of the blue pixels in the top-most row below `top` that has any, or NAN.
double peakColumn(const xh::Image& image, int top) {
  for (int row = top; row < image.height; ++row) {
    int count = 0;
    long sum = 0;
    for (int column = 0; column < image.width; ++column) {
      if (isBlue(image.at(column, row))) {
        ++count;
        sum += column;
      }
    }
    if (count > 0) return static_cast<double>(sum) / count;
  }
  return NAN;
}

// ---- fixture: a fresh wavorin with its first frame drawn -------------------------------------

class Wavorin : public ::testing::Test {
 protected:
  void SetUp() override {
    display_ = xh::gServer.display;
    ASSERT_NE(display_, nullptr) << "no X server";
    // A pointer left over a window would send it crossing and motion events of its own.
    xh::movePointer(display_, xh::kParkX, xh::kParkY);
    std::string error;
    ASSERT_TRUE(xh::spawn(&program_, WAVORIN_PATH, {}, xh::gServer.name, &error)) << error;
    window_ = xh::findWindowByTitle(display_, kTitle, kTimeoutMs);
    ASSERT_NE(window_, None) << "no window \"" << kTitle << "\"; stderr: " << program_.errText;
    ASSERT_TRUE(xh::waitForLine(&program_, isFrame, kTimeoutMs, &startLines_))
        << "no frame drawn; stderr: " << program_.errText;
    // The first frame may be drawn more than once; let the start settle.
    for (const std::string& line : xh::collectUntilQuiet(&program_, kQuietMs, kTimeoutMs)) {
      startLines_.push_back(line);
    }
    ASSERT_TRUE(waitForWindowPixel(kStripMargin + 1, kStripRow, [](const xh::Rgb& c) {
      return !xh::near(c, kWhite, xh::kColourTolerance);
    })) << "the slider never appeared";
  }

  void TearDown() override {
    if (buttonHeld_) xh::releaseButton(display_);
    xh::killAndReap(&program_);
  }

  // Moves the pointer to (x, y) in the main window, which starts at (100, 150) on the screen.
  void moveTo(int x, int y) { xh::movePointer(display_, screenX(x), screenY(y)); }
  void press() {
    xh::pressButton(display_);
    buttonHeld_ = true;
  }
  void release() {
    xh::releaseButton(display_);
    buttonHeld_ = false;
  }

  // Next line of narration, or "" after the timeout.
  std::string nextLine(int timeoutMs = kTimeoutMs) {
    std::string line;
    return xh::readLine(&program_, timeoutMs, &line) ? line : std::string();
  }

  // Reads lines until `expected`; the lines before it go to *before when given.
  bool waitForExactLine(const std::string& expected, std::vector<std::string>* before = nullptr,
                        int timeoutMs = kTimeoutMs) {
    std::vector<std::string> lines;
    const bool found = xh::waitForLine(
        &program_, [&](const std::string& line) { return line == expected; }, timeoutMs, &lines);
    if (found) lines.pop_back();
    if (before) *before = lines;
    return found;
  }

  // Polls the main window's pixel at (x, y) until `match` holds; false after the timeout.
  template <typename Match>
  bool waitForWindowPixel(int x, int y, Match match, xh::Rgb* last = nullptr) {
    xh::Rgb seen;
    const bool found = xh::waitUntil(
        [&] {
          seen = xh::readPixel(display_, screenX(x), screenY(y));
          return match(seen);
        },
        kTimeoutMs);
    if (last) *last = seen;
    return found;
  }

  // Expects the main window's pixel at (x, y) to come to `expected`.
  void expectWindowPixel(int x, int y, const xh::Rgb& expected) {
    xh::Rgb seen;
    EXPECT_TRUE(waitForWindowPixel(
        x, y, [&](const xh::Rgb& c) { return xh::near(c, expected, xh::kColourTolerance); }, &seen))
        << "window pixel (" << x << ", " << y << ") is " << xh::describe(seen) << ", expected "
        << xh::describe(expected) << "; the screen is in " << saveScreen();
  }

  // Saves the screen as PNG in the working directory, for a failure's message; returns the path.
  std::string saveScreen() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string path = std::string("e2e-") + test->test_suite_name() + "-" + test->name() + ".png";
    for (char& c : path) {
      if (c == '/') c = '-';
    }
    xh::Image image;
    const bool saved = xh::readRect(display_, 0, 0, xh::kScreenWidth, xh::kScreenHeight, &image) &&
                       xh::writePng(image, path);
    return saved ? path : "(not saved)";
  }

  // The main window's pixels, `width` × `height` from its top-left corner.
  xh::Image windowImage(int width, int height) {
    xh::Image image;
    EXPECT_TRUE(xh::readRect(display_, kWindowX, kWindowY, width, height, &image));
    return image;
  }

  // Polls until the curve's peak lies within `slack` columns of `column`; returns the last seen.
  double waitForPeakAt(double column, double slack) {
    double seen = NAN;
    xh::waitUntil(
        [&] {
          seen = peakColumn(windowImage(kStartWidth, kStartHeight), kStripHeight);
          return std::fabs(seen - column) <= slack;
        },
        kTimeoutMs);
    return seen;
  }

  ::Display* display_ = nullptr;
  Window window_ = None;
  xh::Process program_;
  std::vector<std::string> startLines_;  // narration up to the settled first frame
  bool buttonHeld_ = false;
};

// Slack in columns for where the curve's peak is found.
constexpr double kPeakSlack = 2.0;
// Slack in rows for where the curve crosses a column.
constexpr double kCurveRowSlack = 3.0;

// ---- narration at start ----------------------------------------------------------------------

TEST_F(Wavorin, NarratesTheFirstReshapeThenTheFirstFrame) {
  ASSERT_GE(startLines_.size(), 2u);
  EXPECT_EQ(startLines_[0], reshapeLine(kStartWidth, kStartHeight));
  EXPECT_EQ(startLines_[1], kStartFrame);
  for (const std::string& line : startLines_) {
    EXPECT_TRUE(isNarration(line)) << "unexpected line: " << line;
    EXPECT_FALSE(isSlider(line)) << "a slider event with no input: " << line;
  }
  // Every later frame at the start size prints the same width.
  for (size_t i = 2; i < startLines_.size(); ++i) {
    if (isFrame(startLines_[i])) {
      EXPECT_EQ(startLines_[i], kStartFrame);
    }
  }
  EXPECT_TRUE(xh::isAlive(&program_));
}

// ---- windows ---------------------------------------------------------------------------------

TEST_F(Wavorin, OpensItsWindowWithTheSliderAlongTheTop) {
  xh::Geometry main;
  ASSERT_TRUE(xh::windowGeometry(display_, window_, &main));
  EXPECT_EQ(main.rootX, kWindowX);
  EXPECT_EQ(main.rootY, kWindowY);
  EXPECT_EQ(main.width, kStartWidth);
  EXPECT_EQ(main.height, kStartHeight);

  const std::vector<Window> children = xh::childWindows(display_, window_);
  ASSERT_EQ(children.size(), 1u);
  xh::Geometry strip;
  ASSERT_TRUE(xh::windowGeometry(display_, children[0], &strip));
  EXPECT_EQ(strip.x, kStripMargin);
  EXPECT_EQ(strip.y, 0);
  EXPECT_EQ(strip.width, kStartTrackLength);
  EXPECT_EQ(strip.height, kStripHeight);
}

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
  // A press on the knob reports the unchanged fraction.
  const float grabbed = knobFraction(kStartKnob);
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
    knob = static_cast<int>(knob - kStartTrackLength / kPagesPerTrack);
    if (knob < kKnobMin) knob = kKnobMin;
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

// ---- no display ------------------------------------------------------------------------------

TEST(WavorinWithoutDisplay, ExitsWithStatusOneAndSaysWhy) {
  xh::Process program;
  std::string error;
  ASSERT_TRUE(xh::spawn(&program, WAVORIN_PATH, {}, xh::unusedDisplayName(), &error)) << error;
  std::string line;
  EXPECT_FALSE(xh::readLine(&program, kTimeoutMs, &line)) << "printed: " << line;
  ASSERT_TRUE(xh::waitForExit(&program, kTimeoutMs));
  xh::killAndReap(&program);
  EXPECT_TRUE(WIFEXITED(program.status));
  EXPECT_EQ(WEXITSTATUS(program.status), 1);
  EXPECT_NE(program.errText.find("failed to open display"), std::string::npos)
      << "stderr: " << program.errText;
}

}  // namespace
