// The scale: set by the program or GLUI_SCALE, every size a slider draws or measures multiplied
// by it, and the plot's strip as tall as the scale makes it.
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "plot_app/plot.h"
#include "tests/unit/common/environment.h"
#include "tests/unit/common/fixture.h"

namespace {

using namespace glui_internal;
using test::reports;

// GLUI_SCALE set (or unset, for null) for the scope's lifetime.
struct ScaleVariable {
  // Null takes the unset branch, so a GLUI_SCALE inherited from the shell that runs the tests
  // cannot reach the toolkit either.
  explicit ScaleVariable(const char* value) {
    if (value) {
      test::setVariable("GLUI_SCALE", value);
    } else {
      test::unsetVariable("GLUI_SCALE");
    }
  }
  // The variable is unset, not put back to an earlier value. That also clears what a test sets
  // inside the scope, as the "3" in IsReadWhenTheFirstSliderIsMade.
  ~ScaleVariable() { test::unsetVariable("GLUI_SCALE"); }
};

using Scale = test::ToolkitTest;

// ---- the scale's sources ---------------------------------------------------------------------

TEST_F(Scale, TheProgramSetsOneToFourAndAnythingElseChangesNothingWithALine) {
  ScaleVariable unset(nullptr);
  // The 2 is the descriptor of standard error; the complaints go there.
  test::StdoutCapture errors(2);
  EXPECT_EQ(gluiGetScale(), 1);
  for (int scale : {0, 5, -2}) gluiSetScale(scale);
  EXPECT_EQ(gluiGetScale(), 1);
  gluiSetScale(3);
  EXPECT_EQ(gluiGetScale(), 3);
  gluiSetScale(4);
  gluiSetScale(1000);
  EXPECT_EQ(gluiGetScale(), 4);
  // One line for each refused call and none for 3 and 4, which are accepted. The last line ends in
  // 4 because 1000 came after gluiSetScale(4), so the message names the scale in force at the
  // refusal.
  const std::vector<std::string> expected = {"glui: scale 0 is not 1, 2, 3 or 4; it stays 1",
                                             "glui: scale 5 is not 1, 2, 3 or 4; it stays 1",
                                             "glui: scale -2 is not 1, 2, 3 or 4; it stays 1",
                                             "glui: scale 1000 is not 1, 2, 3 or 4; it stays 4"};
  EXPECT_EQ(errors.lines(), expected);
}

struct VariableCase {
  const char* value;
  int scale;
  const char* message;  // on standard error, or "" for none
};
// GoogleTest finds this by argument-dependent lookup. This suite has no name generator, so its
// tests are only numbered, and this text is what tells which value failed.
void PrintTo(const VariableCase& c, std::ostream* out) {
  *out << "GLUI_SCALE=\"" << c.value << "\"";
}

class ScaleFromTheEnvironment : public Scale, public ::testing::WithParamInterface<VariableCase> {};

// Two sliders are made but at most one message is expected, so a refused value is not read and
// complained about again at the second slider.
TEST_P(ScaleFromTheEnvironment, IsReadWhenTheFirstSliderIsMade) {
  const VariableCase& c = GetParam();
  ScaleVariable variable(c.value);
  test::StdoutCapture errors(2);
  const int parent = makeParent(400, 300);
  gluiHorizontalSlider(parent, 0, 0, 200, 20, 0.0f, nullptr);
  test::setVariable("GLUI_SCALE", "3");  // read once: later changes count for nothing
  gluiHorizontalSlider(parent, 0, 30, 200, 20, 0.0f, nullptr);
  EXPECT_EQ(gluiGetScale(), c.scale);
  // The registry's head is the newest slider, here the one made after the variable became "3". For
  // "2" its knob must therefore be at 46, where a second reading would give 69.
  EXPECT_EQ(_glui.sliders->knob, 23 * c.scale) << "the lowest knob position at that scale";
  EXPECT_EQ(errors.text(), c.message);
}

// The whole string must be the number: "2.5" and "2\n" begin with an accepted digit and are still
// refused. In the message a newline shows as \n, a quote and a backslash each get a backslash
// before them, and a tab becomes the octal \011.
INSTANTIATE_TEST_SUITE_P(
    Values, ScaleFromTheEnvironment,
    ::testing::Values(
        VariableCase{"2", 2, ""}, VariableCase{"4", 4, ""}, VariableCase{"1", 1, ""},
        VariableCase{"", 1, ""},
        VariableCase{"5", 1, "glui: GLUI_SCALE=\"5\" is not 1, 2, 3 or 4; the scale stays 1\n"},
        VariableCase{"2.5", 1, "glui: GLUI_SCALE=\"2.5\" is not 1, 2, 3 or 4; the scale stays 1\n"},
        VariableCase{"x", 1, "glui: GLUI_SCALE=\"x\" is not 1, 2, 3 or 4; the scale stays 1\n"},
        // One line of complaint, whatever the value holds.
        VariableCase{"2\n", 1,
                     "glui: GLUI_SCALE=\"2\\n\" is not 1, 2, 3 or 4; the scale stays 1\n"},
        VariableCase{
            "\"\\\t", 1,
            "glui: GLUI_SCALE=\"\\\"\\\\\\011\" is not 1, 2, 3 or 4; the scale stays 1\n"}));

TEST_F(Scale, TheProgramsScaleWinsOverTheEnvironments) {
  ScaleVariable variable("3");
  // Set before the first slider, the moment at which the variable would be read; 2 against 3 shows
  // which source won.
  gluiSetScale(2);
  const int parent = makeParent(400, 300);
  gluiHorizontalSlider(parent, 0, 0, 200, 20, 0.0f, nullptr);
  EXPECT_EQ(gluiGetScale(), 2);
}

// ---- sizes at scale 2 ------------------------------------------------------------------------

// A 1240 x 40 strip at scale 2, twice the plot's, its knob at the start.
class AtScaleTwo : public Scale {
 protected:
  void SetUp() override {
    Scale::SetUp();
    gluiSetScale(2);
    parent = makeParent(1260, 480);
    strip = gluiHorizontalSlider(parent, 10, 0, 1240, 40, 0.0f, test::recordUpdate);
    sim::reshape(parent, 1260, 480);
  }
  int parent = 0, strip = 0;
};

TEST_F(AtScaleTwo, TheKnobsReachHotZoneAndKeyStepAreTwiceAsLarge) {
  EXPECT_EQ(record(strip)->knob, 46);
  sim::special(strip, GLUT_KEY_END, 5, 5);
  // The two ends are 46 and 1188, a travel of 1142 pixels: the track's 1240 less 2 x 49. The
  // fractions below are distances from 46 over that travel.
  EXPECT_EQ(record(strip)->knob, 1240 - 52);
  sim::special(strip, GLUT_KEY_LEFT, 5, 5);
  EXPECT_EQ(record(strip)->knob, 1240 - 54) << "an arrow moves two pixels";
  EXPECT_EQ(reports().back().value, static_cast<float>((1186.0 - 46) / 1142));
  gluiSetSlider(strip, 0.5f);  // 1142 * 0.5 + 46
  ASSERT_EQ(record(strip)->knob, 617);
  // The hot zone reaches 39 pixels either side.
  EXPECT_EQ(_gluiHitKnob(record(strip), 617 - 39, 0), 0);
  EXPECT_EQ(_gluiHitKnob(record(strip), 617 + 39, 0), 0);
  EXPECT_EQ(_gluiHitKnob(record(strip), 617 - 40, 0), -1);
  EXPECT_EQ(_gluiHitKnob(record(strip), 617 + 40, 0), 1);
  // A page stays a 25th of the track.
  sim::press(strip, 100, 20);
  // Released with no simulated time passed, so the held press adds no repeated page.
  sim::release(100, 20);
  EXPECT_EQ(record(strip)->knob, 567) << "617 - 49.6, truncated";
}

TEST_F(AtScaleTwo, ADragStopsFollowingWithinTwiceTheMarginsOfTheEnds) {
  gluiSetSlider(strip, 0.5f);
  sim::press(strip, 617, 20);
  // Within 6 pixels of the start the pointer counts as at the zone's edge, 7, where a scale-1
  // drag would follow it to 5.
  sim::drag(5, 20);
  // Followed freely, the knob would go from 617 to 7; it stops at its lowest position, 46.
  EXPECT_EQ(record(strip)->knob, 46);
  // The knob moves by the distance from the last counted pointer position: 46 + (100 - 7) = 139.
  // Had the pointer counted as at 5, it would be at 141.
  sim::drag(100, 20);  // 93 pixels from that edge
  EXPECT_EQ(record(strip)->knob, 139);
  sim::release(100, 20);
}

TEST_F(AtScaleTwo, ANewScalePutsEveryKnobAtItsFractionAndRedraws) {
  gluiSetSlider(strip, 1.0f);
  ASSERT_EQ(record(strip)->knob, 1188);
  // Cleared so that the flag checked below can only come from gluiSetScale.
  sim::window(strip).redisplayPending = false;
  gluiSetScale(1);
  // The track keeps its 1240 pixels while the travel grows to 1240 - 49 = 1191, so fraction 1 lies
  // at 23 + 1191.
  EXPECT_EQ(record(strip)->knob, 1214) << "the end, 26 pixels from the track's end";
  EXPECT_EQ(gluiGetSlider(strip), 1.0f);
  EXPECT_TRUE(sim::window(strip).redisplayPending);
  EXPECT_TRUE(reports().empty());
}

// ---- the picture enlarged --------------------------------------------------------------------

// A slider of the given request drawn at `scale` with `set` applied first; its frame.
std::vector<sim::Shape> pictureAt(int scale, int type, int width, int height, float percent,
                                  const std::function<void(GLUIslider*)>& set) {
  // Each picture starts from a fresh window system and toolkit, so no slider or scale of the
  // previous call is left. The frame is returned by value and outlives the next call's reset.
  sim::reset();
  sim::resetToolkit();
  gluiSetScale(scale);
  // At scale 4 a 249-pixel slider is 996 long, more than this parent; the comparison relies on the
  // requested size being kept, not cut to fit.
  glutInitWindowSize(800, 600);
  const int parent = glutCreateWindow("parent");
  const int slider = type == GLUI_HORIZONTAL
                         ? gluiHorizontalSlider(parent, 0, 0, width, height, percent, nullptr)
                         : gluiVerticalSlider(parent, 0, 0, width, height, percent, nullptr);
  set(glui_internal::_glutSliderFromWindow(slider));
  // Drawn only after `set` has run, so the frame shows the state it put the slider in.
  sim::display(slider);
  return sim::window(slider).frame;
}

struct PictureCase {
  const char* name;
  int type, width, height;
  // Otherwise truncation breaks the comparison: 0.123 of a travel of 200 is pixel 24, but of 400
  // it is 49, not 48.
  float percent;  // travel times it is whole
  std::function<void(GLUIslider*)> set;
};
void PrintTo(const PictureCase& c, std::ostream* out) {
  *out << c.name;
}

class Enlarged : public Scale, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(Enlarged, AtEachScaleTheScaleOnePictureEnlargedShapeForShape) {
  const PictureCase& c = GetParam();
  const std::vector<sim::Shape> one = pictureAt(1, c.type, c.width, c.height, c.percent, c.set);
  for (int scale = 2; scale <= 4; ++scale) {
    const std::vector<sim::Shape> big =
        pictureAt(scale, c.type, scale * c.width, scale * c.height, c.percent, c.set);
    // An assertion that ends the test, since the loop below indexes both frames with the same `i`;
    // the vertex counts are guarded likewise.
    ASSERT_EQ(big.size(), one.size()) << "scale " << scale;
    for (size_t i = 0; i < one.size(); ++i) {
      EXPECT_EQ(big[i].colour.red, one[i].colour.red) << "scale " << scale << ", shape " << i;
      EXPECT_EQ(big[i].colour.green, one[i].colour.green) << "scale " << scale << ", shape " << i;
      EXPECT_EQ(big[i].colour.blue, one[i].colour.blue) << "scale " << scale << ", shape " << i;
      ASSERT_EQ(big[i].vertices.size(), one[i].vertices.size());
      for (size_t k = 0; k < one[i].vertices.size(); ++k) {
        // Compared exactly, with no tolerance for rounding.
        EXPECT_EQ(big[i].vertices[k].x, scale * one[i].vertices[k].x)
            << "scale " << scale << ", shape " << i << ", vertex " << k;
        EXPECT_EQ(big[i].vertices[k].y, scale * one[i].vertices[k].y)
            << "scale " << scale << ", shape " << i << ", vertex " << k;
      }
    }
  }
}

// "Lit" writes the record's field directly, while the disabled and focused states go through the
// toolkit's calls with the record's window.
INSTANTIATE_TEST_SUITE_P(
    Pictures, Enlarged,
    ::testing::Values(
        // 249 pixels: a travel of 200, so each quarter is a whole pixel.
        PictureCase{"Horizontal", GLUI_HORIZONTAL, 249, 20, 0.25f, [](GLUIslider*) {}},
        PictureCase{"Vertical", GLUI_VERTICAL, 20, 249, 0.75f, [](GLUIslider*) {}},
        PictureCase{"Lit", GLUI_HORIZONTAL, 249, 20, 0.5f, [](GLUIslider* s) { s->lit = 1; }},
        PictureCase{"Disabled", GLUI_HORIZONTAL, 249, 20, 1.0f,
                    [](GLUIslider* s) { gluiSetSliderEnabled(s->window, 0); }},
        PictureCase{"Focused", GLUI_VERTICAL, 24, 100, 0.0f,
                    [](GLUIslider* s) { gluiFocusSlider(s->window); }}),
    [](const ::testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

// ---- the plot's strip ------------------------------------------------------------------------

TEST_F(Scale, ThePlotsStripIsTwentyPixelsAtEachScaleAndThePlotLiesBelowIt) {
  // Must precede openPlotWindow, which makes the strip and with it the first reading of the
  // variable.
  ScaleVariable variable("2");
  int argc = 1;
  char name[] = "wavorin";
  char* argv[] = {name, nullptr};
  const int main = openPlotWindow(&argc, argv);
  // Relies on the simulator numbering windows in sequence and on the strip being the first window
  // made after the main one.
  const int strip = main + 1;
  sim::reshape(main, 640, 480);
  EXPECT_EQ(sim::window(strip).height, 40);
  // The 10-pixel margins at either side are not scaled: 640 - 20, though the height has doubled.
  EXPECT_EQ(sim::window(strip).width, 620);
  EXPECT_EQ(sim::window(strip).y, 0);
  test::StdoutCapture out;
  sim::display(main);
  const int* viewport = sim::window(main).viewport;
  EXPECT_EQ(viewport[1], 0);
  // The window's 480 less the strip's 40. OpenGL counts y from the bottom, so a viewport starting
  // at 0 leaves the strip's rows at the top free.
  EXPECT_EQ(viewport[3], 440);
  // 640 / 440 * 1.22, in single precision.
  EXPECT_EQ(out.lines(), std::vector<std::string>{"worldWidth = 1.774545"});
}

}  // namespace
