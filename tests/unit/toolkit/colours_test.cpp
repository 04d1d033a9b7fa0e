// A slider's colours: the six parts a program sets, for one slider or for all (window 0), and
// every shade of the picture made from them.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "tests/unit/common/fixture.h"

namespace {

using namespace glui_internal;

// ---- the picture's shades, as the parts make them --------------------------------------------

struct Rgb {
  float red, green, blue;
};

// The parts of 0.4.0's picture: track, knob, light edge, dark edge, text, focus ring.
constexpr Rgb kDefaults[] = {{0.475f, 0.3f, 0.3f}, {0.575f, 0.5f, 0.5f}, {0.875f, 0.8f, 0.8f},
                             {0.275f, 0.2f, 0.2f}, {1.0f, 1.0f, 1.0f},   {0.2f, 0.45f, 1.0f}};
// Each ring inward steps this much from its edge's colour toward the middle.
constexpr float kRing = 1.0f / 15.0f;
// The highlight's lift of the knob's face and its lower and right rings.
constexpr float kLit = 0.15f;
// The grip's lines' step beyond the edges.
constexpr float kGrip = 0.1f;
// The shapes of a focused slider's frame: seven for the track, the ring, seven for the knob and
// two of grip lines.
constexpr size_t kShapes = 17;

float unit(float c) {
  return c < 0.0f ? 0.0f : c > 1.0f ? 1.0f : c;
}

Rgb plus(Rgb c, float amount) {
  return {unit(c.red + amount), unit(c.green + amount), unit(c.blue + amount)};
}

// The colours of a horizontal slider's frame, shape by shape: the track's lower and right rings
// from the light edge, its upper and left from the dark, its face; the focus ring when shown; the
// knob's rings the other way round and its face, lifted when lit; the grip's light and dark lines.
std::vector<Rgb> shades(const std::vector<Rgb>& parts, bool lit, bool ring) {
  const Rgb track = parts[GLUI_TRACK_COLOUR], knob = parts[GLUI_KNOB_COLOUR];
  const Rgb light = parts[GLUI_LIGHT_COLOUR], dark = parts[GLUI_DARK_COLOUR];
  const float boost = lit ? kLit : 0.0f;
  std::vector<Rgb> all;
  all.reserve(kShapes);
  for (int i = 0; i < 3; ++i) all.push_back(plus(light, -i * kRing));
  for (int i = 0; i < 3; ++i) all.push_back(plus(dark, i * kRing));
  all.push_back(track);
  if (ring) all.push_back(parts[GLUI_FOCUS_COLOUR]);
  for (int i = 0; i < 3; ++i) all.push_back(plus(dark, i * kRing + boost));
  for (int i = 0; i < 3; ++i) all.push_back(plus(light, -i * kRing));
  all.push_back(plus(knob, boost));
  all.push_back(plus(light, kGrip));
  all.push_back(plus(dark, -kGrip));
  return all;
}

long byteOf(float component) {
  return std::lrint(component * 255.0f);
}

// Shade by shade within a byte: the rings' steps are 17 bytes, the grip's 25, the highlight's 38.
void expectShades(const std::vector<sim::Shape>& frame, const std::vector<Rgb>& expected) {
  ASSERT_EQ(frame.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(byteOf(frame[i].colour.red), byteOf(expected[i].red), 1) << "shape " << i;
    EXPECT_NEAR(byteOf(frame[i].colour.green), byteOf(expected[i].green), 1) << "shape " << i;
    EXPECT_NEAR(byteOf(frame[i].colour.blue), byteOf(expected[i].blue), 1) << "shape " << i;
  }
}

class Colours : public test::ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    parent = makeParent(640, 480);
    slider = gluiHorizontalSlider(parent, 10, 0, -10, 30, 0.5f, nullptr);
    sim::reshape(parent, 640, 480);
  }

  const std::vector<sim::Shape>& draw(int window) {
    sim::display(window);
    return sim::window(window).frame;
  }

  int parent = 0, slider = 0;
};

// ---- the derivation ----------------------------------------------------------------------------

struct PartColour {
  const char* name;
  int part;
  Rgb colour;
};

