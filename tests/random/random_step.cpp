// One event of a sequence applied to the toolkit and to the model, and every invariant checked
// after it: callbacks, knobs, fractions and timers.
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "random_model.h"
#include "random_sequence.h"
#include "tests/unit/common/fixture.h"

namespace random_sequence {

using namespace glui_internal;
using test::reports;

namespace {

// Nine significant digits tell any two different floats apart, so a mismatch in the last bit shows
// in the message.
std::string fraction(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

}  // namespace

// Each case works out the expected callbacks in dues and the expected knobs in knobs, updates the
// world's record of the button, timers and fractions, and makes the simulated call. The checks
// after the switch then compare the toolkit with these. Failures are collected rather than
// returned at the first one.
std::string step(World* world, const Event& event, Coverage* coverage) {
  const size_t reportsBefore = reports().size();
  std::vector<Due> dues;
  std::vector<long long> knobs;
  for (size_t i = 0; i < world->windows.size(); ++i) {
    const GLUIslider* slider = recordOf(*world, static_cast<int>(i));
    // A removed slider gets a 0 as placeholder, so that the indices here match those of
    // world->windows.
    knobs.push_back(slider ? slider->knob : 0);
  }
  std::ostringstream failure;

  switch (event.kind) {
    case Kind::kPress: {
      GLUIslider* slider = recordOf(*world, event.slider);
      const size_t s = static_cast<size_t>(event.slider);
      // The side and the expected knob are worked out before sim::press, which may move
      // slider->knob.
      const int side = modelSide(slider->knob, modelAlong(*world, slider, event.x, event.y));
      const long long knob =
          side == 0 ? slider->knob : modelPage(slider->knob, slider->length, side);
      sim::press(world->windows[s], event.x, event.y, event.button);
      world->grabbed = event.slider;
      world->dragging = side == 0 ? event.slider : -1;
      world->paging = side == 0 ? -1 : event.slider;
      world->fractions[s] = modelReported(world->fractions[s], knobs[s], knob, slider->length);
      // A press is due one callback even when it lands on the knob and moves nothing; the value is
      // then the fraction already held.
      if (world->withCallback[s]) {
        dues.push_back({event.slider, slider->length >= kShortestTravelTrack, world->fractions[s]});
      }
      knobs[s] = knob;
      // Every press takes a number, but only one beside the knob arms a timer. An earlier press's
      // timer stays in chains until it fires.
      ++world->presses;
      if (side != 0) ++world->chains;
      if (_glui.press.dragged != (side == 0 ? slider : nullptr))
        failure << "the press left _glui.press.dragged wrong; ";
      if (_glui.press.direction != side)
        failure << "the press left _glui.press.direction " << _glui.press.direction << ", expected "
                << side << "; ";
      break;
    }
    case Kind::kRelease: {
      // A release needs a held button: grabbed must name a slider that still exists.
      GLUIslider* slider = recordOf(*world, world->grabbed);
      sim::release(event.x, event.y);
      // The count in chains stays as it is, because a paging timer outlives the release and ends
      // only when modelTick next finds it due.
      world->grabbed = -1;
      world->dragging = -1;
      world->paging = -1;
      if (_glui.press.dragged || _glui.press.direction != 0)
        failure << "the release left a drag or paging on; ";
      if (slider->lit) failure << "the release left the knob lit; ";
      break;
    }
    case Kind::kDrag: {
      // Read before the call, this is null when the held button pages instead of dragging; the
      // motion is then due no callback and no knob change.
      GLUIslider* dragged = _glui.press.dragged;
      sim::drag(event.x, event.y);
      if (dragged) {
        const int d = indexOf(*world, dragged);
        const auto at = static_cast<size_t>(d);
        // The dragged knob's place is taken from the toolkit, not predicted. What is checked is
        // that the fraction and the callback agree with that place, and that the knob stays within
        // its track.
        world->fractions[at] =
            modelReported(world->fractions[at], knobs[at], dragged->knob, dragged->length);
        knobs[at] = dragged->knob;
        if (world->withCallback[at]) {
          dues.push_back({d, dragged->length >= kShortestTravelTrack, world->fractions[at]});
        }
      }
      break;
    }
    // Hovering and entering add nothing to dues or knobs, so a callback or a moved knob counts as
    // a failure.
    case Kind::kHover:
      sim::hover(world->windows[static_cast<size_t>(event.slider)], event.x, event.y);
      break;
    case Kind::kEnter:
      sim::enter(world->windows[static_cast<size_t>(event.slider)], event.button);
      break;
    case Kind::kWheel:
    case Kind::kSpecial: {
      // The wheel goes to the window the held button pressed; a key to the slider under the
      // pointer: a press focuses a slider with no ring, and such a focus takes no keys.
      int index = event.slider;
      if (event.kind == Kind::kWheel && world->grabbed >= 0) index = world->grabbed;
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
            // On a track shorter than kNoTravelLength the two ends trade places: Home gives length
            // - kKnobEndGap, which is below kKnobMin, and End gives kKnobMin.
            knob = modelConstrain(kKnobMin, length);
            break;
          case GLUT_KEY_END:
            knob = modelConstrain(length - kKnobEndGap, length);
            break;
          // Any other key must leave the knob alone and bring no callback.
          default:
            moves = false;
        }
      }
      if (event.kind == Kind::kWheel) {
        sim::wheel(world->windows[static_cast<size_t>(event.slider)], event.button, event.x,
                   event.y);
      } else {
        sim::special(world->windows[static_cast<size_t>(event.slider)], event.button, event.x,
                     event.y);
      }
      if (event.kind == Kind::kWheel && world->grabbed >= 0) ++coverage->notchesWhileHeld;
      if (event.kind == Kind::kSpecial && moves) ++coverage->sliderKeys;
      // A wheel notch or key that finds the knob already at its end is still due a callback, with
      // the fraction held.
      if (moves) {
        world->fractions[s] = modelReported(world->fractions[s], knobs[s], knob, length);
        knobs[s] = knob;
        if (world->withCallback[s]) {
          dues.push_back({index, length >= kShortestTravelTrack, world->fractions[s]});
        }
      }
      break;
    }
    case Kind::kTick:
      // The model goes first: sim::advance fires the very timers that modelTick has to read.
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
        // The fraction itself is not recomputed from the rounded knob, so repeated reshapes cannot
        // make it drift, and a track that shrinks and grows back gets its old knob position again.
        // No callback is due.
        knobs[i] =
            modelConstrain(modelPosition(world->fractions[i], slider->length), slider->length);
      }
      break;
    case Kind::kDestroy: {
      const size_t s = static_cast<size_t>(event.slider);
      // Fetched while the record exists; after the removal the pointer is only compared, never
      // followed.
      const GLUIslider* doomed = recordOf(*world, event.slider);
      gluiDestroySlider(world->windows[s]);
      world->alive[s] = false;
      ++coverage->removals;
      // The held button's grab goes with the window; so do a drag and a paging of the slider.
      if (world->grabbed == event.slider) world->grabbed = world->dragging = -1;
      // The removed slider's timer may still be pending, so chains keeps counting it until a tick
      // reaches its due time.
      if (world->paging == event.slider) {
        world->paging = -1;
        if (_glui.press.direction != 0) failure << "paging outlived its slider; ";
      }
      if (_glui.press.dragged == doomed) failure << "a drag outlived its slider; ";
      if (sim::exists(world->windows[s])) failure << "the removed slider's window stays; ";
      // A reading of -1 lies outside the fractions' range of 0 to 1 and here means that the window
      // id names no slider.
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
      // The new slider needs its own entry, since the knob check below indexes knobs by every
      // slider made.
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
  // Values are compared only when the counts agree, because callbacks and dues are paired by
  // position.
  if (got != dues.size()) {
    failure << got << " callbacks, expected " << dues.size() << "; ";
  } else {
    for (size_t i = 0; i < got; ++i) {
      const test::Report& report = reports()[reportsBefore + i];
      if (!std::isfinite(report.value)) failure << "callback value " << report.value << "; ";
      // Written as a negation so that NaN, which fails every comparison, is reported here too.
      if (!(report.value >= 0.0f && report.value <= 1.0f)) {
        failure << "callback value " << fraction(report.value) << " outside [0, 1]; ";
      }
      // The comparison is exact: the toolkit's float must equal the model's, with no tolerance.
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
    // The record's own field and the public call must both give the expected fraction exactly.
    if (slider->percent != world->fractions[i] ||
        gluiGetSlider(slider->window) != world->fractions[i]) {
      failure << "slider " << i << " keeps fraction " << fraction(slider->percent) << ", expected "
              << fraction(world->fractions[i]) << "; ";
    }
    const long long length = slider->length;
    // At exactly kNoTravelLength the range is the single position kKnobMin; on a shorter track it
    // is empty, so only the model's prediction is checked there.
    if (length >= kNoTravelLength &&
        !(slider->knob >= kKnobMin && slider->knob <= length - kKnobEndGap)) {
      failure << "slider " << i << " knob " << slider->knob << " outside [" << kKnobMin << ", "
              << length - kKnobEndGap << "] on a track of " << length << "; ";
    }
    // These counts overlap and grow after each event for each existing slider: a track of length 0
    // counts as both short and empty, one of -3 as both short and negative.
    if (length < kNoTravelLength) ++coverage->shortTracks;
    if (length == kNoTravelLength) ++coverage->noTravelTracks;
    if (length == 0) ++coverage->emptyTracks;
    if (length < 0) ++coverage->negativeTracks;
  }

  // Timers: only those that presses armed and ticks kept alive, each carrying a press made; an
  // earlier press's and a removed slider's stay until they fire.
  const std::vector<sim::Timer>& timers = sim::pendingTimers();
  if (static_cast<int>(timers.size()) != world->chains) {
    failure << timers.size() << " timers pending, expected " << world->chains << "; ";
  }
  for (const sim::Timer& timer : timers) {
    // Presses are numbered from 1, so after three presses a timer may carry 1, 2 or 3.
    if (timer.handler != _gluiTimer || timer.value < 1 || timer.value > world->presses) {
      failure << "a timer that names no press (" << timer.value << "); ";
    }
  }
  if (!sim::errors().empty()) failure << "refused call: " << sim::errors().front() << "; ";
  return failure.str();
}

}  // namespace random_sequence
