// The auto-repeat rhythm: presses held beside the knob, timed by the lines that report the pages.
#include "drivers.h"

namespace xb {

// Pixels from a track end where a press toward that end is made: clear of the knob at the other.
constexpr int kPressInset = 10;

bool holdPresses(const xh::XServer& server, Running* program, Repeats* repeats,
                 std::string* error) {
  ::Display* display = server.display;
  xh::Geometry sub;
  if (!xh::windowGeometry(display, program->sub, &sub)) return false;
  Output* output = &program->output;
  const int y = sub.rootY + sub.height / 2;
  for (int hold = 0; hold < kRepeatHolds; ++hold) {
    const bool towardEnd = hold % 2 == 0;
    const int x = sub.rootX + (towardEnd ? sub.width - kPressInset : kPressInset);
    const std::string endLine =
        std::string(program->subject->motionLine) + (towardEnd ? "1.000000" : "0.000000");
    xh::movePointer(display, x, y);
    drainUntilQuiet(output, kQuietMs);
    const long long pressed = nowNs();
    xh::pressButton(display);
    std::vector<Line> pages;
    for (Line page; pages.empty() || pages.back().text.compare(0, endLine.size(), endLine) != 0;) {
      if (!nextLine(output, program->subject->motionLine, kAnswerTimeoutMs, &page)) {
        xh::releaseButton(display);
        *error = "program: a held press stopped paging before the track's end";
        return false;
      }
      pages.push_back(page);
    }
    drainUntilQuiet(output, kQuietMs);
    xh::releaseButton(display);
    drainUntilQuiet(output, kQuietMs);
    if (pages.size() < 2) continue;
    repeats->firstMs.push_back(msBetween(pressed, pages[1].at));
    for (size_t i = 2; i < pages.size(); ++i) {
      repeats->intervalMs.push_back(msBetween(pages[i - 1].at, pages[i].at));
    }
  }
  return true;
}

}  // namespace xb
