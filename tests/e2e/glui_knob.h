// The toolkit's knob as tests of real programs see it: its lowest position and its travel.
#ifndef TESTS_E2E_GLUI_KNOB_H
#define TESTS_E2E_GLUI_KNOB_H

namespace glui_knob {

// Lowest knob position, in pixels from the track's start.
constexpr int kKnobMin = 23;
// Track pixels that leave the knob no travel: kKnobMin before it and 26 after it.
constexpr int kNoTravelLength = 49;

// The knob position the toolkit computes for `fraction` on a track `length` pixels long.
constexpr int knobPosition(int length, double fraction) {
  return static_cast<int>((length - kNoTravelLength) * fraction + kKnobMin);
}

}  // namespace glui_knob

#endif  // TESTS_E2E_GLUI_KNOB_H
