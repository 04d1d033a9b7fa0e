// The simulated window system's windows: creation, destruction, placement, handlers, the current
// window and redisplay requests, with its set-up and inspection calls.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/sim/sim.h"
#include "tests/sim/sim_state.h"

namespace sim {

// Keeps every simulated window in one shared state: a table by id, a list in creation order, and
// the id of the current window, 0 for none. The glutInit calls fill in settings that addWindow
// copies into each new window, so they must come before the creation they are meant for. Calls
// that set handlers, place or redraw then act on the current window through currentFor. Misuse is
// added to a list of errors for the tests to read, and reset returns everything to its start
// between tests.
State& state() {
  static State instance;
  return instance;
}

void refuse(const std::string& what) {
  // Recording does not stop the call: each caller decides whether to return or carry on.
  state().errors.push_back(what);
}

namespace {

Window newWindow(int id, int parent, int x, int y, int width, int height) {
  Window w = {};
  w.id = id;
  w.parent = parent;
  w.x = x;
  w.y = y;
  w.width = width;
  w.height = height;
  // White, a line width of 1 and the modelview matrix are what GL itself starts with.
  w.colour = {1, 1, 1};
  w.lineWidth = 1;
  // The viewport starts as the whole window. Later size changes leave it alone until glViewport is
  // called.
  w.viewport[2] = width;
  w.viewport[3] = height;
  w.matrixMode = GL_MODELVIEW;
  w.projection = identityMatrix();
  w.modelview = identityMatrix();
  return w;
}

}  // namespace

bool Context::core() const {
  // Versions up to 2.1 have no profiles, so they are never core whatever was asked. 3.3 with the
  // core profile is core, 3.3 with neither profile nor flags is not, and 3.0 with the
  // forward-compatible flag is.
  const bool legacy = majorVersion < 2 || (majorVersion == 2 && minorVersion <= 1);
  return !legacy && (profile == GLUT_CORE_PROFILE || (flags & GLUT_FORWARD_COMPATIBLE) != 0);
}

// While set, new windows get a core context whatever the settings ask for; windows that exist
// already keep theirs.
bool coreContextsOnly = false;

int addWindow(int parent, int x, int y, int width, int height) {
  State& s = state();
  // Ids start at 1 because 0 means no window and no parent. A destroyed window's id is used again:
  // with 1 and 3 left, the next is 2.
  int id = 1;
  while (s.windows.count(id)) ++id;
  s.windows[id] = newWindow(id, parent, x, y, width, height);
  const InitState& init = s.init;
  Context& context = s.windows[id].context;
  // A copy, so later glutInit calls do not change this window's context.
  context = {init.majorVersion, init.minorVersion,
             init.profile,      init.flags,
             init.displayMode,  init.renderingContext == GLUT_USE_CURRENT_CONTEXT};
  // Must follow the copy, which would overwrite it. The minor version stays as requested: 2.1
  // becomes 3.1, which core() accepts with this profile.
  if (coreContextsOnly) context.majorVersion = 3, context.profile = GLUT_CORE_PROFILE;
  s.order.push_back(id);
  // Creation changes the current window without adding to the count of switches.
  s.current = id;
  return id;
}

// The current window for a call that needs one; records an error when there is none.
Window* currentFor(const char* call) {
  State& s = state();
  // Id 0 is never in the table, so no current window and one that has gone both end here.
  auto found = s.windows.find(s.current);
  if (found == s.windows.end()) {
    refuse(std::string(call) + " with no current window");
    return nullptr;
  }
  // The pointer holds while other windows are added or removed, since an unordered_map does not
  // move its elements; it ends with this window.
  return &found->second;
}

// ---- set-up and inspection ---------------------------------------------------------------------

void (*onReshapeWindow)(int, int) = nullptr;

void reset() {
  // Replaces all that lives in the state; the settings kept outside it have to be put back one by
  // one below.
  state() = State();
  onReshapeWindow = nullptr;
  coreContextsOnly = false;
  queueDestruction = false;
  glutVersion = kFreeglutVersion;
  // Must come after the state is replaced: the exported list would otherwise still point at queue
  // entries just freed. With the queue empty it becomes null at both ends.
  relinkDestroyQueue();
}

Window& window(int id) {
  auto found = state().windows.find(id);
  if (found == state().windows.end()) {
    // Fails the running test but lets it go on, so a reference must still be returned.
    ADD_FAILURE() << "no window " << id;
    static Window none;
    // Emptied at each failed lookup, so that what one caller wrote to it does not reach the next.
    none = {};
    return none;
  }
  return found->second;
}

bool exists(int id) {
  return state().windows.count(id) != 0;
}
// A copy in creation order, which need not be id order, so a caller may destroy windows while
// going through it.
std::vector<int> windowIds() {
  return state().order;
}
int current() {
  return state().current;
}
int windowSwitches() {
  return state().switches;
}
const std::vector<std::string>& errors() {
  return state().errors;
}
InitState initState() {
  return state().init;
}

}  // namespace sim

// ---- GLUT ------------------------------------------------------------------------------------

using sim::state;

void glutInit(int* /*argc*/, char** /*argv*/) {}
void glutInitDisplayMode(unsigned int mode) {
  state().init.displayMode = mode;
}
void glutInitContextVersion(int majorVersion, int minorVersion) {
  state().init.majorVersion = majorVersion;
  state().init.minorVersion = minorVersion;
}
void glutInitContextProfile(int profile) {
  state().init.profile = profile;
}
void glutInitContextFlags(int flags) {
  state().init.flags = flags;
}
void glutSetOption(GLenum option, int value) {
  // Other options are ignored without an error.
  if (option == GLUT_RENDERING_CONTEXT) state().init.renderingContext = value;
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
  // Parent 0 marks a top-level window. It is current on return, so handlers can be set at once.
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
  // A refused side of 0 is recorded, but the window is still made.
  return sim::addWindow(window, x, y, width, height);
}