// Each part in a colour of its own, one near an end so that the shades beyond it stop at 0 or 1.
constexpr PartColour kPartColours[] = {
    {"Track", GLUI_TRACK_COLOUR, {0.12f, 0.6f, 0.32f}},
    {"Knob", GLUI_KNOB_COLOUR, {0.88f, 0.2f, 0.4f}},
    {"Light", GLUI_LIGHT_COLOUR, {0.95f, 0.72f, 0.12f}},
    {"Dark", GLUI_DARK_COLOUR, {0.05f, 0.25f, 0.88f}},
    {"Focus", GLUI_FOCUS_COLOUR, {0.9f, 0.8f, 0.1f}},
};

void PrintTo(const PartColour& p, std::ostream* out) {
  *out << p.name;
}

class ColourDerivation : public Colours, public ::testing::WithParamInterface<PartColour> {};

TEST_P(ColourDerivation, EveryShadeFollowsFromThePartsUnlitLitAndFocused) {
  const PartColour p = GetParam();
  std::vector<Rgb> parts(std::begin(kDefaults), std::end(kDefaults));
  parts[p.part] = p.colour;
  gluiSetSliderColour(slider, p.part, p.colour.red, p.colour.green, p.colour.blue);
  gluiFocusSlider(slider);  // by the program: the ring shows
  {
    SCOPED_TRACE("unlit, focused");
    expectShades(draw(slider), shades(parts, false, true));
  }
  record(slider)->lit = 1;
  {
    SCOPED_TRACE("lit, focused");
    expectShades(draw(slider), shades(parts, true, true));
  }
}

