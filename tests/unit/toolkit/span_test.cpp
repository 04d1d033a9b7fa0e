// Scroll bars: the knob a span gives, its travel and its page, over track lengths, spans, steps
// and scales; a layout that keeps the fraction; and the inverted slider's mirrored picture.
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "tests/unit/common/fixture.h"

namespace {

using namespace glui_internal;

// The knob's face colour as the frame holds it, (0.575, 0.5, 0.5) in bytes.
constexpr long kFaceRed = 147, kFaceGreen = 128, kFaceBlue = 128;

long byteOf(float component) {
  return std::lrint(component * 255.0f);
}

// The knob as a frame draws it along the track: its start and its length, from its face, which
// is inset by the bevel at both ends. -1 when no knob face is drawn.
struct Drawn {
  int start, length;
};

Drawn drawnKnob(int window, bool horizontal, int bevel) {
  sim::display(window);
  for (const sim::Shape& shape : sim::window(window).frame) {
    if (byteOf(shape.colour.red) != kFaceRed || byteOf(shape.colour.green) != kFaceGreen ||
        byteOf(shape.colour.blue) != kFaceBlue || shape.vertices.size() != 4) {
      continue;
    }
    const float from = horizontal ? shape.vertices[0].x : shape.vertices[0].y;
    const float to = horizontal ? shape.vertices[2].x : shape.vertices[2].y;
    return {static_cast<int>(from) - bevel, static_cast<int>(to - from) + 2 * bevel};
  }
  return {-1, -1};
}

struct SpanCase {
  const char* name;
  int length;
  float span;
  int scale, steps;
  int knob;     // the knob's length
  int travel;   // its travel: its start at fraction 1 less its start at fraction 0
  float paged;  // the fraction a page from 0 gives
};

void PrintTo(const SpanCase& c, std::ostream* out) {
  *out << c.name;
}

class Spans : public test::ToolkitTest, public ::testing::WithParamInterface<SpanCase> {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    const SpanCase& c = GetParam();
    gluiSetScale(c.scale);
    parent = makeParent(2100, 200);
    slider = gluiHorizontalSlider(parent, 0, 0, c.length, 20 * c.scale, 0.0f, test::recordUpdate);
    gluiSetSliderSteps(slider, c.steps);
    gluiSetSliderSpan(slider, c.span);
    sim::reshape(parent, 2100, 200);
  }
  int parent = 0, slider = 0;
};

