// The end-to-end tests' fixture, and where the plot of a window of a given size puts its curve.
#include "wavorin_fixture.h"

#include <cmath>
#include <string>
#include <vector>

#include "wavorin_narration.h"
#include "x_server_environment.h"

namespace wavorin_e2e {

using namespace wavorin_narration;

namespace {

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

}  // namespace

float knobFraction(int knob) {
  return glui_knob::knobFraction(knob, kStartTrackLength);
}

float expectedWorldWidth(int width, int height) {
  const int viewportHeight = height - kStripHeight;
  if (static_cast<double>(width) / viewportHeight >= kRangeAspect) return kRangeWidth;
  if (viewportHeight == 0) return 0.0f;
  return static_cast<float>(static_cast<double>(width) / viewportHeight * kRangeHeight);
}

double expectedPeakColumn(double fraction) {
  const double worldWidth = expectedWorldWidth(kStartWidth, kStartHeight);
  const double left = fraction * (kRangeWidth - worldWidth) + kRangeLeft;
  return -left / worldWidth * kStartWidth;
}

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

int firstBlueRow(const xh::Image& image, int column, int top) {
  for (int row = top; row < image.height; ++row) {
    if (isBlue(image.at(column, row))) return row;
  }
  return -1;
}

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

void Wavorin::SetUp() {
  display_ = xh::gServer.display;
  ASSERT_NO_FATAL_FAILURE(xh::startOnServer(&program_, WAVORIN_PATH, {}));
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

void Wavorin::TearDown() {
  if (buttonHeld_) xh::releaseButton(display_);
  xh::killAndReap(&program_);
}

void Wavorin::moveTo(int x, int y) {
  xh::movePointer(display_, screenX(x), screenY(y));
}

void Wavorin::press() {
  xh::pressButton(display_);
  buttonHeld_ = true;
}

void Wavorin::release() {
  xh::releaseButton(display_);
  buttonHeld_ = false;
}

std::string Wavorin::nextLine(int timeoutMs) {
  std::string line;
  return xh::readLine(&program_, timeoutMs, &line) ? line : std::string();
}

bool Wavorin::waitForExactLine(const std::string& expected, std::vector<std::string>* before,
                               int timeoutMs) {
  std::vector<std::string> lines;
  const bool found = xh::waitForLine(
      &program_, [&](const std::string& line) { return line == expected; }, timeoutMs, &lines);
  if (found) lines.pop_back();
  if (before) *before = lines;
  return found;
}

void Wavorin::expectWindowPixel(int x, int y, const xh::Rgb& expected) {
  xh::Rgb seen;
  EXPECT_TRUE(waitForWindowPixel(
      x, y, [&](const xh::Rgb& c) { return xh::near(c, expected, xh::kColourTolerance); }, &seen))
      << "window pixel (" << x << ", " << y << ") is " << xh::describe(seen) << ", expected "
      << xh::describe(expected) << "; the screen is in " << saveScreen();
}

std::string Wavorin::saveScreen() {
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

xh::Image Wavorin::windowImage(int width, int height) {
  xh::Image image;
  EXPECT_TRUE(xh::readRect(display_, kWindowX, kWindowY, width, height, &image));
  return image;
}

double Wavorin::waitForPeakAt(double column, double slack) {
  double seen = NAN;
  xh::waitUntil(
      [&] {
        seen = peakColumn(windowImage(kStartWidth, kStartHeight), kStripHeight);
        return std::fabs(seen - column) <= slack;
      },
      kTimeoutMs);
  return seen;
}

}  // namespace wavorin_e2e
