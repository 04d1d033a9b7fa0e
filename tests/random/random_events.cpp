// The events of a sequence: each drawn at random from those the world can take in its state, with
// the pointer on the knob, at its hot zone's edges or anywhere, and sizes that give a track an
// awkward length; and how each prints.
#include <cstddef>
#include <sstream>
#include <string>

#include "random_sequence.h"
#include "tests/sim/sim.h"

namespace random_sequence {

using namespace glui_internal;

// ---- constants -------------------------------------------------------------------------------

// The most sliders a sequence makes in all.
constexpr int kMostSlidersMade = 10;
// Largest parent side a reshape asks for.
constexpr int kLargestParentSide = 1200;
// The per-tick delays a sequence draws from, around the repeat's 500 ms and 20 ms.
constexpr int kTickDelaysMs[] = {1, 19, 20, 21, 499, 500, 501};
// Longest random tick in milliseconds.
constexpr int kLongestTickMs = 1500;
// Reach of a drag beyond the track's ends, in pixels.
constexpr int kDragOvershoot = 100;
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

// ---- events ----------------------------------------------------------------------------------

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

namespace {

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

}  // namespace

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

}  // namespace random_sequence
