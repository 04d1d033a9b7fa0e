// Randomized sequences of presses, releases, motions, hovers, wheel notches, keys, timer ticks,
// reshapes, removals and new sliders against the toolkit on the simulated window system, with the
// toolkit's invariants checked after every event.
//
// Every sequence comes from a seed and is reproducible. A failure prints the seed and the shortest
// failing prefix of the sequence, found by replaying prefixes from a fresh start. A sanitizer
// report ends the process at once; a death callback prints the seed and the event reached first.
//
// WAVORIN_RANDOM_SEED=S runs only sequence S of each family and prints its events;
// WAVORIN_RANDOM_SEQUENCES=N runs N sequences of each family instead of the default.
#include <dlfcn.h>
#include <link.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/unit/fixture.h"

namespace {

using namespace glui_internal;
using test::reports;

// ---- constants -------------------------------------------------------------------------------

// Sequences of each family that a default run tries, seeds 1 to this.
constexpr int kDefaultSequences = 1500;
// Events in one sequence.
constexpr int kEventsPerSequence = 150;
// Sliders in one layout, at least and at most; the most a sequence makes in all.
constexpr int kFewestSliders = 2;
constexpr int kMostSliders = 5;
constexpr int kMostSlidersMade = 10;
// Largest parent side a reshape asks for.
constexpr int kLargestParentSide = 1200;
// Shortest track whose fraction has travel to divide by.
constexpr int kShortestTravelTrack = kNoTravelLength + 1;
// The per-tick delays a sequence draws from, around the repeat's 500 ms and 20 ms.
constexpr int kTickDelaysMs[] = {1, 19, 20, 21, 499, 500, 501};
// Longest random tick in milliseconds.
constexpr int kLongestTickMs = 1500;
// Reach of a drag beyond the track's ends, in pixels.
constexpr int kDragOvershoot = 100;
// Longest absolute track a layout asks for, and the most a relative one falls short of the parent.
constexpr int kLongestTrack = 700;
constexpr int kMostRelativeShortfall = 150;
constexpr int kMostShortRelativeShortfall = 80;
// Thickest absolute slider across its track, and the most a relative thickness falls short.
constexpr int kThickest = 40;
constexpr int kMostRelativeThinning = 400;
// Farthest a slider is placed from the parent's near or far edge.
constexpr int kFarthestPlacement = 60;
// Largest first side of the parent: of a layout with short tracks, and of any other.
constexpr int kLargestShortParent = 160;
constexpr int kLargestParent = 900;
// Largest side of a tiny parent.
constexpr int kLargestTinySide = 80;
// Track lengths a reshape aims one slider at: no track, exactly no travel, and around it.
constexpr int kTargetLengths[] = {-3, -1, 0, 1, 48, 49, 50, 51};
// The wheel's buttons as GLUT reports them.
constexpr int kWheelButtons[] = {kWheelUp, kWheelDown, kWheelLeft, kWheelRight};
// Special keys a sequence presses: those that move a knob, and two that go on to the parent.
constexpr int kSpecialKeys[] = {GLUT_KEY_LEFT,    GLUT_KEY_RIGHT,     GLUT_KEY_UP,   GLUT_KEY_DOWN,
                                GLUT_KEY_PAGE_UP, GLUT_KEY_PAGE_DOWN, GLUT_KEY_HOME, GLUT_KEY_END,
                                GLUT_KEY_F1,      GLUT_KEY_INSERT};

// ---- random numbers --------------------------------------------------------------------------

// SplitMix64: the same numbers from the same seed with any standard library.
struct Random {
  std::uint64_t state;
};

std::uint64_t next(Random* random) {
  std::uint64_t z = (random->state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// A whole number in [low, high].
int between(Random* random, int low, int high) {
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<long long>(high) - low + 1);
  return static_cast<int>(low + static_cast<long long>(next(random) % span));
}

// True with probability `percent` / 100.
bool chance(Random* random, int percent) {
  return between(random, 0, 99) < percent;
}

template <typename T, size_t N>
T pick(Random* random, const T (&values)[N]) {
  return values[between(random, 0, static_cast<int>(N) - 1)];
}

// ---- layouts ---------------------------------------------------------------------------------

enum class Family { kMixed, kShortTracks };

const char* familyName(Family family) {
  return family == Family::kMixed ? "Mixed" : "ShortTracks";
}

// Names the family in test output instead of dumping its bytes.
void PrintTo(Family family, std::ostream* out) {
  *out << familyName(family);
}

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

// A requested length along a slider's axis: absolute or relative, long or short.
int requestedLength(Random* random, Family family) {
  if (family == Family::kShortTracks) {
    switch (between(random, 0, 4)) {
      case 0:
        return between(random, 0, kNoTravelLength - 1);
      case 1:
        return kNoTravelLength;
      case 2:
        return kShortestTravelTrack;
      default:
        return between(random, -kMostShortRelativeShortfall, -1);
    }
  }
  switch (between(random, 0, 3)) {
    case 0:
      return between(random, 0, kShortestTravelTrack);
    case 1:
      return between(random, kShortestTravelTrack, kLongestTrack);
    default:
      return between(random, -kMostRelativeShortfall, -1);
  }
}

// A requested thickness across the track: usually a few pixels, sometimes none or relative.
int requestedThickness(Random* random) {
  if (chance(random, 10)) return 0;
  if (chance(random, 15)) return between(random, -kMostRelativeThinning, -1);
  return between(random, 1, kThickest);
}

// A requested position: from the near edge, or from the far one when negative.
int requestedPosition(Random* random) {
  return chance(random, 30) ? between(random, -kFarthestPlacement, -1)
                            : between(random, 0, kFarthestPlacement);
}

float initialPercent(Random* random) {
  const float odd[] = {0.0f, 1.0f, -0.5f, 1.5f, NAN};
  if (chance(random, 15)) return pick(random, odd);
  return static_cast<float>(between(random, 0, 1000000)) / 1000000.0f;
}

SliderRequest makeRequest(Random* random, Family family) {
  SliderRequest request;
  request.type = chance(random, 50) ? GLUI_HORIZONTAL : GLUI_VERTICAL;
  request.x = requestedPosition(random);
  request.y = requestedPosition(random);
  const int along = requestedLength(random, family);
  const int across = requestedThickness(random);
  request.width = request.type == GLUI_HORIZONTAL ? along : across;
  request.height = request.type == GLUI_HORIZONTAL ? across : along;
  request.percent = initialPercent(random);
  request.withCallback = !chance(random, 10);
  return request;
}

Layout makeLayout(Random* random, Family family) {
  Layout layout;
  const int side = family == Family::kShortTracks ? kLargestShortParent : kLargestParent;
  layout.width = between(random, 0, side);
  layout.height = between(random, 0, side);
  const int count = between(random, kFewestSliders, kMostSliders);
  for (int i = 0; i < count; ++i) layout.sliders.push_back(makeRequest(random, family));
  return layout;
}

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

std::string describeRequest(const SliderRequest& s) {
  std::ostringstream text;
  text << (s.type == GLUI_HORIZONTAL ? "horizontal" : "vertical") << ", " << s.x << ", " << s.y
       << ", " << s.width << ", " << s.height << ", " << s.percent << ", "
       << (s.withCallback ? "yes" : "none");
  return text.str();
}

std::string describe(const Event& event) {
  std::ostringstream text;
  switch (event.kind) {
    case Kind::kPress:
      text << "press(slider " << event.slider << ", " << event.x << ", " << event.y << ", button "
           << event.button << ")";
      break;
    case Kind::kRelease:
      text << "release(" << event.x << ", " << event.y << ")";
      break;
    case Kind::kDrag:
      text << "drag(" << event.x << ", " << event.y << ")";
      break;
    case Kind::kHover:
      text << "hover(slider " << event.slider << ", " << event.x << ", " << event.y << ")";
      break;
    case Kind::kEnter:
      text << "enter(slider " << event.slider << ", state " << event.button << ")";
      break;
    case Kind::kWheel:
      text << "wheel(slider " << event.slider << ", button " << event.button << ", " << event.x
           << ", " << event.y << ")";
      break;
    case Kind::kSpecial:
      text << "special(slider " << event.slider << ", key " << event.button << ", " << event.x
           << ", " << event.y << ")";
      break;
    case Kind::kTick:
      text << "tick(" << event.x << " ms)";
      break;
    case Kind::kReshape:
      text << "reshape(" << event.x << ", " << event.y << ")";
      break;
    case Kind::kDestroy:
      text << "destroy(slider " << event.slider << ")";
      break;
    case Kind::kCreate:
      text << "create(" << describeRequest(event.request) << ")";
      break;
  }
  return text.str();
}

// ---- the world under test --------------------------------------------------------------------

struct World {
  Family family = Family::kMixed;
  int parent = 0;
  // Per slider made, in order: its window, serial, whether it still exists, and its callback.
  std::vector<int> windows;
  std::vector<int> serials;
  std::vector<bool> alive;
  std::vector<bool> withCallback;
  int grabbed = -1;              // the slider that the held button pressed, or -1
  int dragging = -1;             // the slider whose knob the held button drags, or -1
  int paging = -1;               // the slider whose knob the held button pages, or -1
  int chains = 0;                // auto-repeat timer chains alive, as the model counts them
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
GLUIslider* recordOf(const World& world, int index) {
  const size_t i = static_cast<size_t>(index);
  return world.alive[i] ? _glutSliderFromWindow(world.windows[i]) : nullptr;
}

int indexOf(const World& world, const GLUIslider* slider) {
  for (size_t i = 0; i < world.windows.size(); ++i) {
    if (world.alive[i] && world.serials[i] == slider->serial) return static_cast<int>(i);
  }
  return -1;
}

int aliveCount(const World& world) {
  int count = 0;
  for (bool each : world.alive) count += each;
  return count;
}

// Makes a slider and adds it to the world.
void addSlider(World* world, const SliderRequest& request) {
  GLUIupdate update = request.withCallback ? test::recordUpdate : nullptr;
  const int window = request.type == GLUI_HORIZONTAL
                         ? gluiHorizontalSlider(world->parent, request.x, request.y, request.width,
                                                request.height, request.percent, update)
                         : gluiVerticalSlider(world->parent, request.x, request.y, request.width,
                                              request.height, request.percent, update);
  world->windows.push_back(window);
  world->serials.push_back(window != 0 ? _glutSliderFromWindow(window)->serial : 0);
  world->alive.push_back(window != 0);
  world->withCallback.push_back(request.withCallback);
  const float percent = std::isnan(request.percent) ? 0.0f : request.percent;
  world->fractions.push_back(percent < 0.0f ? 0.0f : percent > 1.0f ? 1.0f : percent);
}

World build(const Layout& layout, Family family) {
  sim::reset();
  sim::resetToolkit();
  reports().clear();
  World world;
  world.family = family;
  glutInitWindowSize(layout.width, layout.height);
  world.parent = glutCreateWindow("random");
  glutReshapeFunc([](int width, int height) { gluiReshape(width, height); });
  for (const SliderRequest& request : layout.sliders) addSlider(&world, request);
  // The window system reshapes a new window before it first draws it.
  sim::reshape(world.parent, layout.width, layout.height);
  sim::runRedisplays();
  return world;
}

// ---- the model -------------------------------------------------------------------------------

// The fraction of a knob; 0 on a track with no travel, as the toolkit chooses there.
float modelFraction(long long knob, long long length) {
  const double travel = static_cast<double>(length) - kNoTravelLength;
  if (!(travel > 0)) return 0.0f;
  return static_cast<float>((static_cast<double>(knob) - kKnobMin) / travel);
}

// The knob for a fraction in [0, 1], truncated toward zero.
long long modelPosition(float fraction, long long length) {
  return static_cast<long long>((static_cast<double>(length) - kNoTravelLength) * fraction +
                                kKnobMin);
}

long long modelConstrain(long long knob, long long length) {
  const long long highest = length - kKnobEndGap;
  if (knob > highest) return highest;
  if (knob < kKnobMin) return kKnobMin;
  return knob;
}

// The knob after one page in `direction`, truncated toward zero, then constrained.
long long modelPage(long long knob, long long length, int direction) {
  const double moved = static_cast<double>(knob) + direction * (length / kPagesPerTrack);
  return modelConstrain(static_cast<long long>(moved), length);
}

// The pointer's coordinate along a slider's axis, in drawing coordinates.
long long modelAlong(const World& world, const GLUIslider* slider, int x, int y) {
  if (slider->type == GLUI_HORIZONTAL) return x;
  if (slider->win_h >= 0) return static_cast<long long>(slider->win_h) - y;
  return static_cast<long long>(sim::window(world.parent).height) + slider->win_h - slider->win_y -
         y;
}

// The side of the knob a drawing coordinate lies on: 0 in the hot zone, else -1 or +1.
int modelSide(long long knob, long long along) {
  if (knob - kKnobBefore < along && along < knob + kKnobBefore) return 0;
  return along < knob ? -1 : 1;
}

// A callback the model expects: from which slider, and with which value when the model knows it.
struct Due {
  int slider;
  bool valueKnown;
  float value;
};

// The callbacks a tick of `ms` brings, with the knobs it leaves; fires the model's timers in the
// order the window system fires them.
std::vector<Due> modelTick(World* world, long long ms, std::vector<long long>* knobs) {
  struct Pending {
    long long due, order;
    int slider;
  };
  std::vector<Pending> pending;
  long long order = 0;
  for (const sim::Timer& timer : sim::pendingTimers()) {
    for (size_t i = 0; i < world->windows.size(); ++i) {
      if (world->serials[i] == timer.value) {
        pending.push_back({timer.due, order++, static_cast<int>(i)});
      }
    }
  }
  std::vector<Due> dues;
  const long long until = sim::now() + ms;
  for (;;) {
    size_t first = pending.size();
    for (size_t i = 0; i < pending.size(); ++i) {
      if (pending[i].due > until) continue;
      if (first == pending.size() || pending[i].due < pending[first].due ||
          (pending[i].due == pending[first].due && pending[i].order < pending[first].order)) {
        first = i;
      }
    }
    if (first == pending.size()) break;
    const Pending timer = pending[first];
    pending.erase(pending.begin() + static_cast<long>(first));
    const size_t s = static_cast<size_t>(timer.slider);
    // A removed slider's timer finds nothing and ends its chain.
    if (!world->alive[s]) {
      --world->chains;
      continue;
    }
    const long long length = recordOf(*world, timer.slider)->length;
    const float fraction = modelFraction((*knobs)[s], length);
    if (_gluiMouseDown == 0 || !(fraction > 0.0f && fraction < 1.0f)) {
      --world->chains;
      continue;
    }
    (*knobs)[s] = modelPage((*knobs)[s], length, _gluiMouseDown < 0 ? -1 : 1);
    world->fractions[s] = modelFraction((*knobs)[s], length);
    if (world->withCallback[s]) {
      dues.push_back(
          {timer.slider, length >= kShortestTravelTrack, modelFraction((*knobs)[s], length)});
    }
    pending.push_back({timer.due + kRepeatIntervalMs, order++, timer.slider});
  }
  return dues;
}

// ---- one event, and the invariants after it --------------------------------------------------

std::string fraction(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

// Applies one event and checks every invariant; returns what failed, or "" when all hold.
std::string step(World* world, const Event& event, Coverage* coverage) {
  const size_t reportsBefore = reports().size();
  std::vector<Due> dues;
  std::vector<long long> knobs;
  for (size_t i = 0; i < world->windows.size(); ++i) {
    const GLUIslider* slider = recordOf(*world, static_cast<int>(i));
    knobs.push_back(slider ? slider->knob : 0);
  }
  std::ostringstream failure;

  switch (event.kind) {
    case Kind::kPress: {
      GLUIslider* slider = recordOf(*world, event.slider);
      const size_t s = static_cast<size_t>(event.slider);
      const int side = modelSide(slider->knob, modelAlong(*world, slider, event.x, event.y));
      const long long knob =
          side == 0 ? slider->knob : modelPage(slider->knob, slider->length, side);
      sim::press(world->windows[s], event.x, event.y, event.button);
      world->grabbed = event.slider;
      world->dragging = side == 0 ? event.slider : -1;
      world->paging = side == 0 ? -1 : event.slider;
      if (world->withCallback[s]) {
        dues.push_back({event.slider, slider->length >= kShortestTravelTrack,
                        modelFraction(knob, slider->length)});
      }
      knobs[s] = knob;
      world->fractions[s] = modelFraction(knob, slider->length);
      if (side != 0) ++world->chains;
      if (_gluiHit != (side == 0 ? slider : nullptr)) failure << "the press left _gluiHit wrong; ";
      if (_gluiMouseDown != side)
        failure << "the press left _gluiMouseDown " << _gluiMouseDown << ", expected " << side
                << "; ";
      break;
    }
    case Kind::kRelease: {
      GLUIslider* slider = recordOf(*world, world->grabbed);
      sim::release(event.x, event.y);
      world->grabbed = -1;
      world->dragging = -1;
      world->paging = -1;
      if (_gluiHit || _gluiMouseDown != 0) failure << "the release left a drag or paging on; ";
      if (slider->lit) failure << "the release left the knob lit; ";
      break;
    }
    case Kind::kDrag: {
      GLUIslider* dragged = _gluiHit;
      sim::drag(event.x, event.y);
      if (dragged) {
        const int d = indexOf(*world, dragged);
        knobs[static_cast<size_t>(d)] = dragged->knob;
        world->fractions[static_cast<size_t>(d)] = modelFraction(dragged->knob, dragged->length);
        if (world->withCallback[static_cast<size_t>(d)]) {
          dues.push_back({d, dragged->length >= kShortestTravelTrack,
                          modelFraction(dragged->knob, dragged->length)});
        }
      }
      break;
    }
    case Kind::kHover:
      sim::hover(world->windows[static_cast<size_t>(event.slider)], event.x, event.y);
      break;
    case Kind::kEnter:
      sim::enter(world->windows[static_cast<size_t>(event.slider)], event.button);
      break;
    case Kind::kWheel:
    case Kind::kSpecial: {
      // The wheel goes to the window the held button pressed; a key to the one under the pointer.
      const int index =
          event.kind == Kind::kWheel && world->grabbed >= 0 ? world->grabbed : event.slider;
      const size_t s = static_cast<size_t>(index);
      const GLUIslider* slider = recordOf(*world, index);
      const long long length = slider->length;
      long long knob = knobs[s];
      bool moves = true;
      if (event.kind == Kind::kWheel) {
        // A drag keeps the knob under the pointer: the wheel leaves it alone.
        moves = world->dragging < 0;
        const bool up = event.button == kWheelUp || event.button == kWheelRight;
        if (moves) knob = modelPage(knob, length, up ? 1 : -1);
      } else {
        switch (event.button) {
          case GLUT_KEY_LEFT:
          case GLUT_KEY_DOWN:
            knob = modelConstrain(knob - 1, length);
            break;
          case GLUT_KEY_RIGHT:
          case GLUT_KEY_UP:
            knob = modelConstrain(knob + 1, length);
            break;
          case GLUT_KEY_PAGE_DOWN:
            knob = modelPage(knob, length, -1);
            break;
          case GLUT_KEY_PAGE_UP:
            knob = modelPage(knob, length, 1);
            break;
          case GLUT_KEY_HOME:
            knob = modelConstrain(kKnobMin, length);
            break;
          case GLUT_KEY_END:
            knob = modelConstrain(length - kKnobEndGap, length);
            break;
          default:
            moves = false;
        }
      }
      if (event.kind == Kind::kWheel) {
        sim::wheel(world->windows[static_cast<size_t>(event.slider)], event.button, event.x,
                   event.y);
      } else {
        sim::special(world->windows[s], event.button, event.x, event.y);
      }
      if (event.kind == Kind::kWheel && world->grabbed >= 0) ++coverage->notchesWhileHeld;
      if (event.kind == Kind::kSpecial && moves) ++coverage->sliderKeys;
      if (moves) {
        knobs[s] = knob;
        world->fractions[s] = modelFraction(knob, length);
        if (world->withCallback[s]) {
          dues.push_back({index, length >= kShortestTravelTrack, modelFraction(knob, length)});
        }
      }
      break;
    }
    case Kind::kTick:
      dues = modelTick(world, event.x, &knobs);
      sim::advance(event.x);
      coverage->repeats += static_cast<long long>(dues.size());
      break;
    case Kind::kReshape:
      sim::reshape(world->parent, event.x, event.y);
      // Each knob from its kept fraction, with the track's new length.
      for (size_t i = 0; i < world->windows.size(); ++i) {
        const GLUIslider* slider = recordOf(*world, static_cast<int>(i));
        if (!slider) continue;
        knobs[i] =
            modelConstrain(modelPosition(world->fractions[i], slider->length), slider->length);
      }
      break;
    case Kind::kDestroy: {
      const size_t s = static_cast<size_t>(event.slider);
      const GLUIslider* doomed = recordOf(*world, event.slider);
      gluiDestroySlider(world->windows[s]);
      world->alive[s] = false;
      ++coverage->removals;
      // The held button's grab goes with the window; so do a drag and a paging of the slider.
      if (world->grabbed == event.slider) world->grabbed = world->dragging = -1;
      if (world->paging == event.slider) {
        world->paging = -1;
        if (_gluiMouseDown != 0) failure << "paging outlived its slider; ";
      }
      if (_gluiHit == doomed) failure << "a drag outlived its slider; ";
      if (sim::exists(world->windows[s])) failure << "the removed slider's window stays; ";
      if (gluiGetSlider(world->windows[s]) != -1.0f) failure << "the removed slider reads on; ";
      break;
    }
    case Kind::kCreate: {
      addSlider(world, event.request);
      const size_t s = world->windows.size() - 1;
      const GLUIslider* made = recordOf(*world, static_cast<int>(s));
      for (size_t i = 0; i < s; ++i) {
        if (!world->alive[i] && world->windows[i] == world->windows[s]) ++coverage->reusedIds;
      }
      knobs.push_back(
          made ? modelConstrain(modelPosition(world->fractions[s], made->length), made->length)
               : 0);
      if (!made) failure << "no slider made; ";
      break;
    }
  }
  // The window system redraws what asked for it before the next event.
  sim::runRedisplays();

  // Callbacks: exactly those due, each finite, in [0, 1], with the parent current.
  const size_t got = reports().size() - reportsBefore;
  coverage->callbacks += static_cast<long long>(got);
  if (got != dues.size()) {
    failure << got << " callbacks, expected " << dues.size() << "; ";
  } else {
    for (size_t i = 0; i < got; ++i) {
      const test::Report& report = reports()[reportsBefore + i];
      if (!std::isfinite(report.value)) failure << "callback value " << report.value << "; ";
      if (!(report.value >= 0.0f && report.value <= 1.0f)) {
        failure << "callback value " << fraction(report.value) << " outside [0, 1]; ";
      }
      if (dues[i].valueKnown && report.value != dues[i].value) {
        failure << "callback value " << fraction(report.value) << ", expected "
                << fraction(dues[i].value) << "; ";
      }
      if (report.current != world->parent) {
        failure << "window " << report.current << " current in a callback, not the parent "
                << world->parent << "; ";
      }
    }
  }

  // Knobs: where the model puts them, and within the track wherever it has room.
  for (size_t i = 0; i < world->windows.size(); ++i) {
    const GLUIslider* slider = recordOf(*world, static_cast<int>(i));
    if (!slider) continue;
    if (slider->knob != knobs[i]) {
      failure << "slider " << i << " knob " << slider->knob << ", expected " << knobs[i] << "; ";
    }
    if (slider->percent != world->fractions[i] ||
        gluiGetSlider(slider->window) != world->fractions[i]) {
      failure << "slider " << i << " keeps fraction " << fraction(slider->percent) << ", expected "
              << fraction(world->fractions[i]) << "; ";
    }
    const long long length = slider->length;
    if (length >= kNoTravelLength &&
        !(slider->knob >= kKnobMin && slider->knob <= length - kKnobEndGap)) {
      failure << "slider " << i << " knob " << slider->knob << " outside [" << kKnobMin << ", "
              << length - kKnobEndGap << "] on a track of " << length << "; ";
    }
    if (length < kNoTravelLength) ++coverage->shortTracks;
    if (length == kNoTravelLength) ++coverage->noTravelTracks;
    if (length == 0) ++coverage->emptyTracks;
    if (length < 0) ++coverage->negativeTracks;
  }

  // Timers: only the chains that presses armed and ticks kept alive, each naming a slider made;
  // a removed slider's stay until they fire.
  const std::vector<sim::Timer>& timers = sim::pendingTimers();
  if (static_cast<int>(timers.size()) != world->chains) {
    failure << timers.size() << " timers pending, expected " << world->chains << "; ";
  }
  for (const sim::Timer& timer : timers) {
    bool named = false;
    for (int serial : world->serials) named = named || serial == timer.value;
    if (timer.handler != _gluiTimer || !named) {
      failure << "a timer that names no slider (" << timer.value << "); ";
    }
  }
  if (!sim::errors().empty()) failure << "refused call: " << sim::errors().front() << "; ";
  return failure.str();
}

// ---- generating events -----------------------------------------------------------------------

// The pointer coordinates, in a slider window's pixels, of drawing coordinate `along` on its axis.
void pointerAt(const World& world, const GLUIslider* slider, long long along, int acrossMax,
               Random* random, int* x, int* y) {
  const int across = between(random, 0, acrossMax > 0 ? acrossMax - 1 : 0);
  if (slider->type == GLUI_HORIZONTAL) {
    *x = static_cast<int>(along);
    *y = across;
    return;
  }
  *x = across;
  // The inverse of modelAlong.
  if (slider->win_h >= 0) {
    *y = static_cast<int>(slider->win_h - along);
  } else {
    *y = static_cast<int>(sim::window(world.parent).height + slider->win_h - slider->win_y - along);
  }
}

// A drawing coordinate along a slider: on the knob, at its hot zone's edges, or anywhere.
long long alongFor(const GLUIslider* slider, Random* random, int windowLength) {
  switch (between(random, 0, 3)) {
    case 0:
    case 1:
      return slider->knob + between(random, -kKnobBefore + 1, kKnobBefore - 1);
    case 2:
      return slider->knob +
             (chance(random, 50) ? -1 : 1) * between(random, kKnobBefore - 1, kKnobBefore + 1);
    default:
      return between(random, 0, windowLength > 0 ? windowLength - 1 : 0);
  }
}

Event pointerEvent(const World& world, Kind kind, int index, Random* random) {
  const GLUIslider* slider = recordOf(world, index);
  const sim::Window& window = sim::window(world.windows[static_cast<size_t>(index)]);
  const bool horizontal = slider->type == GLUI_HORIZONTAL;
  const int windowLength = horizontal ? window.width : window.height;
  const int acrossMax = horizontal ? window.height : window.width;
  Event event = {kind, index, 0, 0, GLUT_LEFT_BUTTON};
  pointerAt(world, slider, alongFor(slider, random, windowLength), acrossMax, random, &event.x,
            &event.y);
  return event;
}

// One of the sliders that still exist, at random.
int aliveIndex(const World& world, Random* random) {
  int pick = between(random, 0, aliveCount(world) - 1);
  for (size_t i = 0; i < world.alive.size(); ++i) {
    if (world.alive[i] && pick-- == 0) return static_cast<int>(i);
  }
  return -1;
}

// A parent size: tiny, large, or one that gives some slider an awkward track length.
void parentSize(const World& world, Random* random, int* width, int* height) {
  *width = chance(random, 40) ? between(random, 0, kLargestTinySide)
                              : between(random, 0, kLargestParentSide);
  *height = chance(random, 40) ? between(random, 0, kLargestTinySide)
                               : between(random, 0, kLargestParentSide);
  if (!chance(random, 50)) return;
  const GLUIslider* slider = recordOf(world, aliveIndex(world, random));
  const int target = pick(random, kTargetLengths);
  // A relative length resolves to the parent's side + requested - position.
  if (slider->type == GLUI_HORIZONTAL && slider->win_w < 0) {
    const int side = target - slider->win_w + slider->win_x;
    if (side >= 0) *width = side;
  } else if (slider->type != GLUI_HORIZONTAL && slider->win_h < 0) {
    const int side = target - slider->win_h + slider->win_y;
    if (side >= 0) *height = side;
  }
}

Event nextEvent(const World& world, Random* random) {
  const int roll = between(random, 0, 99);
  Event event = {Kind::kTick, 0, 0, 0, 0};
  if (world.grabbed >= 0) {
    // The held button's grab sends motions, the release and any other button to its window.
    if (roll < 45) {
      const GLUIslider* slider = recordOf(world, world.grabbed);
      const sim::Window& window = sim::window(world.windows[static_cast<size_t>(world.grabbed)]);
      const int length = slider->type == GLUI_HORIZONTAL ? window.width : window.height;
      event = pointerEvent(world, Kind::kDrag, world.grabbed, random);
      const int far = between(random, -kDragOvershoot, length + kDragOvershoot);
      if (chance(random, 30)) (slider->type == GLUI_HORIZONTAL ? event.x : event.y) = far;
      return event;
    }
    if (roll < 65) {
      event = pointerEvent(world, Kind::kRelease, world.grabbed, random);
      return event;
    }
    if (roll < 70) {
      event = pointerEvent(world, Kind::kPress, world.grabbed, random);
      event.button = GLUT_MIDDLE_BUTTON;
      return event;
    }
    if (roll < 74) {
      event = pointerEvent(world, Kind::kWheel, world.grabbed, random);
      event.button = pick(random, kWheelButtons);
      return event;
    }
  } else {
    if (roll < 30) {
      event = pointerEvent(world, Kind::kPress, aliveIndex(world, random), random);
      event.button = chance(random, 80) ? GLUT_LEFT_BUTTON : GLUT_RIGHT_BUTTON;
      return event;
    }
    if (roll < 50) return pointerEvent(world, Kind::kHover, aliveIndex(world, random), random);
    if (roll < 55) {
      return {Kind::kEnter, aliveIndex(world, random), 0, 0,
              chance(random, 50) ? GLUT_ENTERED : GLUT_LEFT};
    }
    if (roll < 60) {
      event = pointerEvent(world, Kind::kWheel, aliveIndex(world, random), random);
      event.button = pick(random, kWheelButtons);
      return event;
    }
  }
  // Keys go to the window under the pointer, with a button held or not.
  if (roll >= 74 && roll < 78) {
    event = pointerEvent(world, Kind::kSpecial, aliveIndex(world, random), random);
    event.button = pick(random, kSpecialKeys);
    return event;
  }
  // Removing any slider, the held one included, and making new ones in the window ids freed.
  if (roll >= 78 && roll < 80 && aliveCount(world) > 1) {
    event.kind = Kind::kDestroy;
    event.slider = aliveIndex(world, random);
    return event;
  }
  if (roll >= 80 && roll < 82 && static_cast<int>(world.windows.size()) < kMostSlidersMade) {
    event.kind = Kind::kCreate;
    event.request = makeRequest(random, world.family);
    return event;
  }
  if (roll < 88) {
    event.kind = Kind::kTick;
    event.x = chance(random, 70) ? pick(random, kTickDelaysMs) : between(random, 1, kLongestTickMs);
    return event;
  }
  event.kind = Kind::kReshape;
  parentSize(world, random, &event.x, &event.y);
  return event;
}

// ---- sequences -------------------------------------------------------------------------------

// What the death callback prints when a sanitizer ends the process mid-sequence.
struct Progress {
  Family family;
  std::uint64_t seed;
  int event;
  std::string description;
};
Progress gProgress;

void reportProgressOnDeath() {
  std::fprintf(stderr,
               "random: a sanitizer stopped sequence %s seed %llu at event %d, %s; the shortest "
               "failing prefix is events 0 to %d; replay with WAVORIN_RANDOM_SEED=%llu\n",
               familyName(gProgress.family), static_cast<unsigned long long>(gProgress.seed),
               gProgress.event, gProgress.description.c_str(), gProgress.event,
               static_cast<unsigned long long>(gProgress.seed));
}

using SetDeathCallback = void (*)(void (*)());

// Registers the death callback with every sanitizer runtime loaded: GCC links ASan and UBSan as
// two shared libraries, each with its own copy of the callback.
int registerWithRuntime(dl_phdr_info* info, size_t /*size*/, void* /*data*/) {
  const std::string path = info->dlpi_name ? info->dlpi_name : "";
  if (path.find("san.so") == std::string::npos) return 0;
  void* runtime = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (!runtime) return 0;
  if (void* set = dlsym(runtime, "__sanitizer_set_death_callback")) {
    reinterpret_cast<SetDeathCallback>(set)(reportProgressOnDeath);
  }
  dlclose(runtime);
  return 0;
}

Random randomFor(Family family, std::uint64_t seed) {
  return {seed * 0x100000001b3ULL + static_cast<std::uint64_t>(family)};
}

// Replays the first `count` events from a fresh start; returns the first failure, or "".
std::string replay(const Layout& layout, Family family, const std::vector<Event>& events,
                   size_t count) {
  World world = build(layout, family);
  Coverage ignored;
  for (size_t i = 0; i < count; ++i) {
    std::string failure = step(&world, events[i], &ignored);
    if (!failure.empty()) return failure;
  }
  return "";
}

std::string describeLayout(const Layout& layout) {
  std::ostringstream text;
  text << "parent " << layout.width << " x " << layout.height << "; sliders (type, x, y, width, "
       << "height, percent, callback):";
  for (size_t i = 0; i < layout.sliders.size(); ++i) {
    text << "\n  " << i << ": " << describeRequest(layout.sliders[i]);
  }
  return text.str();
}

// Runs one seeded sequence; on a failure, shrinks it to the shortest failing prefix and fails the
// test with the seed, the layout and that prefix.
void runSequence(Family family, std::uint64_t seed, bool verbose, Coverage* coverage) {
  Random random = randomFor(family, seed);
  const Layout layout = makeLayout(&random, family);
  World world = build(layout, family);
  std::vector<Event> events;
  std::string failure;
  gProgress = {family, seed, -1, "the layout"};
  if (!sim::errors().empty()) failure = "refused call in the layout: " + sim::errors().front();
  while (failure.empty() && events.size() < static_cast<size_t>(kEventsPerSequence)) {
    events.push_back(nextEvent(world, &random));
    gProgress.event = static_cast<int>(events.size()) - 1;
    gProgress.description = describe(events.back());
    failure = step(&world, events.back(), coverage);
  }
  ++coverage->sequences;
  coverage->events += static_cast<long long>(events.size());
  if (verbose) {
    std::printf("%s seed %llu: %s\n", familyName(family), static_cast<unsigned long long>(seed),
                describeLayout(layout).c_str());
    for (size_t i = 0; i < events.size(); ++i) {
      std::printf("  %zu: %s\n", i, describe(events[i]).c_str());
    }
  }
  if (failure.empty()) return;

  size_t shortest = 0;
  std::string shortestFailure;
  for (size_t count = 1; count <= events.size() && shortestFailure.empty(); ++count) {
    shortestFailure = replay(layout, family, events, count);
    shortest = count;
  }
  std::ostringstream message;
  message << "sequence " << familyName(family) << " seed " << seed << " failed at event "
          << events.size() - 1 << ": " << failure << "\n"
          << describeLayout(layout) << "\n";
  if (shortestFailure.empty()) {
    message << "a replay from a fresh start does not fail: state leaks between sequences\n";
  } else {
    message << "shortest failing prefix, " << shortest << " events: " << shortestFailure << "\n";
    for (size_t i = 0; i < shortest; ++i)
      message << "  " << i << ": " << describe(events[i]) << "\n";
  }
  message << "replay with WAVORIN_RANDOM_SEED=" << seed;
  ADD_FAILURE() << message.str();
}

long long environmentNumber(const char* name, long long fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoll(text) : fallback;
}

class Sequences : public ::testing::TestWithParam<Family> {
 protected:
  void SetUp() override { dl_iterate_phdr(registerWithRuntime, nullptr); }
  void TearDown() override {
    sim::resetToolkit();
    sim::reset();
  }
};

TEST_P(Sequences, KeepEveryInvariantAfterEveryEvent) {
  const Family family = GetParam();
  const long long onlySeed = environmentNumber("WAVORIN_RANDOM_SEED", 0);
  const long long sequences = environmentNumber("WAVORIN_RANDOM_SEQUENCES", kDefaultSequences);
  Coverage coverage;
  if (onlySeed > 0) {
    runSequence(family, static_cast<std::uint64_t>(onlySeed), true, &coverage);
  } else {
    for (long long seed = 1; seed <= sequences && !HasFailure(); ++seed) {
      runSequence(family, static_cast<std::uint64_t>(seed), false, &coverage);
    }
  }
  std::printf(
      "%s: %lld sequences, %lld events, %lld callbacks of which %lld repeats; %lld wheel "
      "notches with a button held, %lld slider keys, %lld removals, %lld window ids reused; "
      "slider states after an event with a track under %d pixels %lld, of exactly %d %lld, of 0 "
      "%lld, negative %lld\n",
      familyName(family), coverage.sequences, coverage.events, coverage.callbacks, coverage.repeats,
      coverage.notchesWhileHeld, coverage.sliderKeys, coverage.removals, coverage.reusedIds,
      kNoTravelLength, coverage.shortTracks, kNoTravelLength, coverage.noTravelTracks,
      coverage.emptyTracks, coverage.negativeTracks);
  if (onlySeed > 0 || HasFailure()) return;
  // The generator must reach the awkward sizes it exists for.
  EXPECT_GT(coverage.shortTracks, 0);
  EXPECT_GT(coverage.noTravelTracks, 0);
  EXPECT_GT(coverage.emptyTracks, 0);
  EXPECT_GT(coverage.negativeTracks, 0);
  EXPECT_GT(coverage.repeats, 0);
  EXPECT_GT(coverage.notchesWhileHeld, 0);
  EXPECT_GT(coverage.sliderKeys, 0);
  EXPECT_GT(coverage.removals, 0);
  EXPECT_GT(coverage.reusedIds, 0);
}

INSTANTIATE_TEST_SUITE_P(Layouts, Sequences,
                         ::testing::Values(Family::kMixed, Family::kShortTracks),
                         [](const ::testing::TestParamInfo<Family>& info) {
                           return std::string(familyName(info.param));
                         });

}  // namespace
