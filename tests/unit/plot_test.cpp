// The plot program's start-up, frames, reshapes and pan callback.
#include <cmath>
#include <string>

#include "plot_app/plot.h"
#include "tests/unit/fixture.h"

namespace {

class Plot : public test::ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    int argc = 1;
    char name[] = "wavorin";
    char* argv[] = {name, nullptr};
    main = openPlotWindow(&argc, argv);
    strip = sim::window(main).id + 1;
  }

  // Reshapes the main window and draws one frame, returning what was printed.
  std::vector<std::string> frameAt(int width, int height) {
    // The capture starts before the reshape, so the lines hold what both handlers print; they are
    // copied out before it ends.
    test::StdoutCapture out;
    sim::reshape(main, width, height);
    sim::display(main);
    return out.lines();
  }

  // The main window's latest frame must hold one shape, the curve. The reference points into the
  // window's own frame, so use it before drawing again.
  const sim::Shape& curve() {
    const std::vector<sim::Shape>& frame = sim::window(main).frame;
    EXPECT_EQ(frame.size(), 1u);
    return frame.front();
  }

  int main = 0, strip = 0;
};

TEST_F(Plot, StartUpOpensTheWindowWithItsStripAndDrawingState) {
  const sim::InitState init = sim::initState();
  EXPECT_EQ(init.width, 640);
  EXPECT_EQ(init.height, 480);
  EXPECT_EQ(init.x, 100);
  EXPECT_EQ(init.y, 150);
  EXPECT_EQ(init.displayMode, static_cast<unsigned>(GLUT_DOUBLE));

  const sim::Window& w = sim::window(main);
  EXPECT_EQ(w.title, "Wavorin v4");
  EXPECT_EQ(w.display, &display);
  EXPECT_EQ(w.reshape, &reshape);
  EXPECT_EQ(sim::current(), main);

  // The drawing state reaches the main window's context, not the slider's.
  EXPECT_EQ(w.clearColour[0], 1.0f);
  EXPECT_EQ(w.clearColour[1], 1.0f);
  EXPECT_EQ(w.clearColour[2], 1.0f);
  EXPECT_EQ(w.clearColour[3], 0.0f);
  EXPECT_EQ(w.colour.red, 0.0f);
  EXPECT_EQ(w.colour.green, 0.0f);
  EXPECT_EQ(w.colour.blue, 1.0f);
  EXPECT_EQ(w.lineWidth, 1.0f);
  // The strip must not have picked up the main window's white background or blue drawing colour.
  const sim::Window& s = sim::window(strip);
  EXPECT_EQ(s.parent, main);
  EXPECT_EQ(s.clearColour[0], 0.0f);
  EXPECT_EQ(s.colour.blue, 1.0f) << "the slider's colour keeps its default, white";
  EXPECT_EQ(s.colour.red, 1.0f);

  const GLUIslider* slider = record(strip);
  EXPECT_EQ(slider->length, 620);
  EXPECT_EQ(slider->knob, 308);
  // The local variable hides the program's callback of the same name, hence the leading colons.
  EXPECT_EQ(slider->update, &::slider);
}

// One window size and what its frame must show: the viewport as x, y, width and height, the second
// printed line, the horizontal range of the projection, and the number of curve vertices.
struct FrameCase {
  const char* name;
  int width, height;
  int viewport[4];
  const char* printed;
  float left, right;
  size_t samples;
};

class Frame : public Plot, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(Frame, FitsTheRangeAndPrintsItsWidth) {
  const FrameCase& c = GetParam();
  const std::vector<std::string> lines = frameAt(c.width, c.height);
  // Fatal, because the checks below index both lines.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "We got a \"reshape(" + std::to_string(c.width) + ", " +
                          std::to_string(c.height) + ")\" event");
  EXPECT_EQ(lines[1], c.printed);

  const sim::Window& w = sim::window(main);
  EXPECT_EQ(w.viewport[0], c.viewport[0]);
  EXPECT_EQ(w.viewport[1], c.viewport[1]);
  EXPECT_EQ(w.viewport[2], c.viewport[2]);
  EXPECT_EQ(w.viewport[3], c.viewport[3]);
  EXPECT_EQ(w.matrixMode, static_cast<GLenum>(GL_PROJECTION));
  EXPECT_TRUE(w.projection.identity);
  EXPECT_EQ(w.projection.orthoCount, 1);
  EXPECT_NEAR(w.projection.left, c.left, 1e-6);
  EXPECT_NEAR(w.projection.right, c.right, 1e-6);
  EXPECT_FLOAT_EQ(w.projection.bottom, -0.22f);
  EXPECT_FLOAT_EQ(w.projection.top, 1.0f);
  EXPECT_TRUE(w.modelview.identity);
  EXPECT_EQ(w.modelview.orthoCount, 0);
  // One clear and one swap since start-up: the reshape itself draws nothing.
  EXPECT_EQ(w.clears, 1);
  EXPECT_EQ(w.swaps, 1);

  // This local is the curve's line strip and hides the member that holds the slider's window id.
  const sim::Shape& strip = curve();
  EXPECT_EQ(strip.mode, static_cast<GLenum>(GL_LINE_STRIP));
  EXPECT_EQ(strip.vertices.size(), c.samples);
  for (const sim::Point& p : strip.vertices) {
    ASSERT_GE(p.x, c.left);
    ASSERT_LT(p.x, c.right);
    ASSERT_TRUE(std::isfinite(p.y)) << "x = " << p.x;
    const double angle = 3.14159274 * p.x;
    // The quotient would be 0 / 0 here; SampleOnZeroIsTheCurvesLimit checks that point.
    if (angle == 0) continue;
    ASSERT_NEAR(p.y, std::sin(angle) / angle, 1e-6) << "x = " << p.x;
  }
}

