// End-to-end tests of a program written as people write them: its sliders look the same whatever
// GL context it asked for, handlers registered after a fixed-size creation and a viewport set
// after the layout go to its own window, and a slider made once the loop runs is placed at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "wavorin_environment.h"
#include "x_harness.h"
#include "x_server_environment.h"

namespace {

// Bound on the wait for a line, a window or a pixel that should come at once.
constexpr int kTimeoutMs = 5000;
// The program's window: 300 x 200.
const char* const kTitle = "Context idioms";

struct Placed {
  int x, y, width, height;
  bool operator==(const Placed& other) const {
    return x == other.x && y == other.y && width == other.width && height == other.height;
  }
};

// Where the program's three sliders go in its 300 x 200 window, left to right, top to bottom: a
// fixed 200 x 20 at (10, 10), a bottom strip 10 pixels short of the edges and a column 10 pixels
// from the right edge, from 40 to 10 above the bottom.
const std::vector<Placed> kSliders = {{10, 10, 200, 20}, {10, 170, 250, 20}, {270, 40, 20, 150}};
// A point of each slider's knob face, (0.575, 0.5, 0.5), 10 pixels before the knob: the fixed
// slider's knob is at 98, the strip's at 173 and the column's at 48 from its bottom.
struct Point {
  int x, y;
};
constexpr Point kKnobFaces[] = {
    {10 + 88, 10 + 10}, {10 + 163, 170 + 10}, {270 + 10, 40 + 149 - 38}};
constexpr int kKnobFaceX = kKnobFaces[0].x;
constexpr int kKnobFaceY = kKnobFaces[0].y;
constexpr xh::Rgb kKnobFace = {147, 128, 128};
// The program's background, (0.2, 0.4, 0.6), and its yellow marker's centre, from the top left.
constexpr xh::Rgb kBackground = {51, 102, 153};
constexpr xh::Rgb kMarker = {255, 255, 0};
constexpr int kMarkerX = 60;
constexpr int kMarkerY = 90;
constexpr int kBackgroundX = 150;
constexpr int kBackgroundY = 100;

class ContextIdioms : public ::testing::Test {
 protected:
  void TearDown() override { stop(); }

  // Starts the program in `mode` and waits for its window.
  void start(const std::string& mode) {
    display = xh::gServer.display;
    ASSERT_NO_FATAL_FAILURE(xh::startOnServer(&app, CONTEXT_IDIOMS_PATH, {mode},
                                              wavorin_environment::programEnvironment()));
    window = xh::findWindowByTitle(display, kTitle, kTimeoutMs);
    ASSERT_NE(window, static_cast<Window>(None));
  }

  void stop() {
    if (app.pid < 0) return;
    xh::killAndReap(&app);
    EXPECT_EQ(app.errText.find("glut"), std::string::npos) << app.errText;
    EXPECT_EQ(app.errText.find("X Error"), std::string::npos) << app.errText;
    app = xh::Process();
  }

  // The next line that starts with `prefix`, or "" when none comes.
  std::string lineStarting(const std::string& prefix) {
    return xh::nextLineStarting(&app, prefix, kTimeoutMs);
  }

