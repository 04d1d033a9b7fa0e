// The plot program's start-up, frames, reshapes and pan callback.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "plot_app/plot.h"
#include "tests/unit/common/fixture.h"

namespace {

// Pi as the plot holds it, in single precision.
constexpr float kPi = 3.14159274f;
// Step in x between samples: a double added to the single-precision x, the sum rounded back.
constexpr double kSampleStep = 0.01;

// The vertices of the curve over [left, right): x in single precision from `left`, advanced by
// x = (float)(x + 0.01); y = sin(pi x) / (pi x) from the single-precision pi and x in double
// precision, rounded to single; 1, the curve's limit, at x = 0.
std::vector<sim::Point> expectedCurve(float left, float right) {
  std::vector<sim::Point> curve;
  for (float x = left; x < right; x = static_cast<float>(x + kSampleStep)) {
    const double angle = static_cast<double>(kPi) * static_cast<double>(x);
    curve.push_back({x, angle == 0.0 ? 1.0f : static_cast<float>(std::sin(angle) / angle)});
  }
  return curve;
}

class Plot : public test::PlotWindowTest {
 protected:
  // Reshapes the main window and draws one frame, returning what was printed.
  std::vector<std::string> frameAt(int width, int height) {
    test::StdoutCapture out;
    sim::reshape(main, width, height);
    sim::display(main);
    return out.lines();
  }

  const sim::Shape& curve() {
    const std::vector<sim::Shape>& frame = sim::window(main).frame;
    EXPECT_EQ(frame.size(), 1u);
    return frame.front();
  }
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
  const sim::Window& s = sim::window(strip);
  EXPECT_EQ(s.parent, main);
  EXPECT_EQ(s.clearColour[0], 0.0f);
  EXPECT_EQ(s.colour.blue, 1.0f) << "the slider's colour keeps its default, white";
  EXPECT_EQ(s.colour.red, 1.0f);

  const GLUIslider* slider = record(strip);
  EXPECT_EQ(slider->length, 620);
  EXPECT_EQ(slider->knob, 308);
  EXPECT_EQ(slider->update, &::slider);
}

struct FrameCase {
  const char* name;
  int width, height;
  int viewport[4];
  const char* printed;
  float left, right;
  size_t samples;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const FrameCase& frame, std::ostream* out) {
  *out << frame.name;
}

class Frame : public Plot, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(Frame, FitsTheRangeAndPrintsItsWidth) {
  const FrameCase& c = GetParam();
  const std::vector<std::string> lines = frameAt(c.width, c.height);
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
  EXPECT_EQ(w.clears, 1);
  EXPECT_EQ(w.swaps, 1);