void glutPositionWindow(int x, int y) {
  if (sim::Window* w = sim::currentFor("glutPositionWindow")) {
    w->x = x;
    w->y = y;
  }
}

void glutReshapeWindow(int width, int height) {
  // Runs before the size changes and even with no current window, so the hook still sees the old
  // size.
  if (sim::onReshapeWindow) sim::onReshapeWindow(width, height);
  if (width <= 0 || height <= 0) sim::refuse("glutReshapeWindow to a side of 0 or less");
  if (sim::Window* w = sim::currentFor("glutReshapeWindow")) {
    // Only the size is stored; the reshape handler runs when a test sends the event with
    // sim::reshape.
    w->width = width;
    w->height = height;
  }
}

// Handlers belong to the window current at the time of the call. Null removes one, as each is
// checked before it is run.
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
void glutKeyboardUpFunc(void (*callback)(unsigned char, int, int)) {
  if (sim::Window* w = sim::currentFor("glutKeyboardUpFunc")) w->keyboardUp = callback;
}
void glutSpecialUpFunc(void (*callback)(int, int, int)) {
  if (sim::Window* w = sim::currentFor("glutSpecialUpFunc")) w->specialUp = callback;
}
// Run by the destruction itself, with this window current and still in the table, after those of
// the windows inside it.
void glutCloseFunc(void (*callback)()) {
  if (sim::Window* w = sim::currentFor("glutCloseFunc")) w->close = callback;
}
void glutWindowStatusFunc(void (*callback)(int)) {
  if (sim::Window* w = sim::currentFor("glutWindowStatusFunc")) w->windowStatus = callback;
}

// freeglut hides or shows the window at the end of the loop's pass, and its status callback hears
// of it at a later pass; a hidden window's pending redraw is dropped, a shown one redraws.
void glutHideWindow() {
  if (sim::Window* w = sim::currentFor("glutHideWindow")) {
    w->hidden = true;
    w->redisplayPending = false;
    // Queued by id, so a window destroyed before delivery is skipped. Hiding and then showing
    // delivers both, in that order.
    state().statuses.emplace_back(w->id, GLUT_HIDDEN);
  }
}
void glutShowWindow() {
  if (sim::Window* w = sim::currentFor("glutShowWindow")) {
    w->hidden = false;
    // Set directly, so this redraw is not counted among the requests.
    w->redisplayPending = true;
    state().statuses.emplace_back(w->id, GLUT_FULLY_RETAINED);
  }
}

int glutGetWindow() {
  return state().current;
}

void glutSetWindow(int window) {
  if (!sim::exists(window)) {
    sim::refuse("glutSetWindow to unknown window " + std::to_string(window));
    return;
  }
  // Compared before the assignment; choosing the window that is already current is not a switch.
  if (state().current != window) ++state().switches;
  state().current = window;
}

int glutGet(GLenum query) {
  // The settings for new windows, and the screen's size, live in the client and need no window.
  const sim::InitState& init = state().init;
  // Answered before the current window is looked up, so these work before any window exists.
  switch (query) {
    case GLUT_INIT_MAJOR_VERSION:
      return init.majorVersion;
    case GLUT_INIT_MINOR_VERSION:
      return init.minorVersion;
    case GLUT_INIT_PROFILE:
      return init.profile;
    case GLUT_INIT_FLAGS:
      return init.flags;
    case GLUT_INIT_DISPLAY_MODE:
      return static_cast<int>(init.displayMode);
    case GLUT_RENDERING_CONTEXT:
      return init.renderingContext;
    case GLUT_VERSION:
      return sim::glutVersion;
    case GLUT_SCREEN_WIDTH:
      return sim::kScreenWidth;
    case GLUT_SCREEN_HEIGHT:
      return sim::kScreenHeight;
    default:
      break;
  }
  sim::Window* w = sim::currentFor("glutGet");
  if (!w) return 0;
  // The client knows a window's parent without asking the server.
  if (query == GLUT_WINDOW_PARENT) return w->parent;
  if (query != GLUT_WINDOW_WIDTH && query != GLUT_WINDOW_HEIGHT) {
    sim::refuse("glutGet of a query the simulation does not answer");
    return 0;
  }
  // Counts only width and height queries, which in real GLUT have to ask the server.
  ++w->sizeQueries;
  return query == GLUT_WINDOW_WIDTH ? w->width : w->height;
}

void glutPostRedisplay() {
  if (sim::Window* w = sim::currentFor("glutPostRedisplay")) {
    // Several requests before a redraw lead to one redraw, though each is counted. The flag is
    // cleared before the display handler runs, so a request made inside it asks for another frame.
    w->redisplayPending = true;
    ++w->redisplayRequests;
  }
}

void glutPostWindowRedisplay(int window) {
  if (!sim::exists(window)) {
    sim::refuse("glutPostWindowRedisplay of unknown window " + std::to_string(window));
    return;
  }
  // Reached by id, so no window need be current and the current one does not change.
  sim::Window& w = sim::window(window);
  w.redisplayPending = true;
  ++w.redisplayRequests;
}

// Returns at once: the tests drive events themselves, with calls such as sim::runRedisplays and
// sim::advance.
void glutMainLoop() {}
