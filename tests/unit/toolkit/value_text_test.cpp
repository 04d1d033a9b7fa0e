// The value as text on a slider: the formats a program may give and those refused, the text's
// place, font and colour, where it does not fit, and the text following every change of the value.
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "tests/unit/common/fixture.h"

namespace {

using namespace glui_internal;

// The font of each scale, its glyphs' box (rows, and rows below the baseline) and, in the
// simulation, every character's advance.
struct Font {
  void* font;
  int height, descent, advance;
};
Font fontOf(int scale) {
  if (scale == 1) return {GLUT_BITMAP_HELVETICA_12, 16, 4, 7};
  if (scale == 2) return {GLUT_BITMAP_HELVETICA_18, 23, 5, 10};
  return {GLUT_BITMAP_TIMES_ROMAN_24, 29, 7, 12};
}
// The track's rim, at scale 1.
constexpr int kRim = 3;

class ValueText : public test::ToolkitTest {
 protected:
  // A 620 x 30 strip at fraction 0.25.
  void SetUp() override {
    ToolkitTest::SetUp();
    parent = makeParent(640, 480);
    slider = gluiHorizontalSlider(parent, 10, 0, -10, 30, 0.25f, nullptr);
    sim::reshape(parent, 640, 480);
  }

  const std::vector<sim::Shape>& draw(int window) {
    sim::display(window);
    return sim::window(window).frame;
  }

  // The text the slider's frame draws; "" when it draws none. Fails when the frame draws text
  // anywhere but last, after the knob.
  std::string drawnText(int window) {
    const std::vector<sim::Shape>& frame = draw(window);
    for (size_t i = 0; i + 1 < frame.size(); ++i) {
      EXPECT_NE(frame[i].mode, sim::kBitmapText) << "shape " << i << " of " << frame.size();
    }
    if (frame.empty() || frame.back().mode != sim::kBitmapText) return "";
    return frame.back().text;
  }

