// Resize latency: from a resize request to the first line that answers it and to the frame at the
// new size.
#include "drivers.h"

namespace xb {

// The size each resize alternates with the window's first size.
constexpr int kResizedWidth = 700;
constexpr int kResizedHeight = 520;
constexpr int kFirstWidth = 640;
constexpr int kFirstHeight = 480;
// Output quiet for this long, between resizes, means the frame that answers one is done.
constexpr int kResizeQuietMs = 20;

bool resize(const xh::XServer& server, Running* running, Resizes* resizes, std::string* error) {
  Output* output = &running->output;
  for (int i = 0; i < kResizesPerRound; ++i) {
    const bool other = i % 2 == 0;
    drainUntilQuiet(output, kResizeQuietMs);
    const long long sent = nowNs();
    xh::resizeWindow(server.display, running->top, other ? kResizedWidth : kFirstWidth,
                     other ? kResizedHeight : kFirstHeight);
    Line answer;
    if (!nextLine(output, running->subject->reshapeLine, kAnswerTimeoutMs, &answer)) {
      *error = std::string(running->subject->name) + ": a resize had no answer";
      return false;
    }
    // The floor's answer is its frame.
    Line frame = answer;
    if (running->subject == &kProgram &&
        !nextLine(output, running->subject->frameLine, kAnswerTimeoutMs, &frame)) {
      *error = std::string(running->subject->name) + ": no frame after a resize";
      return false;
    }
    resizes->answerMs.push_back(msBetween(sent, answer.at));
    resizes->frameMs.push_back(msBetween(sent, frame.at));
  }
  drainUntilQuiet(output, kQuietMs);
  return true;
}

}  // namespace xb
