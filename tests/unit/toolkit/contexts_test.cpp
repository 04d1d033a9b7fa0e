// A slider's GL context: one its drawing works in, whatever the program asked for its own windows,
// and the program's settings back in force for the windows it makes next.
#include <GL/freeglut.h>

#include <ostream>
#include <vector>

#include "tests/unit/common/fixture.h"

namespace {

using namespace glui_internal;

// What a program can ask for its windows before it makes its first one.
struct ProgramSettings {
  const char* name;
  int majorVersion, minorVersion, profile, flags;
  unsigned displayMode;
  int renderingContext;
};

void PrintTo(const ProgramSettings& c, std::ostream* out) {
  *out << c.name;
}

// GLUT holds these settings globally and reads them when a window is created, so this must run
// before makeParent. Windows that already exist keep the context they have.
void askFor(const ProgramSettings& settings) {
  glutInitContextVersion(settings.majorVersion, settings.minorVersion);
  glutInitContextProfile(settings.profile);
  glutInitContextFlags(settings.flags);
  glutInitDisplayMode(settings.displayMode);
  glutSetOption(GLUT_RENDERING_CONTEXT, settings.renderingContext);
}

// Checks each setting that askFor made against what the simulated window recorded. The rendering
// context is compared as a yes or no: sharesCurrent must be true exactly when the program asked
// for GLUT_USE_CURRENT_CONTEXT.
void expectContext(const sim::Context& context, const ProgramSettings& settings) {
  EXPECT_EQ(context.majorVersion, settings.majorVersion);
  EXPECT_EQ(context.minorVersion, settings.minorVersion);
  EXPECT_EQ(context.profile, settings.profile);
  EXPECT_EQ(context.flags, settings.flags);
  EXPECT_EQ(context.displayMode, settings.displayMode);
  EXPECT_EQ(context.sharesCurrent, settings.renderingContext == GLUT_USE_CURRENT_CONTEXT);
}

constexpr unsigned kEveryBuffer =
    GLUT_DOUBLE | GLUT_RGBA | GLUT_DEPTH | GLUT_STENCIL | GLUT_MULTISAMPLE | GLUT_SRGB;

const ProgramSettings kPrograms[] = {
    {"Default", 1, 0, 0, 0, GLUT_DEPTH, GLUT_CREATE_NEW_CONTEXT},
    {"Core33", 3, 3, GLUT_CORE_PROFILE, 0, GLUT_DOUBLE | GLUT_RGB, GLUT_CREATE_NEW_CONTEXT},
    {"CoreForwardDebugEveryBuffer", 4, 5, GLUT_CORE_PROFILE, GLUT_FORWARD_COMPATIBLE | GLUT_DEBUG,
     kEveryBuffer, GLUT_CREATE_NEW_CONTEXT},
    {"ForwardCompatible30", 3, 0, 0, GLUT_FORWARD_COMPATIBLE, GLUT_SINGLE, GLUT_CREATE_NEW_CONTEXT},
    {"CompatibilitySingleBuffer", 4, 6, GLUT_COMPATIBILITY_PROFILE, 0, GLUT_SINGLE | GLUT_INDEX,
     GLUT_CREATE_NEW_CONTEXT},
    {"CoreSharingItsContext", 3, 3, GLUT_CORE_PROFILE, 0, GLUT_DOUBLE, GLUT_USE_CURRENT_CONTEXT},
};

// TEST_P runs once for each row of kPrograms. The TEST_F below shares the fixture but is given no
// parameter, so it must not call GetParam and builds its own settings instead.
class Contexts : public test::ToolkitTest, public ::testing::WithParamInterface<ProgramSettings> {};

TEST_P(Contexts, SlidersGetACompatibilityContextAndTheProgramsWindowsWhatItAskedFor) {
  const ProgramSettings& program = GetParam();
  askFor(program);
  const int parent = makeParent(640, 480);
  const int sliders[] = {gluiHorizontalSlider(parent, 10, 0, -10, 20, 0.5f, nullptr),
                         gluiVerticalSlider(parent, -1, 30, 20, 300, 0.5f, nullptr)};
  // These two are made after the sliders, so a setting that slider creation changed and did not
  // put back shows up here. The parent, made before the sliders, shows that askFor took effect at
  // all.
  const int later = glutCreateWindow("later");
  const int laterSub = glutCreateSubWindow(later, 0, 0, 50, 50);

  for (const int slider : sliders) {
    const sim::Context& context = sim::window(slider).context;
    EXPECT_FALSE(context.core()) << "slider " << slider;
    // This matters for the CoreSharingItsContext row, where a slider that followed the program's
    // option would end up in the parent's core context.
    EXPECT_FALSE(context.sharesCurrent);
    // A forward-compatible context leaves out deprecated calls such as glBegin and glRectf, so the
    // program's flags must not carry over.
    EXPECT_EQ(context.flags, 0);
    EXPECT_EQ(context.displayMode, static_cast<unsigned>(GLUT_RGB | GLUT_DOUBLE))
        << "double-buffered for its swap; no multisampling or sRGB to shade it otherwise";
  }
  for (const int window : {parent, later, laterSub}) {
    SCOPED_TRACE(window);
    expectContext(sim::window(window).context, program);
  }
  // The sliders draw: a refused glBegin or glRectf fails the test at its end.
  sim::reshape(parent, 640, 480);
  for (const int slider : sliders) {
    sim::display(slider);
    // Exactly one swap means that the frame just drawn was presented, and that creation and the
    // reshape presented none before it.
    EXPECT_EQ(sim::window(slider).swaps, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, Contexts, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<ProgramSettings>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(Contexts, WithoutACompatibilityContextACreationSaysSoAndMakesNothing) {
  const ProgramSettings program = {
      "Core", 3, 3, GLUT_CORE_PROFILE, 0, GLUT_DOUBLE, GLUT_CREATE_NEW_CONTEXT};
  askFor(program);
  const int parent = makeParent(640, 480);
  const int other = glutCreateWindow("other");
  glutSetWindow(parent);
  // Set only after both program windows exist, so that the slider creations are the first to meet
  // the refusal.
  sim::coreContextsOnly = true;
  const std::vector<int> windows = sim::windowIds();
  test::StdoutCapture err(2);
  // With the parent current and then with another window current, a failed creation must return to
  // the window it found, not simply to the parent.
  for (const int current : {parent, other}) {
    glutSetWindow(current);
    EXPECT_EQ(gluiHorizontalSlider(parent, 10, 0, -10, 20, 0.5f, test::recordUpdate), 0);
    EXPECT_EQ(gluiVerticalSlider(parent, 0, 30, 20, 300, 0.5f, nullptr), 0);
    EXPECT_EQ(sim::current(), current);
  }
  EXPECT_EQ(err.text().rfind("glui: ", 0), 0u) << err.text();
  // Two current windows times two orientations make four failed calls, and each prints a single
  // line.
  EXPECT_EQ(err.lines().size(), 4u) << err.text();
  EXPECT_EQ(sim::windowIds(), windows) << "each window it tried is gone";
  EXPECT_EQ(_glui.sliders, nullptr);
  // GLUT installs handlers on the current window, so a creation that carried on after its window
  // failed would install the slider's on the parent.
  EXPECT_EQ(sim::window(parent).display, nullptr) << "no handler landed on the parent";
  EXPECT_EQ(sim::window(parent).mouse, nullptr);
  sim::coreContextsOnly = false;
  // The failure path has to restore the program's settings too, so the next window must still get
  // the 3.3 core context.
  expectContext(sim::window(glutCreateWindow("next")).context, program);
}

}  // namespace