TEST_P(Spans, GiveTheKnobItsLengthTravelAndPage) {
  const SpanCase& c = GetParam();
  const int bevel = 3 * c.scale;
  const Drawn first = drawnKnob(slider, true, bevel);
  EXPECT_EQ(first.start, bevel) << "at fraction 0 against the track's start";
  EXPECT_EQ(first.length, c.knob);

  gluiSetSlider(slider, 1.0f);
  const Drawn last = drawnKnob(slider, true, bevel);
  EXPECT_EQ(last.length, c.knob);
  EXPECT_EQ(last.start - first.start, c.travel);
  EXPECT_EQ(gluiGetSlider(slider), 1.0f);

  gluiSetSlider(slider, 0.5f);
  // Halfway: truncated on a continuous slider, a stepped one's step rounded half up.
  EXPECT_EQ(drawnKnob(slider, true, bevel).start, bevel + (c.steps ? c.travel + 1 : c.travel) / 2)
      << "start over travel";

  // A press beside the knob, toward the end, from fraction 0: one page, then Page Down back.
  gluiSetSlider(slider, 0.0f);
  sim::press(slider, c.length - 2, 10);
  sim::release(c.length - 2, 10);
  ASSERT_EQ(test::reports().size(), 1u);
  EXPECT_EQ(test::reports()[0].value, c.paged);
  sim::special(slider, GLUT_KEY_PAGE_DOWN, c.length - 2, 10);
  ASSERT_EQ(test::reports().size(), 2u);
  EXPECT_EQ(test::reports()[1].value, 0.0f);
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Table, Spans,
    ::testing::Values(
        // inner 294 pixels: round(73.5) = 74, a page 0.25 / 0.75 = a third.
        SpanCase{"Quarter", 300, 0.25f, 1, 0, 74, 220, 1.0f / 3.0f},
        // inner 288 pixels: round(72) = 72 is less than the fixed knob's 86 at scale 2.
        SpanCase{"QuarterAtScale2", 300, 0.25f, 2, 0, 86, 202, 1.0f / 3.0f},
        // round(29.4) = 29 is less than the fixed 43.
        SpanCase{"SmallSpanKeepsTheFixedKnob", 300, 0.1f, 1, 0, 43, 251,
                 static_cast<float>(0.1f / (1.0 - 0.1f))},
        SpanCase{"SmallSpanAtScale3", 300, 0.1f, 3, 0, 129, 153,
                 static_cast<float>(0.1f / (1.0 - 0.1f))},
        SpanCase{"Half", 620, 0.5f, 1, 0, 307, 307, 1.0f},
        SpanCase{"ThreeQuartersPagesToTheEnd", 620, 0.75f, 1, 0, 461, 153, 1.0f},
        // A track too short for the fixed knob: the knob fills it, and pages move nothing.
        SpanCase{"ShortTrack", 40, 0.3f, 1, 0, 34, 0, 0.0f},
        // 20 steps, a page of a third: round(6.67) = 7 steps.
        SpanCase{"Stepped", 300, 0.25f, 1, 20, 74, 220, 7.0f / 20.0f},
        // 100 steps of a span 0.001: round(0.1) is no step, so one.
        SpanCase{"SteppedPageOfAtLeastAStep", 300, 0.001f, 1, 100, 43, 251, 1.0f / 100.0f},
        // No span, none, NaN: the fixed knob and a page of length / 25 pixels, 12 of 251.
        SpanCase{"NoSpan", 300, 0.0f, 1, 0, 43, 251, 12.0f / 251.0f},
        SpanCase{"NegativeSpan", 300, -0.5f, 1, 0, 43, 251, 12.0f / 251.0f},
        SpanCase{"NaNSpan", 300, kNaN, 1, 0, 43, 251, 12.0f / 251.0f}),
    [](const ::testing::TestParamInfo<SpanCase>& info) { return std::string(info.param.name); });

class Scrolling : public test::ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    parent = makeParent(640, 480);
  }
  int parent = 0;
};

TEST_F(Scrolling, ASpanAndALayoutKeepTheFractionAndTheKnobFollowsTheTrack) {
  // From 10 pixels after the parent's left edge to 10 before its right: 620 pixels.
  const int slider = gluiHorizontalSlider(parent, 10, 0, -10, 20, 0.25f, test::recordUpdate);
  sim::reshape(parent, 640, 480);
  gluiSetSliderSpan(slider, 0.5f);
  EXPECT_EQ(gluiGetSlider(slider), 0.25f);
  EXPECT_EQ(drawnKnob(slider, true, 3).length, 307);
  EXPECT_EQ(drawnKnob(slider, true, 3).start, 3 + 307 / 4);
  sim::reshape(parent, 320, 480);
  EXPECT_EQ(gluiGetSlider(slider), 0.25f);
  EXPECT_EQ(drawnKnob(slider, true, 3).length, 147) << "round(0.5 x 294)";
  EXPECT_EQ(drawnKnob(slider, true, 3).start, 3 + 147 / 4);
  gluiSetSliderSpan(slider, 0.0f);
  EXPECT_EQ(gluiGetSlider(slider), 0.25f);
  EXPECT_EQ(drawnKnob(slider, true, 3).length, 43);
  EXPECT_TRUE(test::reports().empty());
}

