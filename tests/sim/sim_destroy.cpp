// The simulated window system's destruction of windows: at once, or queued until the end of the
// event loop's pass as freeglut does, with the queue exported under freeglut's own name for the
// programs that read it.
#include <GL/freeglut.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/sim/sim.h"
#include "tests/sim/sim_state.h"

// freeglut's record of all its windows, as far as it is read: its lists of windows, of menus and
// of windows to destroy; only the last is kept here.
struct FgList {
  sim::FgNode* first;
  sim::FgNode* last;
};
struct FgStructure {
  FgList windows;
  FgList menus;
  FgList windowsToDestroy;
};
extern "C" {
// Exported from the test programs, under the name freeglut exports it.
FgStructure fgStructure = {};
}

namespace sim {

bool queueDestruction = false;
int glutVersion = kFreeglutVersion;

void relinkDestroyQueue() {
  std::vector<std::unique_ptr<FgQueued>>& queue = state().queue;
  FgList& list = fgStructure.windowsToDestroy;
  list = {nullptr, nullptr};
  for (size_t i = 0; i < queue.size(); ++i) {
    queue[i]->node.prev = i > 0 ? &queue[i - 1]->node : nullptr;
    queue[i]->node.next = i + 1 < queue.size() ? &queue[i + 1]->node : nullptr;
  }
  if (!queue.empty()) list = {&queue.front()->node, &queue.back()->node};
}

std::vector<int> destroyQueue() {
  std::vector<int> ids;
  for (const std::unique_ptr<FgQueued>& entry : state().queue) ids.push_back(entry->window->id);
  return ids;
}

namespace {

// True when `window` is `ancestor` or lies inside it at any depth.
bool within(int window, int ancestor) {
  for (int id = window; id != 0 && exists(id); id = sim::window(id).parent) {
    if (id == ancestor) return true;
  }
  return false;
}

// Destroys a window and, with it, every window inside it.
void destroyNow(int window) {
  State& s = state();
  std::vector<int> doomed = {window};
  for (size_t i = 0; i < doomed.size(); ++i) {
    for (int id : s.order) {
      if (sim::window(id).parent == doomed[i]) doomed.push_back(id);
    }
  }
  // Each one's close handler, innermost first, with it current.
  const int current = s.current;
  for (auto id = doomed.rbegin(); id != doomed.rend(); ++id) {
    s.current = *id;
    if (void (*close)() = sim::window(*id).close) close();
  }
  s.current = current;
  for (int id : doomed) {
    s.windows.erase(id);
    s.order.erase(std::find(s.order.begin(), s.order.end(), id));
    // freeglut leaves no window current when the current one goes.
    if (s.current == id) s.current = 0;
    if (s.grab == id) s.grab = 0;
  }
}

// Queues a window as freeglut's glutDestroyWindow does: every handler but the close one dropped,
// its pending work forgotten, and no window current if it was.
void enqueue(int window) {
  State& s = state();
  for (int queued : destroyQueue()) {
    if (within(window, queued)) {
      refuse("glutDestroyWindow of window " + std::to_string(window) +
             ", queued already: freeglut would free it twice");
      return;
    }
  }
  s.queuedHeads.push_back(std::make_unique<FgWindowHead>(FgWindowHead{{nullptr, nullptr}, window}));
  s.queue.push_back(
      std::make_unique<FgQueued>(FgQueued{{nullptr, nullptr}, s.queuedHeads.back().get()}));
  relinkDestroyQueue();
  Window& w = sim::window(window);
  void (*close)() = w.close;
  w.display = nullptr;
  w.reshape = nullptr;
  w.mouse = nullptr;
  w.motion = nullptr;
  w.passive = nullptr;
  w.entry = nullptr;
  w.keyboard = nullptr;
  w.special = nullptr;
  w.close = close;
  w.redisplayPending = false;
  if (s.current == window) s.current = 0;
}

}  // namespace

void endPass() {
  State& s = state();
  while (!s.queue.empty()) {
    const int window = s.queue.front()->window->id;
    s.queue.erase(s.queue.begin());
    relinkDestroyQueue();
    if (exists(window)) destroyNow(window);
  }
  s.queuedHeads.clear();
}

}  // namespace sim

void glutDestroyWindow(int window) {
  if (!sim::exists(window)) {
    sim::refuse("glutDestroyWindow of unknown window " + std::to_string(window));
    return;
  }
  if (sim::queueDestruction) {
    sim::enqueue(window);
  } else {
    sim::destroyNow(window);
  }
}
