// The toolkit's knob as tests of real programs see it: its reach, its fraction and its page.
#ifndef TESTS_HARNESS_GLUI_KNOB_H
#define TESTS_HARNESS_GLUI_KNOB_H

namespace glui_knob {

// Lowest knob position, in pixels from the track's start.
constexpr int kKnobMin = 23;
// Pixels between the highest knob position and the track's end.
constexpr int kKnobEndGap = 26;
// Track pixels that leave the knob no travel: kKnobMin before it and kKnobEndGap after it.
constexpr int kNoTravelLength = kKnobMin + kKnobEndGap;
// A page moves the knob by the track's length over this.
constexpr double kPagesPerTrack = 25.0;

// The knob position the toolkit computes for `fraction` on a track `length` pixels long.
constexpr int knobPosition(int length, double fraction) {
  return static_cast<int>((length - kNoTravelLength) * fraction + kKnobMin);
}

// The fraction the toolkit reports for a knob on a track `length` pixels long.
constexpr float knobFraction(int knob, int length) {
  return static_cast<float>(static_cast<double>(knob - kKnobMin) / (length - kNoTravelLength));
}

// A knob one page on toward the end (direction +1) or the start (-1), truncated toward zero and
// held within the track.
constexpr int pagedKnob(int knob, int length, int direction) {
  const int moved = static_cast<int>(knob + direction * (length / kPagesPerTrack));
  const int highest = length - kKnobEndGap;
  return moved > highest ? highest : moved < kKnobMin ? kKnobMin : moved;
}

}  // namespace glui_knob

#endif  // TESTS_HARNESS_GLUI_KNOB_H
