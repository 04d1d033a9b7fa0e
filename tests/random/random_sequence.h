// Randomized event sequences against the toolkit on the simulated window system: the records of
// a sequence (its layout, its events, the world they act on and what they reached) and the calls
// that make, apply and describe them.
#ifndef TESTS_RANDOM_RANDOM_SEQUENCE_H
#define TESTS_RANDOM_RANDOM_SEQUENCE_H

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "glui/glui_internal.h"

namespace random_sequence {

// ---- constants -------------------------------------------------------------------------------

// The knob at scale 1, as the toolkit's style measures it.
const glui_internal::GLUIstyle kStyle = glui_internal::_gluiStyleAt(1);
// Pixels of the knob before its position; also the hot zone's reach each side.
const int kKnobBefore = kStyle.knob.before;
// Lowest knob position, and the pixels between the highest one and the track's end.
const int kKnobMin = kStyle.bevel + kStyle.knob.before;
const int kKnobEndGap = kStyle.knob.length - kStyle.knob.before + kStyle.bevel;
// Track length that leaves the knob no travel.
const int kNoTravelLength = 2 * kStyle.bevel + kStyle.knob.length;
// Shortest track whose fraction has travel to divide by.
const int kShortestTravelTrack = kNoTravelLength + 1;

// ---- random numbers --------------------------------------------------------------------------

// SplitMix64: the same numbers from the same seed with any standard library.
struct Random {
  std::uint64_t state;
};

std::uint64_t next(Random* random);
// A whole number in [low, high].
int between(Random* random, int low, int high);
// True with probability `percent` / 100.
bool chance(Random* random, int percent);

template <typename T, size_t N>
T pick(Random* random, const T (&values)[N]) {
  return values[between(random, 0, static_cast<int>(N) - 1)];
}

// ---- layouts ---------------------------------------------------------------------------------

enum class Family { kMixed, kShortTracks };

const char* familyName(Family family);
// Names the family in test output instead of dumping its bytes.
void PrintTo(Family family, std::ostream* out);

struct SliderRequest {
  int type;  // GLUI_HORIZONTAL or GLUI_VERTICAL
  int x, y, width, height;
  float percent;
  bool withCallback;
};

struct Layout {
  int width, height;  // the parent's first size
  std::vector<SliderRequest> sliders;
};

// A slider of the family's kind of layout, at random.
SliderRequest makeRequest(Random* random, Family family);
// A parent's first size and the sliders made in it, at random.
Layout makeLayout(Random* random, Family family);
std::string describeRequest(const SliderRequest& s);
std::string describeLayout(const Layout& layout);

// ---- events ----------------------------------------------------------------------------------

enum class Kind {
  kPress,
  kRelease,
  kDrag,
  kHover,
  kEnter,
  kWheel,
  kSpecial,
  kTick,
  kReshape,
  kDestroy,
  kCreate
};

struct Event {
  Kind kind;
  int slider;  // index among the sliders made: press, hover, enter, wheel, special key, destroy
  int x, y;    // pointer position; the delay of a tick; the size of a reshape
  int button;  // press and wheel: the button; enter: the entry state; special: the key
  SliderRequest request = {};  // create: the new slider
};

std::string describe(const Event& event);

// ---- the world under test --------------------------------------------------------------------

struct World {
  Family family = Family::kMixed;
  int parent = 0;
  // Per slider made, in order: its window, whether it still exists, and its callback. The
  // window ids of the sliders alive differ, so they tell the records apart.
  std::vector<int> windows;
  std::vector<bool> alive;
  std::vector<bool> withCallback;
  int grabbed = -1;              // the slider that the held button pressed, or -1
  int dragging = -1;             // the slider whose knob the held button drags, or -1
  int paging = -1;               // the slider whose knob the held button pages, or -1
  int chains = 0;                // auto-repeat timers pending, as the model counts them
  int presses = 0;               // presses so far: a repeat timer carries the number of its own
  std::vector<float> fractions;  // each slider's fraction, as last set or reported
};

// What the events of one family reached, over all its sequences.
struct Coverage {
  long long sequences = 0, events = 0;
  long long shortTracks = 0, noTravelTracks = 0, emptyTracks = 0, negativeTracks = 0;
  long long callbacks = 0, repeats = 0;
  long long notchesWhileHeld = 0, sliderKeys = 0;  // the wheel with a button down; keys that move
  long long removals = 0, reusedIds = 0;  // sliders removed; new ones in a removed one's window id
};

// The record of a slider that still exists; none for a removed one, whose window id a newer
// slider may hold.
GLUIslider* recordOf(const World& world, int index);
int indexOf(const World& world, const GLUIslider* slider);
int aliveCount(const World& world);
// Makes a slider and adds it to the world.
void addSlider(World* world, const SliderRequest& request);
// A fresh window system and toolkit with the layout made, reshaped and drawn.
World build(const Layout& layout, Family family);

// ---- sequences -------------------------------------------------------------------------------

// An event the world can take in its present state, at random.
Event nextEvent(const World& world, Random* random);
// Applies one event and checks every invariant; returns what failed, or "" when all hold.
std::string step(World* world, const Event& event, Coverage* coverage);

}  // namespace random_sequence

#endif  // TESTS_RANDOM_RANDOM_SEQUENCE_H
