// Private to the simulated window system's sources: its one state record and the steps its calls
// share.
#ifndef TESTS_SIM_SIM_STATE_H
#define TESTS_SIM_SIM_STATE_H

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <GL/freeglut.h>

#include "tests/sim/sim.h"

namespace sim {

// Size and position freeglut gives a top-level window when none was requested.
constexpr int kDefaultWindowSize = 300;
constexpr int kDefaultWindowPosition = -1;

// freeglut's own records, as far as programs that read its queue of windows to destroy look:
// links of its lists, the start of a window's record, and an entry of the queue.
struct FgNode {
  FgNode* next;
  FgNode* prev;
};
struct FgWindowHead {
  FgNode node;
  int id;
};
struct FgQueued {
  FgNode node;
  const FgWindowHead* window;
};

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
  // The queue of windows to destroy, in order, with the window records its entries point to.
  std::vector<std::unique_ptr<FgQueued>> queue;
  std::vector<std::unique_ptr<FgWindowHead>> queuedHeads;
  // Windows hidden or shown whose status callback has yet to hear it, with the status, in order.
  std::vector<std::pair<int, int>> statuses;
  bool inPrimitive = false;
  Shape primitive = {};
};

// The version freeglut 3.4.0 gives glutGet(GLUT_VERSION).
constexpr int kFreeglutVersion = 30400;

State& state();
// Links the exported record's queue of windows to destroy through the state's entries, in order.
void relinkDestroyQueue();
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
