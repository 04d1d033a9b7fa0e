// Whether freeglut is about to destroy a window already.
//
// freeglut's glutDestroyWindow only queues the window; the end of the event loop's pass
// destroys the queue, each window with its subwindows. A window queued twice, or a subwindow
// queued after its parent, is then freed twice and freeglut crashes. So a slider whose window, or
// one of whose ancestors, the program has queued already must not be queued again: it goes with
// them, and its close handler finds its record gone.
//
// No GLUT call tells whether a window is queued, and waiting for a later pass instead can still
// meet an ancestor queued in that pass. So this reads the queue itself through freeglut's exported
// record of its windows, for the freeglut versions whose layout it knows, as glutGet(GLUT_VERSION)
// gives them; with any other GLUT it says no, and gluiDestroySlider destroys as it always did.
#include <GL/freeglut.h>

#include "glui/glui_internal.h"

namespace glui_internal {

namespace {

// ---- freeglut's records, as far as they are read here -----------------------------------------

struct Node {  // a link of freeglut's lists
  Node* next;
  Node* prev;
};
struct List {
  Node* first;
  Node* last;
};
struct WindowHead {  // the start of freeglut's window record
  Node node;
  int id;
};
struct QueuedWindow {  // an entry of the queue of windows to destroy
  Node node;
  const WindowHead* window;
};
struct StructureHead {  // the start of freeglut's record of all windows
  List windows;
  List menus;
  List windowsToDestroy;
};

// ---- constants -------------------------------------------------------------------------------

// The freeglut versions whose records begin so, as glutGet(GLUT_VERSION) numbers them: the
// releases from 3.0 to 3.8. Built outside its source folder, 3.2.2 calls itself 3.0.0: its
// sources ship a version header of 3.0 that wins over the one its build writes.
struct VersionRange {
  int from, to;
};
constexpr VersionRange kKnownVersions[] = {
    {30000, 30099}, {30200, 30299}, {30400, 30499}, {30600, 30699}, {30800, 30899}};
// The exported name of freeglut's record of its windows.
constexpr const char* kStructureName = "fgStructure";

// freeglut's record of its windows, or none under a GLUT whose layout is not known.
const StructureHead* windowRecords() {
  auto& found = _glui.windowRecords;
  if (found.looked) return static_cast<const StructureHead*>(found.records);
  found.looked = true;
  const void* symbol = _gluiExportedData(kStructureName);
  if (!symbol) return nullptr;
  const int version = glutGet(GLUT_VERSION);
  for (const VersionRange& known : kKnownVersions) {
    if (version >= known.from && version <= known.to) found.records = symbol;
  }
  return static_cast<const StructureHead*>(found.records);
}

// True when `ancestor` holds `window` at any depth. Leaves the current window as it was, when
// there was one: GLUT has no call that leaves none current again.
bool holds(int ancestor, int window) {
  const int current = glutGetWindow();
  bool found = false;
  for (int id = window; id != 0 && !found;) {
    glutSetWindow(id);
    id = glutGet(GLUT_WINDOW_PARENT);
    found = id == ancestor;
  }
  if (current != 0) glutSetWindow(current);
  return found;
}

}  // namespace

bool _gluiWindowQueued(int window, int parent) {
  const StructureHead* records = windowRecords();
  if (!records) return false;
  const Node* first = records->windowsToDestroy.first;
  // The window itself and its parent first, with no window made current.
  for (const Node* node = first; node; node = node->next) {
    const int queued = reinterpret_cast<const QueuedWindow*>(node)->window->id;
    if (queued == window || queued == parent) return true;
  }
  for (const Node* node = first; node; node = node->next) {
    if (holds(reinterpret_cast<const QueuedWindow*>(node)->window->id, parent)) return true;
  }
  return false;
}

}  // namespace glui_internal
