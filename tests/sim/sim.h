// A simulated window system: definitions of the GLUT, GL and GLU calls the toolkit and the plot
// make, linked into the unit tests in place of the real libraries. It models windows and
// subwindows and their destruction, the current window, each window's own drawing state,
// redisplay requests, pointer events with the press's grab, the wheel, keys, and one-shot timers
// on a virtual clock; and it records what each window draws, so a test can assert on what the
// window would show.
#ifndef TESTS_SIM_SIM_H
#define TESTS_SIM_SIM_H

#include <GL/glut.h>

#include <string>
#include <vector>

namespace sim {

// ---- records ---------------------------------------------------------------------------------

struct Colour {
  float red, green, blue;
};

struct Point {
  float x, y;
};

// The screen's size, as glutGet(GLUT_SCREEN_WIDTH) and glutGet(GLUT_SCREEN_HEIGHT) give it.
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
// The renderer's largest viewport side (GL_MAX_VIEWPORT_DIMS): beyond the screen, within the
// protocol's largest window.
constexpr int kLargestViewport = 4096;

// Drawing mode of a shape made by glRectf, beside GL_LINES and GL_LINE_STRIP.
constexpr GLenum kRect = 0x7fff;

// Drawing mode of text drawn with glutBitmapCharacter from one raster position.
constexpr GLenum kBitmapText = 0x7ffe;

// One primitive as drawn: its vertices (two corners for a rectangle, the raster position for
// text) and the state it used: for text the colour the raster position took, and the font and
// characters drawn from it.
struct Shape {
  GLenum mode;
  Colour colour;
  float lineWidth;
  std::vector<Point> vertices;
  void* font = nullptr;
  std::string text;
};

// Pixels each character of a bitmap font advances the raster position, as glutBitmapLength
// measures it: in the simulation every character of a font is as wide as its digits.
int bitmapAdvance(void* font);

// A matrix as the calls left it: identity loaded, then the orthographic projections applied.
struct Matrix {
  bool identity;
  int orthoCount;  // projections applied since the identity
  double left, right, bottom, top;
};

// The settings a window's GL context was made with, as freeglut reads them at its creation.
struct Context {
  int majorVersion, minorVersion, profile, flags;
  unsigned displayMode;
  bool sharesCurrent;  // made under GLUT_USE_CURRENT_CONTEXT: it shares the current one's
  // True when immediate mode is missing: a version above 2.1 with the core profile or the
  // forward-compatible flag (freeglut makes a plain, compatibility context for 2.1 and below).
  bool core() const;
};

struct Window {
  int id;
  int parent;  // 0 for a top-level window
  std::string title;
  Context context;
  int x, y, width, height;

  void (*display)();
  void (*reshape)(int, int);
  void (*mouse)(int, int, int, int);
  void (*motion)(int, int);
  void (*passive)(int, int);
  void (*entry)(int);
  void (*keyboard)(unsigned char, int, int);
  void (*special)(int, int, int);
  void (*keyboardUp)(unsigned char, int, int);
  void (*specialUp)(int, int, int);
  void (*close)();
  void (*windowStatus)(int);

  // Hidden by glutHideWindow, until glutShowWindow: not drawn, and its status callback told so.
  bool hidden;

  // Drawing context, private to the window.
  float clearColour[4];
  Colour colour;
  float lineWidth;
  int viewport[4];
  GLenum matrixMode;
  Matrix projection, modelview;
  bool lightingDisabled, depthTestDisabled;

