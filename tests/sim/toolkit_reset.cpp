/*
 * Empties both slider lists record by record, then overwrites the shared globals.
 */
#include "tests/sim/toolkit_reset.h"

#include <cstdlib>
#include <initializer_list>

#include "glui/glui_internal.h"
#include "plot_app/idle_trim.h"
#include "plot_app/plot.h"

namespace sim {

void resetToolkit() {
  using namespace glui_internal;
  for (GLUIslider* list : {_glui.sliders, _glui.gone}) {
    while (list) {
      // Read before the free, since the link lives in the record.
      GLUIslider* next = list->next;
      std::free(list);
      list = next;
    }
  }
  // Drops both list heads, so it must follow the loop.
  _glui = {};
  windowWidth = 0;
  windowHeight = 0;
  sliderValue = 0.5f;
  plotFrame = {0, 0};
  trimArmed = false;
  trimFramed = false;
}

}  // namespace sim
