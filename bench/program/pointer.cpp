// Pointer drags answered by lines: the latency from each motion to its line, and over the same
// drags the CPU the program uses, its frames per window and the calls the counter sees.
#include <X11/extensions/XTest.h>

#include "drivers.h"
#include "glui_knob.h"

namespace xb {

// Pixels the drag sways either side of where it began, one pixel per motion.
constexpr int kDragSway = 25;

int swayAt(int i) {
  // A triangle wave of one pixel per motion that starts at 0, reaches +kDragSway and -kDragSway,
  // and is back at 0 after every 4 * kDragSway motions.
  const int period = 4 * kDragSway;
  const int phase = i % period;
  if (phase <= kDragSway) return phase;
  if (phase <= 3 * kDragSway) return 2 * kDragSway - phase;
  return phase - period;
}

int startKnob(int stripWidth) {
  return glui_knob::knobPosition(stripWidth, 0.5);
}

bool pressOnStrip(const xh::XServer& server, Running* running, int knob, int* x, int* y) {
  xh::Geometry sub;
  if (!xh::windowGeometry(server.display, running->sub, &sub)) return false;
  *x = sub.rootX + knob;
  *y = sub.rootY + sub.height / 2;
  xh::movePointer(server.display, *x, *y);
  drainUntilQuiet(&running->output, kQuietMs);
  xh::pressButton(server.display);
  drainUntilQuiet(&running->output, kQuietMs);
  return true;
}

void releaseDrag(const xh::XServer& server, Running* running) {
  xh::releaseButton(server.display);
  drainUntilQuiet(&running->output, kQuietMs);
}

void waitUntilDue(Running* running, long long due) {
  while (nowNs() < due) pump(&running->output, due);
}

// What changed in `after` since `before`, added to `total`.
static void addCalls(const XCallCounts& before, const XCallCounts& after, XCallCounts* total) {
  total->getWindowAttributes += after.getWindowAttributes - before.getWindowAttributes;
  total->getGeometry += after.getGeometry - before.getGeometry;
  total->makeCurrent += after.makeCurrent - before.makeCurrent;
  total->otherSwaps += after.otherSwaps - before.otherSwaps;
}

bool dragForLines(const xh::XServer& server, Running* running, int knob, int motions, Drags* drags,
                  std::string* error) {
  ::Display* display = server.display;
  int x0 = 0, y = 0;
  if (!pressOnStrip(server, running, knob, &x0, &y)) return false;
  const XCallCounts callsBefore = countsOf(*running);
  const long long ticksBefore = cpuTicks(running->process.pid);

  std::vector<long long> sent;
  const long long start = nowNs();
  for (int i = 1; i <= motions; ++i) {
    waitUntilDue(running, start + static_cast<long long>(i) * kMotionPeriodMs * kNsPerMs);
    sent.push_back(nowNs());
    XTestFakeMotionEvent(display, DefaultScreen(display), x0 + swayAt(i), y, CurrentTime);
    XSync(display, False);
  }
  bool answered = true;
  for (size_t i = 0; i < sent.size() && answered; ++i) {
    Line line;
    answered = nextLine(&running->output, running->subject->motionLine, kAnswerTimeoutMs, &line);
    if (answered) drags->lineMs.push_back(msBetween(sent[i], line.at));
  }
  // The frames that answer the last motions are part of the drag.
  drainUntilQuiet(&running->output, kQuietMs);
  const XCallCounts callsAfter = countsOf(*running);
  const long long ticksAfter = cpuTicks(running->process.pid);
  releaseDrag(server, running);
  if (!answered) {
    *error = std::string(running->subject->name) + ": a drag motion had no answer";
    return false;
  }
  drags->motions += motions;
  drags->cpuTicks += ticksAfter - ticksBefore;
  addCalls(callsBefore, callsAfter, &drags->calls);
  drags->topFrames += swapsOf(callsAfter, running->top) - swapsOf(callsBefore, running->top);
  drags->stripFrames += swapsOf(callsAfter, running->sub) - swapsOf(callsBefore, running->sub);
  return true;
}

}  // namespace xb
