// What a slider window shows: the sunken track, the raised knob and its grip.
#include <cmath>
#include <vector>

#include "tests/unit/common/fixture.h"

namespace {

using namespace glui_internal;

// A rectangle of whole pixels, from its lower-left corner (x1, y1) to (x2, y2).
struct Rect {
  float x1, y1, x2, y2;
};

// The shapes of one colour in a frame: quads, each a rectangle of pixels; a 1-pixel line along
// pixel boundaries shows as the row below it or the column left of it.
struct ExpectedShape {
  sim::Colour colour;
  std::vector<Rect> rects;
};

// A colour component as an 8-bit pixel holds it.
long byteOf(float component) {
  return std::lrint(component * 255.0f);
}

void expectShape(const sim::Shape& shape, const ExpectedShape& expected, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(shape.mode, static_cast<GLenum>(GL_QUADS));
  EXPECT_EQ(byteOf(shape.colour.red), byteOf(expected.colour.red));
  EXPECT_EQ(byteOf(shape.colour.green), byteOf(expected.colour.green));
  EXPECT_EQ(byteOf(shape.colour.blue), byteOf(expected.colour.blue));
  ASSERT_EQ(shape.vertices.size(), 4 * expected.rects.size());
  for (size_t i = 0; i < expected.rects.size(); ++i) {
    const Rect& r = expected.rects[i];
    const sim::Point corners[] = {{r.x1, r.y1}, {r.x2, r.y1}, {r.x2, r.y2}, {r.x1, r.y2}};
    for (size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(shape.vertices[4 * i + k].x, corners[k].x) << "rect " << i << ", corner " << k;
      EXPECT_EQ(shape.vertices[4 * i + k].y, corners[k].y) << "rect " << i << ", corner " << k;
    }
  }
}

constexpr float kStep = 1.0f / 15.0f;

class Drawing : public test::ToolkitTest {
 protected:
  // The plot's strip: a 620 x 20 slider with its knob at 308.
  void SetUp() override {
    ToolkitTest::SetUp();
    parent = makeParent(640, 480);
    slider = gluiHorizontalSlider(parent, 10, 0, -10, 20, 0.5f, nullptr);
    sim::reshape(parent, 640, 480);
  }

  // Draws one frame of the strip: cleared first and swapped once.
  const std::vector<sim::Shape>& draw() {
    const sim::Window& w = sim::window(slider);
    const int swaps = w.swaps, clears = w.clears;
    sim::display(slider);
    EXPECT_EQ(w.swaps, swaps + 1);
    EXPECT_EQ(w.clears, clears + 1);
    return w.frame;
  }

  int parent = 0, slider = 0;
};

TEST_F(Drawing, TrackIsSunkenOverTheWholeWindow) {
  const std::vector<sim::Shape>& frame = draw();
  ASSERT_EQ(frame.size(), 16u) << "track and knob of 7 colours each, and 2 of grip lines";
  expectShape(frame[0], {{0.875f, 0.8f, 0.8f}, {{1, -1, 619, 0}, {618, 0, 619, 20}}},
              "lower and right rim, outermost: its row falls below the window");
  expectShape(frame[2],
              {{0.875f - 2 * kStep, 0.8f - 2 * kStep, 0.8f - 2 * kStep},
               {{3, 1, 617, 2}, {616, 2, 617, 18}}},
              "lower and right rim, innermost");
  expectShape(frame[3], {{0.275f, 0.2f, 0.2f}, {{-1, 0, 0, 19}, {0, 18, 619, 19}}},
              "left and upper rim, outermost: its column falls left of the window");
  expectShape(
      frame[5],
      {{0.275f + 2 * kStep, 0.2f + 2 * kStep, 0.2f + 2 * kStep}, {{1, 2, 2, 17}, {2, 16, 617, 17}}},
      "left and upper rim, innermost");
  expectShape(frame[6], {{0.475f, 0.3f, 0.3f}, {{3, 3, 617, 17}}}, "track face");
}

TEST_F(Drawing, KnobIsRaisedWithItsGrip) {
  const std::vector<sim::Shape>& frame = draw();
  ASSERT_EQ(frame.size(), 16u);
  for (int i = 0; i < 3; ++i) {
    const float c = i * kStep;
    const float f = static_cast<float>(i);
    expectShape(frame[7 + i],
                {{c + 0.275f, c + 0.2f, c + 0.2f},
                 {{289 + f, 2 + f, 330 - f, 3 + f}, {329 - f, 3 + f, 330 - f, 17 - f}}},
                "knob's lower and right ring");
    expectShape(frame[10 + i],
                {{0.875f - c, 0.8f - c, 0.8f - c},
                 {{287 + f, 3 + f, 288 + f, 16 - f}, {288 + f, 15 - f, 330 - f, 16 - f}}},
                "knob's left and upper ring");
  }
  expectShape(frame[13], {{0.575f, 0.5f, 0.5f}, {{291, 6, 328, 14}}}, "knob face");
  expectShape(frame[14],
              {{0.975f, 0.9f, 0.9f}, {{305, 5, 306, 15}, {308, 5, 309, 15}, {311, 5, 312, 15}}},
              "light grip lines");
  expectShape(frame[15],
              {{0.175f, 0.1f, 0.1f}, {{304, 5, 305, 15}, {307, 5, 308, 15}, {310, 5, 311, 15}}},
              "dark grip lines");
}

TEST_F(Drawing, HighlightBrightensOnlyTheKnobsFaceAndLowerRight) {
  const std::vector<sim::Shape> unlit = draw();
  record(slider)->lit = 1;
  const std::vector<sim::Shape>& lit = draw();
  ASSERT_EQ(lit.size(), unlit.size());

  // Colours come as bytes: a boost of 0.15 is within a step of 38 of 255.
  constexpr float kBoostSlack = 1.0f / 255.0f;
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(lit[i].colour.red, unlit[i].colour.red) << "the track stays unlit, shape " << i;
  }
  for (int i = 7; i < 10; ++i) {
    EXPECT_NEAR(lit[i].colour.red, unlit[i].colour.red + 0.15f, kBoostSlack) << "lower ring " << i;
    EXPECT_NEAR(lit[i].colour.green, unlit[i].colour.green + 0.15f, kBoostSlack)
        << "lower ring " << i;
  }
  for (int i = 10; i < 13; ++i) {
    EXPECT_EQ(lit[i].colour.red, unlit[i].colour.red) << "upper ring " << i;
  }
  expectShape(lit[13], {{0.725f, 0.65f, 0.65f}, {{291, 6, 328, 14}}}, "lit face");
  EXPECT_EQ(lit[14].colour.red, unlit[14].colour.red);
  EXPECT_EQ(lit[15].colour.red, unlit[15].colour.red);
}

