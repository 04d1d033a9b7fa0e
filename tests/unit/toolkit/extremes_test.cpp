// Sliders created with the ends of int as positions and sides: every window placed within what X
// can hold, and creation, layout, keys, pointer and drawing free of overflow (the sanitizer build
// turns any into a failure).
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ostream>
#include <vector>

#include "tests/unit/common/fixture.h"

namespace test {
namespace {

// Largest window side a slider gets: what the GL driver can draw into (GL_MAX_VIEWPORT_DIMS).
constexpr int kLargestSide = 16384;
// Largest position X keeps without wrapping it into another one.
constexpr int kLargestPosition = 32767;

struct Request {
  int x, y, width, height;
};

const Request kRequests[] = {
    {INT_MIN, INT_MIN, INT_MIN, INT_MIN},
    {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
    {INT_MIN, INT_MAX, INT_MAX, INT_MIN},
    {INT_MAX, INT_MIN, INT_MIN, INT_MAX},
    {500, 0, INT_MIN, 20},
    {INT_MIN, 0, -1, 20},
    {-1, -1, INT_MAX, INT_MAX},
    {0, 0, 65536, 65536},
};

std::vector<int>& reshapedSides() {
  static std::vector<int> sides;
  return sides;
}

class Extremes : public ToolkitTest, public ::testing::WithParamInterface<Request> {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    reshapedSides().clear();
    sim::onReshapeWindow = [](int width, int height) {
      reshapedSides().push_back(width);
      reshapedSides().push_back(height);
    };
  }
  void TearDown() override {
    sim::onReshapeWindow = nullptr;
    ToolkitTest::TearDown();
  }
};

TEST_P(Extremes, PlaceEveryWindowWithinXsReachAndKeepWorking) {
  const Request r = GetParam();
  const int parent = makeParent(640, 480);
  const int sliders[] = {
      gluiHorizontalSlider(parent, r.x, r.y, r.width, r.height, 0.5f, recordUpdate),
      gluiVerticalSlider(parent, r.x, r.y, r.width, r.height, 0.5f, recordUpdate)};
  for (const int slider : sliders) {
    ASSERT_NE(slider, 0);
    EXPECT_LE(sim::window(slider).width, kLargestSide) << "as created";
    EXPECT_LE(sim::window(slider).height, kLargestSide) << "as created";
  }
  sim::reshape(parent, 640, 480);
  sim::runRedisplays();
  for (const int side : reshapedSides()) EXPECT_LE(side, kLargestSide) << "as laid out";

  for (const int slider : sliders) {
    for (const int key : {GLUT_KEY_LEFT, GLUT_KEY_RIGHT, GLUT_KEY_HOME, GLUT_KEY_END,
                          GLUT_KEY_PAGE_UP, GLUT_KEY_PAGE_DOWN}) {
      sim::special(slider, key, 5, 5);
    }
    sim::press(slider, 5, 5);
    sim::drag(-100, 900);
    sim::release(-100, 900);
    sim::wheel(slider, 3, 5, 5);
    sim::hover(slider, 5, 5);
  }
  sim::advance(1000);
  sim::runRedisplays();
  ASSERT_FALSE(reports().empty());
  for (const Report& report : reports()) {
    EXPECT_GE(report.value, 0.0f);
    EXPECT_LE(report.value, 1.0f);
    EXPECT_EQ(report.current, parent);
  }
}

INSTANTIATE_TEST_SUITE_P(EndsOfInt, Extremes, ::testing::ValuesIn(kRequests));

// ---- layouts for the ends of int -------------------------------------------------------------

struct ReshapeCase {
  int width, height;  // given to gluiReshape
  int sideX, sideY;   // the parent's sides the placement counts with
};

void PrintTo(const ReshapeCase& c, std::ostream* out) {
  *out << c.width << " x " << c.height;
}

class ExtremeReshape : public ToolkitTest, public ::testing::WithParamInterface<ReshapeCase> {};

// A flush-right, a flush-bottom and a relative slider, laid out for sizes beyond any window: each
// placed as for the nearest size X can hold, free of overflow, and within what GL can draw.
TEST_P(ExtremeReshape, PlacesAsForTheNearestSizeAWindowCanHave) {
  const ReshapeCase& c = GetParam();
  const int parent = makeParent(640, 480);
  const int flushRight = gluiHorizontalSlider(parent, -1, 5, 100, 20, 0.5f, recordUpdate);
  const int fromBottom = gluiVerticalSlider(parent, 0, -11, 20, 200, 0.5f, recordUpdate);
  const int relative = gluiHorizontalSlider(parent, 10, 0, -10, -30, 0.5f, recordUpdate);
  glutSetWindow(parent);
  gluiReshape(c.width, c.height);

  EXPECT_EQ(sim::window(flushRight).x, c.sideX - 100);
  EXPECT_EQ(sim::window(fromBottom).y, c.sideY - 210);
  const sim::Window& r = sim::window(relative);
  EXPECT_EQ(r.width, std::min(std::max(c.sideX - 20, 1), kLargestSide));
  EXPECT_EQ(r.height, std::min(std::max(c.sideY - 30, 1), kLargestSide));
  EXPECT_LE(record(relative)->length, kLargestSide) << "the track stays within its window";
  for (const int slider : {flushRight, fromBottom, relative}) {
    const sim::Window& w = sim::window(slider);
    EXPECT_LE(std::abs(w.x), kLargestPosition);
    EXPECT_LE(std::abs(w.y), kLargestPosition);
    sim::display(slider);
    sim::hover(slider, 50, 5);
    sim::press(slider, 50, 5);
    sim::release(50, 5);
  }
  for (const Report& report : reports()) {
    EXPECT_GE(report.value, 0.0f);
    EXPECT_LE(report.value, 1.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    EndsOfInt, ExtremeReshape,
    ::testing::Values(ReshapeCase{INT_MIN, INT_MIN, 0, 0},
                      ReshapeCase{INT_MAX, INT_MAX, kLargestPosition, kLargestPosition},
                      ReshapeCase{INT_MIN, INT_MAX, 0, kLargestPosition},
                      ReshapeCase{INT_MAX, INT_MIN, kLargestPosition, 0}, ReshapeCase{-1, 0, 0, 0},
                      ReshapeCase{20000, 17000, 20000, 17000}));

}  // namespace
}  // namespace test