INSTANTIATE_TEST_SUITE_P(EachPart, ColourDerivation, ::testing::ValuesIn(kPartColours),
                         [](const ::testing::TestParamInfo<PartColour>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(Colours, DefaultsDrawTheOldPicture) {
  expectShades(draw(slider), shades({std::begin(kDefaults), std::end(kDefaults)}, false, false));
}

// ---- window 0 and a slider's own -------------------------------------------------------------

TEST_F(Colours, WindowZeroColoursEverySliderWithoutItsOwnAndLaterOnes) {
  const int other = gluiHorizontalSlider(parent, 10, 40, -10, 30, 0.5f, nullptr);
  sim::reshape(parent, 640, 480);
  gluiSetSliderColour(slider, GLUI_TRACK_COLOUR, 0.1f, 0.6f, 0.3f);
  sim::window(slider).redisplayPending = false;
  sim::window(other).redisplayPending = false;

  gluiSetSliderColour(0, GLUI_TRACK_COLOUR, 0.7f, 0.1f, 0.2f);
  gluiSetSliderColour(0, GLUI_KNOB_COLOUR, 0.2f, 0.3f, 0.9f);
  EXPECT_TRUE(sim::window(other).redisplayPending);
  const int later = gluiHorizontalSlider(parent, 10, 80, -10, 30, 0.5f, nullptr);
  sim::reshape(parent, 640, 480);

  std::vector<Rgb> shared(std::begin(kDefaults), std::end(kDefaults));
  shared[GLUI_TRACK_COLOUR] = {0.7f, 0.1f, 0.2f};
  shared[GLUI_KNOB_COLOUR] = {0.2f, 0.3f, 0.9f};
  std::vector<Rgb> own = shared;
  own[GLUI_TRACK_COLOUR] = {0.1f, 0.6f, 0.3f};
  {
    SCOPED_TRACE("its own track, window 0's knob");
    expectShades(draw(slider), shades(own, false, false));
  }
  for (int window : {other, later}) {
    SCOPED_TRACE(window);
    expectShades(draw(window), shades(shared, false, false));
  }
}

// Given before any slider, and before the scale is known, window 0's colour reaches the first.
TEST(ColoursBeforeSliders, WindowZeroColoursTheFirstSliderMade) {
  sim::reset();
  sim::resetToolkit();
  gluiSetSliderColour(0, GLUI_DARK_COLOUR, 0.05f, 0.25f, 0.88f);
  glutInitWindowSize(640, 480);
  const int parent = glutCreateWindow("parent");
  const int slider = gluiHorizontalSlider(parent, 10, 0, 600, 30, 0.5f, nullptr);
  sim::display(slider);
  std::vector<Rgb> parts(std::begin(kDefaults), std::end(kDefaults));
  parts[GLUI_DARK_COLOUR] = {0.05f, 0.25f, 0.88f};
  expectShades(sim::window(slider).frame, shades(parts, false, false));
  sim::resetToolkit();
}

TEST_F(Colours, ComponentsAreClampedAndAWindowWithoutASliderChangesNothing) {
  gluiSetSliderColour(slider, GLUI_KNOB_COLOUR, -0.5f, 2.0f, 0.5f);
  std::vector<Rgb> parts(std::begin(kDefaults), std::end(kDefaults));
  parts[GLUI_KNOB_COLOUR] = {0.0f, 1.0f, 0.5f};
  expectShades(draw(slider), shades(parts, false, false));

  const std::vector<sim::Shape> before = draw(slider);
  test::StdoutCapture errors(2);
  gluiSetSliderColour(parent, GLUI_KNOB_COLOUR, 0.1f, 0.1f, 0.1f);
  gluiSetSliderColour(12345, GLUI_TRACK_COLOUR, 0.1f, 0.1f, 0.1f);
  EXPECT_TRUE(test::sameShapes(draw(slider), before));
  EXPECT_EQ(errors.text(), "");
}

// ---- refused ---------------------------------------------------------------------------------

struct Refused {
  const char* name;
  int window;  // 0 for window 0, 1 for the slider
  int part;
  float red, green, blue;
};

constexpr Refused kRefused[] = {
    {"PartBelow", 1, -1, 0.1f, 0.2f, 0.3f},
    {"PartAbove", 1, 6, 0.1f, 0.2f, 0.3f},
    {"PartFar", 0, 1000, 0.1f, 0.2f, 0.3f},
    {"RedNaN", 1, GLUI_TRACK_COLOUR, NAN, 0.2f, 0.3f},
    {"GreenNaN", 0, GLUI_KNOB_COLOUR, 0.1f, NAN, 0.3f},
    {"BlueNaN", 1, GLUI_TEXT_COLOUR, 0.1f, 0.2f, NAN},
};

void PrintTo(const Refused& r, std::ostream* out) {
  *out << r.name;
}

class RefusedColour : public Colours, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedColour, PrintsOneLineAndChangesNothing) {
  const Refused r = GetParam();
  gluiSetSliderFormat(slider, "%.2f");
  gluiFocusSlider(slider);
  const std::vector<sim::Shape> before = draw(slider);
  sim::window(slider).redisplayPending = false;
  test::StdoutCapture errors(2);
  gluiSetSliderColour(r.window == 0 ? 0 : slider, r.part, r.red, r.green, r.blue);
  const std::vector<std::string> lines = errors.lines();
  ASSERT_EQ(lines.size(), 1u) << errors.text();
  EXPECT_EQ(lines[0].rfind("glui: ", 0), 0u) << lines[0];
  EXPECT_FALSE(sim::window(slider).redisplayPending);
  EXPECT_TRUE(test::sameShapes(draw(slider), before));
}

INSTANTIATE_TEST_SUITE_P(Colours, RefusedColour, ::testing::ValuesIn(kRefused),
                         [](const ::testing::TestParamInfo<Refused>& info) {
                           return std::string(info.param.name);
                         });

// ---- disabled --------------------------------------------------------------------------------

TEST_F(Colours, ADisabledSliderKeepsItsGreysWhateverItsColours) {
  const int plain = gluiHorizontalSlider(parent, 10, 40, -10, 30, 0.5f, nullptr);
  sim::reshape(parent, 640, 480);
  const std::vector<sim::Shape> tinted = [&] {
    for (const PartColour& p : kPartColours) {
      gluiSetSliderColour(slider, p.part, p.colour.red, p.colour.green, p.colour.blue);
    }
    return draw(slider);
  }();
  for (int window : {slider, plain}) gluiSetSliderEnabled(window, 0);
  EXPECT_TRUE(test::sameShapes(draw(slider), draw(plain))) << "the greys of a default slider";
  gluiSetSliderEnabled(slider, 1);
  EXPECT_TRUE(test::sameShapes(draw(slider), tinted));
}

}  // namespace
