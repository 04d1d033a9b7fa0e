// Every toolkit call leaves the current window as it found it, whichever window that is: the
// program's own drawing and handlers then go where it meant them to.
#include <ostream>

#include "tests/unit/common/fixture.h"

namespace {

using namespace glui_internal;

void noKey(unsigned char /*key*/, int /*x*/, int /*y*/) {}
void noSpecial(int /*key*/, int /*x*/, int /*y*/) {}
void noChange(int /*window*/, float /*percent*/, void* /*data*/) {}

// The windows a call can find current: the sliders' parent, another top-level window, a slider.
enum Found { kParent, kOtherWindow, kSlider };

// What each call is given: the parent with its strip (relative width) and column (fixed size),
// laid out, and a window of its own without sliders.
struct Windows {
  int parent, strip, column, other;
};

struct CallCase {
  const char* name;
  void (*call)(const Windows& windows);
};

void PrintTo(const CallCase& c, std::ostream* out) {
  *out << c.name;
}

const CallCase kCalls[] = {
    {"FixedHorizontal",
     [](const Windows& w) { gluiHorizontalSlider(w.parent, 10, 40, 200, 20, 0.5f, nullptr); }},
    {"RelativeHorizontal",
     [](const Windows& w) { gluiHorizontalSlider(w.parent, -1, -1, -20, 20, 0.5f, nullptr); }},
    {"FixedVertical",
     [](const Windows& w) { gluiVerticalSlider(w.parent, 40, 40, 20, 200, 0.5f, nullptr); }},
    {"RelativeVertical",
     [](const Windows& w) { gluiVerticalSlider(w.parent, 70, 40, 20, -10, 0.5f, nullptr); }},
    {"InAWindowWithoutSliders",
     [](const Windows& w) { gluiVerticalSlider(w.other, -1, 0, 20, -1, 0.5f, nullptr); }},
    {"ReshapeTheParent", [](const Windows& /*w*/) { gluiReshape(900, 700); }},
    {"ReshapeSmall", [](const Windows& /*w*/) { gluiReshape(30, 30); }},
    {"DestroyTheColumn", [](const Windows& w) { gluiDestroySlider(w.column); }},
    {"SetSlider", [](const Windows& w) { gluiSetSlider(w.strip, 0.25f); }},
    {"GetSlider", [](const Windows& w) { gluiGetSlider(w.strip); }},
    {"ChangeFunc", [](const Windows& w) { gluiChangeFunc(w.strip, noChange, nullptr); }},
    {"KeyboardFunc", [](const Windows& /*w*/) { gluiKeyboardFunc(noKey); }},
    {"SpecialFunc", [](const Windows& /*w*/) { gluiSpecialFunc(noSpecial); }},
    {"PlaceTheStrip", [](const Windows& w) { gluiPlaceSlider(w.strip, -1, -1, -30, 20); }},
    {"FocusFuncAndFocus",
     [](const Windows& w) {
       gluiFocusFunc([](int /*window*/, void* /*data*/) {}, nullptr);
       gluiFocusSlider(w.column);
     }},
};

class CurrentWindow : public test::ToolkitTest, public ::testing::WithParamInterface<CallCase> {};

TEST_P(CurrentWindow, StaysAsTheCallFoundIt) {
  for (const Found found : {kParent, kOtherWindow, kSlider}) {
    sim::reset();
    sim::resetToolkit();
    Windows w = {};
    w.parent = makeParent(640, 480);
    w.strip = gluiHorizontalSlider(w.parent, 10, 0, -10, 20, 0.5f, nullptr);
    w.column = gluiVerticalSlider(w.parent, -1, 30, 20, 300, 0.5f, nullptr);
    sim::reshape(w.parent, 640, 480);
    w.other = makeParent(300, 200);
    const int current = found == kParent ? w.parent : found == kOtherWindow ? w.other : w.strip;
    glutSetWindow(current);
    GetParam().call(w);
    EXPECT_EQ(sim::current(), current) << "found " << current << " current";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryCall, CurrentWindow, ::testing::ValuesIn(kCalls),
                         [](const ::testing::TestParamInfo<CallCase>& info) {
                           return std::string(info.param.name);
                         });

// Removing the current slider cannot leave it current: its parent is, as inside its callbacks.
TEST_F(CurrentWindow, DestroyingTheCurrentSliderLeavesItsParentCurrent) {
  const int parent = makeParent(640, 480);
  const int strip = gluiHorizontalSlider(parent, 10, 0, -10, 20, 0.5f, nullptr);
  glutSetWindow(strip);
  gluiDestroySlider(strip);
  EXPECT_EQ(sim::current(), parent);
}

// With no window current, as in a timer after the current window went, a layout has no window
// whose sliders it could move, and moves none.
TEST_F(CurrentWindow, ALayoutWithNoWindowCurrentDoesNothing) {
  const int parent = makeParent(640, 480);
  const int strip = gluiHorizontalSlider(parent, 10, 0, -10, 20, 0.5f, nullptr);
  const int doomed = glutCreateWindow("doomed");
  glutDestroyWindow(doomed);
  ASSERT_EQ(sim::current(), 0);
  sim::window(parent).width = 300;  // resized, its reshape not yet handled
  gluiReshape(300, 200);
  EXPECT_EQ(sim::window(strip).width, 620) << "left for its parent's own reshape";
  EXPECT_EQ(sim::current(), 0);
  EXPECT_TRUE(sim::errors().empty()) << sim::errors().front();
}

// ---- the toolkit's handlers -------------------------------------------------------------------

void noKeyUp(unsigned char /*key*/, int /*x*/, int /*y*/) {}

// One event over a slider, or a step of its repeat, that the toolkit's handlers answer; `window`
// is the strip or the column (a relative height, whose pointer y asks the parent's height).
struct HandlerCase {
  const char* name;
  void (*event)(int window);
};

void PrintTo(const HandlerCase& c, std::ostream* out) {
  *out << c.name;
}

// The strip's knob is at 308 of 620, the column's at 218 from its bottom (y 222 from its top).
const HandlerCase kHandlers[] = {
    {"HoverOffTheKnob", [](int w) { sim::hover(w, 2, 2); }},
    {"HoverOntoTheKnob", [](int w) { sim::hover(w, 308, 222); }},
    {"Entry", [](int w) { sim::enter(w, GLUT_ENTERED); }},
    {"PressOnTheKnob", [](int w) { sim::press(w, 308, 222); }},
    {"PressBesideTheKnob", [](int w) { sim::press(w, 2, 2); }},
    {"Release",
     [](int w) {
       sim::press(w, 2, 2);
       glutSetWindow(w);
       sim::release(2, 2);
     }},
    {"Drag",
     [](int w) {
       sim::press(w, 308, 222);
       sim::drag(318, 212);
     }},
    {"MotionWhilePaging",
     [](int w) {
       sim::press(w, 2, 2);
       sim::drag(3, 3);
     }},
    {"WheelNotch", [](int w) { sim::wheel(w, 3, 5, 5); }},
    {"WheelNotchDuringADrag",
     [](int w) {
       sim::press(w, 308, 222);
       sim::wheel(w, 3, 5, 5);
     }},
    {"RepeatedPage",
     [](int w) {
       sim::press(w, 2, 2);
       sim::advance(500);
     }},
    {"RepeatAtTheEnd",
     [](int w) {
       gluiSetSlider(w, 0.0f);
       sim::press(w, 2, 2);
       glutSetWindow(w);
       sim::advance(500);
     }},
    {"SliderKey", [](int w) { sim::special(w, GLUT_KEY_RIGHT, 5, 5); }},
    {"SpecialKeyForNoHandler", [](int w) { sim::special(w, GLUT_KEY_F1, 5, 5); }},
    {"KeyForNoHandler", [](int w) { sim::key(w, 'q', 5, 5); }},
    {"Tab", [](int w) { sim::key(w, kTabKey, 5, 5); }},
    {"TabHandedOn",
     [](int w) {
       gluiKeyboardFunc(noKey);
       sim::key(w, kTabKey, 5, 5);
     }},
    {"HiddenAndShown",
     [](int w) {
       glutSetWindow(w);
       glutHideWindow();
       glutShowWindow();
       sim::deliverWindowStatus();
     }},
    {"KeyReleaseForNoHandler", [](int w) { sim::keyUp(w, 'q', 5, 5); }},
    {"SpecialReleaseForNoHandler", [](int w) { sim::specialUp(w, GLUT_KEY_F1, 5, 5); }},
    {"KeyReleaseHandedOn",
     [](int w) {
       gluiKeyboardUpFunc(noKeyUp);
       sim::keyUp(w, 'q', 5, 5);
     }},
    {"PressOnAnInertScrollBar",
     [](int w) {
       gluiSetSliderSpan(w, 1.0f);
       sim::press(w, 2, 2);
     }},
    {"KeyToAnInertScrollBar",
     [](int w) {
       gluiSetSliderSpan(w, 1.0f);
       sim::special(w, GLUT_KEY_RIGHT, 5, 5);
     }},
    {"DisabledPress",
     [](int w) {
       gluiSetSliderEnabled(w, 0);
       sim::press(w, 2, 2);
     }},
    {"DisabledWheel",
     [](int w) {
       gluiSetSliderEnabled(w, 0);
       sim::wheel(w, 3, 5, 5);
     }},
};

class SliderHandler : public test::StripAndColumnTest,
                      public ::testing::WithParamInterface<HandlerCase> {};

// A program with one window of its own asks for its frames with glutPostRedisplay, naming no
// window: after any slider event its window must be the current one.
TEST_P(SliderHandler, EndsWithTheSlidersParentCurrent) {
  for (const int window : {strip, column}) {
    GetParam().event(window);
    EXPECT_EQ(sim::current(), parent) << "after an event over window " << window;
    EXPECT_TRUE(sim::errors().empty()) << sim::errors().front();
    sim::release(0, 0);
  }
}

// freeglut makes the window current before a frame current again after it, so a slider's frame
// needs no switch of its own to leave the program's window current: one would cost a GL context
// change per frame.
TEST_F(SliderHandler, AFrameSwitchesNoWindowAndLeavesTheWindowCurrentBeforeIt) {
  for (const int window : {strip, column}) {
    glutSetWindow(parent);
    const int switches = sim::windowSwitches();
    sim::display(window);
    EXPECT_EQ(sim::current(), parent);
    EXPECT_EQ(sim::windowSwitches(), switches) << "a switch in the frame of window " << window;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryHandler, SliderHandler, ::testing::ValuesIn(kHandlers),
                         [](const ::testing::TestParamInfo<HandlerCase>& info) {
                           return std::string(info.param.name);
                         });

// A parent on its way out is left alone: freeglut may still deliver its slider's events in the
// pass that destroys them, and the window it made current stays.
TEST_F(SliderHandler, LeavesTheWindowFreeglutMadeCurrentWhenTheParentIsQueuedForDestruction) {
  sim::queueDestruction = true;
  glutDestroyWindow(parent);
  const int switches = sim::windowSwitches();
  for (const auto handler :
       {+[] { _gluiEntry(GLUT_LEFT); }, +[] { _gluiPassive(5, 5); }, +[] { _gluiDisplay(); }}) {
    glutSetWindow(strip);
    handler();
    EXPECT_EQ(sim::current(), strip);
  }
  EXPECT_EQ(sim::windowSwitches(), switches + 1) << "only the test's own switch to the strip";
}

}  // namespace
