// The focus among sliders deeper in a window's tree: the program's calls from any window of it,
// Tab's order both ways, the ring as it comes and goes, the program told of each new focused
// slider, and sliders the program hides.
#include <GL/freeglut.h>

#include <ostream>
#include <vector>

#include "tests/unit/common/fixture.h"

namespace {

using namespace glui_internal;

// One call of the focus callback: the slider window it named, its pointer, the window current.
struct Told {
  int window;
  void* data;
  int current;
  bool operator==(const Told& other) const {
    return window == other.window && data == other.data && current == other.current;
  }
};
void PrintTo(const Told& t, std::ostream* out) {
  *out << "{window " << t.window << ", data " << t.data << ", current " << t.current << "}";
}

// What gluiKeyboard answered in the top-level window's keyboard handler.
int used = -1;

std::vector<Told>& told() {
  static std::vector<Told> all;
  return all;
}
void recordFocus(int window, void* data) {
  told().push_back({window, data, glutGetWindow()});
}

// A 400 x 300 window holding a 400 x 200 panel of its program's, in which three strips lie one
// below the other (made first, second, third), and a column of its own beside the panel.
class FocusTree : public test::ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    told().clear();
    top = makeParent(400, 300);
    panel = glutCreateSubWindow(top, 0, 0, 300, 200);
    a = gluiHorizontalSlider(panel, 10, 10, 200, 20, 0.5f, nullptr);
    b = gluiHorizontalSlider(panel, 10, 40, 200, 20, 0.5f, nullptr);
    c = gluiHorizontalSlider(panel, 10, 70, 200, 20, 0.5f, nullptr);
    column = gluiVerticalSlider(top, 350, 10, 20, 200, 0.5f, nullptr);
    glutSetWindow(top);
    glutKeyboardFunc([](unsigned char key, int x, int y) { used = gluiKeyboard(key, x, y); });
  }

  // The focused slider, asked with `window` current.
  int focusedFrom(int window) {
    glutSetWindow(window);
    return gluiFocusedSlider();
  }

  int top = 0, panel = 0, a = 0, b = 0, c = 0, column = 0;
};

// ---- the program's calls from anywhere in the tree -------------------------------------------

TEST_F(FocusTree, EveryCallAnswersForTheTopLevelWindowAndLeavesTheCallersWindowCurrent) {
  gluiFocusSlider(b);
  for (int caller : {top, panel, b, a}) {
    SCOPED_TRACE(caller);
    EXPECT_EQ(focusedFrom(caller), b);
    EXPECT_EQ(sim::current(), caller);
    const int knob = record(b)->knob;
    EXPECT_EQ(gluiSpecial(GLUT_KEY_RIGHT, 0, 0), 1);
    EXPECT_EQ(record(b)->knob, knob + 1);
    EXPECT_EQ(sim::current(), caller);
    EXPECT_EQ(gluiKeyboard(kTabKey, 0, 0), 1);
    EXPECT_EQ(focusedFrom(caller), c);
    EXPECT_EQ(sim::current(), caller);
    gluiFocusSlider(b);
  }
}

// ---- Tab's order -----------------------------------------------------------------------------

TEST_F(FocusTree, ShiftTabGoesBackThroughTheCreationOrderAndWraps) {
  gluiFocusSlider(b);
  const int expected[] = {a, column, c, b, a};
  for (int slider : expected) {
    sim::key(top, kTabKey, 5, 5, GLUT_ACTIVE_SHIFT);
    EXPECT_EQ(focusedFrom(top), slider);
  }
}

TEST_F(FocusTree, CtrlShiftTabIsLeftToTheProgram) {
  gluiFocusSlider(b);
  for (int modifiers :
       {GLUT_ACTIVE_CTRL | GLUT_ACTIVE_SHIFT, GLUT_ACTIVE_ALT | GLUT_ACTIVE_SHIFT}) {
    used = -1;
    sim::key(top, kTabKey, 5, 5, modifiers);
    EXPECT_EQ(used, 0) << "modifiers " << modifiers;
    EXPECT_EQ(focusedFrom(top), b);
  }
}

// ---- the ring --------------------------------------------------------------------------------

// The focus ring's quads in a frame of the slider, or none.
std::vector<sim::Point> ringOf(int window) {
  sim::display(window);
  for (const sim::Shape& shape : sim::window(window).frame) {
    if (shape.colour.blue == 1.0f && shape.colour.red < 0.25f) return shape.vertices;
  }
  return {};
}

