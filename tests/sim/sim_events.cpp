// The simulated window system's events: reshapes, redraws, the pointer with its grab, the wheel
// and keys, each run with its window current; and timers on a virtual clock.
#include <algorithm>
#include <vector>

#include "tests/sim/sim.h"
#include "tests/sim/sim_state.h"

namespace sim {
namespace {

// Runs a window's handler with it current, as the event loop does, once the windows hidden or
// shown before it have heard so.
template <typename Handler, typename... Args>
void dispatch(int id, Handler Window::*slot, Args... args) {
  deliverWindowStatus();
  Window& w = window(id);
  state().current = id;
  if (w.*slot) (w.*slot)(args...);
}

}  // namespace

// ---- events ----------------------------------------------------------------------------------

void reshape(int id, int width, int height) {
  Window& w = window(id);
  w.width = width;
  w.height = height;
  dispatch(id, &Window::reshape, width, height);
}

void display(int id) {
  // freeglut makes the window current before a frame current again after it.
  const int before = state().current;
  window(id).redisplayPending = false;
  dispatch(id, &Window::display);
  state().current = exists(before) ? before : 0;
}

void runRedisplays() {
  deliverWindowStatus();
  // A copy: a display handler may destroy windows.
  const std::vector<int> order = state().order;
  for (int id : order) {
    if (exists(id) && window(id).redisplayPending && !window(id).hidden) display(id);
  }
}

void deliverWindowStatus() {
  State& s = state();
  while (!s.statuses.empty()) {
    const std::pair<int, int> status = s.statuses.front();
    s.statuses.erase(s.statuses.begin());
    if (!exists(status.first)) continue;
    Window& w = window(status.first);
    s.current = status.first;
    if (w.windowStatus) w.windowStatus(status.second);
  }
}

void press(int id, int x, int y, int button) {
  State& s = state();
  s.grab = id;
  s.grabButton = button;
  dispatch(id, &Window::mouse, button, static_cast<int>(GLUT_DOWN), x, y);
}

void drag(int x, int y) {
  if (state().grab == 0) return;
  dispatch(state().grab, &Window::motion, x, y);
}

void release(int x, int y) {
  State& s = state();
  const int id = s.grab;
  if (id == 0) return;
  s.grab = 0;
  dispatch(id, &Window::mouse, s.grabButton, static_cast<int>(GLUT_UP), x, y);
}

void hover(int id, int x, int y) {
  dispatch(id, &Window::passive, x, y);
}

void wheel(int id, int button, int x, int y) {
  const int target = state().grab != 0 ? state().grab : id;
  dispatch(target, &Window::mouse, button, static_cast<int>(GLUT_DOWN), x, y);
  // The press may have destroyed the window.
  if (exists(target)) dispatch(target, &Window::mouse, button, static_cast<int>(GLUT_UP), x, y);
}

void key(int id, unsigned char key, int x, int y, int modifiers) {
  state().modifiers = modifiers;
  dispatch(id, &Window::keyboard, key, x, y);
  state().modifiers = 0;
}

void special(int id, int key, int x, int y, int modifiers) {
  state().modifiers = modifiers;
  dispatch(id, &Window::special, key, x, y);
  state().modifiers = 0;
}
void keyUp(int id, unsigned char key, int x, int y) {
  dispatch(id, &Window::keyboardUp, key, x, y);
}

void specialUp(int id, int key, int x, int y) {
  dispatch(id, &Window::specialUp, key, x, y);
}

void enter(int id, int entryState) {
  dispatch(id, &Window::entry, entryState);
}

// ---- clock -----------------------------------------------------------------------------------

long long now() {
  return state().clock;
}

void advance(long long ms) {
  State& s = state();
  const long long until = s.clock + ms;
  for (;;) {
    auto next =
        std::min_element(s.timers.begin(), s.timers.end(), [](const Timer& a, const Timer& b) {
          return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
    if (next == s.timers.end() || next->due > until) break;
    const Timer timer = *next;
    s.timers.erase(next);
    s.clock = std::max(s.clock, timer.due);
    // Which window is current in a timer is not defined; make it none, so code must set it.
    s.current = 0;
    timer.handler(timer.value);
  }
  s.clock = until;
}

const std::vector<Timer>& pendingTimers() {
  return state().timers;
}

}  // namespace sim

// ---- GLUT timers -----------------------------------------------------------------------------

using sim::state;

void glutTimerFunc(unsigned int time, void (*callback)(int), int value) {
  sim::State& s = state();
  s.timers.push_back({s.clock + time, callback, value, s.timersArmed++});
}

int glutGetModifiers() {
  return state().modifiers;
}