  int parent = 0, slider = 0;
};

// ---- the format's grammar --------------------------------------------------------------------

struct Accepted {
  const char* format;
  const char* text;  // what it makes of 0.25
};

const Accepted kAccepted[] = {
    {"%f", "0.250000"},
    {"%.2f", "0.25"},
    {"%.f", "0"},
    {"%6.2f%%", "  0.25%"},
    {"Gain %+.2f dB", "Gain +0.25 dB"},
    {"%-12.3e|", "2.500e-01   |"},
    {"% 08.2F", " 0000.25"},
    {"%#.0f", "0."},
    {"%E", "2.500000E-01"},
    {"%g", "0.25"},
    {"%G", "0.25"},
    {"%-+ #0g", "+0.250000"},
    {"%%%.2f%%", "%0.25%"},
    // Text beyond 63 bytes is cut; a format of 63 bytes is allowed.
    {"%99.99f", "0.2500000000000000000000000000000000000000000000000000000000000"},
    {"%fxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
     "0.250000xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
};

TEST_F(ValueText, EveryAcceptedFormatShowsTheValueAsPrintfWould) {
  for (const Accepted& a : kAccepted) {
    SCOPED_TRACE(a.format);
    test::StdoutCapture errors(2);
    gluiSetSliderFormat(slider, a.format);
    EXPECT_EQ(errors.text(), "");
    EXPECT_EQ(drawnText(slider), a.text);
  }
  EXPECT_EQ(std::strlen(kAccepted[13].text), 63u);
  EXPECT_EQ(std::strlen(kAccepted[14].format), 63u);
}

const char* const kRefused[] = {
    "%s",
    "%n",
    "%d",
    "%i",
    "%x",
    "%c",
    "%p",
    "%a",
    "%q",
    "%'f",
    "%*f",
    "%.*f",
    "%lf",
    "%Lf",
    "%hf",
    "%1$f",
    "%f%f",
    "%f and %e",
    "no conversion",
    "100%",
    "%",
    "%%",
    "%f%",
    "%5%",
    "%100f",
    "%.100f",
    "%5",
    "%.2",
    // 64 bytes.
    "%fxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
    // Far longer, its conversion far on.
    "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx%f",
};

TEST_F(ValueText, EveryRefusedFormatPrintsOneLineAndTheTextStays) {
  gluiSetSliderFormat(slider, "<%.3f>");
  ASSERT_EQ(drawnText(slider), "<0.250>");
  for (const char* format : kRefused) {
    SCOPED_TRACE(format);
    sim::window(slider).redisplayPending = false;
    test::StdoutCapture errors(2);
    gluiSetSliderFormat(slider, format);
    const std::vector<std::string> lines = errors.lines();
    ASSERT_EQ(lines.size(), 1u) << errors.text();
    EXPECT_EQ(lines[0].rfind("glui: ", 0), 0u) << lines[0];
    EXPECT_FALSE(sim::window(slider).redisplayPending);
    EXPECT_EQ(drawnText(slider), "<0.250>");
  }
}

TEST_F(ValueText, NullOrEmptyRemovesTheTextAndTheToolkitKeepsItsOwnCopy) {
  char format[] = "%.2f";
  gluiSetSliderFormat(slider, format);
  std::strcpy(format, "%s");
  EXPECT_EQ(drawnText(slider), "0.25");
  const std::vector<sim::Shape> withText = draw(slider);
  for (const char* none : {static_cast<const char*>(nullptr), ""}) {
    gluiSetSliderFormat(slider, "%.2f");
    test::StdoutCapture errors(2);
    gluiSetSliderFormat(slider, none);
    EXPECT_EQ(errors.text(), "");
    const std::vector<sim::Shape>& frame = draw(slider);
    EXPECT_EQ(frame.size(), withText.size() - 1) << "the frame of a slider that never had text";
    EXPECT_EQ(drawnText(slider), "");
  }
  gluiSetSliderFormat(parent, "%.2f");  // a window with no slider
  EXPECT_EQ(drawnText(slider), "");
}

// The value in the slider's units, its range's, linear, logarithmic and stepped.
TEST_F(ValueText, ShowsTheValueInItsUnitsAndFollowsItsRange) {
  gluiSetSliderFormat(slider, "%.1f dB");
  gluiSetSliderRange(slider, -60.0, 12.0);
  EXPECT_EQ(drawnText(slider), "-42.0 dB") << "-60 + 0.25 x 72";
  sim::window(slider).redisplayPending = false;
  gluiSetSliderRange(slider, 20.0, 20000.0);
  gluiSetSliderLogarithmic(slider, 1);
  EXPECT_TRUE(sim::window(slider).redisplayPending);
  EXPECT_EQ(drawnText(slider), "112.5 dB") << "20 x 1000^0.25";
  gluiSetSliderLogarithmic(slider, 0);
  gluiSetSliderRange(slider, -60.0, 12.0);
  gluiSetSliderSteps(slider, 72);
  gluiSetSliderValue(slider, 0.0);
  EXPECT_EQ(drawnText(slider), "0.0 dB") << "step 60 of 72, no sign";
}

// ---- place, font and colour ------------------------------------------------------------------

TEST_F(ValueText, CentredOnTheTracksFaceAfterTheKnobInTheTextColour) {
  gluiSetSliderFormat(slider, "%.2f");
  for (bool own : {false, true}) {
    if (own) gluiSetSliderColour(slider, GLUI_TEXT_COLOUR, 0.2f, 0.4f, 0.6f);
    const std::vector<sim::Shape>& frame = draw(slider);
    ASSERT_EQ(frame.size(), 17u);
    const sim::Shape& text = frame.back();
    EXPECT_EQ(text.mode, sim::kBitmapText);
    EXPECT_EQ(text.text, "0.25");
    EXPECT_EQ(text.font, GLUT_BITMAP_HELVETICA_12);
    // The face: 614 x 24 pixels from (3, 3); the text 28 pixels wide, 16 rows tall.
    ASSERT_EQ(text.vertices.size(), 1u);
    EXPECT_EQ(text.vertices[0].x, 3 + (614 - 28) / 2);
    EXPECT_EQ(text.vertices[0].y, 3 + (24 - 16) / 2 + 4) << "the baseline, 4 rows up the box";
    const sim::Colour expected = own ? sim::Colour{0.2f, 0.4f, 0.6f} : sim::Colour{1, 1, 1};
    EXPECT_NEAR(text.colour.red, expected.red, 0.5f / 255);
    EXPECT_NEAR(text.colour.green, expected.green, 0.5f / 255);
    EXPECT_NEAR(text.colour.blue, expected.blue, 0.5f / 255);
  }
  gluiSetSliderEnabled(slider, 0);
  const sim::Colour grey = draw(slider).back().colour;
  EXPECT_NEAR(grey.red, 0.85f, 0.5f / 255) << "a disabled slider's text is a light grey";
  EXPECT_EQ(grey.green, grey.red);
  EXPECT_EQ(grey.blue, grey.red);
}

// A slider of a size and scale, and whether the text fits: with a pixel (at the scale) free on
// each side of its box, the font's height and the string's width, within the face.
struct Fit {
  const char* name;
  bool horizontal;
  int across, length, scale;
  bool shown;
};

// "0.25": 28 pixels at scale 1, 40 at scale 2, 48 at 3 and 4.
constexpr Fit kFits[] = {
    {"ThinTrack", true, 23, 300, 1, false},
    {"TrackJustThickEnough", true, 24, 300, 1, true},
    {"ShortTrack", true, 30, 35, 1, false},
    {"TrackJustLongEnough", true, 30, 36, 1, true},
    {"NarrowVertical", false, 35, 300, 1, false},
    {"VerticalJustWideEnough", false, 36, 300, 1, true},
    {"ShortVertical", false, 40, 23, 1, false},
    {"VerticalJustLongEnough", false, 40, 24, 1, true},
    {"ThinAtScale2", true, 38, 300, 2, false},
    {"ThickEnoughAtScale2", true, 39, 300, 2, true},
    {"ShortAtScale2", true, 60, 55, 2, false},
    {"LongEnoughAtScale2", true, 60, 56, 2, true},
    {"NarrowAtScale3", false, 71, 300, 3, false},
    {"WideEnoughAtScale3", false, 72, 300, 3, true},
    {"ThinAtScale4", true, 60, 300, 4, false},
    {"ThickEnoughAtScale4", true, 61, 300, 4, true},
};

void PrintTo(const Fit& f, std::ostream* out) {
  *out << f.name;
}

class TextFit : public ValueText, public ::testing::WithParamInterface<Fit> {};

TEST_P(TextFit, DrawsWhereTheTextFitsTheFaceAndNoGlyphElsewhere) {
  const Fit f = GetParam();
  gluiSetScale(f.scale);
  const int window = f.horizontal
                         ? gluiHorizontalSlider(parent, 0, 100, f.length, f.across, 0.25f, nullptr)
                         : gluiVerticalSlider(parent, 0, 100, f.across, f.length, 0.25f, nullptr);
  gluiSetSliderFormat(window, "%.2f");
  const std::vector<sim::Shape> frame = draw(window);
  ASSERT_FALSE(frame.empty());
  if (!f.shown) {
    EXPECT_NE(frame.back().mode, sim::kBitmapText) << frame.back().text;
    return;
  }
  const sim::Shape& text = frame.back();
  ASSERT_EQ(text.mode, sim::kBitmapText);
  const Font font = fontOf(f.scale);
  EXPECT_EQ(text.font, font.font);
  const int rim = kRim * f.scale;
  const int faceWidth = (f.horizontal ? f.length : f.across) - 2 * rim;
  const int faceHeight = (f.horizontal ? f.across : f.length) - 2 * rim;
  EXPECT_EQ(text.vertices[0].x, rim + (faceWidth - 4 * font.advance) / 2);
  EXPECT_EQ(text.vertices[0].y, rim + (faceHeight - font.height) / 2 + font.descent);
}

INSTANTIATE_TEST_SUITE_P(SizesAndScales, TextFit, ::testing::ValuesIn(kFits),
                         [](const ::testing::TestParamInfo<Fit>& info) {
                           return std::string(info.param.name);
                         });

// ---- the text follows the value --------------------------------------------------------------

std::string formatted(float value) {
  char text[16];
  std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value));
  return text;
}