TEST_F(Scrolling, AnInvertedKnobIsDrawnWhereAPlainOneAtTheMirroredPixelIs) {
  // Two vertical sliders of one size side by side, one plain and one inverted.
  const int plain = gluiVerticalSlider(parent, 0, 0, 20, 300, 0.0f, nullptr);
  const int inverted = gluiVerticalSlider(parent, 30, 0, 20, 300, 0.0f, nullptr);
  gluiSetSliderInverted(inverted, 1);
  sim::reshape(parent, 640, 480);
  const int travel = 300 - 49;
  for (const int k : {0, 1, 100, travel - 1, travel}) {
    gluiSetSlider(inverted, static_cast<float>(k) / static_cast<float>(travel));
    gluiSetSlider(plain, static_cast<float>(travel - k) / static_cast<float>(travel));
    sim::display(plain);
    sim::display(inverted);
    EXPECT_TRUE(test::sameShapes(sim::window(plain).frame, sim::window(inverted).frame))
        << "pixel " << k;
    EXPECT_EQ(drawnKnob(inverted, false, 3).start, 3 + travel - k) << "pixel " << k;
  }
  gluiSetSliderInverted(inverted, 0);
  gluiSetSlider(plain, 0.0f);
  gluiSetSlider(inverted, 0.0f);
  sim::display(plain);
  sim::display(inverted);
  EXPECT_TRUE(test::sameShapes(sim::window(plain).frame, sim::window(inverted).frame));
}

// Keys, the wheel and the pointer over a plain and an inverted vertical slider side by side, both
// from the middle: each moves both knobs the same way on the screen, Home and End aside.
TEST_F(Scrolling, AnInvertedSlidersKeysWheelAndPointerMoveItsKnobTheWayTheyPoint) {
  const int plain = gluiVerticalSlider(parent, 0, 0, 20, 300, 0.5f, nullptr);
  const int inverted = gluiVerticalSlider(parent, 30, 0, 20, 300, 0.5f, nullptr);
  gluiSetSliderInverted(inverted, 1);
  sim::reshape(parent, 640, 480);
  const auto shown = [](int slider) { return drawnKnob(slider, false, 3).start; };
  const auto both = [&](const std::function<void(int slider, int key)>& act, int key) {
    const int plainFrom = shown(plain), invertedFrom = shown(inverted);
    act(plain, key);
    act(inverted, key);
    EXPECT_EQ(shown(inverted) - invertedFrom, shown(plain) - plainFrom) << "key or button " << key;
    EXPECT_NE(shown(plain), plainFrom) << "key or button " << key;
  };
  const auto press = [](int slider, int key) { sim::special(slider, key, 10, 150); };
  for (const int key : {GLUT_KEY_UP, GLUT_KEY_DOWN, GLUT_KEY_PAGE_UP, GLUT_KEY_PAGE_DOWN}) {
    both(press, key);
  }
  const auto notch = [](int slider, int button) { sim::wheel(slider, button, 10, 150); };
  for (const int button : {kWheelUp, kWheelDown}) both(notch, button);
  // A press beside each knob, 100 pixels above where it shows, pages toward the pointer; a drag of
  // each knob from its middle takes it 40 pixels down.
  const auto click = [&](int slider, int /*unused*/) {
    const int y = 300 - shown(slider) - 21 - 100;
    sim::press(slider, 10, y);
    sim::release(10, y);
  };
  both(click, 0);
  const auto drag = [&](int slider, int /*unused*/) {
    const int y = 300 - shown(slider) - 21;
    sim::press(slider, 10, y);
    sim::drag(10, y + 40);
    sim::release(10, y + 40);
  };
  both(drag, 0);

  sim::special(inverted, GLUT_KEY_HOME, 10, 150);
  EXPECT_EQ(gluiGetSlider(inverted), 0.0f);
  EXPECT_EQ(shown(inverted), 3 + 300 - 49) << "fraction 0 at the top";
  sim::special(inverted, GLUT_KEY_END, 10, 150);
  EXPECT_EQ(gluiGetSlider(inverted), 1.0f);
  EXPECT_EQ(shown(inverted), 3) << "fraction 1 at the bottom";
}

}  // namespace
