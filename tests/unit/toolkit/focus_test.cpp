// Keyboard focus: Tab through each top-level window's sliders, the keys the program hands on with
// gluiKeyboard and gluiSpecial, the focused slider beating the pointer, and the focus ring.
#include <GL/freeglut.h>

#include <ostream>
#include <vector>

#include "tests/unit/common/fixture.h"
#include "tests/unit/toolkit/two_windows.h"

namespace {

using namespace glui_internal;
using test::reports;
using test::sameShapes;

// What the program's own handlers saw: the key (special keys negative), what the toolkit's call
// returned, and the window current once it had returned.
struct Handled {
  int key, used, current;
  bool operator==(const Handled& other) const {
    return key == other.key && used == other.used && current == other.current;
  }
};
void PrintTo(const Handled& h, std::ostream* out) {
  *out << "{key " << h.key << ", used " << h.used << ", current " << h.current << "}";
}

std::vector<Handled>& handled() {
  static std::vector<Handled> all;
  return all;
}

// A program's handlers, each calling the toolkit first, as a program does.
void programKeyboard(unsigned char key, int x, int y) {
  const int used = gluiKeyboard(key, x, y);
  handled().push_back({key, used, glutGetWindow()});
}
void programSpecial(int key, int x, int y) {
  const int used = gluiSpecial(key, x, y);
  handled().push_back({-key, used, glutGetWindow()});
}

// The focused slider of a top-level window, asked with that window current.
int focusedIn(int window) {
  glutSetWindow(window);
  return gluiFocusedSlider();
}

// The two windows of TwoWindows, each with the program's own key handlers, also given to the
// toolkit for the keys over its sliders.
class Focus : public test::TwoWindows {
 protected:
  void SetUp() override {
    TwoWindows::SetUp();
    handled().clear();
    for (int window : {first, second}) {
      glutSetWindow(window);
      glutKeyboardFunc(programKeyboard);
      glutSpecialFunc(programSpecial);
    }
    gluiKeyboardFunc(programKeyboard);
    gluiSpecialFunc(programSpecial);
  }
};

// ---- Tab -------------------------------------------------------------------------------------

TEST_F(Focus, TabGoesThroughEachWindowsEnabledSlidersInCreationOrderAndWraps) {
  const int none = 0;
  // Keys pressed in turn: where, with which modifiers; then each window's focused slider.
  const struct {
    int window, modifiers, inFirst, inSecond;
  } presses[] = {
      {first, 0, firstStrip, none},  // nothing focused: the first slider made
      {first, 0, firstColumn, none},
      {first, 0, firstStrip, none},  // wraps
      {second, 0, firstStrip, secondStrip},
      {second, GLUT_ACTIVE_SHIFT, firstStrip, secondColumn},  // back, wrapping
      {secondStrip, 0, firstStrip, secondStrip},              // over a slider: its window's Tab
      {firstColumn, GLUT_ACTIVE_SHIFT, firstColumn, secondStrip},
  };
  for (const auto& press : presses) {
    sim::key(press.window, kTabKey, 5, 5, press.modifiers);
    EXPECT_EQ(focusedIn(first), press.inFirst) << "Tab in window " << press.window;
    EXPECT_EQ(focusedIn(second), press.inSecond) << "Tab in window " << press.window;
  }
  // Every Tab reached the program's handler, over a slider as if its window had received it, and
  // the handler's call of gluiKeyboard moved the focus.
  const std::vector<Handled> expected = {
      {kTabKey, 1, first},  {kTabKey, 1, first},  {kTabKey, 1, first}, {kTabKey, 1, second},
      {kTabKey, 1, second}, {kTabKey, 1, second}, {kTabKey, 1, first}};
  EXPECT_EQ(handled(), expected);
  EXPECT_TRUE(reports().empty()) << "moving the focus moves no knob";
}

// Tab over a slider with each kind of keyboard handler of the program's: where the focus goes
// from the strip, and what the handler heard.
struct TabCase {
  const char* name;
  void (*handler)(unsigned char key, int x, int y);  // given to gluiKeyboardFunc, or none
  bool toColumn;  // the focus went on to the column, else the program took it from the sliders
  bool heard;     // the handler heard Tab at (15, 5)
};
void PrintTo(const TabCase& c, std::ostream* out) {
  *out << c.name;
}

struct Heard {
  unsigned char key;
  int x, y, current;
};
std::vector<Heard>& heardKeys() {
  static std::vector<Heard> all;
  return all;
}
void hear(unsigned char key, int x, int y) {
  heardKeys().push_back({key, x, y, glutGetWindow()});
}

const TabCase kTabs[] = {
    {"NoHandler", nullptr, true, false},
    {"HandlerCallingGluiKeyboard",
     [](unsigned char key, int x, int y) {
       hear(key, x, y);
       gluiKeyboard(key, x, y);
     },
     true, true},
    // A program with a widget of its own next in its order: the focus leaves the sliders.
    {"HandlerWithItsOwnOrder",
     [](unsigned char key, int x, int y) {
       hear(key, x, y);
       gluiFocusSlider(0);
     },
     false, true},
};

class TabOverASlider : public Focus, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabOverASlider, GoesToTheProgramsHandlerWhenThereIsOne) {
  heardKeys().clear();
  gluiKeyboardFunc(GetParam().handler);
  gluiFocusSlider(firstStrip);
  sim::key(firstStrip, kTabKey, 5, 5);
  EXPECT_EQ(focusedIn(first), GetParam().toColumn ? firstColumn : 0);
  if (GetParam().heard) {
    ASSERT_EQ(heardKeys().size(), 1u);
    EXPECT_EQ(heardKeys()[0].key, kTabKey);
    EXPECT_EQ(heardKeys()[0].x, 15) << "in the parent's pixels";
    EXPECT_EQ(heardKeys()[0].y, 5);
    EXPECT_EQ(heardKeys()[0].current, first);
  } else {
    EXPECT_TRUE(heardKeys().empty());
  }
  EXPECT_EQ(sim::current(), first);
}

