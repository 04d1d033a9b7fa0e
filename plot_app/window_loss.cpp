// The program's end when its main window or its X connection is lost.
#include "plot_app/window_loss.h"

#include <GL/freeglut.h>
#include <GL/glx.h>
// The hook on Xlib's conversion of events from the wire, the one place that sees DestroyNotify.
#include <X11/Xlibint.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "plot_app/narration.h"

namespace {

// ---- constants -------------------------------------------------------------------------------

// Exit status when the window or the connection is lost, as after an X error.
constexpr int kLostStatus = 1;
// What poll() sets when the other end has closed a socket: Linux tells it apart from a hang-up.
#ifdef POLLRDHUP
constexpr short kPeerClosed = POLLRDHUP;
#else
constexpr short kPeerClosed = POLLHUP;
#endif
// The line on standard error when another client destroyed the main window.
constexpr char kWindowLost[] = "wavorin: the window was destroyed by another program\n";

// ---- state -----------------------------------------------------------------------------------

using WireConverter = Bool (*)(Display*, XEvent*, xEvent*);

Window mainWindow = None;          // the main window's X id
bool closing = false;              // freeglut is destroying the main window itself
WireConverter previous = nullptr;  // Xlib's own conversion of DestroyNotify

// ---- handlers --------------------------------------------------------------------------------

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
    finishNarration();
    _exit(kLostStatus);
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
  finishNarration();
  _exit(kLostStatus);
}

}  // namespace

void endOnLostWindow(int window) {
  glutSetWindow(window);
  glutCloseFunc(mainWindowClosing);
  // With the window current, GLX names its display connection and its X window.
  Display* display = glXGetCurrentDisplay();
  mainWindow = glXGetCurrentDrawable();
  previous = XESetWireToEvent(display, DestroyNotify, watchDestroyNotify);
  XSetIOErrorHandler(reportLostConnection);
}
