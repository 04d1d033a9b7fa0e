#include "tests/sim/toolkit_reset.h"

#include <cstdlib>
#include <initializer_list>

#include "glui/glui_internal.h"
#include "plot_app/idle_trim.h"
#include "plot_app/plot.h"

namespace sim {

void resetToolkit() {
  using namespace glui_internal;
  for (GLUIslider** list : {&_gluiSliders, &_gluiGone}) {
    while (*list) {
      GLUIslider* next = (*list)->next;
      std::free(*list);
      *list = next;
    }
  }
  _gluiHit = nullptr;
  _gluiX = 0;
  _gluiY = 0;
  _gluiMouseDown = 0;
  _gluiPaged = nullptr;
  _gluiPresses = 0;
  _gluiPlace = {0, 0, 0};
  _gluiWindowRecords = {false, nullptr};
  _gluiKeyboardHandler = nullptr;
  _gluiSpecialHandler = nullptr;
  _gluiKeyboardUpHandler = nullptr;
  _gluiSpecialUpHandler = nullptr;
  _gluiScale = 0;
  _gluiCreated = 0;
  windowWidth = 0;
  windowHeight = 0;
  sliderValue = 0.5f;
  plotFrame = {0, 0};
  trimArmed = false;
  trimFramed = false;
}

}  // namespace sim