TEST_F(Drawing, VerticalKnobGripRunsAcrossWithDarkOnTop) {
  const int vertical = gluiVerticalSlider(parent, 0, 40, 20, 200, 0.0f, nullptr);
  sim::reshape(parent, 640, 480);
  sim::display(vertical);
  const std::vector<sim::Shape>& frame = sim::window(vertical).frame;
  ASSERT_EQ(frame.size(), 16u);
  expectShape(frame[6], {{0.475f, 0.3f, 0.3f}, {{3, 3, 17, 197}}}, "track face");
  expectShape(frame[13], {{0.575f, 0.5f, 0.5f}, {{6, 6, 14, 43}}}, "knob face");
  expectShape(frame[14],
              {{0.175f, 0.1f, 0.1f}, {{5, 20, 15, 21}, {5, 23, 15, 24}, {5, 26, 15, 27}}},
              "dark grip lines");
  expectShape(frame[15],
              {{0.975f, 0.9f, 0.9f}, {{5, 19, 15, 20}, {5, 22, 15, 23}, {5, 25, 15, 26}}},
              "light grip lines");
}

TEST_F(Drawing, ThicknessRelativeToTheParentIsTheSideTheLayoutPlaced) {
  // From x = 600 to 20 pixels short of the right edge: 20 wide once laid out.
  const int vertical = gluiVerticalSlider(parent, 600, 30, -20, 300, 0.0f, nullptr);
  sim::reshape(parent, 640, 480);
  ASSERT_EQ(sim::window(vertical).width, 20);
  sim::display(vertical);
  const std::vector<sim::Shape>& frame = sim::window(vertical).frame;
  ASSERT_EQ(frame.size(), 16u);
  expectShape(frame[6], {{0.475f, 0.3f, 0.3f}, {{3, 3, 17, 297}}}, "track face");
  expectShape(frame[13], {{0.575f, 0.5f, 0.5f}, {{6, 6, 14, 43}}}, "knob face");
}

// Each size query is a round trip to the X server: a frame, drawn on every drag motion, makes
// none, whether the thickness is fixed or relative to the parent.
TEST_F(Drawing, FrameAsksTheWindowSystemNothing) {
  const int relative = gluiVerticalSlider(parent, 600, 30, -20, -30, 0.0f, nullptr);
  sim::reshape(parent, 640, 480);
  for (int window : {slider, relative}) {
    for (int frame = 0; frame < 3; ++frame) {
      sim::window(window).sizeQueries = 0;
      sim::window(parent).sizeQueries = 0;
      sim::display(window);
      EXPECT_EQ(sim::window(window).sizeQueries, 0) << "window " << window << ", frame " << frame;
      EXPECT_EQ(sim::window(parent).sizeQueries, 0);
    }
  }
}

TEST_F(Drawing, DrawsOnceMoreAtEachNewWindowSize) {
  // A software GL buffer takes a window's new size only at a swap, so the first frame at a new
  // size can be cut short: the slider asks for a second one. The first frame of all is at the
  // size the window was created with, its buffers' own: it is whole.
  const struct {
    int parentWidth;
    bool drawsAgain;
  } frames[] = {{640, false}, {640, false}, {900, true}, {900, false}, {900, false}};
  for (const auto& frame : frames) {
    sim::reshape(parent, frame.parentWidth, 480);
    sim::window(slider).redisplayPending = false;
    draw();
    EXPECT_EQ(sim::window(slider).redisplayPending, frame.drawsAgain)
        << "parent width " << frame.parentWidth;
  }
}

TEST_F(Drawing, WindowWithoutASliderDrawsNothing) {
  test::StdoutCapture out;
  glutSetWindow(parent);
  _gluiDisplay();
  EXPECT_EQ(out.text(), "glui: _gluiCurrentSlider() failed!\n");
  EXPECT_EQ(sim::window(parent).clears, 0);
  EXPECT_EQ(sim::window(parent).swaps, 0);
}

}  // namespace
