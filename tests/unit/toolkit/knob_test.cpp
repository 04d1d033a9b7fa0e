// The knob arithmetic: constraint, fraction, position, hit test and y conversion.
#include <cmath>
#include <ostream>

#include "tests/unit/common/fixture.h"

namespace {

using namespace glui_internal;

// The other fields stay zero and no window is made, so this suits only functions that work from
// the type, length and knob.
GLUIslider track(int length, int knob, int type = GLUI_HORIZONTAL) {
  GLUIslider slider = {};
  slider.type = type;
  slider.length = length;
  slider.knob = knob;
  return slider;
}

struct ConstrainCase {
  int length, knob, expected;
};

// Each case reads as its fields in test names and failures, not as its bytes.
void PrintTo(const ConstrainCase& c, std::ostream* out) {
  *out << "length " << c.length << ", knob " << c.knob << " -> " << c.expected;
}

class Constrain : public ::testing::TestWithParam<ConstrainCase> {};

// The knob's range is 23 to length - 26. On a track shorter than 49 pixels these bounds cross and
// the upper one decides: length 30 gives 30 - 26 = 4, so knob 10 ends at 4 and not at 23.
TEST_P(Constrain, KeepsTheKnobOnTheTrack) {
  GLUIslider slider = track(GetParam().length, GetParam().knob);
  _gluiConstrainKnob(&slider);
  EXPECT_EQ(slider.knob, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Tracks, Constrain,
                         ::testing::Values(ConstrainCase{620, 308, 308}, ConstrainCase{620, 10, 23},
                                           ConstrainCase{620, 23, 23}, ConstrainCase{620, 594, 594},
                                           ConstrainCase{620, 595, 594},
                                           // Short tracks: the upper bound wins, below 23.
                                           ConstrainCase{49, 40, 23}, ConstrainCase{30, 10, 4},
                                           ConstrainCase{0, 23, -26}, ConstrainCase{-20, 0, -46}));

struct PercentCase {
  int length, knob;
  float expected;
};

void PrintTo(const PercentCase& c, std::ostream* out) {
  *out << "length " << c.length << ", knob " << c.knob << " -> fraction " << c.expected;
}

class Percent : public ::testing::TestWithParam<PercentCase> {};

// The fraction is (knob - 23) / (length - 49), and 0 where there is no travel. Dividing regardless
// would give 0 / 0, not a number, at length 49, and -19 / -19 = 1 for knob 4 at length 30.
TEST_P(Percent, IsAFiniteFractionWithoutNegativeZero) {
  const GLUIslider slider = track(GetParam().length, GetParam().knob);
  const float percent = _gluiKnobPercent(&slider);
  EXPECT_FLOAT_EQ(percent, GetParam().expected);
  EXPECT_TRUE(std::isfinite(percent));
  EXPECT_FALSE(std::signbit(percent)) << "negative zero prints as -0.000000";
}

INSTANTIATE_TEST_SUITE_P(
    Tracks, Percent,
    ::testing::Values(PercentCase{620, 23, 0.0f}, PercentCase{620, 594, 1.0f},
                      PercentCase{620, 308, 285.0f / 571.0f},
                      PercentCase{620, 283, 260.0f / 571.0f},
                      // No travel: exactly 49 pixels, shorter, zero and negative tracks.
                      PercentCase{49, 23, 0.0f}, PercentCase{48, 22, 0.0f},
                      PercentCase{30, 4, 0.0f}, PercentCase{0, -26, 0.0f},
                      PercentCase{-20, -46, 0.0f},
                      // A knob left beyond the ends still reports a fraction in [0, 1].
                      PercentCase{620, 0, 0.0f}, PercentCase{620, 1000, 1.0f}));

struct PositionCase {
  int length;
  float percent;
  int expected;
};

void PrintTo(const PositionCase& c, std::ostream* out) {
  *out << "length " << c.length << ", fraction " << c.percent << " -> knob " << c.expected;
}

class Position : public ::testing::TestWithParam<PositionCase> {};

TEST_P(Position, MapsAFractionToPixels) {
  // The knob is left at 0 because the position follows from the length and the fraction alone.
  const GLUIslider slider = track(GetParam().length, 0);
  // The position is fraction * (length - 49) + 23, truncated: 0.5 * 571 + 23 = 308.5 gives 308. A
  // fraction such as 1e30 has to be limited before the conversion to int, which is undefined for
  // values out of range.
  EXPECT_EQ(_gluiKnobPosition(&slider, GetParam().percent), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Tracks, Position,
    ::testing::Values(PositionCase{620, 0.5f, 308}, PositionCase{620, 0.0f, 23},
                      PositionCase{620, 1.0f, 594}, PositionCase{49, 0.5f, 23},
                      PositionCase{30, 1.0f, 4}, PositionCase{0, 1.0f, -26},
                      // Fractions outside [0, 1] and NaN count as the nearer end.
                      PositionCase{620, 2.0f, 594}, PositionCase{620, -1.0f, 23},
                      PositionCase{620, 1e30f, 594}, PositionCase{620, std::nanf(""), 23}));

TEST(KnobRoundTrip, APixelsFractionBelowItsExactValueMapsBackToThePixel) {
  // The travel is 60 - 49 = 11 pixels, so knob 30 stands at 7 / 11, which a float can only hold
  // rounded, here downward.
  GLUIslider slider = track(60, 30);
  const float percent = _gluiKnobPercent(&slider);
  EXPECT_FLOAT_EQ(percent, 0.63636363f);
  // Compared as doubles, since 7 / 11 rounded to a float would equal the fraction and hide the
  // shortfall.
  EXPECT_LT(static_cast<double>(percent), 7.0 / 11.0) << "truncation alone would give 29";
  EXPECT_EQ(_gluiKnobPosition(&slider, percent), 30);
}

// The float `steps` steps below `value` (steps >= 0), or 0 when there are fewer.
float stepsBelow(float value, int steps) {
  // Stopping at zero keeps the start's own fraction, 0, from becoming negative.
  for (int i = 0; i < steps && value > 0.0f; ++i) value = std::nextafter(value, 0.0f);
  return value;
}

// Every pixel's own fraction, and each of the four floats below it, goes back to the pixel; the
// fifth float below, like any other fraction, truncates.
TEST(KnobRoundTrip, EveryPixelAndFourFloatStepsBelowItMapBackToThePixel) {
  // Length 50 is the shortest track with any travel, one pixel, so its knobs are 23 and 24. Longer
  // tracks put neighbouring pixels' fractions closer together, leaving less room for the
  // tolerance.
  for (int length : {50, 60, 137, 620, 1469, 16384}) {
    GLUIslider slider = track(length, 0);
    const double travel = length - 49.0;
    for (int knob = 23; knob <= length - 26; ++knob) {
      slider.knob = knob;
      const float own = _gluiKnobPercent(&slider);
      for (int steps = 0; steps <= 4; ++steps) {
        // An assertion that stops at the first mismatch, as these loops would otherwise print
        // thousands of failures.
        ASSERT_EQ(_gluiKnobPosition(&slider, stepsBelow(own, steps)), knob)
            << "length " << length << ", " << steps << " steps below knob " << knob;
      }
      const float fifth = stepsBelow(own, 5);
      // Worked out in double, where the product of a float and the travel is not rounded up to the
      // whole pixel that the truncation is meant to miss.
      const auto truncated = static_cast<int>(travel * static_cast<double>(fifth) + 23);
      ASSERT_EQ(_gluiKnobPosition(&slider, fifth), knob == 23 ? 23 : truncated)
          << "length " << length << ", knob " << knob;
    }
  }
}

TEST(KnobRoundTrip, EndsMapBackToTheEnds) {
  for (int length : {50, 60, 620, 1980}) {
    GLUIslider slider = track(length, length - 26);
    // At the far end the fraction is exactly 1, so the way back gives (length - 49) + 23 = length
    // - 26 with nothing lost.
    EXPECT_EQ(_gluiKnobPosition(&slider, _gluiKnobPercent(&slider)), length - 26) << length;
    slider.knob = 23;
    EXPECT_EQ(_gluiKnobPosition(&slider, _gluiKnobPercent(&slider)), 23) << length;
  }
}

struct HitCase {
  int p, expected;
};

void PrintTo(const HitCase& c, std::ostream* out) {
  // The expected values -1, 0 and 1 are shifted by one to index the names.
  const char* const sides[] = {"before the knob", "on the knob", "after the knob"};
  *out << "pointer at " << c.p << " -> " << sides[c.expected + 1];
}

class HitKnob : public ::testing::TestWithParam<HitCase> {};

// A pointer is on the knob when it is less than 20 pixels from its centre: 289 and 327 are 19 away
// and hit, while 288 and 328 are exactly 20 away and miss.
TEST_P(HitKnob, HotZoneIsOpenAt20PixelsEachSide) {
  const GLUIslider horizontal = track(620, 308, GLUI_HORIZONTAL);
  // The -999 goes in the coordinate across the track, which must not affect the answer: x counts
  // for a horizontal slider, y for a vertical one.
  EXPECT_EQ(_gluiHitKnob(&horizontal, GetParam().p, -999), GetParam().expected);
  const GLUIslider vertical = track(620, 308, GLUI_VERTICAL);
  EXPECT_EQ(_gluiHitKnob(&vertical, -999, GetParam().p), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, HitKnob,
                         ::testing::Values(HitCase{288, -1}, HitCase{289, 0}, HitCase{308, 0},
                                           HitCase{327, 0}, HitCase{328, 1}, HitCase{0, -1},
                                           HitCase{620, 1}));

using ConvertY = test::ToolkitTest;

TEST_F(ConvertY, FlipsWithinTheSliderOrWithinARelativeHeight) {
  const int parent = makeParent(300, 400);
  const int fixed = gluiVerticalSlider(parent, 10, 0, 20, 200, 0.5f, nullptr);
  int y = 0;
  _gluiConvertY(record(fixed), &y);
  EXPECT_EQ(y, 200) << "the top row maps to the full height";

  // Height -30 at y 50 in a 400-pixel parent: a 320-pixel track.
  const int relative = gluiVerticalSlider(parent, 40, 50, 20, -30, 0.5f, nullptr);
  // Starting from the slider's own window makes the last check meaningful: the conversion itself
  // has to leave the parent current. The track is 400 - 50 - 30 = 320 pixels, so y 20 becomes 300.
  glutSetWindow(relative);
  y = 20;
  _gluiConvertY(record(relative), &y);
  EXPECT_EQ(y, 300);
  EXPECT_EQ(sim::current(), parent) << "the parent stays current, where every handler ends";
}

}  // namespace