  std::vector<Placed> sliders() {
    std::vector<Placed> found;
    for (Window child : xh::childWindows(display, window)) {
      xh::Geometry g;
      if (xh::windowGeometry(display, child, &g)) found.push_back({g.x, g.y, g.width, g.height});
    }
    std::sort(found.begin(), found.end(),
              [](const Placed& a, const Placed& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    return found;
  }

  xh::Rgb pixel(int x, int y) {
    xh::Geometry g;
    if (!xh::windowGeometry(display, window, &g)) return {};
    return xh::readPixel(display, g.rootX + x, g.rootY + y);
  }

  bool shows(int x, int y, const xh::Rgb& colour) {
    return xh::near(pixel(x, y), colour, xh::kColourTolerance);
  }

  // True once every slider has drawn its knob.
  bool showsEveryKnob() {
    for (const Point& face : kKnobFaces) {
      if (!shows(face.x, face.y, kKnobFace)) return false;
    }
    return true;
  }

  // Every slider's pixels, one image each.
  std::vector<std::vector<unsigned char>> sliderPixels() {
    std::vector<std::vector<unsigned char>> images;
    xh::Geometry g;
    if (!xh::windowGeometry(display, window, &g)) return images;
    for (const Placed& s : kSliders) {
      xh::Image image;
      if (!xh::readRect(display, g.rootX + s.x, g.rootY + s.y, s.width, s.height, &image)) break;
      images.push_back(image.rgb);
    }
    return images;
  }

  ::Display* display = nullptr;
  xh::Process app;
  Window window = None;
};

TEST_F(ContextIdioms, ACoreProfileProgramsSlidersLookLikeADefaultProgramsPixelForPixel) {
  ASSERT_NO_FATAL_FAILURE(start("default"));
  ASSERT_NE(lineStarting("window GL "), "");
  ASSERT_TRUE(xh::waitUntil([&] { return sliders() == kSliders; }, kTimeoutMs));
  ASSERT_TRUE(xh::waitUntil([&] { return showsEveryKnob(); }, kTimeoutMs))
      << "the default program's fixed slider shows " << xh::describe(pixel(kKnobFaceX, kKnobFaceY));
  const std::vector<std::vector<unsigned char>> expected = sliderPixels();
  ASSERT_EQ(expected.size(), kSliders.size());
  stop();

  ASSERT_NO_FATAL_FAILURE(start("core"));
  const std::string version = lineStarting("window GL ");
  EXPECT_NE(version.find("Core Profile"), std::string::npos) << version;
  const std::string later = lineStarting("later GL ");
  EXPECT_NE(later.find("Core Profile"), std::string::npos)
      << "a window made after the sliders: " << later;
  ASSERT_TRUE(xh::waitUntil([&] { return sliders() == kSliders; }, kTimeoutMs));
  EXPECT_TRUE(xh::waitUntil([&] { return sliderPixels() == expected; }, kTimeoutMs))
      << "the knob's face shows " << xh::describe(pixel(kKnobFaceX, kKnobFaceY));
  EXPECT_TRUE(xh::isAlive(&app)) << app.errText;
}

TEST_F(ContextIdioms, HandlersAfterAFixedSizeCreationAndAViewportAfterTheLayoutDrawTheWindow) {
  ASSERT_NO_FATAL_FAILURE(start("default"));
  ASSERT_NE(lineStarting("window GL "), "") << app.errText;
  EXPECT_TRUE(xh::waitUntil([&] { return shows(kMarkerX, kMarkerY, kMarker); }, kTimeoutMs))
      << "the marker shows " << xh::describe(pixel(kMarkerX, kMarkerY));
  EXPECT_TRUE(shows(kBackgroundX, kBackgroundY, kBackground))
      << xh::describe(pixel(kBackgroundX, kBackgroundY));
  EXPECT_TRUE(xh::waitUntil([&] { return shows(kKnobFaceX, kKnobFaceY, kKnobFace); }, kTimeoutMs))
      << "the slider shows " << xh::describe(pixel(kKnobFaceX, kKnobFaceY));
  EXPECT_TRUE(xh::isAlive(&app)) << app.errText;
}

TEST_F(ContextIdioms, ASliderMadeOnceTheLoopRunsIsPlacedAtOnce) {
  ASSERT_NO_FATAL_FAILURE(start("late"));
  ASSERT_NE(lineStarting("window GL "), "");
  ASSERT_NE(lineStarting("sliders made"), "");
  EXPECT_TRUE(xh::waitUntil([&] { return sliders() == kSliders; }, kTimeoutMs))
      << "the bottom strip is " << (sliders().size() > 1 ? sliders()[1].width : 0) << " wide";
  EXPECT_TRUE(xh::waitUntil([&] { return showsEveryKnob(); }, kTimeoutMs));
}

}  // namespace
