// x_call_counter: a library preloaded into a program under measurement (LD_PRELOAD) that counts
// its calls to XGetWindowAttributes, XGetGeometry, xcb_get_geometry, glXMakeContextCurrent,
// glXMakeCurrent and glXSwapBuffers, each passed on to the real function, and the windows that
// swap in each of the driver's epochs. The counts live in the
// file named by X_CALL_COUNTS (see x_call_counts.h), mapped shared, so that the driver reads them
// at any moment without stopping the program. With no such file the calls are passed on uncounted.
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>

#include "x_call_counts.h"

namespace {

XCallCounts* counts = nullptr;

// Maps the shared file once, at load.
__attribute__((constructor)) void mapCounts() {
  const char* path = std::getenv(X_CALL_COUNTS_ENV);
  if (!path) return;
  const int fd = open(path, O_RDWR);
  if (fd < 0) return;
  void* mapped = mmap(nullptr, sizeof(XCallCounts), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  close(fd);
  if (mapped != MAP_FAILED) counts = static_cast<XCallCounts*>(mapped);
}

void count(unsigned long long XCallCounts::*counter) {
  if (counts) __atomic_fetch_add(&(counts->*counter), 1ULL, __ATOMIC_RELAXED);
}

// The next definition of `name` after this library's: the real function.
template <typename Function>
Function real(Function* cached, const char* name) {
  if (!*cached) *cached = reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
  return *cached;
}

// Slots of the table of windows seen swapping, a power of two well above any program's windows.
constexpr unsigned kSeenSlots = 8192;
// Each slot: a window, and 1 + the epoch of its latest swap. Swaps come from one thread.
struct Seen {
  unsigned long window;
  unsigned long long epochPlusOne;
};
Seen seen[kSeenSlots];

// Counts the window in the epoch's windows on its first swap in the epoch.
void countEpochWindow(unsigned long window) {
  const unsigned long long epoch = __atomic_load_n(&counts->epoch, __ATOMIC_ACQUIRE);
  unsigned slot = static_cast<unsigned>(window * 2654435761UL) % kSeenSlots;
  for (unsigned probe = 0; probe < kSeenSlots; ++probe, slot = (slot + 1) % kSeenSlots) {
    Seen& entry = seen[slot];
    if (entry.window != window && entry.window != 0) continue;
    entry.window = window;
    if (entry.epochPlusOne != epoch + 1) {
      entry.epochPlusOne = epoch + 1;
      __atomic_fetch_add(&counts->epochWindows, 1ULL, __ATOMIC_RELEASE);
    }
    return;
  }
}

// Counts a swap in the window's entry, taking a free entry for a window not seen before.
void countSwap(unsigned long window) {
  if (!counts) return;
  __atomic_fetch_add(&counts->allSwaps, 1ULL, __ATOMIC_RELAXED);
  countEpochWindow(window);
  for (XCallCountsWindow& entry : counts->windows) {
    unsigned long held = 0;
    // A failed exchange leaves the entry's window in `held`.
    __atomic_compare_exchange_n(&entry.window, &held, window, false, __ATOMIC_ACQ_REL,
                                __ATOMIC_ACQUIRE);
    if (held == 0 || held == window) {
      __atomic_fetch_add(&entry.swaps, 1ULL, __ATOMIC_RELAXED);
      return;
    }
  }
  count(&XCallCounts::otherSwaps);
}

using GetWindowAttributesFunction = Status (*)(Display*, Window, XWindowAttributes*);
using GetGeometryFunction = Status (*)(Display*, Drawable, Window*, int*, int*, unsigned*,
                                       unsigned*, unsigned*, unsigned*);
using XcbGetGeometryFunction = xcb_get_geometry_cookie_t (*)(xcb_connection_t*, xcb_drawable_t);
using MakeContextCurrentFunction = Bool (*)(Display*, GLXDrawable, GLXDrawable, GLXContext);
using MakeCurrentFunction = Bool (*)(Display*, GLXDrawable, GLXContext);
using SwapBuffersFunction = void (*)(Display*, GLXDrawable);

GetWindowAttributesFunction realGetWindowAttributes = nullptr;
GetGeometryFunction realGetGeometry = nullptr;
XcbGetGeometryFunction realXcbGetGeometry = nullptr;
MakeContextCurrentFunction realMakeContextCurrent = nullptr;
MakeCurrentFunction realMakeCurrent = nullptr;
SwapBuffersFunction realSwapBuffers = nullptr;

}  // namespace

extern "C" {

__attribute__((visibility("default"))) Status XGetWindowAttributes(Display* display, Window window,
                                                                   XWindowAttributes* attributes) {
  count(&XCallCounts::getWindowAttributes);
  return real(&realGetWindowAttributes, "XGetWindowAttributes")(display, window, attributes);
}

__attribute__((visibility("default"))) Status XGetGeometry(Display* display, Drawable drawable,
                                                           Window* root, int* x, int* y,
                                                           unsigned* width, unsigned* height,
                                                           unsigned* border, unsigned* depth) {
  count(&XCallCounts::getGeometry);
  return real(&realGetGeometry, "XGetGeometry")(display, drawable, root, x, y, width, height,
                                                border, depth);
}

__attribute__((visibility("default"))) xcb_get_geometry_cookie_t xcb_get_geometry(
    xcb_connection_t* connection, xcb_drawable_t drawable) {
  count(&XCallCounts::getGeometry);
  return real(&realXcbGetGeometry, "xcb_get_geometry")(connection, drawable);
}

__attribute__((visibility("default"))) Bool glXMakeContextCurrent(Display* dpy, GLXDrawable draw,
                                                                  GLXDrawable read,
                                                                  GLXContext ctx) {
  count(&XCallCounts::makeCurrent);
  return real(&realMakeContextCurrent, "glXMakeContextCurrent")(dpy, draw, read, ctx);
}

__attribute__((visibility("default"))) Bool glXMakeCurrent(Display* dpy, GLXDrawable drawable,
                                                           GLXContext ctx) {
  count(&XCallCounts::makeCurrent);
  return real(&realMakeCurrent, "glXMakeCurrent")(dpy, drawable, ctx);
}

__attribute__((visibility("default"))) void glXSwapBuffers(Display* dpy, GLXDrawable drawable) {
  countSwap(drawable);
  real(&realSwapBuffers, "glXSwapBuffers")(dpy, drawable);
}

}  // extern "C"
