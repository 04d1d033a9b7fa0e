// Scroll bars: a slider whose knob shows the visible part of its content, and inverted sliders,
// whose fraction 0 is at the right or top end.
#include <GL/glut.h>

#include "glui/glui_internal.h"

namespace glui_internal {

// ---- arithmetic ------------------------------------------------------------------------------

int _gluiSpanLength(int length, float span, int fixedLength, int bevel) {
  const long long inner = static_cast<long long>(length) - 2LL * bevel;
  if (inner <= 0) return 0;
  // round(span * inner), half away from zero, at least the fixed knob and at most the inner track.
  const double wanted = static_cast<double>(span) * static_cast<double>(inner) + 0.5;
  const long long rounded =
      wanted >= static_cast<double>(inner) ? inner : static_cast<long long>(wanted);
  const long long knob = rounded < fixedLength ? fixedLength : rounded;
  return static_cast<int>(knob < inner ? knob : inner);
}

int _gluiSpanBefore(int knobLength, int fixedLength, int fixedBefore) {
  // The grip keeps its place at the knob's middle, as on the fixed knob.
  return fixedBefore + (knobLength - fixedLength) / 2;
}

double _gluiSpanPage(float span) {
  return static_cast<double>(span) / (1.0 - static_cast<double>(span));
}

int _gluiSpanPageSteps(float span, int steps) {
  const double wanted = _gluiSpanPage(span) * steps + 0.5;
  if (!(wanted < static_cast<double>(steps))) return steps;
  const auto page = static_cast<int>(wanted);
  return page < 1 ? 1 : page;
}

bool _gluiSpanned(const GLUIslider* slider) {
  return slider->span > 0.0f;
}

bool _gluiInert(const GLUIslider* slider) {
  return slider->span >= 1.0f;
}

}  // namespace glui_internal

// ---- public interface ------------------------------------------------------------------------

using namespace glui_internal;

void gluiSetSliderSpan(int window, float span) {
  GLUIslider* slider = _glutSliderFromWindow(window);
  if (!slider) return;
  // 0 or less, or NaN: the fixed knob; 1 or more: a knob that fills the track.
  slider->span = !(span > 0.0f) ? 0.0f : span < 1.0f ? span : 1.0f;
  // The fraction stays; the knob goes where it says on the track as the new knob measures it.
  _gluiPlaceKnob(slider);
  glutPostWindowRedisplay(window);
}

void gluiSetSliderInverted(int window, int inverted) {
  GLUIslider* slider = _glutSliderFromWindow(window);
  if (!slider) return;
  slider->inverted = inverted ? 1 : 0;
  glutPostWindowRedisplay(window);
}
