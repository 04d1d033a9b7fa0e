// A value the program sets while the knob is dragged: the knob shows it at once, and the next
// motion goes on from where the pointer has taken the knob; a key moves both.
#include <cmath>
#include <functional>
#include <ostream>
#include <vector>

#include "tests/unit/common/fixture.h"

namespace {

using namespace glui_internal;

std::vector<float>& heard() {
  static std::vector<float> all;
  return all;
}

// A program that keeps its slider on tenths: each report is written back rounded.
void snapToTenths(int window, float percent, void* /*data*/) {
  heard().push_back(percent);
  gluiSetSlider(window, std::round(percent * 10.0f) / 10.0f);
}

// A 300 x 20 slider at 0.5 in a 320 x 100 parent: a 251-pixel travel from 23, knob at 148.
class DragSet : public test::ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    heard().clear();
    parent = makeParent(320, 100);
    slider = gluiHorizontalSlider(parent, 10, 10, 300, 20, 0.5f, test::recordUpdate);
    sim::reshape(parent, 320, 100);
    ASSERT_EQ(record(slider)->knob, 148);
  }
  int parent = 0, slider = 0;
};

// The pointer's fraction at knob pixel p.
float at(int p) {
  return static_cast<float>(p - 23) / 251.0f;
}

TEST_F(DragSet, ASnappingProgramsKnobJumpsAtEachHalfwayAndEndsWhereThePointerAsks) {
  for (int motion : {3, 15}) {
    SCOPED_TRACE(motion);
    heard().clear();
    gluiSetSlider(slider, 0.5f);
    gluiChangeFunc(slider, snapToTenths, nullptr);
    sim::press(slider, 148, 10);
    std::vector<float> expected = {0.5f};
    for (int x = 148 + motion; x <= 208; x += motion) {
      sim::drag(x, 10);
      expected.push_back(at(x));
      // Shown at once: the knob stands at the value written back.
      EXPECT_EQ(record(slider)->knob, _gluiKnobPosition(record(slider), gluiGetSlider(slider)));
    }
    sim::release(208, 10);
    EXPECT_EQ(heard(), expected) << "each motion tells the pointer's fraction";
    EXPECT_EQ(gluiGetSlider(slider), 0.7f) << "0.737 unsnapped";
  }
}

// A drag that the program or a key moved partway: the knob after a flick past the start and back.
struct MidDragCase {
  const char* name;
  std::function<void(int slider)> move;  // with the knob dragged to 160
  int flicked, back;                     // the knob after the flick to -500, then back at 160
};
void PrintTo(const MidDragCase& c, std::ostream* out) {
  *out << c.name;
}

class MidDrag : public DragSet, public ::testing::WithParamInterface<MidDragCase> {};

TEST_P(MidDrag, TheFlickGoesOnFromThePointersPlaceOrFromTheKeys) {
  sim::press(slider, 148, 10);
  sim::drag(160, 10);
  GetParam().move(slider);
  // The flick stops at the drag zone's start edge, 4: 156 pixels back.
  sim::drag(-500, 10);
  EXPECT_EQ(record(slider)->knob, GetParam().flicked);
  sim::drag(160, 10);
  EXPECT_EQ(record(slider)->knob, GetParam().back);
  sim::release(160, 10);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, MidDrag,
    ::testing::Values(
        // The program's value is shown and then left: the pointer's place, 160, goes on.
        MidDragCase{"ProgramSetsTheEnd", [](int s) { gluiSetSlider(s, 1.0f); }, 23, 179},
        // A key moves the place with the knob: 274 - 156, and back.
        MidDragCase{"EndKey", [](int s) { sim::special(s, GLUT_KEY_END, 160, 10); }, 118, 274}),
    [](const ::testing::TestParamInfo<MidDragCase>& info) { return std::string(info.param.name); });

TEST_F(DragSet, WithoutACallTheDragIsTheKnobsOwnAndALayoutGoesOnFromTheKnobShown) {
  sim::press(slider, 148, 10);
  sim::drag(200, 10);
  ASSERT_EQ(record(slider)->knob, 200);
  gluiSetSlider(slider, 0.25f);  // shown at 85
  EXPECT_EQ(record(slider)->knob, 85);
  // A wider parent: the track stays 300 pixels, so the place goes on.
  sim::reshape(parent, 640, 100);
  sim::drag(210, 10);
  EXPECT_EQ(record(slider)->knob, 210);
  sim::release(210, 10);
  // On a track the layout changed the drag goes on from the knob shown.
  GLUIslider* wide = record(gluiHorizontalSlider(parent, 10, 40, -10, 20, 0.5f, nullptr));
  ASSERT_EQ(wide->knob, 308);
  sim::press(wide->window, 308, 10);
  sim::drag(328, 10);
  gluiSetSlider(wide->window, 0.0f);
  sim::reshape(parent, 400, 100);
  sim::drag(338, 10);
  EXPECT_EQ(wide->knob, 23 + 10) << "10 pixels on from the knob the layout put at 0";
  sim::release(338, 10);
}

TEST_F(DragSet, AScrollBarsPressedPixelStaysUnderThePointerWhateverTheProgramSets) {
  gluiSetSliderSpan(slider, 0.5f);
  const int start = record(slider)->knob;
  sim::press(slider, start, 10);
  sim::drag(start + 30, 10);
  ASSERT_EQ(record(slider)->knob, start + 30);
  gluiSetSlider(slider, 0.0f);
  sim::drag(start + 40, 10);
  EXPECT_EQ(record(slider)->knob, start + 40);
  sim::release(start + 40, 10);
}

}  // namespace