INSTANTIATE_TEST_SUITE_P(Handlers, TabOverASlider, ::testing::ValuesIn(kTabs),
                         [](const ::testing::TestParamInfo<TabCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(Focus, TabSkipsDisabledSlidersAndOtherKeysAreTheProgramsAlone) {
  gluiSetSliderEnabled(firstStrip, 0);
  sim::key(first, kTabKey, 5, 5);
  sim::key(first, kTabKey, 5, 5);
  EXPECT_EQ(focusedIn(first), firstColumn) << "the only enabled slider, again";
  gluiSetSliderEnabled(firstColumn, 0);
  EXPECT_EQ(focusedIn(first), 0);
  handled().clear();
  sim::key(first, kTabKey, 5, 5);  // no enabled slider left
  sim::key(second, kTabKey, 5, 5, GLUT_ACTIVE_CTRL);
  sim::key(second, kTabKey, 5, 5, GLUT_ACTIVE_ALT);
  sim::key(second, 'x', 5, 5);
  const std::vector<Handled> expected = {
      {kTabKey, 0, first}, {kTabKey, 0, second}, {kTabKey, 0, second}, {'x', 0, second}};
  EXPECT_EQ(handled(), expected);
  EXPECT_EQ(focusedIn(first), 0);
  EXPECT_EQ(focusedIn(second), 0);
  // Over a disabled slider with no enabled one left, Tab goes on to the program like any key.
  handled().clear();
  sim::key(firstStrip, kTabKey, 5, 5);
  ASSERT_EQ(handled().size(), 1u);
  EXPECT_EQ(handled()[0], (Handled{kTabKey, 0, first}));
}

// ---- keys to the focused slider --------------------------------------------------------------

TEST_F(Focus, TheFocusedSliderTakesTheKeysWhereverThePointerIs) {
  sim::key(first, kTabKey, 5, 5);  // firstStrip: 380 pixels, knob at (331 * 0.5 + 23) = 188
  ASSERT_EQ(record(firstStrip)->knob, 188);
  handled().clear();
  sim::special(first, GLUT_KEY_RIGHT, 200, 280);  // the pointer far below the strip
  sim::special(first, GLUT_KEY_PAGE_UP, 3, 290);
  EXPECT_EQ(record(firstStrip)->knob, 204) << "189, then a page of 15.2";
  // Over the column: the strip still has the keys, and the column stays.
  sim::special(firstColumn, GLUT_KEY_HOME, 10, 100);
  EXPECT_EQ(record(firstStrip)->knob, 23);
  EXPECT_EQ(record(firstColumn)->knob, 128);
  // Keys a slider does not use, a Shift press among them, go to the program.
  sim::special(first, GLUT_KEY_F1, 5, 5);
  sim::special(first, GLUT_KEY_SHIFT_L, 5, 5);
  sim::special(firstColumn, GLUT_KEY_SHIFT_L, 5, 5);
  // Another window's keys are its own: it has no focused slider.
  sim::special(second, GLUT_KEY_RIGHT, 5, 5);
  EXPECT_EQ(record(secondStrip)->knob, 138);

  const std::vector<Handled> expected = {
      {-GLUT_KEY_RIGHT, 1, first},   {-GLUT_KEY_PAGE_UP, 1, first}, {-GLUT_KEY_F1, 0, first},
      {-GLUT_KEY_SHIFT_L, 0, first}, {-GLUT_KEY_SHIFT_L, 0, first}, {-GLUT_KEY_RIGHT, 0, second}};
  EXPECT_EQ(handled(), expected) << "the program's window current after each call";
  ASSERT_EQ(reports().size(), 3u);
  for (const test::Report& report : reports()) EXPECT_EQ(report.current, first);
  EXPECT_EQ(reports()[2].value, 0.0f);
}

// Keys go where the screen shows them: to the focused slider from anywhere in its window while its
// ring shows, else to the slider under the pointer; over the program's own window they are its.
struct RouteCase {
  const char* name;
  int focusBy;        // 0: none; kTabKey: Tab, whose ring shows; 1: a press, which shows none
  bool overSlider;    // the key typed over the column, else over the program's window
  int strip, column;  // the knobs after Up
  int used;           // what gluiSpecial answered in the program's handler; -1: not called
};

void PrintTo(const RouteCase& c, std::ostream* out) {
  *out << c.name;
}

// The strip's knob starts at 188, the column's at 128.
const RouteCase kRoutes[] = {
    {"RingOverAnotherSlider", kTabKey, true, 189, 128, -1},
    {"RingOverTheProgram", kTabKey, false, 189, 128, 1},
    {"NoRingOverAnotherSlider", 1, true, 188, 129, -1},
    {"NoRingOverTheProgram", 1, false, 188, 128, 0},
    {"NoFocusOverASlider", 0, true, 188, 129, -1},
    {"NoFocusOverTheProgram", 0, false, 188, 128, 0},
};

class KeyRoute : public Focus, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(KeyRoute, GoesWhereTheScreenShows) {
  const RouteCase& c = GetParam();
  if (c.focusBy == kTabKey) sim::key(first, kTabKey, 5, 5);  // the strip, ringed
  if (c.focusBy == 1) {
    sim::press(firstStrip, 188, 10);  // on the knob: nothing moves
    sim::release(188, 10);
  }
  handled().clear();
  sim::special(c.overSlider ? firstColumn : first, GLUT_KEY_UP, 10, 100);
  EXPECT_EQ(record(firstStrip)->knob, c.strip);
  EXPECT_EQ(record(firstColumn)->knob, c.column);
  const std::vector<Handled> expected =
      c.used < 0 ? std::vector<Handled>{} : std::vector<Handled>{{-GLUT_KEY_UP, c.used, first}};
  EXPECT_EQ(handled(), expected);
}

INSTANTIATE_TEST_SUITE_P(RingPressOrNone, KeyRoute, ::testing::ValuesIn(kRoutes),
                         [](const ::testing::TestParamInfo<RouteCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(Focus, APressFocusesTheSliderForTabsOrderWithNoRing) {
  sim::press(firstStrip, 188, 10);
  sim::release(188, 10);
  EXPECT_EQ(focusedIn(first), firstStrip);
  sim::key(first, kTabKey, 5, 5);
  EXPECT_EQ(focusedIn(first), firstColumn) << "the next after the pressed slider";
  // A press on another window's slider hides the ring: the column keeps the focus, unseen, and
  // the program's window has its keys back.
  sim::press(secondStrip, 5, 5);
  sim::release(5, 5);
  EXPECT_EQ(focusedIn(first), firstColumn);
  handled().clear();
  sim::special(first, GLUT_KEY_UP, 10, 100);
  EXPECT_EQ(handled(), (std::vector<Handled>{{-GLUT_KEY_UP, 0, first}}));
  EXPECT_EQ(record(firstColumn)->knob, 128);
  // A disabled slider takes no press and no focus.
  gluiSetSliderEnabled(firstStrip, 0);
  sim::press(firstStrip, 188, 10);
  sim::release(188, 10);
  EXPECT_EQ(focusedIn(first), firstColumn);
  gluiFocusSlider(firstStrip);
  EXPECT_EQ(focusedIn(first), firstColumn);
}

// ---- the program's calls ---------------------------------------------------------------------

TEST_F(Focus, TheProgramFocusesAndClearsAndEachWindowKeepsItsOwn) {
  gluiFocusSlider(secondColumn);
  gluiFocusSlider(firstColumn);
  EXPECT_EQ(focusedIn(first), firstColumn);
  EXPECT_EQ(focusedIn(second), secondColumn);
  glutSetWindow(firstStrip);
  EXPECT_EQ(gluiFocusedSlider(), firstColumn) << "asked from a slider's window: its top-level's";
  glutSetWindow(second);
  gluiFocusSlider(0);
  EXPECT_EQ(focusedIn(second), 0);
  EXPECT_EQ(focusedIn(first), firstColumn);
  glutSetWindow(firstColumn);
  gluiFocusSlider(first);  // a window with no slider of its own clears too
  EXPECT_EQ(focusedIn(first), 0);
  EXPECT_TRUE(handled().empty());
}

TEST_F(Focus, RemovalAndDisablingLeaveTheWindowWithNone) {
  gluiFocusSlider(firstStrip);
  gluiDestroySlider(firstStrip);
  EXPECT_EQ(focusedIn(first), 0);
  sim::key(first, kTabKey, 5, 5);
  EXPECT_EQ(focusedIn(first), firstColumn);
  gluiSetSliderEnabled(firstColumn, 0);
  EXPECT_EQ(focusedIn(first), 0);
  gluiSetSliderEnabled(firstColumn, 1);
  EXPECT_EQ(focusedIn(first), 0) << "enabled again, it waits to be focused";
  handled().clear();
  sim::special(first, GLUT_KEY_RIGHT, 5, 5);
  EXPECT_EQ(handled(), (std::vector<Handled>{{-GLUT_KEY_RIGHT, 0, first}}));
}

// ---- the ring --------------------------------------------------------------------------------

std::vector<sim::Shape> frameOf(int window) {
  sim::display(window);
  return sim::window(window).frame;
}

TEST_F(Focus, TheRingShowsAfterTheKeyboardAndNeverAfterAPress) {
  const std::vector<sim::Shape> plain = frameOf(firstStrip);
  ASSERT_EQ(plain.size(), 16u);

  sim::key(first, kTabKey, 5, 5);
  EXPECT_TRUE(sim::window(firstStrip).redisplayPending);
  std::vector<sim::Shape> ringed = frameOf(firstStrip);
  ASSERT_EQ(ringed.size(), 17u) << "the track, the ring over its rim, the knob and its grip";
  // A strong blue over the outer two pixels of each side of the 380 x 20 track.
  const sim::Shape& ring = ringed[7];
  EXPECT_EQ(ring.mode, static_cast<GLenum>(GL_QUADS));
  EXPECT_NEAR(ring.colour.red, 0.2f, 0.5f / 255);
  EXPECT_NEAR(ring.colour.green, 0.45f, 0.5f / 255);
  EXPECT_NEAR(ring.colour.blue, 1.0f, 0.5f / 255);
  const std::vector<sim::Point> corners = {
      {0, 0}, {380, 0}, {380, 2}, {0, 2},  {0, 18},  {380, 18}, {380, 20}, {0, 20},
      {0, 2}, {2, 2},   {2, 18},  {0, 18}, {378, 2}, {380, 2},  {380, 18}, {378, 18}};
  ASSERT_EQ(ring.vertices.size(), corners.size());
  for (size_t k = 0; k < corners.size(); ++k) {
    EXPECT_EQ(ring.vertices[k].x, corners[k].x) << "corner " << k;
    EXPECT_EQ(ring.vertices[k].y, corners[k].y) << "corner " << k;
  }
  ringed.erase(ringed.begin() + 7);
  EXPECT_TRUE(sameShapes(ringed, plain)) << "the ring changes nothing else";

  // A press on another window's slider ends the keyboard's focus look everywhere.
  sim::window(firstStrip).redisplayPending = false;
  sim::press(secondStrip, 5, 5);
  sim::release(5, 5);
  EXPECT_TRUE(sim::window(firstStrip).redisplayPending);
  EXPECT_EQ(focusedIn(first), firstStrip) << "the focus stays, unseen";
  EXPECT_TRUE(sameShapes(frameOf(firstStrip), plain));

  // Focused by a press, a slider draws as an unfocused one.
  sim::press(firstStrip, 188, 10);
  sim::release(188, 10);
  EXPECT_TRUE(sameShapes(frameOf(firstStrip), plain));
  gluiFocusSlider(firstStrip);
  EXPECT_EQ(frameOf(firstStrip).size(), 17u) << "the program's focus shows";
}

}  // namespace
