// Two top-level windows with sliders of their own, and what the unit tests read of slider windows
// and the registry: where a window was placed, and how many sliders there are.
#ifndef TESTS_UNIT_TOOLKIT_TWO_WINDOWS_H
#define TESTS_UNIT_TOOLKIT_TWO_WINDOWS_H

#include "glui/glui_internal.h"
#include "tests/sim/sim.h"
#include "tests/unit/common/fixture.h"

namespace test {

struct Placed {
  int x, y, width, height;
  bool operator==(const Placed& other) const {
    return x == other.x && y == other.y && width == other.width && height == other.height;
  }
};

// Where the window system placed a window, in its parent, and its size.
inline Placed placed(int window) {
  const sim::Window& w = sim::window(window);
  return {w.x, w.y, w.width, w.height};
}

// Sliders in the registry.
inline int sliderCount() {
  int count = 0;
  for (const GLUIslider* slider = glui_internal::_glui.sliders; slider; slider = slider->next)
    ++count;
  return count;
}

// Two windows, 400 x 300 and 300 x 200, each with a strip along its top (10 pixels from either
// side) and a column 10 pixels from its right edge, from y 30 to 10 pixels above its bottom.
class TwoWindows : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    first = makeParent(400, 300);
    firstStrip = gluiHorizontalSlider(first, 10, 0, -10, 20, 0.5f, recordUpdate);
    firstColumn = gluiVerticalSlider(first, -11, 30, 20, -10, 0.5f, recordUpdate);
    second = makeParent(300, 200);
    secondStrip = gluiHorizontalSlider(second, 10, 0, -10, 20, 0.5f, recordUpdate);
    secondColumn = gluiVerticalSlider(second, -11, 30, 20, -10, 0.5f, recordUpdate);
    sim::reshape(first, 400, 300);
    sim::reshape(second, 300, 200);
  }

  int first = 0, firstStrip = 0, firstColumn = 0;
  int second = 0, secondStrip = 0, secondColumn = 0;
};

}  // namespace test

#endif  // TESTS_UNIT_TOOLKIT_TWO_WINDOWS_H
