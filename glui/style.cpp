// The style: every size a slider draws or measures, given here at scale 1 and multiplied by the
// scale once, when the scale changes, and the palette.
#include "glui/glui_internal.h"

namespace glui_internal {

// ---- sizes at scale 1 ------------------------------------------------------------------------

// Width in pixels of a line of the picture: a rim's ring, a grip line.
constexpr int kLineWidth = 1;
// Rings of a bevel: the track's rim, and the knob's inset from the track's long sides.
constexpr int kRings = 3;
// Pixels of the knob before its position, along the track; also the hot zone's reach each side.
constexpr int kKnobBefore = 20;
// Pixels of the knob from its position on, along the track.
constexpr int kKnobAfter = 23;
// Offsets from the knob position of the three grooves' first lines.
constexpr int kGripOffsets[kGripGrooves] = {-3, 0, 3};
// Inset of the grip lines from the track's long sides.
constexpr int kGripInset = 5;
// Width of the focus ring: the outer two of the rim's three rings.
constexpr int kFocusRingWidth = 2;
// Pixels at the track's end where a drag stops following the pointer.
constexpr int kDragEndMargin = 6;
// Pixels past the rim where a drag starts following the pointer, and past the end's margin where
// it stops: one, at every scale.
constexpr int kDragZonePastEdge = 1;
// Pixels an arrow key moves the knob.
constexpr int kKeyStep = 1;

// ---- colours ---------------------------------------------------------------------------------

// An enabled slider: reddish greys of strong contrast.
constexpr GLUIpalette kEnabled = {{0.275f, 0.2f, 0.2f}, {0.875f, 0.8f, 0.8f}, {0.575f, 0.5f, 0.5f},
                                  {0.475f, 0.3f, 0.3f}, {0.975f, 0.9f, 0.9f}, {0.175f, 0.1f, 0.1f}};
// A disabled slider: the same shapes in flat greys of weak contrast, never lit.
constexpr GLUIpalette kDisabled = {{0.55f, 0.55f, 0.55f}, {0.85f, 0.85f, 0.85f},
                                   {0.75f, 0.75f, 0.75f}, {0.65f, 0.65f, 0.65f},
                                   {0.85f, 0.85f, 0.85f}, {0.55f, 0.55f, 0.55f}};
// Each ring inward steps this much from the rim's extreme toward the middle.
constexpr float kRingStep = 1.0f / 15.0f;
// Added to a lit rectangle's face and to its lower and right rings.
constexpr float kLitBoost = 0.15f;
// The focus ring, over the track's rim along all four sides of the slider: a strong blue.
constexpr GLUIshade kFocusRing = {0.2f, 0.45f, 1.0f};

GLUIstyle _gluiStyleAt(int scale) {
  GLUIstyle style = {};
  style.line = kLineWidth * scale;
  style.rings = kRings;
  style.bevel = kRings * kLineWidth * scale;
  style.knob = {kKnobBefore * scale, (kKnobBefore + kKnobAfter) * scale};
  for (int i = 0; i < kGripGrooves; ++i) style.gripOffsets[i] = kGripOffsets[i] * scale;
  style.gripInset = kGripInset * scale;
  style.focusRing = kFocusRingWidth * scale;
  style.hotReach = kKnobBefore * scale;
  style.dragStart = style.bevel + kDragZonePastEdge;
  style.dragEndGap = kDragEndMargin * scale + kDragZonePastEdge;
  style.keyStep = kKeyStep * scale;
  style.enabled = kEnabled;
  style.disabled = kDisabled;
  style.ringStep = kRingStep;
  style.litBoost = kLitBoost;
  style.focus = kFocusRing;
  return style;
}

}  // namespace glui_internal
