// The slider's picture on the real GL driver, pixel for pixel: the toolkit draws every ring, face
// and grip line as a rectangle of whole pixels in a few batches of quads; these tests draw the
// same picture the way it was first drawn, one line strip per ring, a rectangle per face and GL
// lines for the grip, and compare the two over many sizes, knob places, both orientations, lit
// and unlit, in 0.4.0's colours and in a program's, windows of one to six pixels a side included.
// They run in this process against the binary's private Xvfb, reading back pixels with
// glReadPixels.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gl_canvas.h"
#include "glui/glui_internal.h"
#include "x_server_environment.h"

namespace {

// The bevel and the knob at scale 1, as the toolkit's style measures them.
const int kBevel = glui_internal::_gluiStyleAt(1).bevel;
const int kKnobBefore = glui_internal::_gluiStyleAt(1).knob.before;
const int kKnobLength = glui_internal::_gluiStyleAt(1).knob.length;

// ---- the picture drawn with lines ------------------------------------------------------------

struct Shade {
  float red, green, blue;
};

// The colours the picture is drawn in with lines.
struct LinePalette {
  Shade rimDark, rimLight, raisedFace, sunkenFace, gripLight, gripDark;
};

// 0.4.0's picture.
constexpr LinePalette kOldPalette = {{0.275f, 0.2f, 0.2f}, {0.875f, 0.8f, 0.8f},
                                     {0.575f, 0.5f, 0.5f}, {0.475f, 0.3f, 0.3f},
                                     {0.975f, 0.9f, 0.9f}, {0.175f, 0.1f, 0.1f}};
constexpr float kRingStep = 1.0f / 15.0f;
constexpr float kLitBoost = 0.15f;
constexpr int kGripOffsets[] = {-3, 0, 3};
constexpr int kGripInset = 5;

// A program's colours for the parts (track, knob, light edge, dark edge), some near an end so
// that the shades beyond them stop there, and the palette they make: the grip a tenth beyond the
// edges, each component held within [0, 1] (as GL holds a colour given in floats).
constexpr Shade kTrack = {0.12f, 0.6f, 0.32f};
constexpr Shade kKnob = {0.88f, 0.2f, 0.4f};
constexpr Shade kLight = {0.95f, 0.72f, 0.12f};
constexpr Shade kDark = {0.05f, 0.25f, 0.88f};
constexpr float kGripStep = 0.1f;
constexpr LinePalette kPartsPalette = {
    kDark,
    kLight,
    kKnob,
    kTrack,
    {kLight.red + kGripStep, kLight.green + kGripStep, kLight.blue + kGripStep},
    {kDark.red - kGripStep, kDark.green - kGripStep, kDark.blue - kGripStep}};

void colour(Shade shade, float amount) {
  glColor3f(shade.red + amount, shade.green + amount, shade.blue + amount);
}

void vertex(int x, int y) {
  glVertex2f(static_cast<float>(x), static_cast<float>(y));
}

void embossWithLines(const LinePalette& p, bool raised, bool lit, int x, int y, int width,
                     int height) {
  const float boost = lit ? kLitBoost : 0.0f;
  for (int i = 0; i < kBevel; ++i) {
    const float c = static_cast<float>(i) * kRingStep;
    raised ? colour(p.rimDark, c + boost) : colour(p.rimLight, -(c + boost));
    glBegin(GL_LINE_STRIP);
    vertex(x + i + 1, y + i);
    vertex(x + width - i - 1, y + i);
    vertex(x + width - i - 1, y + height - i);
    glEnd();
  }
  for (int i = 0; i < kBevel; ++i) {
    const float c = static_cast<float>(i) * kRingStep;
    raised ? colour(p.rimLight, -c) : colour(p.rimDark, c);
    glBegin(GL_LINE_STRIP);
    vertex(x + i, y + i);
    vertex(x + i, y + height - i - 1);
    vertex(x + width - i - 1, y + height - i - 1);
    glEnd();
  }
  colour(raised ? p.raisedFace : p.sunkenFace, boost);
  glRectf(static_cast<float>(x + kBevel), static_cast<float>(y + kBevel),
          static_cast<float>(x + width - kBevel), static_cast<float>(y + height - kBevel));
}

void gripWithLines(bool horizontal, int knob, int across, Shade shade, int shift) {
  colour(shade, 0.0f);
  glBegin(GL_LINES);
  for (int offset : kGripOffsets) {
    const int along = knob + offset + shift;
    if (horizontal) {
      vertex(along, kGripInset);
      vertex(along, across - kGripInset);
    } else {
      vertex(kGripInset, along);
      vertex(across - kGripInset, along);
    }
  }
  glEnd();
}

void sliderWithLines(const LinePalette& p, bool horizontal, bool lit, int length, int across,
                     int knob) {
  const int knobStart = knob - kKnobBefore;
  if (horizontal) {
    embossWithLines(p, false, false, 0, 0, length, across);
    embossWithLines(p, true, lit, knobStart, kBevel, kKnobLength, across - 2 * kBevel);
    gripWithLines(true, knob, across, p.gripLight, 1);
    gripWithLines(true, knob, across, p.gripDark, 0);
  } else {
    embossWithLines(p, false, false, 0, 0, across, length);
    embossWithLines(p, true, lit, kBevel, knobStart, across - 2 * kBevel, kKnobLength);
    gripWithLines(false, knob, across, p.gripDark, 1);
    gripWithLines(false, knob, across, p.gripLight, 0);
  }
}

// ---- drawing and reading back ----------------------------------------------------------------

// Side of the window both pictures are drawn in, above every case's sides.
constexpr int kCanvas = 520;

// Where the canvas stands: wherever the window system puts a new window.
constexpr int kCanvasPlace = -1;

// ---- cases -----------------------------------------------------------------------------------

struct Orientation {
  bool horizontal;
  bool lit;
  bool coloured;  // the slider has the program's colours for its track, knob and edges
};

// Sides across the track: every one of 1 to 6 pixels, thinner than the bevels, none to spare for
// the knob, the grip's insets crossing, usual ones.
constexpr int kAcross[] = {1, 2, 3, 4, 5, 6, 7, 10, 11, 16, 20, 24, 33};
// Track lengths: none or less, in a window of one pixel, as in a parent narrower than the
// slider's margins; every one of 1 to 6 pixels; shorter than the knob, about the length that
// leaves it no travel, usual ones.
constexpr int kLengths[] = {-5, -1, 0, 1, 2, 3, 4, 5, 6, 20, 48, 49, 50, 51, 69, 120, 333, 500};
// Where the knob stands on its travel.
constexpr float kFractions[] = {0.0f, 0.25f, 0.5f, 1.0f};

class SliderDrawing : public ::testing::TestWithParam<Orientation> {
 protected:
  // The connection closes before the private server stops.
  static void TearDownTestSuite() { glc::close(); }
};

TEST_P(SliderDrawing, MatchesTheLineDrawingPixelForPixel) {
  ASSERT_NE(xh::gServer.display, nullptr);
  glc::open("slider drawing", kCanvas, kCanvasPlace, kCanvasPlace);
  const Orientation o = GetParam();
  int cases = 0;
  for (int across : kAcross) {
    for (int length : kLengths) {
      for (float fraction : kFractions) {
        GLUIslider slider = {};
        slider.type = o.horizontal ? GLUI_HORIZONTAL : GLUI_VERTICAL;
        slider.length = length;
        slider.lit = o.lit;
        // Half the cases with the side across requested, half relative and taken as placed.
        const int requested = cases % 2 == 0 ? across : -1;
        slider.win_w = o.horizontal ? length : requested;
        slider.win_h = o.horizontal ? requested : length;
        // A window is at least one pixel a side, whatever the track's length.
        const int along = length < 1 ? 1 : length;
        slider.placed_w = o.horizontal ? along : across;
        slider.placed_h = o.horizontal ? across : along;
        if (o.coloured) {
          const Shade parts[] = {kTrack, kKnob, kLight, kDark};
          for (int part = 0; part < 4; ++part) {
            slider.colours.parts.colour[part] = {parts[part].red, parts[part].green,
                                                 parts[part].blue};
            slider.colours.given |= 1u << part;
          }
        }
        slider.knob = glui_internal::_gluiKnobPosition(&slider, fraction);
        glui_internal::_gluiConstrainKnob(&slider);
        ++cases;

        const int width = slider.placed_w;
        const int height = slider.placed_h;
        const std::vector<unsigned char> expected = glc::picture(width, height, [&] {
          sliderWithLines(o.coloured ? kPartsPalette : kOldPalette, o.horizontal, o.lit, length,
                          across, slider.knob);
        });
        const std::vector<unsigned char> drawn =
            glc::picture(width, height, [&] { glui_internal::_gluiDrawSlider(&slider); });
        ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        size_t differing = 0;
        size_t first = 0;
        for (size_t i = 0; i < expected.size(); i += 3) {
          if (expected[i] == drawn[i] && expected[i + 1] == drawn[i + 1] &&
              expected[i + 2] == drawn[i + 2]) {
            continue;
          }
          if (differing++ == 0) first = i / 3;
        }
        EXPECT_EQ(differing, 0u) << width << " x " << height << ", knob " << slider.knob
                                 << ": first at (" << first % static_cast<size_t>(width) << ", "
                                 << first / static_cast<size_t>(width) << ") from the lower left";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    BothOrientations, SliderDrawing,
    ::testing::Values(Orientation{true, false, false}, Orientation{true, true, false},
                      Orientation{false, false, false}, Orientation{false, true, false},
                      Orientation{true, false, true}, Orientation{true, true, true},
                      Orientation{false, false, true}, Orientation{false, true, true}),
    [](const ::testing::TestParamInfo<Orientation>& info) {
      return std::string(info.param.horizontal ? "Horizontal" : "Vertical") +
             (info.param.lit ? "Lit" : "Unlit") +
             (info.param.coloured ? "InTheProgramsColours" : "");
    });

}  // namespace
