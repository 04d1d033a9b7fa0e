// Private to the simulated window system's sources: its one state record and the steps its calls
// share.
#ifndef TESTS_SIM_SIM_STATE_H
#define TESTS_SIM_SIM_STATE_H

#include <string>
#include <unordered_map>
#include <vector>

#include <GL/freeglut.h>

#include "tests/sim/sim.h"

namespace sim {

// Size and position freeglut gives a top-level window when none was requested.
constexpr int kDefaultWindowSize = 300;
constexpr int kDefaultWindowPosition = -1;

struct State {
  std::unordered_map<int, Window> windows;
  std::vector<int> order;
  int current = 0;
  int grab = 0;
  int grabButton = 0;
  int switches = 0;
  int modifiers = 0;  // glutGetModifiers during a key's handler
  long long clock = 0;
  long long timersArmed = 0;
  std::vector<Timer> timers;
  std::vector<std::string> errors;
  // freeglut's defaults: RGBA, single-buffered, with depth; version 1.0, no profile or flags.
  InitState init = {kDefaultWindowSize,
                    kDefaultWindowSize,
                    kDefaultWindowPosition,
                    kDefaultWindowPosition,
                    GLUT_DEPTH,
                    1,
                    0,
                    0,
                    0,
                    GLUT_CREATE_NEW_CONTEXT};
  bool inPrimitive = false;
  Shape primitive = {};
};

State& state();
// Records a call the window system refused.
void refuse(const std::string& what);
// Makes a window with the lowest free id and makes it current.
int addWindow(int parent, int x, int y, int width, int height);
// The current window for a call that needs one; records an error when there is none.
Window* currentFor(const char* call);

// A matrix with the identity loaded and no projection applied.
Matrix identityMatrix();
// The matrix the window's matrix mode selects.
Matrix* currentMatrix(Window& w);

}  // namespace sim

#endif  // TESTS_SIM_SIM_STATE_H
