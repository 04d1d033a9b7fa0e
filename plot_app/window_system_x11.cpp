// The program's end when the X window system fails under it: protocol errors made fatal and
// reported in Xlib's own words, the main window destroyed by another client, the connection lost;
// and the main window's largest size in its WM_NORMAL_HINTS.
#include "plot_app/window_system.h"

#include <GL/freeglut.h>
#include <GL/glx.h>
// The display's list of the extensions in use, to name a failed extension request as Xlib does;
// and the hook on Xlib's conversion of events from the wire, the one place that sees DestroyNotify.
#include <X11/Xlibint.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "plot_app/narration.h"

namespace {

// ---- constants -------------------------------------------------------------------------------

// Exit status after an X error or when the window or the connection is lost, as Xlib's own
// handler gives.
constexpr int kFailedStatus = 1;
// Room for one error text or message format from Xlib.
constexpr int kTextSize = 1024;
// Room for a request's or a message's name in Xlib's error database.
constexpr int kNameSize = 64;
// Major opcodes and error codes from here on belong to extensions.
constexpr int kFirstExtensionCode = 128;
// Xlib's error database: the messages of its error report, and the names of requests.
constexpr const char* kMessages = "XlibMessage";
constexpr const char* kRequests = "XRequest";

// What poll() sets when the other end has closed a socket: Linux tells it apart from a hang-up.
#ifdef POLLRDHUP
constexpr short kPeerClosed = POLLRDHUP;
#else
constexpr short kPeerClosed = POLLHUP;
#endif
// The line on standard error when another client destroyed the main window.
constexpr char kWindowLost[] = "wavorin: the window was destroyed by another program\n";

// ---- X errors --------------------------------------------------------------------------------

// The extension whose major opcode is `opcode`, or none.
_XExtension* extensionOfRequest(Display* display, int opcode) {
  for (_XExtension* extension = display->ext_procs; extension; extension = extension->next) {
    if (extension->codes.major_opcode == opcode) return extension;
  }
  return nullptr;
}

// The extension whose errors include `code`: the one with the highest first error below it.
_XExtension* extensionOfError(Display* display, int code) {
  _XExtension* found = nullptr;
  for (_XExtension* extension = display->ext_procs; extension; extension = extension->next) {
    const int first = extension->codes.first_error;
    if (first != 0 && first <= code && (!found || first > found->codes.first_error)) {
      found = extension;
    }
  }
  return found;
}

// Core errors whose report names the resource, atom or value that failed.
bool namesAResource(int code) {
  switch (code) {
    case BadWindow:
    case BadPixmap:
    case BadCursor:
    case BadFont:
    case BadDrawable:
    case BadColor:
    case BadGC:
    case BadIDChoice:
    case BadValue:
    case BadAtom:
      return true;
    default:
      return false;
  }
}

// Prints `message`, a format with one conversion from Xlib's database, with `value`.
template <typename Value>
void printMessage(Display* display, const char* message, const char* fallback, Value value) {
  char format[kTextSize];
  XGetErrorDatabaseText(display, kMessages, message, fallback, format, sizeof format);
  std::fprintf(stderr, format, value);
}

// Prints the error as Xlib's own handler does, line for line, and ends the process at once, as
// Xlib's does, but for a request the server does not implement.
int printAndEnd(Display* display, XErrorEvent* event) {
  char text[kTextSize];
  char name[kNameSize];
  XGetErrorText(display, event->error_code, text, sizeof text);
  char heading[kTextSize];
  XGetErrorDatabaseText(display, kMessages, "XError", "X Error", heading, sizeof heading);
  std::fprintf(stderr, "%s:  %s\n  ", heading, text);

  printMessage(display, "MajorCode", "Request Major code %d", event->request_code);
  _XExtension* extension = nullptr;
  if (event->request_code < kFirstExtensionCode) {
    std::snprintf(name, sizeof name, "%d", event->request_code);
    XGetErrorDatabaseText(display, kRequests, name, "", text, sizeof text);
  } else {
    extension = extensionOfRequest(display, event->request_code);
    std::snprintf(text, sizeof text, "%s", extension ? extension->name : "");
  }
  std::fprintf(stderr, " (%s)\n", text);
  if (event->request_code >= kFirstExtensionCode) {
    std::fputs("  ", stderr);
    printMessage(display, "MinorCode", "Request Minor code %d", event->minor_code);
    if (extension) {
      std::snprintf(name, sizeof name, "%s.%d", extension->name, event->minor_code);
      XGetErrorDatabaseText(display, kRequests, name, "", text, sizeof text);
      std::fprintf(stderr, " (%s)", text);
    }
    std::fputs("\n", stderr);
  }

  if (event->error_code >= kFirstExtensionCode) {
    const _XExtension* owner = extensionOfError(display, event->error_code);
    if (owner) {
      std::snprintf(name, sizeof name, "%s.%d", owner->name,
                    event->error_code - owner->codes.first_error);
    } else {
      std::snprintf(name, sizeof name, "Value");
    }
    XGetErrorDatabaseText(display, kMessages, name, "", text, sizeof text);
    if (text[0] != '\0') {
      std::fputs("  ", stderr);
      std::fprintf(stderr, text, event->resourceid);
      std::fputs("\n", stderr);
    }
  } else if (namesAResource(event->error_code)) {
    std::fputs("  ", stderr);
    if (event->error_code == BadValue) {
      printMessage(display, "Value", "Value 0x%lx", event->resourceid);
    } else if (event->error_code == BadAtom) {
      printMessage(display, "AtomID", "AtomID 0x%lx", event->resourceid);
    } else {
      printMessage(display, "ResourceID", "ResourceID 0x%lx", event->resourceid);
    }
    std::fputs("\n", stderr);
  }
  std::fputs("  ", stderr);
  printMessage(display, "ErrorSerial", "Error Serial #%lu", event->serial);
  std::fputs("\n  ", stderr);
  printMessage(display, "CurrentSerial", "Current Serial #%lu", NextRequest(display) - 1);
  std::fputs("\n", stderr);
  // A request the server does not implement has done nothing: Xlib reports it and goes on too.
  if (event->error_code == BadImplementation) return 0;
  endProgram(kFailedStatus);
}

// ---- the main window and the connection lost: state --------------------------------------

using WireConverter = Bool (*)(Display*, XEvent*, xEvent*);

Window mainWindow = None;          // the main window's X id
bool closing = false;              // freeglut is destroying the main window itself
WireConverter previous = nullptr;  // Xlib's own conversion of DestroyNotify

// ---- the main window and the connection lost: handlers -----------------------------------

// freeglut calls the close handler before it destroys the window, so the DestroyNotify that
// follows is the program's own.
void mainWindowClosing() {
  closing = true;
}

// Runs inside Xlib with the display locked: no Xlib call here, and the event is converted by
// Xlib's own converter first. A slider's DestroyNotify comes before the main window's and is not
// this; one sent by a client (send_event) is a forgery and destroyed nothing.
Bool watchDestroyNotify(Display* display, XEvent* event, xEvent* wire) {
  const Bool converted = previous(display, event, wire);
  const XDestroyWindowEvent& destroyed = event->xdestroywindow;
  if (converted && !closing && !destroyed.send_event && destroyed.window == mainWindow) {
    // Nothing of the program is left to tear down; freeglut's clean-up would reach for the window.
    const ssize_t written = write(STDERR_FILENO, kWindowLost, sizeof kWindowLost - 1);
    static_cast<void>(written);
    endProgram(kFailedStatus);
  }
  return converted;
}

// True when the server has closed the connection, by a kill or at its shutdown, even with bytes
// it sent before still unread.
bool closedByTheServer(int fd) {
  pollfd socket = {fd, kPeerClosed, 0};
  return poll(&socket, 1, 0) == 1 && (socket.revents & (kPeerClosed | POLLHUP)) != 0;
}

// Prints Xlib's own report of a lost connection, word for word, and ends at once: Xlib's handler
// would call exit(). Xlib names a connection broken when the failure was EPIPE, or EAGAIN with
// nothing left to read; so is one that the server has closed, which Xlib, going by errno alone,
// names a failed read when the server's last events are still unread.
int reportLostConnection(Display* display) {
  const int failure = errno;
  bool broken = failure == EPIPE || closedByTheServer(ConnectionNumber(display));
  if (!broken && failure == EAGAIN) {
    int pending = 0;
    ioctl(ConnectionNumber(display), FIONREAD, &pending);
    broken = pending <= 0;
  }
  errno = failure;
  if (broken) {
    std::fprintf(stderr, "X connection to %s broken (explicit kill or server shutdown).\r\n",
                 DisplayString(display));
  } else {
    std::fprintf(stderr, "XIO:  fatal IO error %d (%s) on X server \"%s\"\r\n", errno,
                 std::strerror(errno), DisplayString(display));
    std::fprintf(stderr,
                 "      after %lu requests (%lu known processed) with %d events remaining.\r\n",
                 NextRequest(display) - 1, LastKnownRequestProcessed(display), QLength(display));
  }
  endProgram(kFailedStatus);
}

}  // namespace

void endOnXError() {
  XSetErrorHandler(printAndEnd);
}

void endOnLostWindow(int window) {
  glutSetWindow(window);
  glutCloseFunc(mainWindowClosing);
  // With the window current, GLX names its display connection and its X window.
  Display* display = glXGetCurrentDisplay();
  mainWindow = glXGetCurrentDrawable();
  previous = XESetWireToEvent(display, DestroyNotify, watchDestroyNotify);
  XSetIOErrorHandler(reportLostConnection);
}

void limitToTheRenderer(int window) {
  glutSetWindow(window);
  GLint largest[2] = {0, 0};
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, largest);
  XSizeHints* hints = XAllocSizeHints();
  if (!hints || largest[0] <= 0 || largest[1] <= 0) {
    XFree(hints);
    return;
  }
  // freeglut's own hints (the place and size asked for) are kept.
  Display* display = glXGetCurrentDisplay();
  const Window drawable = glXGetCurrentDrawable();
  long given = 0;
  XGetWMNormalHints(display, drawable, hints, &given);
  hints->flags |= PMaxSize;
  hints->max_width = largest[0];
  hints->max_height = largest[1];
  XSetWMNormalHints(display, drawable, hints);
  XFree(hints);
}
