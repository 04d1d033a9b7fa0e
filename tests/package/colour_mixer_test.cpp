// End-to-end tests of the colour mixer example: its vertical sliders along the right edge, each
// tinted in its channel's colour and showing its value, their layout after a resize, and the
// window's colour after real XTEST drags, read back in pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "glui_knob.h"
#include "x_harness.h"
#include "x_server_environment.h"

namespace {

// ---- the program and its window --------------------------------------------------------------

// Title of the mixer's window.
constexpr const char* kTitle = "Colour mixer";
// Size the window starts with.
constexpr int kWindowWidth = 480;
constexpr int kWindowHeight = 320;
// A larger size the tests resize the window to.
constexpr int kResizedWidth = 640;
constexpr int kResizedHeight = 400;
// Width of each slider, the gap between two, and their gap from the window's edges.
constexpr int kSliderWidth = 40;
constexpr int kSliderGap = 10;
constexpr int kEdgeGap = 10;
// Width of the panel holding the sliders along the right edge; the mix fills the rest.
constexpr int kPanelWidth = 2 * kEdgeGap + 3 * kSliderWidth + 2 * kSliderGap;
// The sliders, left to right, and the fractions they start at.
enum Channel { kRed, kGreen, kBlue };
constexpr float kStartFractions[] = {0.2f, 0.5f, 0.8f};

// ---- the knob --------------------------------------------------------------------------------

// Pointer pixels from a track's end where a drag still moves the knob all the way to that end.
constexpr int kNearEnd = 8;

// ---- colours (Mesa stores a component c as round(255 c)) -------------------------------------

// The grey panel behind the sliders, 0.25.
constexpr xh::Rgb kPanel = {64, 64, 64};
// The sunken face of each slider's track, tinted in its channel: 0.6 in its own, 0.25 in the
// others.
constexpr xh::Rgb kTrackFaces[] = {{153, 64, 64}, {64, 153, 64}, {64, 64, 153}};
// The value's text, white: no other part of a slider is.
constexpr xh::Rgb kText = {255, 255, 255};
// Rows above a track's bottom edge where its face shows below any knob.
constexpr int kTrackFaceRow = 6;
// Rows of the value's text, centred on the track.
constexpr int kTextRows = 16;

// ---- waits -----------------------------------------------------------------------------------

// Bound on the wait for a line, a window or a pixel that should come at once.
constexpr int kTimeoutMs = 5000;

// A channel as Mesa stores it.
int stored(float value) {
  return static_cast<int>(std::lround(value * 255.0f));
}

class ColourMixer : public ::testing::Test {
 protected:
  void SetUp() override {
    display = xh::gServer.display;
    ASSERT_NO_FATAL_FAILURE(xh::startOnServer(&mixer, COLOUR_MIXER_PATH, {}));
    ASSERT_TRUE(xh::waitForLine(
        &mixer, [](const std::string& line) { return line.rfind("colour = ", 0) == 0; },
        kTimeoutMs))
        << mixer.errText;
    window = xh::findWindowByTitle(display, kTitle, kTimeoutMs);
    ASSERT_NE(window, static_cast<Window>(None));
    ASSERT_TRUE(xh::windowGeometry(display, window, &geometry));
  }

  void TearDown() override { xh::killAndReap(&mixer); }

  // The slider windows, left to right; fewer than three while they are not all mapped.
  std::vector<xh::Geometry> sliders() {
    std::vector<xh::Geometry> found;
    for (Window child : xh::childWindows(display, window)) {
      xh::Geometry each;
      if (xh::windowGeometry(display, child, &each)) found.push_back(each);
    }
    std::sort(found.begin(), found.end(),
              [](const xh::Geometry& a, const xh::Geometry& b) { return a.x < b.x; });
    return found;
  }

  // True once the three sliders stand where the layout puts them in a window of this size.
  bool laidOutFor(int width, int height) {
    const std::vector<xh::Geometry> found = sliders();
    if (found.size() != 3) return false;
    for (int i = 0; i < 3; ++i) {
      const int fromRight = 2 - i;
      const int x = width - kEdgeGap - kSliderWidth - fromRight * (kSliderWidth + kSliderGap);
      const xh::Geometry& each = found[i];
      if (each.x != x || each.y != kEdgeGap || each.width != kSliderWidth ||
          each.height != height - 2 * kEdgeGap) {
        return false;
      }
    }
    return true;
  }

