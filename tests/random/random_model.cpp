// The model's knob arithmetic and auto-repeat timers.
#include "random_model.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "tests/sim/sim.h"

namespace random_sequence {

using namespace glui_internal;

float modelFraction(long long knob, long long length) {
  // kNoTravelLength equals kKnobMin + kKnobEndGap, so the travel is the distance between the
  // lowest and highest knob positions, which give fractions 0 and 1.
  const double travel = static_cast<double>(length) - kNoTravelLength;
  if (!(travel > 0)) return 0.0f;
  return static_cast<float>((static_cast<double>(knob) - kKnobMin) / travel);
}

float modelReported(float held, long long before, long long after, long long length) {
  return after == before ? held : modelFraction(after, length);
}

long long modelPosition(float fraction, long long length) {
  const long long truncated =
      static_cast<long long>((static_cast<double>(length) - kNoTravelLength) * fraction + kKnobMin);
  // The next pixel's own fraction, or one within four floats below it, is that pixel's.
  if (length <= kNoTravelLength || truncated >= length - kKnobEndGap) return truncated;
  // Rounding to float can leave a pixel's own fraction just below it, and truncation would then
  // lose a pixel. The loop tries five values, that fraction and its four lower neighbours.
  float within = modelFraction(truncated + 1, length);
  for (int step = 0; step <= 4; ++step, within = std::nextafter(within, 0.0f)) {
    if (fraction == within) return truncated + 1;
  }
  return truncated;
}

long long modelConstrain(long long knob, long long length) {
  const long long highest = length - kKnobEndGap;
  // On a track shorter than kNoTravelLength, highest lies below kKnobMin and the order of the
  // tests decides: a knob above highest gets highest, any other gets kKnobMin.
  if (knob > highest) return highest;
  if (knob < kKnobMin) return kKnobMin;
  return knob;
}

long long modelPage(long long knob, long long length, int direction) {
  const double moved = static_cast<double>(knob) + direction * (length / kPagesPerTrack);
  return modelConstrain(static_cast<long long>(moved), length);
}

long long modelAlong(const World& world, const GLUIslider* slider, int x, int y) {
  if (slider->type == GLUI_HORIZONTAL) return x;
  if (slider->win_h >= 0) return static_cast<long long>(slider->win_h) - y;
  // Window y grows downward and the drawing coordinate upward. With a parent 300 high, win_h -20
  // and win_y 10, the slider is 270 high, so y 70 gives 200.
  return static_cast<long long>(sim::window(world.parent).height) + slider->win_h - slider->win_y -
         y;
}

int modelSide(long long knob, long long along) {
  // Both bounds are exclusive: a pointer exactly kKnobBefore pixels from the knob already pages.
  if (knob - kKnobBefore < along && along < knob + kKnobBefore) return 0;
  return along < knob ? -1 : 1;
}

// Call this before the simulated clock advances, since it starts from the timers still pending and
// the present time.
std::vector<Due> modelTick(World* world, long long ms, std::vector<long long>* knobs) {
  struct Pending {
    long long due, order;
    int slider;
  };
  std::vector<Pending> pending;
  long long order = 0;
  // Only the latest press's timer pages, the slider that press pages; an earlier one's (-1) ends.
  for (const sim::Timer& timer : sim::pendingTimers()) {
    const bool latest = timer.value == world->presses;
    pending.push_back({timer.due, order++, latest ? world->paging : -1});
  }
  std::vector<Due> dues;
  const long long until = sim::now() + ms;
  for (;;) {
    // The value pending.size() means that no timer is due by the end of the tick.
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
    if (timer.slider < 0) {
      --world->chains;
      continue;
    }
    const size_t s = static_cast<size_t>(timer.slider);
    // A removed slider's timer finds nothing and ends its chain.
    if (!world->alive[s]) {
      --world->chains;
      continue;
    }
    const long long length = recordOf(*world, timer.slider)->length;
    const float fraction = modelFraction((*knobs)[s], length);
    // A track with no travel has fraction 0, so its first timer ends the chain without a callback.
    if (_glui.press.direction == 0 || !(fraction > 0.0f && fraction < 1.0f)) {
      --world->chains;
      continue;
    }
    const long long before = (*knobs)[s];
    (*knobs)[s] = modelPage(before, length, _glui.press.direction < 0 ? -1 : 1);
    world->fractions[s] = modelReported(world->fractions[s], before, (*knobs)[s], length);
    if (world->withCallback[s]) {
      dues.push_back({timer.slider, length >= kShortestTravelTrack, world->fractions[s]});
    }
    // The next firing counts from this one's due time, so one tick can page repeatedly: with a 20
    // ms interval, a timer due at 500 fires at 500, 520 and 540 in a tick ending at 545. The new
    // order number puts it behind timers due at the same moment.
    pending.push_back({timer.due + kRepeatIntervalMs, order++, timer.slider});
  }
  return dues;
}

}  // namespace random_sequence
