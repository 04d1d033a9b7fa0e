// Stress test of wavorin on a private Xvfb: a storm of random resizes interleaved with real drags,
// clicks and held buttons, after which the program still narrates and exits cleanly.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "stress_fixture.h"
#include "wavorin_narration.h"
#include "wavorin_screen.h"
#include "x_harness.h"

namespace {

using namespace stress;
using namespace wavorin_narration;
using namespace wavorin_screen;

// ---- the storm -------------------------------------------------------------------------------

// Resizes in one storm.
constexpr int kStormResizes = 300;
// Seed of the storm's sizes and pointer actions; WAVORIN_STRESS_SEED overrides it.
constexpr std::uint64_t kStormSeed = 4;
// Largest window side a storm asks for, within the screen.
constexpr int kLargestWidth = 2000;
constexpr int kLargestHeight = 1300;
// Largest of the narrow widths the storm favours besides 1.
constexpr int kLargestNarrowWidth = 80;
// The tiny heights the storm favours: up to a pixel taller than the strip.
constexpr int kTallestTinyHeight = kStripHeight + 1;
// Every this many resizes the storm waits for the program to narrate the size it was given.
constexpr int kResizesPerCheckpoint = 10;
// Pixels the pointer moves per step of a drag.
constexpr int kDragStep = 7;
// Steps in one drag.
constexpr int kDragSteps = 6;
// How long the narration may stay quiet before the storm moves on after an action.
constexpr int kSettleMs = 5;

// ---- random numbers --------------------------------------------------------------------------

// SplitMix64: the same storm from the same seed everywhere.
struct Random {
  std::uint64_t state;
};

int between(Random* random, int low, int high) {
  std::uint64_t z = (random->state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  z ^= z >> 31;
  return low + static_cast<int>(z % static_cast<std::uint64_t>(high - low + 1));
}

bool chance(Random* random, int percent) {
  return between(random, 0, 99) < percent;
}

// ---- the resize storm ------------------------------------------------------------------------

// Window x of the knob, from the last fraction narrated and the track of a window `width` wide.
int knobColumn(double fraction, int width) {
  const int track = trackLength(width);
  if (track <= kNoTravelLength) return kStripMargin + kKnobMin;
  return kStripMargin + knobPosition(track, fraction);
}

TEST_F(Wavorin, SurvivesAResizeStormWithDragsClicksAndHeldButtons) {
  ASSERT_NO_FATAL_FAILURE(start({}));
  const char* seedText = std::getenv("WAVORIN_STRESS_SEED");
  const std::uint64_t seed =
      seedText && *seedText ? std::strtoull(seedText, nullptr, 10) : kStormSeed;
  SCOPED_TRACE("storm seed " + std::to_string(seed) + " (WAVORIN_STRESS_SEED)");
  Random random = {seed};

  int width = kStartWidth;
  int height = kStartHeight;
  int heldFor = 0;  // resizes left before a held button is released
  int survived = 0;
  int drags = 0, clicks = 0, holds = 0;
  for (int resize = 1; resize <= kStormResizes; ++resize) {
    const int oldWidth = width, oldHeight = height;
    width = chance(&random, 20)   ? 1
            : chance(&random, 30) ? between(&random, 2, kLargestNarrowWidth)
                                  : between(&random, kLargestNarrowWidth + 1, kLargestWidth);
    height = chance(&random, 40) ? between(&random, 1, kTallestTinyHeight)
                                 : between(&random, kTallestTinyHeight + 1, kLargestHeight);
    xh::resizeWindow(display_, window_, width, height);

    if (resize % kResizesPerCheckpoint == 0 && (width != oldWidth || height != oldHeight)) {
      ASSERT_TRUE(waitForExactLine(reshapeLine(width, height)))
          << "resize " << resize << " to " << width << " x " << height
          << " was not narrated; stderr: " << program_.errText;
    }
    ASSERT_TRUE(xh::isAlive(&program_)) << "ended at resize " << resize << " to " << width << " x "
                                        << height << "; stderr: " << program_.errText;
    ++survived;

    // The pointer acts on the strip wherever it shows.
    const int row = height > kStripRow ? kStripRow : height - 1;
    const int stripEnd = width - kStripMargin;
    if (held_) {
      if (--heldFor <= 0) release();
    } else if (stripEnd > kStripMargin && chance(&random, 60)) {
      const int action = between(&random, 0, 2);
      if (action == 0) {
        // A drag from the knob, in steps that may run off the strip's ends.
        moveTo(knobColumn(lastSliderFraction(lines_, 0.5), width), row);
        press();
        const int direction = chance(&random, 50) ? 1 : -1;
        for (int step = 1; step <= kDragSteps; ++step) {
          moveTo(knobColumn(lastSliderFraction(lines_, 0.5), width) + direction * step * kDragStep,
                 row);
        }
        ++drags;
        if (chance(&random, 50)) {
          release();
        } else {
          heldFor = between(&random, 1, 4);
        }
      } else if (action == 1) {
        moveTo(between(&random, kStripMargin, stripEnd - 1), row);
        press();
        release();
        ++clicks;
      } else {
        // A press beside the knob held through a few resizes: the repeat pages meanwhile.
        moveTo(between(&random, kStripMargin, stripEnd - 1), row);
        press();
        heldFor = between(&random, 1, 5);
        ++holds;
      }
    }
    drain(kSettleMs);
  }
  if (held_) release();
  int sliderLines = 0;
  for (const std::string& line : lines_) sliderLines += isSlider(line);
  std::printf(
      "storm seed %llu: %d resizes survived, %d drags, %d clicks, %d held presses; %zu "
      "lines narrated, %d of them slider events\n",
      static_cast<unsigned long long>(seed), survived, drags, clicks, holds, lines_.size(),
      sliderLines);
  EXPECT_GT(sliderLines, 0) << "the pointer never reached the slider";

  // The narration goes on after the storm.
  xh::movePointer(display_, xh::kParkX, xh::kParkY);
  drain(kQuietMs);
  if (width == kStartWidth && height == kStartHeight) {
    xh::resizeWindow(display_, window_, kStartWidth + 1, kStartHeight);
    ASSERT_TRUE(waitForExactLine(reshapeLine(kStartWidth + 1, kStartHeight)));
  }
  xh::resizeWindow(display_, window_, kStartWidth, kStartHeight);
  ASSERT_TRUE(waitForExactLine(reshapeLine(kStartWidth, kStartHeight)))
      << "stderr: " << program_.errText;
  ASSERT_TRUE(waitForExactLine(kStartFrame)) << "stderr: " << program_.errText;
  EXPECT_EQ(survived, kStormResizes);
  expectCleanExitOnClose();
  expectOnlyNarration();
}

}  // namespace
