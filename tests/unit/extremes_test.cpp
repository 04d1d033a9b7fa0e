// Sliders created with the ends of int as positions and sides: every window placed within what X
// can hold, and creation, layout, keys, pointer and drawing free of overflow (the sanitizer build
// turns any into a failure).
#include <climits>
#include <vector>

#include "tests/unit/fixture.h"

namespace test {
namespace {

// Largest side X keeps without wrapping it into another size, possibly 0.
constexpr int kLargestSide = 32767;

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

}  // namespace
}  // namespace test
