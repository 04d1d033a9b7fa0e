// A slider's own callback: one function and a pointer per slider serve any number of sliders.
#include <vector>

#include "tests/unit/common/fixture.h"

namespace {

using namespace glui_internal;
using test::reports;

// One call of a slider's own callback, as it arrived.
struct Change {
  int window;
  float percent;
  void* data;
  int current;
};

std::vector<Change> changes;

void recordChange(int window, float percent, void* data) {
  changes.push_back({window, percent, data, glutGetWindow()});
}

class ChangeFunc : public test::ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    changes.clear();
    parent = makeParent(640, 480);
    for (int i = 0; i < 3; ++i) {
      sliders[i] = gluiVerticalSlider(parent, 10 + 30 * i, 10, 20, 300, 0.5f, test::recordUpdate);
    }
    sim::reshape(parent, 640, 480);
  }

  int parent = 0;
  int sliders[3] = {};
  int tags[3] = {};  // the data each slider is given: the address of its own tag
};

TEST_F(ChangeFunc, OneCallbackTellsEachSliderByItsWindowAndData) {
  for (int i = 0; i < 3; ++i) gluiChangeFunc(sliders[i], recordChange, &tags[i]);
  // A press beside each knob (below it, toward the start), and a key over the last one.
  float kept[3] = {};
  for (int i = 0; i < 3; ++i) {
    sim::press(sliders[i], 10, 290);
    sim::release(10, 290);
    kept[i] = gluiGetSlider(sliders[i]);
  }
  sim::special(sliders[2], GLUT_KEY_END, 10, 10);

  ASSERT_EQ(changes.size(), 4u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(changes[i].window, sliders[i]);
    EXPECT_EQ(changes[i].data, &tags[i]);
    EXPECT_EQ(changes[i].percent, kept[i]);
    EXPECT_LT(kept[i], 0.5f) << "paged toward the start";
    EXPECT_EQ(changes[i].current, parent) << "with the parent current";
  }
  EXPECT_EQ(changes[3].window, sliders[2]);
  EXPECT_EQ(changes[3].percent, 1.0f);
  EXPECT_EQ(changes[3].data, &tags[2]);
  EXPECT_TRUE(reports().empty()) << "the creation's callback is no longer called";
}

TEST_F(ChangeFunc, NullLeavesTheSliderSilentAndTheOthersAsTheyWere) {
  gluiChangeFunc(sliders[0], nullptr, &tags[0]);
  gluiChangeFunc(sliders[1], recordChange, nullptr);
  sim::press(sliders[0], 10, 290);
  sim::release(10, 290);
  sim::press(sliders[1], 10, 290);
  sim::release(10, 290);
  sim::press(sliders[2], 10, 290);
  sim::release(10, 290);

  EXPECT_LT(gluiGetSlider(sliders[0]), 0.5f) << "the silent slider still moves";
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].window, sliders[1]);
  EXPECT_EQ(changes[0].data, nullptr);
  ASSERT_EQ(reports().size(), 1u) << "the untouched slider keeps the creation's callback";
  EXPECT_EQ(reports()[0].value, gluiGetSlider(sliders[2]));
}

TEST_F(ChangeFunc, AWindowWithNoSliderAndTheCurrentWindowAreLeftAlone) {
  glutSetWindow(sliders[1]);
  gluiChangeFunc(parent, recordChange, &tags[0]);
  gluiChangeFunc(sliders[0], recordChange, &tags[0]);
  EXPECT_EQ(sim::current(), sliders[1]);
  EXPECT_TRUE(sim::errors().empty());
  sim::press(sliders[1], 10, 290);
  EXPECT_TRUE(changes.empty()) << "the slider not given the callback keeps the creation's";
  EXPECT_EQ(reports().size(), 1u);
}

}  // namespace