  // The colour in the middle of the mixed area.
  xh::Rgb mixed() {
    xh::Geometry now;
    xh::windowGeometry(display, window, &now);
    return xh::readPixel(display, now.rootX + (now.width - kPanelWidth) / 2,
                         now.rootY + now.height / 2);
  }

  // Waits until the mixed area shows `expected`; false with the colour last seen in *seen.
  bool showsMix(const xh::Rgb& expected, xh::Rgb* seen) {
    return xh::waitUntil(
        [&] {
          *seen = mixed();
          return xh::near(*seen, expected, xh::kColourTolerance);
        },
        kTimeoutMs);
  }

  ::Display* display = nullptr;  // the binary's private X server
  xh::Process mixer;
  Window window = None;
  xh::Geometry geometry;
};

TEST_F(ColourMixer, StartsWithItsMixBesideThreeSlidersAlongTheRightEdge) {
  EXPECT_EQ(geometry.width, kWindowWidth);
  EXPECT_EQ(geometry.height, kWindowHeight);
  EXPECT_TRUE(xh::waitUntil([&] { return laidOutFor(kWindowWidth, kWindowHeight); }, kTimeoutMs));

  xh::Rgb seen;
  const xh::Rgb start = {stored(kStartFractions[kRed]), stored(kStartFractions[kGreen]),
                         stored(kStartFractions[kBlue])};
  EXPECT_TRUE(showsMix(start, &seen)) << xh::describe(seen);
  // The mix stops at the panel; the panel shows between the sliders.
  const int panelLeft = geometry.rootX + kWindowWidth - kPanelWidth;
  EXPECT_TRUE(xh::near(xh::readPixel(display, panelLeft - 1, geometry.rootY + 1), start,
                       xh::kColourTolerance));
  EXPECT_TRUE(xh::near(xh::readPixel(display, panelLeft, geometry.rootY + 1), kPanel,
                       xh::kColourTolerance));
  EXPECT_TRUE(xh::near(xh::readPixel(display, panelLeft + kEdgeGap + kSliderWidth + 1,
                                     geometry.rootY + kWindowHeight / 2),
                       kPanel, xh::kColourTolerance));
}

TEST_F(ColourMixer, ResizingLaysTheSlidersOutAgainAndTheMixFollows) {
  ASSERT_TRUE(xh::waitUntil([&] { return laidOutFor(kWindowWidth, kWindowHeight); }, kTimeoutMs));
  xh::resizeWindow(display, window, kResizedWidth, kResizedHeight);
  EXPECT_TRUE(xh::waitUntil([&] { return laidOutFor(kResizedWidth, kResizedHeight); }, kTimeoutMs));

  const xh::Rgb start = {stored(kStartFractions[kRed]), stored(kStartFractions[kGreen]),
                         stored(kStartFractions[kBlue])};
  const int lastMixColumn = geometry.rootX + kResizedWidth - kPanelWidth - 1;
  const int bottomRow = geometry.rootY + kResizedHeight - 1;
  EXPECT_TRUE(xh::waitUntil(
      [&] {
        return xh::near(xh::readPixel(display, lastMixColumn, bottomRow), start,
                        xh::kColourTolerance);
      },
      kTimeoutMs));
}

// Every track is drawn over its window's whole height, after the first layout and after a resize.
TEST_F(ColourMixer, TracksAreDrawnDownToTheirBottomEdge) {
  for (const int height : {kWindowHeight, kResizedHeight}) {
    const int width = height == kWindowHeight ? kWindowWidth : kResizedWidth;
    if (height != kWindowHeight) xh::resizeWindow(display, window, width, height);
    // The layout moves the sliders too: take their geometry once it is done.
    ASSERT_TRUE(xh::waitUntil([&] { return laidOutFor(width, height); }, kTimeoutMs));
    const std::vector<xh::Geometry> tracks = sliders();
    for (int channel = kRed; channel <= kBlue; ++channel) {
      const xh::Geometry& track = tracks[channel];
      const auto faceShows = [&] {
        xh::Geometry now;
        xh::windowGeometry(display, window, &now);
        const xh::Rgb seen = xh::readPixel(display, now.rootX + track.x + track.width / 2,
                                           now.rootY + track.y + track.height - kTrackFaceRow);
        return xh::near(seen, kTrackFaces[channel], xh::kColourTolerance);
      };
      EXPECT_TRUE(xh::waitUntil(faceShows, kTimeoutMs))
          << "track at x " << track.x << ", window height " << height;
    }
  }
}

// Each slider shows its value as white text across the middle of its track, over the knob or not.
TEST_F(ColourMixer, EachSliderShowsItsValueOnItsTrack) {
  ASSERT_TRUE(xh::waitUntil([&] { return laidOutFor(kWindowWidth, kWindowHeight); }, kTimeoutMs));
  for (const xh::Geometry& track : sliders()) {
    xh::Image middle;
    const auto textShows = [&] {
      xh::readRect(display, track.rootX, track.rootY + track.height / 2 - kTextRows / 2,
                   track.width, kTextRows, &middle);
      for (int y = 0; y < middle.height; ++y) {
        for (int x = 0; x < middle.width; ++x) {
          if (xh::near(middle.at(x, y), kText, 0)) return true;
        }
      }
      return false;
    };
    EXPECT_TRUE(xh::waitUntil(textShows, kTimeoutMs)) << "track at x " << track.x;
  }
}

// A drag of one knob to one end of its track, and the mix it leaves.
struct Drag {
  const char* name;
  Channel channel;
  bool toTop;
  const char* narration;  // the frame's line once the knob has reached the end
};

void PrintTo(const Drag& drag, std::ostream* out) {
  *out << drag.name;
}

class ColourMixerDrag : public ColourMixer, public ::testing::WithParamInterface<Drag> {};

TEST_P(ColourMixerDrag, SetsItsChannelAndTheWindowShowsTheMix) {
  const Drag drag = GetParam();
  ASSERT_TRUE(xh::waitUntil([&] { return laidOutFor(kWindowWidth, kWindowHeight); }, kTimeoutMs));
  const xh::Geometry slider = sliders()[drag.channel];

  // Pointer rows run downward and the knob's position upward from the track's bottom.
  const int knob = glui_knob::knobPosition(slider.height, kStartFractions[drag.channel]);
  const int column = slider.rootX + slider.width / 2;
  xh::movePointer(display, column, slider.rootY + slider.height - knob);
  xh::pressButton(display);
  const int target = drag.toTop ? kNearEnd : slider.height - kNearEnd;
  xh::movePointer(display, column, slider.rootY + target);
  xh::releaseButton(display);
  xh::movePointer(display, xh::kParkX, xh::kParkY);

  EXPECT_TRUE(xh::waitForLine(
      &mixer, [&](const std::string& line) { return line == drag.narration; }, kTimeoutMs));
  float fractions[] = {kStartFractions[kRed], kStartFractions[kGreen], kStartFractions[kBlue]};
  fractions[drag.channel] = drag.toTop ? 1.0f : 0.0f;
  const xh::Rgb expected = {stored(fractions[kRed]), stored(fractions[kGreen]),
                            stored(fractions[kBlue])};
  xh::Rgb seen;
  EXPECT_TRUE(showsMix(expected, &seen))
      << xh::describe(seen) << ", expected " << xh::describe(expected);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, ColourMixerDrag,
    ::testing::Values(Drag{"RedToTop", kRed, true, "colour = (1.000000, 0.500000, 0.800000)"},
                      Drag{"GreenToBottom", kGreen, false,
                           "colour = (0.200000, 0.000000, 0.800000)"},
                      Drag{"BlueToTop", kBlue, true, "colour = (0.200000, 0.500000, 1.000000)"}),
    [](const ::testing::TestParamInfo<Drag>& info) { return std::string(info.param.name); });

}  // namespace
