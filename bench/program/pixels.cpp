// Pointer drags awaited on screen: the time from each motion to the strip showing it, read back
// through shared memory (XShmGetImage) from the row across the strip's middle.
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdint>

#include "drivers.h"

namespace xb {

// Slack per channel for the marker's colour read back.
constexpr int kMarkerTolerance = 4;

namespace {

// One row of a window's pixels in memory shared with the X server.
struct StripRow {
  XShmSegmentInfo segment = {};
  XImage* image = nullptr;
  bool mapped = false;    // the segment is attached to this process
  bool attached = false;  // and to the X server
};

}  // namespace

static bool makeRow(::Display* display, int width, StripRow* row) {
  if (!XShmQueryExtension(display)) return false;
  const int screen = DefaultScreen(display);
  row->image = XShmCreateImage(display, DefaultVisual(display, screen),
                               static_cast<unsigned>(DefaultDepth(display, screen)), ZPixmap,
                               nullptr, &row->segment, static_cast<unsigned>(width), 1);
  if (!row->image) return false;
  const size_t bytes = static_cast<size_t>(row->image->bytes_per_line);
  row->segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (row->segment.shmid < 0) return false;
  void* address = shmat(row->segment.shmid, nullptr, 0);
  // Marked for removal at once: it goes when both sides have detached.
  shmctl(row->segment.shmid, IPC_RMID, nullptr);
  // shmat answers a failure with the address -1.
  row->mapped = reinterpret_cast<intptr_t>(address) != -1;
  if (!row->mapped) return false;
  row->segment.shmaddr = row->image->data = static_cast<char*>(address);
  row->segment.readOnly = False;
  row->attached = XShmAttach(display, &row->segment) != 0;
  return row->attached;
}

static void freeRow(::Display* display, StripRow* row) {
  if (row->attached) {
    XShmDetach(display, &row->segment);
    XSync(display, False);
  }
  if (row->mapped) shmdt(row->segment.shmaddr);
  if (row->image) {
    row->image->data = nullptr;
    XDestroyImage(row->image);
  }
  *row = StripRow();
}

// The lowest set bit's place in a colour mask.
static int shiftOf(unsigned long mask) {
  int shift = 0;
  while (mask != 0 && (mask & 1) == 0) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

static xh::Rgb pixelAt(XImage* image, int x) {
  const unsigned long pixel = XGetPixel(image, x, 0);
  auto channel = [pixel](unsigned long mask) {
    return static_cast<int>((pixel & mask) >> shiftOf(mask));
  };
  return {channel(image->red_mask), channel(image->green_mask), channel(image->blue_mask)};
}

// The first column of the window's row `y` in the marker's colour, -1 for none.
static int markerColumn(::Display* display, Window window, int y, const StripRow& row,
                        const xh::Rgb& marker) {
  if (!XShmGetImage(display, window, row.image, 0, y, AllPlanes)) return -1;
  for (int x = 0; x < row.image->width; ++x) {
    if (xh::near(pixelAt(row.image, x), marker, kMarkerTolerance)) return x;
  }
  return -1;
}

bool dragForPixels(const xh::XServer& server, Running* running, int knob, int motions, Drags* drags,
                   std::string* error) {
  ::Display* display = server.display;
  const std::string name = running->subject->name;
  xh::Geometry sub;
  StripRow row;
  if (!xh::windowGeometry(display, running->sub, &sub) || !makeRow(display, sub.width, &row)) {
    freeRow(display, &row);
    *error = name + ": cannot read the strip through shared memory";
    return false;
  }
  const int y = sub.height / 2;
  int x0 = 0, rootY = 0;
  bool shown = pressOnStrip(server, running, knob, &x0, &rootY);
  const int first =
      shown ? markerColumn(display, running->sub, y, row, running->subject->marker) : -1;
  if (first < 0) {
    *error = name + ": no drag, or nothing of the marker's colour in the strip";
    shown = false;
  }
  const long long start = nowNs();
  for (int i = 1; i <= motions && shown; ++i) {
    waitUntilDue(running, start + static_cast<long long>(i) * kMotionPeriodMs * kNsPerMs);
    const long long sent = nowNs();
    XTestFakeMotionEvent(display, DefaultScreen(display), x0 + swayAt(i), rootY, CurrentTime);
    XSync(display, False);
    const long long deadline = sent + kAnswerTimeoutMs * kNsPerMs;
    const int wanted = first + swayAt(i);
    for (;;) {
      // The program's lines are read meanwhile, so that its pipe never fills.
      pump(&running->output, 0);
      if (markerColumn(display, running->sub, y, row, running->subject->marker) == wanted) break;
      if (nowNs() > deadline) {
        *error = name + ": a drag motion never showed in the strip";
        shown = false;
        break;
      }
    }
    if (shown) drags->pixelMs.push_back(msBetween(sent, nowNs()));
  }
  releaseDrag(server, running);
  freeRow(display, &row);
  return shown;
}

}  // namespace xb