  bool redisplayPending;
  int redisplayRequests;  // every glutPostRedisplay, counted
  int sizeQueries;        // window size queries made with the window current: each asks the server
  int clears, swaps;
  std::vector<Shape> frame;  // what was drawn since the last clear
};

struct Timer {
  long long due;  // virtual milliseconds
  void (*handler)(int);
  int value;
  long long order;  // arming order, to fire timers due at once first-armed first
};

// ---- set-up and inspection ---------------------------------------------------------------------

// Forgets every window, timer and error, and sets the clock to 0. A new window takes the lowest
// id no window holds, so the id of a destroyed window comes back, as in the original GLUT
// (freeglut counts on instead): the stricter of the two for code that keeps ids.
void reset();
// The window of an id; fails the test when there is none.
Window& window(int id);
bool exists(int id);
// Ids of all windows, in creation order.
std::vector<int> windowIds();
// The current window's id, 0 when none.
int current();
// glutSetWindow calls that made another window current: each binds that window's GL context.
int windowSwitches();
// Calls the window system refused: an unknown window, or drawing with no current window.
const std::vector<std::string>& errors();
// Initial size and position requested for top-level windows, and the context settings every
// new window takes.
struct InitState {
  int width, height, x, y;
  unsigned displayMode;
  int majorVersion, minorVersion, profile, flags;
  int renderingContext;  // GLUT_CREATE_NEW_CONTEXT or GLUT_USE_CURRENT_CONTEXT
};
InitState initState();
// When set, every context made is a core one, as from a driver without compatibility contexts.
extern bool coreContextsOnly;
// Called, when set, on every glutReshapeWindow with the window current, before it takes effect.
extern void (*onReshapeWindow)(int width, int height);
// When set, glutDestroyWindow queues the window as freeglut does, until endPass(): the window
// keeps only its close handler, no redisplay is pending for it, and no window is current if it
// was. A window queued again, or one inside a queued window, is refused: freeglut would free it
// twice. Unset, a window and the windows inside it are destroyed at once.
extern bool queueDestruction;
// What glutGet(GLUT_VERSION) answers: freeglut 3.4.0's by default.
extern int glutVersion;
// The windows queued for destruction, oldest first, as freeglut's exported record lists them.
std::vector<int> destroyQueue();
// The end of a pass of freeglut's event loop: destroys the queued windows in order, each with the
// windows inside it, their close handlers called innermost first with each one current.
void endPass();

// ---- events ----------------------------------------------------------------------------------

// Resizes a top-level window and calls its reshape handler with it current.
void reshape(int id, int width, int height);
// Calls a window's display handler with it current.
void display(int id);
// Redraws every shown window whose redisplay is pending, oldest window first.
void runRedisplays();
// Tells each window hidden or shown since its status callback last heard (GLUT_HIDDEN or
// GLUT_FULLY_RETAINED), with it current, as the event loop does at its next pass: every event
// below does this first.
void deliverWindowStatus();
// Pointer events, in the window's pixels from its top-left corner. A press grabs the pointer:
// the motions and the release that follow go to the pressed window.
void press(int id, int x, int y, int button = GLUT_LEFT_BUTTON);
void drag(int x, int y);
void release(int x, int y);
void hover(int id, int x, int y);
void enter(int id, int state);
// One notch of the wheel as GLUT reports it, a press and a release of `button` (3 up, 4 down,
// 5 left, 6 right); while a button is held it goes to the pressed window, grab unchanged.
void wheel(int id, int button, int x, int y);
// A key, or a special key (GLUT_KEY_...), over window `id` at (x, y): keys go to the window under
// the pointer, whatever button is held. `modifiers` (GLUT_ACTIVE_SHIFT, ...) are what
// glutGetModifiers gives during the handler.
void key(int id, unsigned char key, int x, int y, int modifiers = 0);
void special(int id, int key, int x, int y, int modifiers = 0);
// A key's release, or a special key's, over window `id` at (x, y): it goes to the window under
// the pointer then, whichever heard the press.
void keyUp(int id, unsigned char key, int x, int y);
void specialUp(int id, int key, int x, int y);

// ---- clock -----------------------------------------------------------------------------------

long long now();
// Moves the clock on by `ms`, firing every timer that falls due, in order, with no window current.
void advance(long long ms);
// Timers armed and not yet fired.
const std::vector<Timer>& pendingTimers();

}  // namespace sim

#endif  // TESTS_SIM_SIM_H