TEST_F(ValueText, FollowsEveryChangeOfTheValue) {
  gluiSetSliderFormat(slider, "%.3f");
  ASSERT_EQ(drawnText(slider), "0.250");
  struct Change {
    const char* name;
    void (*make)(int slider, int parent);
  };
  const Change changes[] = {
      {"drag to the end",
       [](int s, int) {
         const int knob = _glutSliderFromWindow(s)->knob;
         sim::press(s, knob, 15);
         sim::drag(knob + 1000, 15);
         sim::release(knob + 1000, 15);
       }},
      {"Home", [](int s, int) { sim::special(s, GLUT_KEY_HOME, 300, 15); }},
      {"a page",
       [](int s, int) {
         sim::press(s, 600, 15);
         sim::release(600, 15);
       }},
      {"an arrow", [](int s, int) { sim::special(s, GLUT_KEY_RIGHT, 300, 15); }},
      {"the wheel", [](int s, int) { sim::wheel(s, kWheelUp, 300, 15); }},
      {"gluiSetSlider", [](int s, int) { gluiSetSlider(s, 0.75f); }},
      {"steps", [](int s, int) { gluiSetSliderSteps(s, 3); }},
  };
  std::string before = drawnText(slider);
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    sim::window(slider).redisplayPending = false;
    change.make(slider, parent);
    EXPECT_TRUE(sim::window(slider).redisplayPending);
    const std::string text = drawnText(slider);
    EXPECT_EQ(text, formatted(gluiGetSlider(slider)));
    EXPECT_NE(text, before);
    before = text;
  }

  // A layout keeps the value and centres its text on the new track.
  sim::reshape(parent, 400, 480);
  const std::vector<sim::Shape>& frame = draw(slider);
  EXPECT_EQ(frame.back().text, before);
  EXPECT_EQ(frame.back().vertices[0].x, 3 + (374 - 5 * 7) / 2);
}

}  // namespace
