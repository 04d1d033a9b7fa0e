// A slider given a new place: the creation's rules, laid out at once for the parent's size, its
// fraction kept.
#include <ostream>

#include "tests/unit/common/fixture.h"
#include "tests/unit/toolkit/two_windows.h"

namespace {

using namespace glui_internal;
using test::placed;
using test::reports;

struct Request {
  int type, x, y, width, height;
};
void PrintTo(const Request& r, std::ostream* out) {
  *out << (r.type == GLUI_HORIZONTAL ? "horizontal " : "vertical ") << r.x << ", " << r.y << ", "
       << r.width << " x " << r.height;
}

class Place : public test::ToolkitTest, public ::testing::WithParamInterface<Request> {};

// Each request placed on a slider made elsewhere, beside a slider made with it: the same window.
TEST_P(Place, PutsTheSliderWhereItsCreationWouldAndKeepsItsFraction) {
  const Request& r = GetParam();
  const int parent = makeParent(400, 300);
  const int moved = r.type == GLUI_HORIZONTAL
                        ? gluiHorizontalSlider(parent, 5, 5, 50, 20, 0.25f, test::recordUpdate)
                        : gluiVerticalSlider(parent, 5, 5, 20, 50, 0.25f, test::recordUpdate);
  sim::reshape(parent, 400, 300);
  const int made = r.type == GLUI_HORIZONTAL
                       ? gluiHorizontalSlider(parent, r.x, r.y, r.width, r.height, 0.25f, nullptr)
                       : gluiVerticalSlider(parent, r.x, r.y, r.width, r.height, 0.25f, nullptr);
  gluiPlaceSlider(moved, r.x, r.y, r.width, r.height);
  EXPECT_EQ(placed(moved), placed(made));
  EXPECT_EQ(record(moved)->length, record(made)->length);
  EXPECT_EQ(record(moved)->knob, record(made)->knob);
  EXPECT_EQ(gluiGetSlider(moved), 0.25f);
  EXPECT_TRUE(sim::window(moved).redisplayPending);
  EXPECT_TRUE(reports().empty());
  // The next layout keeps the new place, relative to the new size.
  sim::reshape(parent, 500, 350);
  EXPECT_EQ(placed(moved), placed(made));
}

INSTANTIATE_TEST_SUITE_P(Requests, Place,
                         ::testing::Values(Request{GLUI_HORIZONTAL, 10, 40, 200, 20},
                                           Request{GLUI_HORIZONTAL, -1, -1, -20, 30},
                                           Request{GLUI_HORIZONTAL, 30, -10, -30, 20},
                                           Request{GLUI_VERTICAL, -11, 30, 20, -10},
                                           Request{GLUI_VERTICAL, 100, 0, 24, 0}));

using PlaceIn = test::TwoWindows;

// The sliders a reshape handler of the program's places.
int placedStrip = 0, placedColumn = 0;

TEST_F(PlaceIn, TheParentsReshapeHandlerItsPresentSizeAndOtherwiseTheLastLayouts) {
  // A program that places its sliders itself, with no gluiReshape: the size is the parent's now.
  placedStrip = firstStrip;
  placedColumn = firstColumn;
  glutSetWindow(first);
  glutReshapeFunc([](int width, int /*height*/) {
    gluiPlaceSlider(placedStrip, 10, 0, width / 2, 20);
    gluiPlaceSlider(placedColumn, -11, 30, 20, -10);
  });
  sim::reshape(first, 600, 400);
  EXPECT_EQ(placed(firstStrip), (test::Placed{10, 0, 300, 20}));
  EXPECT_EQ(placed(firstColumn), (test::Placed{570, 30, 20, 360}));
  EXPECT_EQ(sim::current(), first);
  // From another window: the size the second window's sliders were last laid out for.
  const int queries = sim::window(second).sizeQueries;
  gluiPlaceSlider(secondStrip, 10, -1, -10, 20);
  EXPECT_EQ(placed(secondStrip), (test::Placed{10, 180, 280, 20}));
  EXPECT_EQ(sim::current(), first);
  EXPECT_EQ(sim::window(second).sizeQueries, queries) << "asked nothing of the server";
}

TEST_F(PlaceIn, AWindowWithoutASliderIsLeftAlone) {
  glutSetWindow(second);
  const int switches = sim::windowSwitches();
  gluiPlaceSlider(first, 0, 0, 10, 10);
  EXPECT_EQ(sim::windowSwitches(), switches);
  EXPECT_EQ(sim::current(), second);
}

}  // namespace
