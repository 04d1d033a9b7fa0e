// Makes one X request fail, then waits for the error: with the program's guard installed as the
// error handler ("guard"), or with Xlib's own ("xlib"). The request is named by the second
// argument: a window created with a width of 0 (BadValue), a bogus window mapped (BadWindow),
// a point drawn into a bogus drawable (BadDrawable), and a bogus shared-memory segment detached
// (the MIT-SHM extension's BadShmSeg). Both handlers end the process with status 1; it reaches
// its end, with status 3, only if no error came. With "killed" it makes a window, prints its id
// and waits for events until its connection is killed (XKillClient), which Xlib's own I/O error
// handler reports.
// Run: x_error_client guard bad-drawable
#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <cstdio>
#include <cstring>

#include "plot_app/window_system.h"

namespace {

// An X id that names nothing the client made: its own resources start far above it.
constexpr XID kBogus = 0x1a;
// Exit status when no error came.
constexpr int kNoError = 3;
// Exit status for an unknown argument or no display.
constexpr int kUsage = 2;

bool fail(Display* display, const char* request) {
  const Window root = DefaultRootWindow(display);
  if (std::strcmp(request, "bad-value") == 0) {
    XCreateSimpleWindow(display, root, 0, 0, 0, 10, 0, 0, 0);
  } else if (std::strcmp(request, "bad-window") == 0) {
    XMapWindow(display, kBogus);
  } else if (std::strcmp(request, "bad-drawable") == 0) {
    XDrawPoint(display, kBogus, DefaultGC(display, DefaultScreen(display)), 1, 1);
  } else if (std::strcmp(request, "extension") == 0) {
    if (!XShmQueryExtension(display)) return false;
    XShmSegmentInfo segment = {};
    segment.shmseg = kBogus;
    XShmDetach(display, &segment);
  } else {
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return kUsage;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return kUsage;
  if (std::strcmp(argv[1], "guard") == 0) endOnXError();
  if (std::strcmp(argv[2], "killed") == 0) {
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSync(display, False);
    std::printf("0x%lx\n", window);
    std::fflush(stdout);
    for (XEvent event;;) XNextEvent(display, &event);
  }
  if (!fail(display, argv[2])) return kUsage;
  XSync(display, False);
  std::puts("no error");
  return kNoError;
}
