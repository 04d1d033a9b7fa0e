// The harness's windows, found by title, measured and resized, and its XTEST pointer and keys.
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <string>
#include <vector>

#include "x_harness.h"

namespace xh {

// ---- windows ---------------------------------------------------------------------------------

namespace {

Window searchTree(::Display* display, Window window, const std::string& title) {
  char* name = nullptr;
  if (XFetchName(display, window, &name) && name) {
    const bool found = title == name;
    XFree(name);
    if (found) return window;
  }
  for (Window child : childWindows(display, window)) {
    const Window found = searchTree(display, child, title);
    if (found != None) return found;
  }
  return None;
}

}  // namespace

Window findWindowByTitle(::Display* display, const std::string& title, int timeoutMs) {
  Window found = None;
  waitUntil(
      [&] {
        XSync(display, False);
        found = searchTree(display, DefaultRootWindow(display), title);
        return found != None;
      },
      timeoutMs);
  return found;
}

bool windowGeometry(::Display* display, Window window, Geometry* geometry) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return false;
  Window child;
  if (!XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &geometry->rootX,
                             &geometry->rootY, &child)) {
    return false;
  }
  geometry->x = attributes.x;
  geometry->y = attributes.y;
  geometry->width = attributes.width;
  geometry->height = attributes.height;
  return true;
}

std::vector<Window> childWindows(::Display* display, Window window) {
  Window root;
  Window parent;
  Window* children = nullptr;
  unsigned count = 0;
  std::vector<Window> result;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return result;
  result.assign(children, children + count);
  if (children) XFree(children);
  return result;
}

void resizeWindow(::Display* display, Window window, int width, int height) {
  XResizeWindow(display, window, static_cast<unsigned>(width > 1 ? width : 1),
                static_cast<unsigned>(height > 1 ? height : 1));
  XSync(display, False);
}

void closeWindow(::Display* display, Window window) {
  XEvent event = {};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

// ---- pointer input (XTEST) -------------------------------------------------------------------

void movePointer(::Display* display, int x, int y) {
  XTestFakeMotionEvent(display, DefaultScreen(display), x, y, CurrentTime);
  XSync(display, False);
}

void pressButton(::Display* display, unsigned button) {
  XTestFakeButtonEvent(display, button, True, CurrentTime);
  XSync(display, False);
}

void releaseButton(::Display* display, unsigned button) {
  XTestFakeButtonEvent(display, button, False, CurrentTime);
  XSync(display, False);
}

// ---- keyboard input (XTEST) ------------------------------------------------------------------

namespace {

// The key code of a keysym name on this server; 0 when there is none.
KeyCode codeOf(::Display* display, const std::string& keysym) {
  const KeySym symbol = XStringToKeysym(keysym.c_str());
  return symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
}

}  // namespace

bool typeKey(::Display* display, const std::string& keysym) {
  const KeyCode code = codeOf(display, keysym);
  if (code == 0) return false;
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  XSync(display, False);
  return true;
}

bool pressKey(::Display* display, const std::string& keysym) {
  const KeyCode code = codeOf(display, keysym);
  if (code == 0) return false;
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XSync(display, False);
  return true;
}

bool releaseKey(::Display* display, const std::string& keysym) {
  const KeyCode code = codeOf(display, keysym);
  if (code == 0) return false;
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  XSync(display, False);
  return true;
}

bool typeChord(::Display* display, const std::string& held, const std::string& keysym) {
  const KeyCode modifier = codeOf(display, held);
  const KeyCode code = codeOf(display, keysym);
  if (modifier == 0 || code == 0) return false;
  XTestFakeKeyEvent(display, modifier, True, CurrentTime);
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  XTestFakeKeyEvent(display, modifier, False, CurrentTime);
  XSync(display, False);
  return true;
}

}  // namespace xh
