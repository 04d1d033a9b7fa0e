// The style: every size a slider draws or measures, given here at scale 1 and multiplied by the
// scale once, when the scale changes, the value's font, and the palette the parts' colours make.
#include <GL/glut.h>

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

// ---- the value's text, at scale 1 -------------------------------------------------------------

// Pixels the text keeps free between its glyphs' box and each side of the track's face.
constexpr int kTextMargin = 1;
// The fonts of the value's text, GLUT's bitmap fonts nearest the scale's size: Helvetica 12 at
// scale 1, Helvetica 18 at 2, and at 3 and 4 the largest, Times Roman 24; each with its glyphs'
// rows and those below the baseline.
constexpr int kHelvetica12Height = 16;
constexpr int kHelvetica12Descent = 4;
constexpr int kHelvetica18Height = 23;
constexpr int kHelvetica18Descent = 5;
constexpr int kTimesRoman24Height = 29;
constexpr int kTimesRoman24Descent = 7;

static GLUIfont fontAt(int scale) {
  if (scale <= 1) return {GLUT_BITMAP_HELVETICA_12, kHelvetica12Height, kHelvetica12Descent};
  if (scale == 2) return {GLUT_BITMAP_HELVETICA_18, kHelvetica18Height, kHelvetica18Descent};
  return {GLUT_BITMAP_TIMES_ROMAN_24, kTimesRoman24Height, kTimesRoman24Descent};
}

// ---- colours ---------------------------------------------------------------------------------

// The parts' colours of a slider no program has coloured: the track's face, the knob's face, the
// light and dark edges in reddish greys of strong contrast, white text and a strong blue focus
// ring.
constexpr GLUIparts kDefaultParts = {{{0.475f, 0.3f, 0.3f},
                                      {0.575f, 0.5f, 0.5f},
                                      {0.875f, 0.8f, 0.8f},
                                      {0.275f, 0.2f, 0.2f},
                                      {1.0f, 1.0f, 1.0f},
                                      {0.2f, 0.45f, 1.0f}}};
// A disabled slider, whatever its colours: the same shapes in flat greys of weak contrast, never
// lit, its text a light grey.
constexpr GLUIpalette kDisabled = {
    {0.55f, 0.55f, 0.55f}, {0.85f, 0.85f, 0.85f}, {0.75f, 0.75f, 0.75f}, {0.65f, 0.65f, 0.65f},
    {0.85f, 0.85f, 0.85f}, {0.55f, 0.55f, 0.55f}, {0.55f, 0.55f, 0.55f}, {0.85f, 0.85f, 0.85f}};
// The grip's light lines are this much lighter than the light edge, its dark lines this much
// darker than the dark edge.
constexpr float kGripContrast = 0.1f;
// Each ring inward steps this much from the rim's extreme toward the middle.
constexpr float kRingStep = 1.0f / 15.0f;
// Added to a lit rectangle's face and to its lower and right rings.
constexpr float kLitBoost = 0.15f;

static float unit(float component) {
  if (!(component > 0.0f)) return 0.0f;
  return component < 1.0f ? component : 1.0f;
}

GLUIshade _gluiLifted(GLUIshade shade, float amount) {
  return {unit(shade.red + amount), unit(shade.green + amount), unit(shade.blue + amount)};
}

GLUIpalette _gluiPalette(const GLUIparts& parts) {
  const GLUIshade light = parts.colour[GLUI_LIGHT_COLOUR];
  const GLUIshade dark = parts.colour[GLUI_DARK_COLOUR];
  return {dark,
          light,
          parts.colour[GLUI_KNOB_COLOUR],
          parts.colour[GLUI_TRACK_COLOUR],
          _gluiLifted(light, kGripContrast),
          _gluiLifted(dark, -kGripContrast),
          parts.colour[GLUI_FOCUS_COLOUR],
          parts.colour[GLUI_TEXT_COLOUR]};
}

GLUIstyle _gluiStyleAt(int scale, const GLUIcolours& shared) {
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
  style.font = fontAt(scale);
  style.textMargin = kTextMargin * scale;
  style.parts = kDefaultParts;
  for (int part = 0; part < kParts; ++part) {
    if (shared.given & (1u << part)) style.parts.colour[part] = shared.parts.colour[part];
  }
  style.enabled = _gluiPalette(style.parts);
  style.disabled = kDisabled;
  style.ringStep = kRingStep;
  style.litBoost = kLitBoost;
  return style;
}

}  // namespace glui_internal
