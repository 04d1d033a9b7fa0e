// End-to-end tests of the stepped levels example, a C program: a slider of 8 whole levels whose
// change callback narrates each new level and whose release callback rebuilds the board once,
// driven with real pointer, wheel and key input on a private Xvfb.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wavorin_environment.h"
#include "x_harness.h"
#include "x_server_environment.h"

namespace {

// The slider as the example lays it out in its 400-pixel window: at (10, 10), 380 x 20.
constexpr int kSliderX = 10, kSliderY = 10, kSliderLength = 380, kThickness = 20;
// Its steps and the level it starts at.
constexpr int kLevels = 8;
constexpr int kStartLevel = 4;
// The knob's place for a level: the lowest position, 23, plus level / 8 of the 331 pixels of
// travel, rounded half up.
constexpr int knobAt(int level) {
  return 23 + (2 * 331 * level + kLevels) / (2 * kLevels);
}
// The knob's face runs from 17 pixels before its position to 20 after it (exclusive); row 10 of
// the slider is in it. Its colour, (0.575, 0.5, 0.5), as Mesa stores it.
constexpr int kFaceBefore = 17;
constexpr int kFaceRow = 10;
constexpr xh::Rgb kKnobFace = {147, 128, 128};
// Bound on a wait for what should come at once; and the quiet after which no more lines come.
constexpr int kTimeoutMs = 5000;
constexpr int kQuietMs = 300;
// X's wheel buttons: 4 up, 5 down.
constexpr unsigned kWheelDown = 5;

class SteppedLevels : public ::testing::Test {
 protected:
  void SetUp() override {
    display = xh::gServer.display;
    ASSERT_NO_FATAL_FAILURE(xh::startOnServer(&app, STEPPED_LEVELS_PATH, {},
                                              wavorin_environment::programEnvironment()));
    window = xh::findWindowByTitle(display, "Stepped levels", kTimeoutMs);
    ASSERT_NE(window, static_cast<Window>(None));
    ASSERT_TRUE(xh::waitUntil(
        [&] {
          const std::vector<Window> children = xh::childWindows(display, window);
          xh::Geometry g;
          return children.size() == 1 && xh::windowGeometry(display, children[0], &g) &&
                 g.x == kSliderX && g.y == kSliderY && g.width == kSliderLength &&
                 g.height == kThickness;
        },
        kTimeoutMs));
    expectLines({"applied level 4"});
    ASSERT_TRUE(xh::waitUntil([&] { return knobSeen() == knobAt(kStartLevel); }, kTimeoutMs))
        << "knob seen at " << knobSeen();
  }

  void TearDown() override {
    xh::killAndReap(&app);
    EXPECT_EQ(app.errText.find("glut"), std::string::npos) << app.errText;
    EXPECT_EQ(app.errText.find("X Error"), std::string::npos) << app.errText;
  }

  // Puts the pointer at `along` pixels from the slider's start, on its middle row.
  void pointAt(int along) {
    xh::Geometry g;
    ASSERT_TRUE(xh::windowGeometry(display, window, &g));
    xh::movePointer(display, g.rootX + kSliderX + along, g.rootY + kSliderY + kThickness / 2);
  }

  // The next lines are exactly `expected`, and no more follow within the quiet.
  void expectLines(const std::vector<std::string>& expected) {
    EXPECT_EQ(xh::nextLines(&app, expected.size(), kTimeoutMs, kQuietMs), expected) << app.errText;
  }

  // The knob the slider shows: its face's first column plus 17; -1 when none shows.
  int knobSeen() {
    xh::Geometry g;
    if (!xh::windowGeometry(display, window, &g)) return -1;
    xh::Image strip;
    if (!xh::readRect(display, g.rootX + kSliderX, g.rootY + kSliderY + kFaceRow, kSliderLength, 1,
                      &strip)) {
      return -1;
    }
    for (int column = 0; column < kSliderLength; ++column) {
      if (xh::near(strip.at(column, 0), kKnobFace, xh::kColourTolerance)) {
        return column + kFaceBefore;
      }
    }
    return -1;
  }

  ::Display* display = nullptr;
  xh::Process app;
  Window window = None;
};

TEST_F(SteppedLevels, ADragTellsEachLevelOnceAndTheReleaseAppliesOnce) {
  pointAt(knobAt(kStartLevel));
  xh::pressButton(display);
  // Five pixels a motion, 41.4 a level: the knob's place passes levels 5 to 8.
  for (int along = knobAt(kStartLevel) + 5; along <= knobAt(kStartLevel) + 170; along += 5) {
    pointAt(along);
  }
  xh::releaseButton(display);
  expectLines({"level 5", "level 6", "level 7", "level 8", "applied level 8"});
  // Off the slider, so the knob is not lit by the pointer over it.
  xh::movePointer(display, xh::kParkX, xh::kParkY);
  EXPECT_TRUE(xh::waitUntil([&] { return knobSeen() == knobAt(8); }, kTimeoutMs))
      << "the knob at level 8's place, not under the pointer: seen at " << knobSeen();
}

TEST_F(SteppedLevels, AClickPagesALevelThenAppliesWhileKeysAndTheWheelOnlyMove) {
  pointAt(50);  // before the knob
  xh::pressButton(display);
  xh::releaseButton(display);
  expectLines({"level 3", "applied level 3"});
  ASSERT_TRUE(xh::typeKey(display, "Right"));
  ASSERT_TRUE(xh::typeKey(display, "End"));
  ASSERT_TRUE(xh::typeKey(display, "End"));  // at the end already: nothing
  xh::pressButton(display, kWheelDown);
  xh::releaseButton(display, kWheelDown);
  ASSERT_TRUE(xh::typeKey(display, "Page_Down"));
  expectLines({"level 4", "level 8", "level 7", "level 6"});
  EXPECT_TRUE(xh::waitUntil([&] { return knobSeen() == knobAt(6); }, kTimeoutMs))
      << "seen at " << knobSeen();
  ASSERT_TRUE(xh::typeKey(display, "Return"));
  expectLines({"applied level 6"});
}

TEST_F(SteppedLevels, AHeldPageRunsLevelByLevelToTheEndThenAppliesOnceAtTheRelease) {
  pointAt(50);
  ASSERT_TRUE(xh::typeKey(display, "Home"));
  expectLines({"level 0"});
  pointAt(300);  // after the knob, at 23
  xh::pressButton(display);
  // The pages run on past the pointer to the end, one level each, and stop there.
  expectLines(
      {"level 1", "level 2", "level 3", "level 4", "level 5", "level 6", "level 7", "level 8"});
  xh::releaseButton(display);
  expectLines({"applied level 8"});
}

}  // namespace
