// The simulated window system's state, and its definitions of the GLUT, GL and GLU calls.
#include "tests/sim/sim.h"

#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <unordered_map>

namespace sim {
namespace {

// Size and position freeglut gives a top-level window when none was requested.
constexpr int kDefaultWindowSize = 300;
constexpr int kDefaultWindowPosition = -1;

// Everything the simulated calls share, kept in one struct so that reset() can replace it whole.
// Window ids start at 1, so 0 stands for no window in current, grab and parent.
struct State {
  std::unordered_map<int, Window> windows;
  // Ids in order of creation, which the unordered map does not keep. Adding and destroying a
  // window must change both.
  std::vector<int> order;
  int current = 0;
  // The window of the latest press. Drags, the release and wheel notches go to it until the button
  // comes up or the window is destroyed.
  int grab = 0;
  int grabButton = 0;
  long long clock = 0;
  // A running number given to each timer, which settles the order of timers due at the same
  // millisecond.
  long long timersArmed = 0;
  std::vector<Timer> timers;
  std::vector<std::string> errors;
  InitState init = {kDefaultWindowSize, kDefaultWindowSize, kDefaultWindowPosition,
                    kDefaultWindowPosition, 0};
  // One primitive is open at a time across all windows; it gathers vertices from glBegin until
  // glEnd hands it to a window's frame.
  bool inPrimitive = false;
  Shape primitive = {};
};

// Built at the first call, so it is ready even for code that runs during static initialisation.
State& state() {
  static State instance;
  return instance;
}

Matrix identityMatrix() {
  return {true, 0, 0, 0, 0, 0};
}

// A window starts with no handlers, white as the drawing colour, a viewport over its whole area
// and identity matrices.
Window newWindow(int id, int parent, int x, int y, int width, int height) {
  Window w = {};
  w.id = id;
  w.parent = parent;
  w.x = x;
  w.y = y;
  w.width = width;
  w.height = height;
  w.colour = {1, 1, 1};
  w.lineWidth = 1;
  w.viewport[2] = width;
  w.viewport[3] = height;
  w.matrixMode = GL_MODELVIEW;
  w.projection = identityMatrix();
  w.modelview = identityMatrix();
  return w;
}

int addWindow(int parent, int x, int y, int width, int height) {
  State& s = state();
  // The lowest free id is taken, so ids come back: with 1, 2 and 3 made and 2 destroyed, the next
  // window is 2. Code that keeps the id of a destroyed window can then reach a different one.
  int id = 1;
  while (s.windows.count(id)) ++id;
  s.windows[id] = newWindow(id, parent, x, y, width, height);
  s.order.push_back(id);
  // A new window becomes current, so the callback registrations that follow apply to it.
  s.current = id;
  return id;
}

// Only records the error; the caller decides whether the call still takes effect, and several let
// it.
void refuse(const std::string& what) {
  state().errors.push_back(what);
}

// The current window for a call that needs one; records an error when there is none.
Window* currentFor(const char* call) {
  State& s = state();
  auto found = s.windows.find(s.current);
  if (found == s.windows.end()) {
    refuse(std::string(call) + " with no current window");
    return nullptr;
  }
  return &found->second;
}

Matrix* currentMatrix(Window& w) {
  return w.matrixMode == GL_PROJECTION ? &w.projection : &w.modelview;
}

// Runs a window's handler with it current, as the event loop does.
template <typename Handler, typename... Args>
void dispatch(int id, Handler Window::*slot, Args... args) {
  // An unknown id fails the test in window() and yields a blank window with no handler to run. The
  // reference is not used after the handler, which may destroy the window.
  Window& w = window(id);
  state().current = id;
  if (w.*slot) (w.*slot)(args...);
}

}  // namespace

// ---- set-up and inspection ---------------------------------------------------------------------

void (*onReshapeWindow)(int, int) = nullptr;

// Windows, timers, errors and the clock go at once, and no close handler runs. References got from
// window() dangle afterwards. The hook is cleared separately because it lives outside State.
void reset() {
  state() = State();
  onReshapeWindow = nullptr;
}

// The reference stays good while other windows are added, since the map does not move its
// elements, but not past the window's destruction or a reset.
Window& window(int id) {
  auto found = state().windows.find(id);
  if (found == state().windows.end()) {
    ADD_FAILURE() << "no window " << id;
    static Window none;
    // Blanked each time, so that what one caller wrote to it does not reach the next.
    none = {};
    return none;
  }
  return found->second;
}

bool exists(int id) {
  return state().windows.count(id) != 0;
}
std::vector<int> windowIds() {
  return state().order;
}
int current() {
  return state().current;
}
const std::vector<std::string>& errors() {
  return state().errors;
}
InitState initState() {
  return state().init;
}

// ---- events ----------------------------------------------------------------------------------

void reshape(int id, int width, int height) {
  Window& w = window(id);
  // The size changes before the handler runs, so a glutGet inside it sees the new one.
  w.width = width;
  w.height = height;
  dispatch(id, &Window::reshape, width, height);
}

void display(int id) {
  // Cleared before the handler runs, so a redisplay asked for while drawing stays pending.
  window(id).redisplayPending = false;
  dispatch(id, &Window::display);
}

void runRedisplays() {
  // A copy: a display handler may destroy windows.
  const std::vector<int> order = state().order;
  for (int id : order) {
    // A single pass: a request made meanwhile is served if its window comes later in the order,
    // otherwise it waits for the next call.
    if (exists(id) && window(id).redisplayPending) display(id);
  }
}

void press(int id, int x, int y, int button) {
  State& s = state();
  // The grab is taken before the handler runs and even if the window has none; a second press
  // moves it to the new window.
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
  // Let go before the handler runs, so that code finds no window held. The button sent is the one
  // that was pressed, whatever came between.
  s.grab = 0;
  dispatch(id, &Window::mouse, s.grabButton, static_cast<int>(GLUT_UP), x, y);
}

void hover(int id, int x, int y) {
  dispatch(id, &Window::passive, x, y);
}

void wheel(int id, int button, int x, int y) {
  // A notch never takes or ends the grab itself, and the coordinates are passed on unchanged even
  // when the held window gets it.
  const int target = state().grab != 0 ? state().grab : id;
  dispatch(target, &Window::mouse, button, static_cast<int>(GLUT_DOWN), x, y);
  // The press may have destroyed the window.
  if (exists(target)) dispatch(target, &Window::mouse, button, static_cast<int>(GLUT_UP), x, y);
}

void key(int id, unsigned char key, int x, int y) {
  dispatch(id, &Window::keyboard, key, x, y);
}

void special(int id, int key, int x, int y) {
  dispatch(id, &Window::special, key, x, y);
}
void enter(int id, int entryState) {
  dispatch(id, &Window::entry, entryState);
}

// ---- clock -----------------------------------------------------------------------------------

long long now() {
  return state().clock;
}

// Runs the timers due within the next ms milliseconds, those armed by handlers on the way
// included. From 0, advance(100) with a handler that re-arms itself for 30 ms runs it at 30, 60
// and 90 and leaves the next pending for 120.
void advance(long long ms) {
  State& s = state();
  const long long until = s.clock + ms;
  for (;;) {
    auto next =
        std::min_element(s.timers.begin(), s.timers.end(), [](const Timer& a, const Timer& b) {
          // Timers due together run in the order they were armed.
          return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
    if (next == s.timers.end() || next->due > until) break;
    // Copied and removed before the call, because the handler may arm timers, which can move the
    // vector's contents.
    const Timer timer = *next;
    s.timers.erase(next);
    // The handler sees its own due time as now, so a timer it arms counts from there and not from
    // the end of the advance.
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

// ---- GLUT ------------------------------------------------------------------------------------

using sim::state;

void glutInit(int* /*argc*/, char** /*argv*/) {}
void glutInitDisplayMode(unsigned int mode) {
  state().init.displayMode = mode;
}
void glutInitWindowSize(int width, int height) {
  state().init.width = width;
  state().init.height = height;
}
void glutInitWindowPosition(int x, int y) {
  state().init.x = x;
  state().init.y = y;
}

int glutCreateWindow(const char* title) {
  const sim::InitState& init = state().init;
  const int id = sim::addWindow(0, init.x, init.y, init.width, init.height);
  sim::window(id).title = title;
  return id;
}

int glutCreateSubWindow(int window, int x, int y, int width, int height) {
  // freeglut answers an unknown parent with 0, quietly, and changes nothing.
  if (!sim::exists(window)) return 0;
  // X refuses a window of no pixels, and that error ends the program; freeglut makes a negative
  // side positive from the parent's size, and only a computed 0 is refused there.
  if (width == 0 || height == 0) sim::refuse("glutCreateSubWindow with a side of 0");
  // The window is made even after a refusal, with the sides as given, so the test goes on and the
  // error is found in errors().
  return sim::addWindow(window, x, y, width, height);
}

void glutDestroyWindow(int window) {
  sim::State& s = state();
  if (!sim::exists(window)) {
    sim::refuse("glutDestroyWindow of unknown window " + std::to_string(window));
    return;
  }
  // The window and, with it, every window inside it.
  std::vector<int> doomed = {window};
  // By index, because the list grows as it is walked. Children are added after their parent: if 1
  // holds 2 and 2 holds 3, the list is 1, 2, 3.
  for (size_t i = 0; i < doomed.size(); ++i) {
    for (int id : s.order) {
      if (sim::window(id).parent == doomed[i]) doomed.push_back(id);
    }
  }
  // Each one's close handler, innermost first, with it current; freeglut calls them at its next
  // pass of the event loop, here they come at once.
  const int current = s.current;
  for (auto id = doomed.rbegin(); id != doomed.rend(); ++id) {
    s.current = *id;
    // No window is erased until all the handlers have run, so each can still use its own window
    // and those around it.
    if (void (*close)() = sim::window(*id).close) close();
  }
  // Put back before the erasing, so that the window current before the call stays current unless
  // it is itself destroyed.
  s.current = current;
  for (int id : doomed) {
    s.windows.erase(id);
    s.order.erase(std::find(s.order.begin(), s.order.end(), id));
    // freeglut leaves no window current when the current one goes.
    if (s.current == id) s.current = 0;
    // Later drags and releases then go nowhere, instead of to a missing window. Timers are left
    // armed, as they belong to no window.
    if (s.grab == id) s.grab = 0;
  }
}

void glutPositionWindow(int x, int y) {
  if (sim::Window* w = sim::currentFor("glutPositionWindow")) {
    w->x = x;
    w->y = y;
  }
}

void glutReshapeWindow(int width, int height) {
  // The hook comes first, so it sees every size asked for, including those refused below.
  if (sim::onReshapeWindow) sim::onReshapeWindow(width, height);
  if (width <= 0 || height <= 0) sim::refuse("glutReshapeWindow to a side of 0 or less");
  if (sim::Window* w = sim::currentFor("glutReshapeWindow")) {
    // The size is stored at once, but the reshape handler is not called; sim::reshape does that.
    w->width = width;
    w->height = height;
  }
}

// This and the registrations below set the current window's handler, replacing the earlier one; a
// null callback removes it.
void glutDisplayFunc(void (*callback)()) {
  if (sim::Window* w = sim::currentFor("glutDisplayFunc")) w->display = callback;
}
void glutReshapeFunc(void (*callback)(int, int)) {
  if (sim::Window* w = sim::currentFor("glutReshapeFunc")) w->reshape = callback;
}
void glutMouseFunc(void (*callback)(int, int, int, int)) {
  if (sim::Window* w = sim::currentFor("glutMouseFunc")) w->mouse = callback;
}
void glutMotionFunc(void (*callback)(int, int)) {
  if (sim::Window* w = sim::currentFor("glutMotionFunc")) w->motion = callback;
}
void glutPassiveMotionFunc(void (*callback)(int, int)) {
  if (sim::Window* w = sim::currentFor("glutPassiveMotionFunc")) w->passive = callback;
}
void glutEntryFunc(void (*callback)(int)) {
  if (sim::Window* w = sim::currentFor("glutEntryFunc")) w->entry = callback;
}
void glutKeyboardFunc(void (*callback)(unsigned char, int, int)) {
  if (sim::Window* w = sim::currentFor("glutKeyboardFunc")) w->keyboard = callback;
}
void glutSpecialFunc(void (*callback)(int, int, int)) {
  if (sim::Window* w = sim::currentFor("glutSpecialFunc")) w->special = callback;
}
void glutCloseFunc(void (*callback)()) {
  if (sim::Window* w = sim::currentFor("glutCloseFunc")) w->close = callback;
}

int glutGetWindow() {
  return state().current;
}

void glutSetWindow(int window) {
  if (!sim::exists(window)) {
    sim::refuse("glutSetWindow to unknown window " + std::to_string(window));
    return;
  }
  state().current = window;
}

int glutGet(GLenum query) {
  sim::Window* w = sim::currentFor("glutGet");
  if (!w) return 0;
  // Counts every query made with a window current, including those that are not about size and
  // answer 0.
  ++w->sizeQueries;
  if (query == GLUT_WINDOW_WIDTH) return w->width;
  if (query == GLUT_WINDOW_HEIGHT) return w->height;
  return 0;
}

void glutPostRedisplay() {
  if (sim::Window* w = sim::currentFor("glutPostRedisplay")) {
    // Nothing is drawn yet: several requests end in one display, while the counter keeps the
    // number of requests.
    w->redisplayPending = true;
    ++w->redisplayRequests;
  }
}

void glutPostWindowRedisplay(int window) {
  if (!sim::exists(window)) {
    sim::refuse("glutPostWindowRedisplay of unknown window " + std::to_string(window));
    return;
  }
  sim::Window& w = sim::window(window);
  w.redisplayPending = true;
  ++w.redisplayRequests;
}

void glutSwapBuffers() {
  if (sim::Window* w = sim::currentFor("glutSwapBuffers")) ++w->swaps;
}

void glutTimerFunc(unsigned int time, void (*callback)(int), int value) {
  sim::State& s = state();
  // Due at an absolute time. A timer of 0 ms does not run here but at the next advance, even one
  // of 0.
  s.timers.push_back({s.clock + time, callback, value, s.timersArmed++});
}

// Returns at once; tests drive the events themselves through the sim functions.
void glutMainLoop() {}

// ---- GL and GLU ------------------------------------------------------------------------------

void glClear(GLbitfield /*mask*/) {
  if (sim::Window* w = sim::currentFor("glClear")) {
    ++w->clears;
    // The frame therefore holds only the shapes drawn since the last clear.
    w->frame.clear();
  }
}

void glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) {
  if (sim::Window* w = sim::currentFor("glClearColor")) {
    w->clearColour[0] = red;
    w->clearColour[1] = green;
    w->clearColour[2] = blue;
    w->clearColour[3] = alpha;
  }
}

void glColor3f(GLfloat red, GLfloat green, GLfloat blue) {
  if (sim::Window* w = sim::currentFor("glColor3f")) w->colour = {red, green, blue};
}

void glLineWidth(GLfloat width) {
  if (sim::Window* w = sim::currentFor("glLineWidth")) w->lineWidth = width;
}

void glBegin(GLenum mode) {
  sim::Window* w = sim::currentFor("glBegin");
  if (!w) return;
  if (state().inPrimitive) sim::refuse("glBegin inside glBegin");
  state().inPrimitive = true;
  // Colour and line width are fixed here, so a glColor3f before glEnd does not change this shape.
  // A nested glBegin drops the vertices gathered so far.
  state().primitive = {mode, w->colour, w->lineWidth, {}};
}

void glVertex2f(GLfloat x, GLfloat y) {
  if (!state().inPrimitive) {
    sim::refuse("glVertex2f outside glBegin");
    return;
  }
  state().primitive.vertices.push_back({x, y});
}

void glEnd() {
  sim::Window* w = sim::currentFor("glEnd");
  if (!state().inPrimitive) {
    sim::refuse("glEnd outside glBegin");
    return;
  }
  state().inPrimitive = false;
  // The shape goes to the window current now, not the one at glBegin; with none current it is
  // dropped, though the primitive is closed.
  if (w) w->frame.push_back(state().primitive);
}

void glRectf(GLfloat x1, GLfloat y1, GLfloat x2, GLfloat y2) {
  if (sim::Window* w = sim::currentFor("glRectf")) {
    // Kept as two opposite corners, in the order given and not sorted.
    w->frame.push_back({sim::kRect, w->colour, w->lineWidth, {{x1, y1}, {x2, y2}}});
  }
}

void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
  if (sim::Window* w = sim::currentFor("glViewport")) {
    w->viewport[0] = x;
    w->viewport[1] = y;
    w->viewport[2] = width;
    w->viewport[3] = height;
  }
}

void glMatrixMode(GLenum mode) {
  if (sim::Window* w = sim::currentFor("glMatrixMode")) w->matrixMode = mode;
}

void glLoadIdentity() {
  if (sim::Window* w = sim::currentFor("glLoadIdentity"))
    *sim::currentMatrix(*w) = {true, 0, 0, 0, 0, 0};
}

void gluOrtho2D(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top) {
  if (sim::Window* w = sim::currentFor("gluOrtho2D")) {
    sim::Matrix* m = sim::currentMatrix(*w);
    // glLoadIdentity sets this back to 0, so 2 means a projection was applied on top of another.
    // Only the latest bounds are kept; nothing is multiplied.
    m->orthoCount++;
    m->left = left;
    m->right = right;
    m->bottom = bottom;
    m->top = top;
  }
}

void glDisable(GLenum capability) {
  sim::Window* w = sim::currentFor("glDisable");
  if (!w) return;
  if (capability == GL_LIGHTING) w->lightingDisabled = true;
  if (capability == GL_DEPTH_TEST) w->depthTestDisabled = true;
}
