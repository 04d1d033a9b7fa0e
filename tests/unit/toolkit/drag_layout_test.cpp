// A drag across a layout: the parent resized while the knob is held.
#include "tests/unit/common/fixture.h"

namespace {

using namespace glui_internal;

// The strip's 620-pixel track with its knob at 308 (fraction 0.5), in a 640 x 480 parent.
using DragLayout = test::StripAndColumnTest;

// The parent shrinks under a held knob: the anchor left beyond the new track comes back to the
// hot zone's end edge, so the next motion moves the knob by the pointer's displacement from there.
TEST_F(DragLayout, DragOnATrackThatShrankMovesFromTheTracksNewEnd) {
  constexpr int kShrunkTrack = 220;  // the strip's track in a 240-pixel parent
  sim::press(strip, 308, 10);
  sim::drag(580, 10);
  sim::reshape(parent, kShrunkTrack + 20, 480);
  GLUIslider* slider = _glutSliderFromWindow(strip);
  ASSERT_EQ(_glui.press.dragged, slider);
  ASSERT_EQ(slider->length, kShrunkTrack);
  const int placed = slider->knob;
  sim::drag(150, 10);
  EXPECT_EQ(slider->knob, placed + 150 - (kShrunkTrack - _gluiStyleAt(1).dragEndGap));
}

// Past the end, then a wider parent: the knob goes to the new end and the anchor stays at the
// old zone's edge, so coming back moves it by the pointer's displacement from there.
TEST_F(DragLayout, DragPastTheEndOfATrackThatGrewComesBackFromTheOldEdge) {
  sim::press(strip, 308, 10);
  sim::drag(1000, 10);
  GLUIslider* slider = _glutSliderFromWindow(strip);
  ASSERT_EQ(slider->knob, 594);
  sim::reshape(parent, 840, 480);
  ASSERT_EQ(slider->knob, 794) << "the end of the 820-pixel track";
  sim::drag(600, 10);
  EXPECT_EQ(slider->knob, 794 + 600 - 613);
  sim::release(600, 10);
}

// The scale grows under a held knob: the anchor is held to the new, narrower drag zone.
TEST_F(DragLayout, TheAnchorKeepsToTheDragZoneOfANewScale) {
  const int narrow = gluiHorizontalSlider(parent, 10, 100, 300, 20, 0.0f, test::recordUpdate);
  sim::press(narrow, 5, 10);
  sim::drag(4, 10);  // the zone's start edge at scale 1
  gluiSetScale(2);
  GLUIslider* slider = _glutSliderFromWindow(narrow);
  ASSERT_EQ(slider->knob, 46);
  sim::drag(20, 10);
  EXPECT_EQ(slider->knob, 46 + 20 - 7) << "from the edge at scale 2, 7";
  EXPECT_EQ(test::reports().back().value, 13.0f / 202.0f);
  sim::release(20, 10);
}

}  // namespace
