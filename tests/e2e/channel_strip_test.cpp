// End-to-end tests of the channel strip example, a C program: a gain of whole decibels and a
// logarithmic frequency, each change narrated in its units, driven with real pointer and key
// input on a private Xvfb.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wavorin_environment.h"
#include "x_harness.h"
#include "x_server_environment.h"

namespace {

// The sliders as the example lays them out in its 420 x 90 window: 400 x 20 at (10, 10), the gain,
// and at (10, 50), the frequency.
constexpr int kSliderX = 10, kGainY = 10, kFrequencyY = 50, kThickness = 20;
// The knob's position on a 400-pixel track for a fraction: 23 plus that much of 351 pixels.
constexpr int knobAt(double fraction) {
  return 23 + static_cast<int>(351 * fraction);
}
constexpr int kTimeoutMs = 5000;
constexpr int kQuietMs = 300;

class ChannelStrip : public ::testing::Test {
 protected:
  void SetUp() override {
    display = xh::gServer.display;
    ASSERT_NO_FATAL_FAILURE(
        xh::startOnServer(&app, CHANNEL_STRIP_PATH, {}, wavorin_environment::programEnvironment()));
    window = xh::findWindowByTitle(display, "Channel strip", kTimeoutMs);
    ASSERT_NE(window, static_cast<Window>(None));
    ASSERT_TRUE(
        xh::waitUntil([&] { return xh::childWindows(display, window).size() == 2; }, kTimeoutMs));
    expectLines({"gain 0.0 dB", "frequency 1000 Hz"});
  }

  void TearDown() override {
    xh::killAndReap(&app);
    EXPECT_EQ(app.errText, "");
  }

  // Puts the pointer at `along` pixels from the start of the slider at `y`, on its middle row.
  void pointAt(int y, int along) {
    xh::Geometry g;
    ASSERT_TRUE(xh::windowGeometry(display, window, &g));
    xh::movePointer(display, g.rootX + kSliderX + along, g.rootY + y + kThickness / 2);
  }

  void expectLines(const std::vector<std::string>& expected) {
    EXPECT_EQ(xh::nextLines(&app, expected.size(), kTimeoutMs, kQuietMs), expected) << app.errText;
  }

  ::Display* display = nullptr;
  xh::Process app;
  Window window = None;
};

TEST_F(ChannelStrip, TheGainTellsWholeDecibelsAndZeroWithoutASign) {
  pointAt(kGainY, 5);  // over the gain, beside its knob
  ASSERT_TRUE(xh::typeKey(display, "Left"));
  ASSERT_TRUE(xh::typeKey(display, "Right"));
  ASSERT_TRUE(xh::typeKey(display, "Home"));
  ASSERT_TRUE(xh::typeKey(display, "End"));
  ASSERT_TRUE(xh::typeKey(display, "Page_Down"));
  expectLines({"gain -1.0 dB", "gain 0.0 dB", "gain -60.0 dB", "gain 12.0 dB", "gain 9.0 dB"});
}

TEST_F(ChannelStrip, TheFrequencyGoesByDecadesAlongItsTrackToItsBoundsExactly) {
  // 20 Hz ... 20 kHz is three decades: 1 kHz is log(50) / log(1000) of the way, and 196 Hz the
  // knob's place a pixel before a third of the way.
  pointAt(kFrequencyY, knobAt(0.5663233));
  xh::pressButton(display);
  expectLines({"frequency 1000 Hz"});
  pointAt(kFrequencyY, knobAt(1.0 / 3.0) - 1);
  expectLines({"frequency 196 Hz"});
  pointAt(kFrequencyY, knobAt(0.0) - 10);
  expectLines({"frequency 20 Hz"});
  xh::releaseButton(display);
  ASSERT_TRUE(xh::typeKey(display, "End"));
  expectLines({"frequency 20000 Hz"});
}

}  // namespace
