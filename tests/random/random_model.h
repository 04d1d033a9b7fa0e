// The model a sequence's events are checked against: where the toolkit must put each knob, and
// which callbacks it must make, worked out apart from the toolkit's own arithmetic.
#ifndef TESTS_RANDOM_RANDOM_MODEL_H
#define TESTS_RANDOM_RANDOM_MODEL_H

#include <vector>

#include "random_sequence.h"

namespace random_sequence {

// The fraction of a knob; 0 on a track with no travel, as the toolkit chooses there.
float modelFraction(long long knob, long long length);
// The fraction a report gives after an event that took the knob from `before` to `after`: the
// fraction held when the knob stayed, else the new knob's.
float modelReported(float held, long long before, long long after, long long length);
// The knob for a fraction in [0, 1], truncated toward zero, but the next pixel's when the fraction
// is that pixel's own or one of the four floats below it.
long long modelPosition(float fraction, long long length);
long long modelConstrain(long long knob, long long length);
// The knob after one page in `direction`, truncated toward zero, then constrained.
long long modelPage(long long knob, long long length, int direction);
// The pointer's coordinate along a slider's axis, in drawing coordinates.
long long modelAlong(const World& world, const GLUIslider* slider, int x, int y);
// The side of the knob a drawing coordinate lies on: 0 in the hot zone, else -1 or +1.
int modelSide(long long knob, long long along);

// A callback the model expects: from which slider, and with which value when the model knows it.
struct Due {
  int slider;
  bool valueKnown;
  float value;
};

// The callbacks a tick of `ms` brings, with the knobs it leaves; fires the model's timers in the
// order the window system fires them.
std::vector<Due> modelTick(World* world, long long ms, std::vector<long long>* knobs);

}  // namespace random_sequence

#endif  // TESTS_RANDOM_RANDOM_MODEL_H