  const sim::Shape& strip = curve();
  EXPECT_EQ(strip.mode, static_cast<GLenum>(GL_LINE_STRIP));
  EXPECT_EQ(strip.vertices.size(), c.samples);
  // The slice's ends reach gluOrtho2D as doubles of the frame's single-precision edges.
  const std::vector<sim::Point> expected =
      expectedCurve(static_cast<float>(w.projection.left), static_cast<float>(w.projection.right));
  ASSERT_EQ(strip.vertices.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(strip.vertices[i].x, expected[i].x) << "vertex " << i;
    ASSERT_EQ(strip.vertices[i].y, expected[i].y) << "vertex " << i << ", x = " << expected[i].x;
  }
}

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
        // A slice 0.61 wide: a step of 0.01f would add a vertex at the right edge.
        FrameCase{
            "Tall", 590, 1200, {0, 0, 590, 1180}, "worldWidth = 0.610000", -0.305f, 0.305f, 61},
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

// The start frame from first principles: a 640 x 460 viewport shows 640 / 460 x 1.22 of x,
// rounded to single precision, centred at pan 0.5; the ends and every vertex exactly.
TEST_F(Plot, StartFrameDrawsTheCurveExactly) {
  frameAt(640, 480);
  const float worldWidth = static_cast<float>(640.0 / 460 * 1.22);
  const float left = 0.5f * (8.0f - worldWidth) - 4.0f;
  const float right = left + worldWidth;
  const sim::Window& w = sim::window(main);
  EXPECT_EQ(w.projection.left, static_cast<double>(left));
  EXPECT_EQ(w.projection.right, static_cast<double>(right));
  const std::vector<sim::Point> expected = expectedCurve(left, right);
  const std::vector<sim::Point>& drawn = curve().vertices;
  ASSERT_EQ(drawn.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(drawn[i].x, expected[i].x) << "vertex " << i;
    EXPECT_EQ(drawn[i].y, expected[i].y) << "vertex " << i;
  }
}

// The step never lands on 0 from a negative x (a float is never -0.01), so only a slice that
// starts at 0 samples it: panned to the right end of the range with a slice 4 wide, [0, 4].
TEST_F(Plot, SampleOnZeroIsTheCurvesLimit) {
  for (const auto& size : {std::pair{200, 81}, std::pair{400, 142}}) {
    glutSetWindow(main);
    {
      test::StdoutCapture quiet;
      slider(1.0f);
    }
    frameAt(size.first, size.second);
    const std::vector<sim::Point>& vertices = curve().vertices;
    ASSERT_FALSE(vertices.empty());
    EXPECT_EQ(vertices.front().x, 0.0f) << size.first << " x " << size.second;
    EXPECT_EQ(vertices.front().y, 1.0f);
    for (const sim::Point& p : vertices) ASSERT_TRUE(std::isfinite(p.y)) << "x = " << p.x;
  }
}

// The GL buffers may take a new size only at a swap: the first frame at a new size asks for one
// more, which prints its own line; frames at an unchanged size ask for none.
TEST_F(Plot, DrawsOnceMoreAtEachNewSize) {
  const struct {
    int width, height;
    const char* printed;
  } sizes[] = {{640, 480, "worldWidth = 1.697391"}, {800, 300, "worldWidth = 3.485714"}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    frameAt(size.width, size.height);
    EXPECT_TRUE(sim::window(main).redisplayPending);
    sim::window(main).sizeQueries = 0;  // the layout asks for the parent's size
    test::StdoutCapture out;
    sim::runRedisplays();
    EXPECT_EQ(out.lines(), std::vector<std::string>{size.printed});
    EXPECT_FALSE(sim::window(main).redisplayPending);
    sim::display(main);
    EXPECT_FALSE(sim::window(main).redisplayPending) << "a frame at the same size";
    EXPECT_EQ(sim::window(main).sizeQueries, 0) << "frames take the size of the last reshape";
  }
}

TEST_F(Plot, ReshapePrintsBeforeTheStripIsLaidOut) {
  static const test::StdoutCapture* capture = nullptr;
  static std::string printedBeforeLayout;
  test::StdoutCapture out;
  capture = &out;
  sim::onReshapeWindow = [](int, int) { printedBeforeLayout = capture->text(); };
  sim::reshape(main, 800, 300);
  EXPECT_EQ(printedBeforeLayout, "We got a \"reshape(800, 300)\" event\n");
  EXPECT_EQ(windowWidth, 800);
  EXPECT_EQ(windowHeight, 300);
  EXPECT_EQ(sim::window(strip).width, 780);
  capture = nullptr;
}

TEST_F(Plot, PanningRedrawsTheMainWindowAtTheNewSlice) {
  frameAt(640, 480);
  test::StdoutCapture out;
  glutSetWindow(main);  // the toolkit makes the parent current before its callback
  slider(0.455342f);
  EXPECT_EQ(sliderValue, 0.455342f);
  EXPECT_TRUE(sim::window(main).redisplayPending);
  EXPECT_FALSE(sim::window(strip).redisplayPending);
  sim::runRedisplays();
  EXPECT_EQ(out.lines(), (std::vector<std::string>{"We got a \"slider(0.455342)\" event",
                                                   "worldWidth = 1.697391"}));
  // 0.455342 * (8 - 1.697391) - 4
  EXPECT_NEAR(sim::window(main).projection.left, -1.130157, 1e-5);
}

}  // namespace
