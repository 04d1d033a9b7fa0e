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

}  // namespace
