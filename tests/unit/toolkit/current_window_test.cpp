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

// With no window current, as in a timer after the current window went, a layout has no window to
// go back to, and asks for none.
TEST_F(CurrentWindow, ALayoutWithNoWindowCurrentSetsNoneAtItsEnd) {
  const int parent = makeParent(640, 480);
  const int strip = gluiHorizontalSlider(parent, 10, 0, -10, 20, 0.5f, nullptr);
  const int doomed = glutCreateWindow("doomed");
  glutDestroyWindow(doomed);
  ASSERT_EQ(sim::current(), 0);
  sim::window(parent).width = 300;  // resized, its reshape not yet handled
  gluiReshape(300, 200);
  EXPECT_EQ(sim::window(strip).width, 280) << "laid out from its parent's own size";
  EXPECT_TRUE(sim::errors().empty()) << sim::errors().front();
}

}  // namespace
