// Pointer handling: dragging the knob, paging with auto-repeat, the wheel and the hover highlight.
#include <GL/glut.h>

#include "glui/glui_internal.h"

namespace glui_internal {

// Delay in milliseconds from a press beside the knob to its first repeated page.
constexpr unsigned kRepeatDelayMs = 500;

void _gluiEndInParent(const GLUIslider* slider) {
  // Asked of the client only; a switch binds the parent's GL context, so none when it is current.
  if (glutGetWindow() == slider->parent) return;
  if (_gluiWindowQueued(slider->parent, slider->parent)) return;
  glutSetWindow(slider->parent);
}

// ---- the wheel -------------------------------------------------------------------------------

static bool isWheel(int button) {
  return button >= kWheelUp && button <= kWheelRight;
}

// One notch pages toward the end (up, right) or the start (down, left), wherever the pointer is;
// on a stepped slider it moves one step. A held button's state stays: its paging goes on
// repeating, and its dragged knob stays under the pointer, the notch ignored.
static void wheelNotch(GLUIslider* slider, int button) {
  if (_glui.press.dragged || _gluiInert(slider)) {
    _gluiEndInParent(slider);
    return;
  }
  const int toward = button == kWheelUp || button == kWheelRight ? 1 : -1;
  // Inverted, the knob still goes the way the wheel turns on the screen.
  _gluiMoveKnob(slider, kNotchMove, slider->inverted ? -toward : toward);
  _gluiReportChange(slider);
}

// ---- buttons and dragging --------------------------------------------------------------------

// Rewrites a drawing x (y for a vertical slider) of an inverted slider as the place along the
// track where its knob is kept, by the reflection that takes the drawn knob onto it: a scroll
// bar's pixel for pixel, the fixed knob about its hot zone's middle. A plain slider's stays.
static void mirrorPointer(const GLUIslider* slider, int* x, int* y) {
  if (!slider->inverted) return;
  const GLUIstyle& style = _gluiStyle();
  const GLUIknob knob = _gluiKnobOf(slider, style);
  const long long mirror = _gluiSpanned(slider) ? slider->length - 1LL
                                                : _gluiLowestKnob(knob, style) +
                                                      _gluiHighestKnob(slider->length, knob, style);
  int* along = slider->type == GLUI_HORIZONTAL ? x : y;
  *along = static_cast<int>(mirror - *along);
}

// The pointer's place along the track, as the knob is kept: a drawing y, mirrored when inverted.
static void alongTrack(const GLUIslider* slider, int* x, int* y) {
  _gluiConvertY(slider, y);
  mirrorPointer(slider, x, y);
}

void _gluiMouse(int button, int state, int x, int y) {
  GLUIslider* slider = _gluiCurrentSlider();
  if (!slider) return;
  // A disabled slider answers no button: its presses, releases and notches change nothing.
  if (slider->disabled) {
    _gluiEndInParent(slider);
    return;
  }
  // A notch comes as a press and a release; the release means nothing.
  if (isWheel(button)) {
    if (state == GLUT_DOWN) {
      wheelNotch(slider, button);
    } else {
      _gluiEndInParent(slider);
    }
    return;
  }
  alongTrack(slider, &x, &y);

  // Every press and every release ends the drag or paging of any slider. A release ends the press
  // of the slider it drags or pages; once that slider is removed there is none to tell.
  GLUIpress& press = _glui.press;
  GLUIslider* const pressed = press.dragged ? press.dragged : press.paged;
  press.anchorX = x;
  press.anchorY = y;
  press.dragged = nullptr;
  press.direction = 0;
  press.paged = nullptr;
  if (state != GLUT_DOWN) {
    slider->lit = 0;
    if (pressed && pressed->release) {
      _gluiReportRelease(pressed);
      return;
    }
    _gluiEndInParent(slider);
    return;
  }
  // Numbers this press for its repeat timer: a timer armed by an earlier press finds another
  // number when it fires and ends, so one click pages once and a later hold repeats on its own
  // time. Unsigned arithmetic wraps without overflow.
  press.presses = static_cast<int>(static_cast<unsigned>(press.presses) + 1u);
  // A press gives the slider the keys, and tells a pointer user's sliders to show no focus.
  _gluiHideRings();
  _gluiFocus(slider, false);
  // A scroll bar with all its content in view: nothing to drag or page, nothing to tell.
  if (_gluiInert(slider)) {
    _gluiEndInParent(slider);
    return;
  }

  const int side = _gluiHitKnob(slider, x, y);
  if (side == 0) {
    press.dragged = slider;
    _gluiStartDrag(slider);
    if (_gluiSpanned(slider)) {
      // The pixel of the knob pressed, which the drag keeps under the pointer; the anchor is where
      // the pointer has taken the knob.
      const bool horizontal = slider->type == GLUI_HORIZONTAL;
      press.grab = (horizontal ? x : y) - (slider->knob - _gluiKnobOf(slider, _gluiStyle()).before);
      (horizontal ? press.anchorX : press.anchorY) = slider->knob;
    }
  } else {
    _gluiMoveKnob(slider, kPageMove, side);
    press.direction = side;
    press.paged = slider;
    glutTimerFunc(kRepeatDelayMs, _gluiTimer, press.presses);
  }
  _gluiReportChange(slider);
}

// A scroll bar's drag: the pixel pressed stays under the pointer at `p` wherever the travel
// allows; past an end the knob rests there until the pointer is back over that pixel.
static void dragSpan(GLUIslider* slider, int p) {
  const GLUIstyle& style = _gluiStyle();
  const GLUIknob knob = _gluiKnobOf(slider, style);
  const long long lowest = _gluiLowestKnob(knob, style);
  const long long highest = _gluiHighestKnob(slider->length, knob, style);
  const long long wanted = static_cast<long long>(p) - _glui.press.grab + knob.before;
  const long long held = wanted > highest ? highest : wanted < lowest ? lowest : wanted;
  int& anchor = slider->type == GLUI_HORIZONTAL ? _glui.press.anchorX : _glui.press.anchorY;
  _gluiDragKnob(slider, static_cast<int>(held - anchor));
  anchor = static_cast<int>(held);
  _gluiConstrainKnob(slider);
  _gluiReportChange(slider);
}

void _gluiMotion(int x, int y) {
  GLUIslider* slider = _glui.press.dragged;
  if (!slider) {
    // No drag, as while a page repeats: the window's own slider, if still there, has its parent.
    if (const GLUIslider* under = _glutSliderFromWindow(glutGetWindow())) _gluiEndInParent(under);
    return;
  }
  alongTrack(slider, &x, &y);
  if (_gluiSpanned(slider)) {
    dragSpan(slider, slider->type == GLUI_HORIZONTAL ? x : y);
    return;
  }

  const bool horizontal = slider->type == GLUI_HORIZONTAL;
  int& anchor = horizontal ? _glui.press.anchorX : _glui.press.anchorY;
  // The knob follows the pointer within the hot zone; a pointer beyond it counts as at its edge,
  // so a quick flick goes as far as a slow drag, the pointer's moves beyond move nothing more, and
  // a pointer coming back moves the knob at once.
  const GLUIstyle& style = _gluiStyle();
  const int first = style.dragStart;
  const int last = slider->length - style.dragEndGap;
  if (first <= last) {
    if (anchor < first) anchor = first;
    if (anchor > last) anchor = last;
    const int p = horizontal ? x : y;
    const int at = p < first ? first : p > last ? last : p;
    _gluiDragKnob(slider, at - anchor);
    anchor = at;
  }
  _gluiConstrainKnob(slider);
  _gluiReportChange(slider);
}

// ---- hover -----------------------------------------------------------------------------------

void _gluiPassive(int x, int y) {
  GLUIslider* slider = _gluiCurrentSlider();
  if (!slider) return;
  alongTrack(slider, &x, &y);
  slider->lit = !slider->disabled && _gluiHitKnob(slider, x, y) == 0;
  // Against the last frame, not the last motion: a release clears the highlight without a frame.
  if (slider->lit != slider->shown_lit) glutPostWindowRedisplay(slider->window);
  _gluiEndInParent(slider);
}

void _gluiEntry(int /*state*/) {
  GLUIslider* slider = _gluiCurrentSlider();
  if (!slider) return;
  slider->lit = 0;
  if (slider->shown_lit) glutPostWindowRedisplay(slider->window);
  _gluiEndInParent(slider);
}

// ---- auto-repeat -----------------------------------------------------------------------------

void _gluiTimer(int value) {
  // Only the latest press's chain goes on, while its button is held on a slider still there: a
  // release, or the paged slider's removal, leaves nothing paged.
  const GLUIpress& press = _glui.press;
  GLUIslider* slider = press.paged;
  if (value != press.presses || !slider || press.direction == 0) return;
  if (!_gluiInside(slider)) {
    _gluiEndInParent(slider);
    return;
  }

  _gluiMoveKnob(slider, kPageMove, press.direction < 0 ? -1 : 1);
  glutTimerFunc(kRepeatIntervalMs, _gluiTimer, value);
  _gluiReportChange(slider);
}

// ---- the pointer's y -------------------------------------------------------------------------

void _gluiConvertY(const GLUIslider* slider, int* y) {
  if (slider->win_h >= 0) {
    *y = slider->win_h - *y;
    return;
  }
  // The parent stays current: every handler ends there, so switching back would bind the slider's
  // GL context for nothing.
  glutSetWindow(slider->parent);
  const int parentHeight = glutGet(GLUT_WINDOW_HEIGHT);
  *y = parentHeight + slider->win_h - slider->win_y - *y;
}

}  // namespace glui_internal