TEST_F(FocusTree, TheSliderLosingTheFocusIsRedrawnWithoutItsRing) {
  sim::key(top, kTabKey, 5, 5);
  ASSERT_FALSE(ringOf(a).empty());
  sim::key(top, kTabKey, 5, 5);
  EXPECT_TRUE(sim::window(a).redisplayPending);
  EXPECT_TRUE(ringOf(a).empty());
  EXPECT_FALSE(ringOf(b).empty());
}

TEST_F(FocusTree, AVerticalSlidersRingRunsRoundItsOwnSides) {
  gluiFocusSlider(column);
  const std::vector<sim::Point> corners = {
      {0, 0}, {20, 0}, {20, 2},  {0, 2},   {0, 198}, {20, 198}, {20, 200}, {0, 200},
      {0, 2}, {2, 2},  {2, 198}, {0, 198}, {18, 2},  {20, 2},   {20, 198}, {18, 198}};
  const std::vector<sim::Point> ring = ringOf(column);
  ASSERT_EQ(ring.size(), corners.size());
  for (size_t k = 0; k < corners.size(); ++k) {
    EXPECT_EQ(ring[k].x, corners[k].x) << "corner " << k;
    EXPECT_EQ(ring[k].y, corners[k].y) << "corner " << k;
  }
}

// ---- the program told ------------------------------------------------------------------------

TEST_F(FocusTree, TheProgramHearsEachNewFocusedSliderWithTheTopLevelWindowCurrent) {
  int data = 0;
  gluiFocusFunc(recordFocus, &data);
  sim::key(top, kTabKey, 5, 5);  // a
  sim::key(a, kTabKey, 5, 5);    // b, the key over a slider
  sim::press(c, 100, 10);        // c, with no ring
  sim::release(100, 10);
  sim::press(c, 100, 10);  // c again: no change
  sim::release(100, 10);
  glutSetWindow(panel);
  gluiFocusSlider(column);
  EXPECT_EQ(sim::current(), panel) << "the caller's window comes back";
  gluiFocusSlider(column);  // no change
  gluiSetSliderEnabled(column, 0);
  gluiSetSliderEnabled(a, 0);    // not focused: no change
  sim::key(top, kTabKey, 5, 5);  // b, the first enabled
  glutSetWindow(top);
  gluiFocusSlider(0);
  gluiFocusSlider(c);
  gluiDestroySlider(c);
  gluiFocusSlider(b);
  glutDestroyWindow(panel);  // b goes with its window
  const std::vector<Told> expected = {{a, &data, top},      {b, &data, top}, {c, &data, top},
                                      {column, &data, top}, {0, &data, top}, {b, &data, top},
                                      {0, &data, top},      {c, &data, top}, {0, &data, top},
                                      {b, &data, top},      {0, &data, top}};
  EXPECT_EQ(told(), expected);
  gluiFocusFunc(nullptr, nullptr);
  gluiSetSliderEnabled(column, 1);
  sim::key(top, kTabKey, 5, 5);
  EXPECT_EQ(focusedFrom(top), column);
  EXPECT_EQ(told().size(), expected.size()) << "removed, it hears nothing";
}

// ---- hidden sliders --------------------------------------------------------------------------

void hide(int window) {
  glutSetWindow(window);
  glutHideWindow();
}

TEST_F(FocusTree, AHiddenSliderTakesNoFocusFromTabAndStaysHidden) {
  hide(b);
  hide(column);
  const int expected[] = {a, c, a};
  for (int slider : expected) {
    sim::key(top, kTabKey, 5, 5);
    EXPECT_EQ(focusedFrom(top), slider);
  }
  // A layout, a new scale, a value and a redraw leave it hidden.
  const int swaps = sim::window(b).swaps;
  sim::reshape(top, 500, 400);
  gluiPlaceSlider(b, 20, 40, -20, 20);
  gluiSetScale(2);
  gluiSetSlider(b, 1.0f);
  sim::runRedisplays();
  EXPECT_TRUE(sim::window(b).hidden);
  EXPECT_TRUE(sim::window(column).hidden);
  EXPECT_EQ(sim::window(b).swaps, swaps);
  // Shown again, it takes its turn.
  glutSetWindow(b);
  glutShowWindow();
  sim::key(top, kTabKey, 5, 5);
  EXPECT_EQ(focusedFrom(top), b);
}

}  // namespace
