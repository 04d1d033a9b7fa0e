// Creating sliders and laying them out when the parent changes size.
#include <algorithm>
#include <ostream>

#include "tests/unit/common/fixture.h"

namespace {

using namespace glui_internal;
using test::reports;

// Checks the geometry a slider gets when it is created and again when its parent is resized,
// against a simulated window system that records sizes, callbacks, GL state and window switches.
// Tests make a parent, create sliders in it, then drive sim::reshape and compare the slider's
// record with its simulated window. The parameterized cases run one placement table through both
// routes, layout after a resize and creation at the final size, so the two must agree. The closing
// tests count size queries and window switches, taking a baseline of the counters where earlier
// steps would add to them.
class Creation : public test::ToolkitTest {};

TEST_F(Creation, RelativeWidthResolvesFromTheParentAtOnceAndLeavesItCurrent) {
  const int parent = makeParent(640, 480);
  // A width of zero or less is relative: it is added to what the parent has left after x, so 640 -
  // 10 - 10 gives 620.
  const int window = gluiHorizontalSlider(parent, 10, 0, -10, 20, 0.5f, test::recordUpdate);

  const GLUIslider* slider = record(window);
  EXPECT_EQ(slider->type, GLUI_HORIZONTAL);
  EXPECT_EQ(slider->parent, parent);
  EXPECT_EQ(slider->length, 620);
  EXPECT_EQ(slider->knob, 308) << "(620 - 49) * 0.5 + 23 = 308.5, truncated";
  EXPECT_EQ(slider->lit, 0);
  EXPECT_EQ(slider->percent, 0.5f);
  EXPECT_EQ(slider->placed_x, 10);
  EXPECT_EQ(slider->placed_y, 0);
  // GLUT makes a newly created window current, so the creation has to switch back for the caller's
  // next window calls to reach the parent.
  EXPECT_EQ(sim::current(), parent);

  const sim::Window& sub = sim::window(window);
  EXPECT_EQ(sub.parent, parent);
  EXPECT_EQ(sub.x, 10);
  EXPECT_EQ(sub.y, 0);
  EXPECT_EQ(sub.width, 620) << "placed at once, before any layout";
  EXPECT_EQ(sub.height, 20);
  EXPECT_EQ(slider->placed_w, 620);
  EXPECT_EQ(slider->placed_h, 20);
  EXPECT_EQ(sub.display, &_gluiDisplay);
  EXPECT_EQ(sub.mouse, &_gluiMouse);
  EXPECT_EQ(sub.motion, &_gluiMotion);
  EXPECT_EQ(sub.passive, &_gluiPassive);
  EXPECT_EQ(sub.entry, &_gluiEntry);
  EXPECT_EQ(sub.keyboard, &_gluiKeyboard);
  EXPECT_EQ(sub.special, &_gluiSpecial);
  EXPECT_EQ(sub.close, &_gluiClose);
  // With no reshape callback on the subwindow, its viewport and projection have to be set when it
  // draws; the Layout suite checks that its frame does so.
  EXPECT_EQ(sub.reshape, nullptr);
  EXPECT_TRUE(sub.lightingDisabled && sub.depthTestDisabled);
  // GL state belongs to a window's context, so these disables must be made while the slider's
  // window is current or they would land on the parent.
  EXPECT_FALSE(sim::window(parent).lightingDisabled || sim::window(parent).depthTestDisabled);
  EXPECT_TRUE(reports().empty());
}

TEST_F(Creation, AbsoluteSizeLeavesTheParentCurrent) {
  const int parent = makeParent(640, 480);
  const int horizontal = gluiHorizontalSlider(parent, 0, 0, 200, 20, 1.0f, nullptr);
  EXPECT_EQ(sim::current(), parent);
  // At fraction 1 the knob reaches its far limit: (200 - 49) * 1 + 23 = 174.
  EXPECT_EQ(record(horizontal)->knob, 174);

  const int vertical = gluiVerticalSlider(parent, 0, 30, 20, 300, 0.0f, nullptr);
  EXPECT_EQ(sim::current(), parent);
  EXPECT_EQ(record(vertical)->type, GLUI_VERTICAL);
  EXPECT_EQ(record(vertical)->length, 300);
  EXPECT_EQ(record(vertical)->knob, 23);
  EXPECT_EQ(_glui.sliders->window, vertical) << "the newest slider heads the registry";
}

TEST_F(Creation, RelativeHeightOfAVerticalSliderLeavesTheParentCurrent) {
  const int parent = makeParent(640, 480);
  const int window = gluiVerticalSlider(parent, -30, 20, 20, -20, 0.5f, nullptr);
  // 480 less y 20 less the margin of 20 leaves 440; the negative x plays no part in the length.
  EXPECT_EQ(record(window)->length, 440);
  EXPECT_EQ(sim::current(), parent);
}

TEST_F(Creation, LookupWithoutASliderPrintsAndFindsNone) {
  makeParent(640, 480);
  // Capture starts after the parent is made, so the text compared holds only what the lookup
  // prints.
  test::StdoutCapture out;
  EXPECT_EQ(_gluiCurrentSlider(), nullptr);
  EXPECT_EQ(out.text(), "glui: _gluiCurrentSlider() failed!\n");
}

// ---- layout ----------------------------------------------------------------------------------

struct LayoutCase {
  // Becomes the test name's suffix, so it must be unique in the table and use only characters
  // googletest accepts in names.
  const char* name;
  // A negative x or y counts from the far edge, with -1 flush against it: x -1 and width 100 in
  // 640 give 640 - 1 + 1 - 100 = 540.
  int type, x, y, width, height;  // as created
  int parentWidth, parentHeight;  // the new size
  // The computed size before the window system's minimum applies, so it can be zero or negative:
  // 15 - 10 - 10 = -5.
  int placedX, placedY, placedWidth, placedHeight;
};

// Each case reads as its fields in test names and failures, not as its bytes.
void PrintTo(const LayoutCase& c, std::ostream* out) {
  *out << (c.type == GLUI_HORIZONTAL ? "horizontal " : "vertical ") << c.width << " x " << c.height
       << " at " << c.x << ", " << c.y << " in " << c.parentWidth << " x " << c.parentHeight
       << " -> " << c.placedWidth << " x " << c.placedHeight << " at " << c.placedX << ", "
       << c.placedY;
}

// Makes the case's slider in `parent`, as created, at fraction 0.5.
int makeSlider(const LayoutCase& c, int parent, GLUIupdate update) {
  return c.type == GLUI_HORIZONTAL
             ? gluiHorizontalSlider(parent, c.x, c.y, c.width, c.height, 0.5f, update)
             : gluiVerticalSlider(parent, c.x, c.y, c.width, c.height, 0.5f, update);
}

// The same fixture serves TEST_P and TEST_F tests. expectPlaced reads GetParam(), which is valid
// only in a parameterized test, so the TEST_F tests below must not call it.
class Layout : public test::ToolkitTest, public ::testing::WithParamInterface<LayoutCase> {
 protected:
  // Expects the case's slider `window` placed as the case says, and `parent` current.
  void expectPlaced(int window, int parent) {
    const LayoutCase& c = GetParam();
    const sim::Window& w = sim::window(window);
    EXPECT_EQ(w.x, c.placedX);
    EXPECT_EQ(w.y, c.placedY);
    // The window system refuses windows of no pixels; the track keeps the size as placed.
    EXPECT_EQ(w.width, std::max(c.placedWidth, 1));
    EXPECT_EQ(w.height, std::max(c.placedHeight, 1));
    // The length is compared unclamped: in the -5 case the window is 1 pixel wide while the record
    // still holds -5.
    EXPECT_EQ(record(window)->length, c.type == GLUI_HORIZONTAL ? c.placedWidth : c.placedHeight);
    EXPECT_EQ(sim::current(), parent);
  }
};

TEST_P(Layout, PlacesTheSliderAndItsFrameSetsItsProjection) {
  const LayoutCase& c = GetParam();
  const int parent = makeParent(640, 480);
  const int window = makeSlider(c, parent, test::recordUpdate);
  // The parent starts at 640 x 480, so cases with another size move or resize the slider here,
  // while those with the same size check that a layout leaves it right.
  sim::reshape(parent, c.parentWidth, c.parentHeight);

  expectPlaced(window, parent);
  EXPECT_TRUE(reports().empty()) << "layout calls no update callback";

  // Its frame, whichever window was current at the layout, draws in its window's pixels.
  sim::display(window);
  const sim::Window& w = sim::window(window);
  EXPECT_EQ(w.viewport[0], 0);
  EXPECT_EQ(w.viewport[1], 0);
  EXPECT_EQ(w.viewport[2], w.width);
  EXPECT_EQ(w.viewport[3], w.height);
  EXPECT_TRUE(w.projection.identity);
  // Exactly one glOrtho on top of an identity: a second one would multiply into the first and
  // spoil the one-unit-per-pixel mapping.
  EXPECT_EQ(w.projection.orthoCount, 1);
  EXPECT_EQ(w.projection.right, w.width);
  EXPECT_EQ(w.projection.top, w.height);
  EXPECT_EQ(w.projection.left, 0);
  EXPECT_EQ(w.projection.bottom, 0);
  EXPECT_TRUE(w.modelview.identity);
  EXPECT_EQ(w.modelview.orthoCount, 0);
  EXPECT_EQ(w.matrixMode, static_cast<GLenum>(GL_MODELVIEW));
}

// The creation places the slider as the layout would for the parent's size at the time: in the
// current parent, handed to the window system at once; from a timer once the loop runs, with no
// window current and the parent known only to the window system.
TEST_P(Layout, CreationPlacesTheSliderAtOnce) {
  const LayoutCase& c = GetParam();
  // These locals are static so that the lambdas can use them without capturing; glutTimerFunc
  // takes a plain function pointer, which a capturing lambda cannot become. They outlive each
  // case, so they are assigned afresh below.
  static LayoutCase created;
  static int window;
  static int parent;
  created = c;
  parent = makeParent(640, 480);
  sim::reshape(parent, c.parentWidth, c.parentHeight);
  auto create = [](int /*value*/) { window = makeSlider(created, parent, nullptr); };
  static int moves;
  moves = 0;
  // Installed after the parent has its final size, so a move counted here comes from the creation
  // and not from the set-up.
  sim::onReshapeWindow = [](int, int) { ++moves; };
  // The direct pass goes first, while the parent is still current from the set-up. The timer pass
  // then adds a second slider to the same parent, and `window` names the newer one.
  for (const bool fromATimer : {false, true}) {
    SCOPED_TRACE(fromATimer ? "from a timer" : "in the current parent");
    if (fromATimer) {
      glutTimerFunc(0, create, 0);
      sim::advance(1);
    } else {
      create(0);
      EXPECT_EQ(moves, 0) << "created where it goes";
    }
    expectPlaced(window, parent);
  }
  // Clears the hook so that the counting ends with this test.
  sim::onReshapeWindow = nullptr;
}

INSTANTIATE_TEST_SUITE_P(
    Placements, Layout,
    ::testing::Values(
        LayoutCase{"PlotStrip", GLUI_HORIZONTAL, 10, 0, -10, 20, 640, 480, 10, 0, 620, 20},
        LayoutCase{"PlotStripWide", GLUI_HORIZONTAL, 10, 0, -10, 20, 2000, 120, 10, 0, 1980, 20},
        LayoutCase{"FlushRight", GLUI_HORIZONTAL, -1, 5, 100, 20, 640, 480, 540, 5, 100, 20},
        LayoutCase{"FromTheBottom", GLUI_HORIZONTAL, 0, -11, 200, 20, 640, 480, 0, 450, 200, 20},
        LayoutCase{"RelativeHeight", GLUI_VERTICAL, -31, 10, 20, -10, 640, 480, 590, 10, 20, 460},
        LayoutCase{"NarrowerThanTheMargins", GLUI_HORIZONTAL, 10, 0, -10, 20, 15, 100, 10, 0, -5,
                   20},
        LayoutCase{"ExactlyTheMargins", GLUI_HORIZONTAL, 10, 0, -10, 20, 20, 20, 10, 0, 0, 20},
        LayoutCase{"NoHeightLeft", GLUI_VERTICAL, 0, 20, 20, -20, 640, 40, 0, 20, 20, 0}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST_F(Layout, KeepsTheFractionAcrossSizes) {
  const int parent = makeParent(640, 480);
  const int window = gluiHorizontalSlider(parent, 10, 0, -10, 20, 0.25f, test::recordUpdate);
  // Each knob is (length - 49) * 0.25 + 23, truncated, then constrained; a track with no travel
  // holds the knob at its end but keeps the fraction for the next size.
  const struct {
    // Lengths are the width less 20. At 110: (90 - 49) * 0.25 + 23 = 33.25, so 33. At 30 the
    // length is 10, and the formula's 13 is pulled down to the end limit, length - 26 = -16. The
    // closing 640 shows that the fraction was not recomputed from that constrained knob.
    int width, knob;
  } steps[] = {{640, 165}, {1010, 258}, {110, 33}, {69, 23}, {30, -16}, {640, 165}};
  for (const auto& step : steps) {
    sim::reshape(parent, step.width, 480);
    EXPECT_EQ(record(window)->knob, step.knob) << "parent width " << step.width;
    EXPECT_EQ(record(window)->percent, 0.25f);
  }
  EXPECT_TRUE(reports().empty());
}

TEST_F(Layout, PlacesEverySliderAndLeavesTheParentCurrent) {
  const int parent = makeParent(640, 480);
  const int oldest = gluiHorizontalSlider(parent, 10, 0, -10, 20, 0.5f, nullptr);
  // At 800 x 600 this gives x = 800 - 21 + 1 - 20 = 760 and height = 600 - 20 - 20 = 560.
  const int newest = gluiVerticalSlider(parent, -21, 20, 20, -20, 0.5f, nullptr);
  sim::reshape(parent, 800, 600);
  EXPECT_EQ(sim::current(), parent);
  EXPECT_EQ(sim::window(oldest).width, 780);
  EXPECT_EQ(sim::window(newest).x, 760) << "20 pixels short of the right edge";
  EXPECT_EQ(sim::window(newest).height, 560);
}

// ---- what start-up and layout ask of the window system -------------------------------------

TEST_F(Layout, StartUpAsksTheParentsSizeOnceAndDrawsEachSliderOnce) {
  const int parent = makeParent(640, 480);
  int sliders[5];
  for (int i = 0; i < 5; ++i) {
    sliders[i] = gluiVerticalSlider(parent, 10 + 30 * i, 10, 20, -10, 0.5f, nullptr);
    // The count is cumulative, so staying at 2 through all five passes means the later creations
    // reuse the size already known.
    EXPECT_EQ(sim::window(parent).sizeQueries, 2) << "the first creation's width and height";
  }
  const int switches = sim::windowSwitches();
  // Same size as before, so no slider needs moving and the layout must not even make one current.
  sim::reshape(parent, 640, 480);
  EXPECT_EQ(sim::windowSwitches(), switches) << "every slider is where it goes";
  for (const int slider : sliders) {
    EXPECT_EQ(sim::window(slider).height, 460);
    sim::display(slider);  // as the window appears
    // A frame that asked for another redraw would leave one pending here.
    EXPECT_FALSE(sim::window(slider).redisplayPending) << "its first frame is whole";
  }
}

TEST_F(Layout, AsksNoSizeOfTheCurrentParentAndSwitchesOnlyToSlidersThatMove) {
  const int parent = makeParent(640, 480);
  const int strip = gluiHorizontalSlider(parent, 10, 0, -10, 20, 0.5f, nullptr);
  const int flushRight = gluiVerticalSlider(parent, -1, 30, 20, 300, 0.5f, nullptr);
  const int fixed = gluiHorizontalSlider(parent, 10, 40, 200, 20, 0.5f, nullptr);
  // Settles the sliders at the starting size first; the query count is then zeroed and the switch
  // count noted, so that only the second layout is measured.
  sim::reshape(parent, 640, 480);
  sim::window(parent).sizeQueries = 0;
  const int switches = sim::windowSwitches();
  sim::reshape(parent, 800, 600);
  EXPECT_EQ(sim::window(parent).sizeQueries, 0) << "the size comes with the call";
  // The strip grows from 620 to 780 and the flush-right slider moves from x 620 to 780. The fixed
  // slider keeps its place and costs no switch; the third switch returns to the parent.
  EXPECT_EQ(sim::windowSwitches() - switches, 3) << "the strip, the flush-right slider, back";
  EXPECT_EQ(sim::window(strip).width, 780);
  EXPECT_EQ(sim::window(flushRight).x, 780);
  EXPECT_EQ(sim::window(fixed).width, 200);
  for (const int slider : {strip, flushRight, fixed}) EXPECT_EQ(sim::window(slider).sizeQueries, 0);
}

}  // namespace
