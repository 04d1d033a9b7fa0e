// End-to-end tests of the auto-repeat in the two panels example with real XTEST buttons: a
// repeat belongs to the press that started it, so a click on one slider followed at once by a
// hold on another, or on the same one, repeats only the hold, on its own time.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "two_panels_fixture.h"
#include "x_harness.h"

namespace {

using namespace two_panels;
using Clock = std::chrono::steady_clock;

// The hold's first repeat comes 500 ms after its press; a click's timer fed into it came as early
// as 250 ms. The bound leaves slack for the press's way to the program, never more than that.
constexpr double kFirstRepeatAtLeastMs = 450.0;
// How long the button is held: the repeats of the hold go on for all of it.
constexpr int kHoldMs = 900;
// The click comes this long before the hold, well within the click's own 500 ms.
constexpr int kClickToHoldMs = 200;
// Output quiet this long after the release means the program has said all it will.
constexpr int kQuietMs = 400;

// A line and when it arrived.
struct Arrival {
  std::string line;
  Clock::time_point at;
};

class Repeat : public TwoPanels {
 protected:
  // Clicks at (x, y) of panel 1, then after kClickToHoldMs holds the button at (holdX, holdY)
  // for kHoldMs, reading the lines as they arrive; *holdAt is when the hold's press was sent.
  std::vector<Arrival> clickThenHold(int x, int y, int holdX, int holdY,
                                     Clock::time_point* holdAt) {
    std::vector<Arrival> arrivals;
    const auto readFor = [&](int ms) {
      const auto until = Clock::now() + std::chrono::milliseconds(ms);
      std::string line;
      while (Clock::now() < until) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (xh::readLine(&app, static_cast<int>(left > 0 ? left : 1), &line)) {
          arrivals.push_back({line, Clock::now()});
        }
      }
    };
    pointAt(0, x, y);
    xh::pressButton(display);
    xh::releaseButton(display);
    readFor(kClickToHoldMs);
    pointAt(0, holdX, holdY);
    *holdAt = Clock::now();
    xh::pressButton(display);
    readFor(kHoldMs);
    xh::releaseButton(display);
    for (const std::string& line : xh::collectUntilQuiet(&app, kQuietMs, kTimeoutMs)) {
      arrivals.push_back({line, Clock::now()});
    }
    return arrivals;
  }

  static std::vector<Arrival> starting(const std::vector<Arrival>& all, const std::string& head) {
    std::vector<Arrival> found;
    for (const Arrival& a : all) {
      if (a.line.rfind(head, 0) == 0) found.push_back(a);
    }
    return found;
  }

  static double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
  }
};

// The warmth slider of panel 1 (400 x 300) runs from y = 30 to 290 at x = 370 to 390; its knob
// starts at its middle, so y = 280 lies below it. The brightness slider's track at x = 30 lies
// before its knob.
TEST_F(Repeat, AClickOnOneSliderThenAHoldOnAnotherPagesTheFirstOnce) {
  Clock::time_point holdAt;
  const std::vector<Arrival> all = clickThenHold(30, 10, 380, 280, &holdAt);

  EXPECT_EQ(starting(all, "panel 1 brightness(").size(), 1u) << "the click's one page";
  const std::vector<Arrival> warmth = starting(all, "panel 1 warmth(");
  ASSERT_GE(warmth.size(), 3u) << "the hold's page and its repeats";
  EXPECT_GE(msBetween(holdAt, warmth[1].at), kFirstRepeatAtLeastMs);
}

TEST_F(Repeat, AClickThenAHoldOnTheSameSliderRepeatsOnTheHoldsOwnTime) {
  Clock::time_point holdAt;
  const std::vector<Arrival> all = clickThenHold(380, 280, 380, 280, &holdAt);

  const std::vector<Arrival> warmth = starting(all, "panel 1 warmth(");
  ASSERT_GE(warmth.size(), 4u) << "the click's page, the hold's, and its repeats";
  // The hold's own page comes at its press, before any repeat could; a loaded machine can hold
  // its line back a few hundred milliseconds, so the bound is the first repeat's, not "at once".
  EXPECT_LT(msBetween(holdAt, warmth[1].at), kFirstRepeatAtLeastMs) << "the hold's own page";
  EXPECT_GE(msBetween(holdAt, warmth[2].at), kFirstRepeatAtLeastMs);
}

}  // namespace