// The width is capped at 8: 2000 x 120 would give 2000 / 100 * 1.22 = 24.4, so the viewport
// narrows to 8 * 100 / 1.22, cut to 655, and starts at (2000 - 655) / 2, cut to 672. With no
// height left, a window with width gets the full 8 and one without gets 0. A height of 10 leaves
// -10 for the curve, so the range turns negative, left exceeds right and no vertex is drawn.
INSTANTIATE_TEST_SUITE_P(
    Sizes, Frame,
    ::testing::Values(
        FrameCase{"Start",
                  640,
                  480,
                  {0, 0, 640, 460},
                  "worldWidth = 1.697391",
                  -0.848696f,
                  0.848696f,
                  170},
        FrameCase{"WideShowsTheWholeRange",
                  2000,
                  120,
                  {672, 0, 655, 100},
                  "worldWidth = 8.000000",
                  -4,
                  4,
                  801},
        FrameCase{"StripOnly", 300, 20, {150, 0, 0, 0}, "worldWidth = 8.000000", -4, 4, 801},
        FrameCase{"NoWidthNoHeight", 0, 20, {0, 0, 0, 0}, "worldWidth = 0.000000", 0, 0, 0},
        FrameCase{"LowerThanTheStrip",
                  640,
                  10,
                  {0, 0, 640, -10},
                  "worldWidth = -78.080002",
                  39.04f,
                  -39.04f,
                  0},
        FrameCase{
            "NoWidthLowerThanTheStrip", 0, 10, {0, 0, 0, -10}, "worldWidth = 0.000000", 0, 0, 0}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

// Both sizes give a range 0.44 wide, as 22 / 61 * 1.22 and 44 / 122 * 1.22, starting at -0.22,
// from where the samples land exactly on zero.
TEST_F(Plot, SampleOnZeroIsTheCurvesLimit) {
  for (const auto& size : {std::pair{22, 81}, std::pair{44, 142}}) {
    frameAt(size.first, size.second);
    bool onZero = false;
    for (const sim::Point& p : curve().vertices) {
      ASSERT_TRUE(std::isfinite(p.y));
      if (p.x == 0.0f) {
        onZero = true;
        EXPECT_EQ(p.y, 1.0f);
      }
    }
    // Without this check the test would pass even if no sample fell on zero.
    EXPECT_TRUE(onZero) << size.first << " x " << size.second << " samples x = 0";
  }
}

TEST_F(Plot, ReshapePrintsBeforeTheStripIsLaidOut) {
  // Static, so that the handler below can reach them without capturing anything.
  static const test::StdoutCapture* capture = nullptr;
  static std::string printedBeforeLayout;
  test::StdoutCapture out;
  capture = &out;
  sim::onReshapeWindow = [](int, int) { printedBeforeLayout = capture->text(); };
  sim::reshape(main, 800, 300);
  // Only the event line is out when the strip gets its new size; the 780 checked below is 800 less
  // 10 pixels on each side.
  EXPECT_EQ(printedBeforeLayout, "We got a \"reshape(800, 300)\" event\n");
  EXPECT_EQ(windowWidth, 800);
  EXPECT_EQ(windowHeight, 300);
  EXPECT_EQ(sim::window(strip).width, 780);
  capture = nullptr;
}

TEST_F(Plot, PanningRedrawsTheMainWindowAtTheNewSlice) {
  // Sets the size first; that frame's lines go to a capture of their own, which has ended before
  // the next one starts.
  frameAt(640, 480);
  test::StdoutCapture out;
  glutSetWindow(main);  // the toolkit makes the parent current before its callback
  slider(0.455342f);
  EXPECT_EQ(sliderValue, 0.455342f);
  // The callback only asks for a redraw, and only of the main window; the frame, with its
  // worldWidth line, comes from runRedisplays.
  EXPECT_TRUE(sim::window(main).redisplayPending);
  EXPECT_FALSE(sim::window(strip).redisplayPending);
  sim::runRedisplays();
  EXPECT_EQ(out.lines(), (std::vector<std::string>{"We got a \"slider(0.455342)\" event",
                                                   "worldWidth = 1.697391"}));
  // 0.455342 * (8 - 1.697391) - 4
  EXPECT_NEAR(sim::window(main).projection.left, -1.130157, 1e-5);
}

}  // namespace
