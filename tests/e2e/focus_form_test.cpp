// End-to-end tests of the focus form example, a C program: Tab and the arrows through its own
// handlers, the focus ring after Tab and none after a click (the keys then where the pointer is),
// its disabled slider's palette and its picture enabled again, and the form at scale 2 against the
// scale-1 pictures enlarged, with real keys and pointer on a private Xvfb and real pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wavorin_environment.h"
#include "x_harness.h"
#include "x_server_environment.h"

namespace {

// ---- the form as the example lays it out, at scale 1 -----------------------------------------

constexpr int kRows = 4;
constexpr int kVolume = 0, kBass = 1, kBalance = 3;
// Each row's slider: at (80, 10 + 30 row), 249 x 20; the window 339 x 150. The scale multiplies
// each.
constexpr int kSliderX = 80, kFirstTop = 10, kRowPitch = 30, kLength = 249, kThickness = 20;
constexpr int kWindowWidth = 339, kWindowHeight = 150;
// Pixels from a knob's position to a place on its track clear of its hot zone, at scale 1.
constexpr int kKnobAway = 25;
// A place in the window on no slider, in the labels' column between rows, at scale 1.
constexpr int kRestX = 20, kRestY = 75;
// Each knob at its starting value: 23 + 200 value, at scale 1.
constexpr int kKnobs[kRows] = {73, 123, 173, 123};
// A pixel of a knob's face at scale 1: a row from the slider's top and a column from the knob's
// position, clear of the grip; its colour enabled, and the disabled palette's track and knob
// faces, as 8-bit pixels.
constexpr int kFaceRow = 10;
constexpr int kFaceColumn = 10;
constexpr xh::Rgb kKnobFace = {147, 128, 128};
constexpr xh::Rgb kGreyTrack = {166, 166, 166};
constexpr xh::Rgb kGreyKnob = {191, 191, 191};
// The focus ring over the outer two pixels of each side, at scale 1, and its colour.
constexpr int kRingWidth = 2;
constexpr xh::Rgb kRing = {51, 115, 255};
// Bound on a wait for what should come at once; and the quiet after which no more lines come.
constexpr int kTimeoutMs = 5000;
constexpr int kQuietMs = 300;

class FocusForm : public ::testing::Test {
 protected:
  void SetUp() override { display = xh::gServer.display; }

  void TearDown() override { stop(); }

  // Starts the example with GLUI_SCALE set to `variable`, or unset for "", and waits until its
  // form is laid out and drawn at `scale`, the pointer resting in its window on no slider.
  void start(const std::string& variable, int scale) {
    xh::Environment environment = wavorin_environment::programEnvironment();
    if (variable.empty()) {
      environment.unset.push_back("GLUI_SCALE");
    } else {
      environment.set.push_back({"GLUI_SCALE", variable});
    }
    ASSERT_NO_FATAL_FAILURE(xh::startOnServer(&app, FOCUS_FORM_PATH, {}, environment));
    window = xh::findWindowByTitle(display, "Focus form", kTimeoutMs);
    ASSERT_NE(window, static_cast<Window>(None));
    ASSERT_NO_FATAL_FAILURE(waitForForm(scale));
  }

  void stop() {
    if (app.pid < 0) return;
    xh::killAndReap(&app);
    EXPECT_EQ(app.errText.find("glut"), std::string::npos) << app.errText;
    EXPECT_EQ(app.errText.find("X Error"), std::string::npos) << app.errText;
    EXPECT_EQ(app.errText.find("glui:"), std::string::npos) << app.errText;
    app = xh::Process();
  }

  // Waits until the window and its four sliders have the places of `scale` and each knob shows
  // at its place, then rests the pointer.
  void waitForForm(int scale) {
    form = scale;
    ASSERT_TRUE(xh::waitUntil(
        [&] {
          xh::Geometry g;
          if (!xh::windowGeometry(display, window, &g) || g.width != scale * kWindowWidth ||
              g.height != scale * kWindowHeight) {
            return false;
          }
          const std::vector<Window> children = xh::childWindows(display, window);
          if (children.size() != kRows) return false;
          for (int row = 0; row < kRows; ++row) {
            xh::Geometry c;
            if (!xh::windowGeometry(display, children[row], &c) || c.x != scale * kSliderX ||
                c.y != scale * (kFirstTop + row * kRowPitch) || c.width != scale * kLength ||
                c.height != scale * kThickness) {
              return false;
            }
          }
          return true;
        },
        kTimeoutMs))
        << "the form at scale " << scale;
    rest();
    for (int row = 0; row < kRows; ++row) {
      const xh::Rgb face = row == kBalance ? kGreyKnob : kKnobFace;
      ASSERT_TRUE(xh::waitUntil(
          [&] {
            return xh::near(slider(row).at(scale * (kKnobs[row] + kFaceColumn), scale * kFaceRow),
                            face, xh::kColourTolerance);
          },
          kTimeoutMs))
          << "row " << row << "'s knob";
    }
  }

  // Puts the pointer in the window on no slider, where keys reach the program's own handlers.
  void rest() {
    xh::Geometry g;
    ASSERT_TRUE(xh::windowGeometry(display, window, &g));
    xh::movePointer(display, g.rootX + form * kRestX, g.rootY + form * kRestY);
  }

  // Puts the pointer `along` pixels (at scale 1) from the start of a row's slider, on its middle.
  void pointAt(int row, int along) {
    xh::Geometry g;
    ASSERT_TRUE(xh::windowGeometry(display, window, &g));
    xh::movePointer(display, g.rootX + form * (kSliderX + along),
                    g.rootY + form * (kFirstTop + row * kRowPitch + kThickness / 2));
  }

  void click() {
    xh::pressButton(display);
    xh::releaseButton(display);
  }

  // The pixels a row's slider shows.
  xh::Image slider(int row) {
    xh::Image image;
    xh::Geometry g;
    if (!xh::windowGeometry(display, window, &g)) return image;
    xh::readRect(display, g.rootX + form * kSliderX, g.rootY + form * (kFirstTop + row * kRowPitch),
                 form * kLength, form * kThickness, &image);
    return image;
  }

  // The pixels of every row's slider, the first row's first.
  std::vector<xh::Image> sliders() {
    std::vector<xh::Image> all(kRows);
    for (int row = 0; row < kRows; ++row) all[static_cast<size_t>(row)] = slider(row);
    return all;
  }

  // Waits until a row's slider shows `expected`; the difference left when it does not.
  std::string waitForPicture(int row, const xh::Image& expected) {
    std::string left;
    xh::waitUntil(
        [&] {
          left = xh::firstDifference(slider(row), expected);
          return left.empty();
        },
        kTimeoutMs);
    return left;
  }

  // The next lines are exactly `expected`, and no more follow within the quiet.
  void expectLines(const std::vector<std::string>& expected) {
    EXPECT_EQ(xh::nextLines(&app, expected.size(), kTimeoutMs, kQuietMs), expected) << app.errText;
  }

  ::Display* display = nullptr;
  xh::Process app;
  Window window = None;
  int form = 1;  // the scale the form is laid out at
};

TEST_F(FocusForm, TabAndTheArrowsReachTheSlidersThroughTheProgramsHandlers) {
  ASSERT_NO_FATAL_FAILURE(start("", 1));
  // "balance" is disabled in mono: Tab skips it and wraps.
  for (int tab = 0; tab < 4; ++tab) ASSERT_TRUE(xh::typeKey(display, "Tab"));
  expectLines({"focus volume", "focus bass", "focus treble", "focus volume"});
  ASSERT_TRUE(xh::typeKey(display, "Right"));
  ASSERT_TRUE(xh::typeKey(display, "Page_Up"));
  ASSERT_TRUE(xh::typeKey(display, "End"));
  // 74, then a page of 249 / 25 = 9.96 pixels: 83.
  expectLines({"volume 0.255000", "volume 0.300000", "volume 1.000000"});
  // Shift+Tab reaches a program on freeglut and X as nothing at all: the focus stays.
  ASSERT_TRUE(xh::typeChord(display, "Shift_L", "Tab"));
  expectLines({});
  ASSERT_TRUE(xh::typeKey(display, "Home"));
  expectLines({"volume 0.000000"});
}

TEST_F(FocusForm, TheRingShowsAfterTabAndNotAfterAClick) {
  ASSERT_NO_FATAL_FAILURE(start("", 1));
  const xh::Image plain = slider(kVolume);
  ASSERT_TRUE(xh::typeKey(display, "Tab"));
  expectLines({"focus volume"});
  ASSERT_TRUE(xh::waitUntil(
      [&] { return xh::near(slider(kVolume).at(0, 0), kRing, xh::kColourTolerance); }, kTimeoutMs));
  const xh::Image ringed = slider(kVolume);
  for (int y = 0; y < ringed.height; ++y) {
    for (int x = 0; x < ringed.width; ++x) {
      const bool onRing = x < kRingWidth || y < kRingWidth || x >= kLength - kRingWidth ||
                          y >= kThickness - kRingWidth;
      const xh::Rgb expected = onRing ? kRing : plain.at(x, y);
      ASSERT_TRUE(xh::near(ringed.at(x, y), expected, onRing ? xh::kColourTolerance : 0))
          << "(" << x << ", " << y << "): " << xh::describe(ringed.at(x, y)) << " against "
          << xh::describe(expected);
    }
  }

  // A click on the knob focuses the slider with no ring; the pointer away, it is the plain one.
  ASSERT_NO_FATAL_FAILURE(pointAt(kVolume, kKnobs[kVolume]));
  click();
  expectLines({"volume 0.250000"});
  ASSERT_NO_FATAL_FAILURE(rest());
  EXPECT_EQ(waitForPicture(kVolume, plain), "");
  // With no ring the keys typed over the form are the program's; over the slider, its own.
  ASSERT_TRUE(xh::typeKey(display, "Right"));
  expectLines({});
  ASSERT_NO_FATAL_FAILURE(pointAt(kVolume, kKnobs[kVolume] + 2 * kKnobAway));
  ASSERT_TRUE(xh::typeKey(display, "Right"));
  expectLines({"volume 0.255000"});
}

TEST_F(FocusForm, ADisabledSliderIsGreyAndDeafAndEnabledAgainDrawsAsOneNeverDisabled) {
  ASSERT_NO_FATAL_FAILURE(start("", 1));
  const xh::Image grey = slider(kBalance);
  EXPECT_TRUE(xh::near(grey.at(10, kFaceRow), kGreyTrack, xh::kColourTolerance))
      << xh::describe(grey.at(10, kFaceRow));
  const int face = kKnobs[kBalance] + kFaceColumn;
  EXPECT_TRUE(xh::near(grey.at(face, kFaceRow), kGreyKnob, xh::kColourTolerance))
      << xh::describe(grey.at(face, kFaceRow));
  // A press beside the knob, the wheel and a key over it: nothing.
  ASSERT_NO_FATAL_FAILURE(pointAt(kBalance, 30));
  click();
  xh::pressButton(display, 4);
  xh::releaseButton(display, 4);
  ASSERT_TRUE(xh::typeKey(display, "Right"));
  expectLines({});
  ASSERT_NO_FATAL_FAILURE(rest());
  EXPECT_EQ(waitForPicture(kBalance, grey), "");

  // "bass" has the same size and value and was never disabled.
  const xh::Image bass = slider(kBass);
  for (const char* state : {"off", "on", "off"}) {
    ASSERT_TRUE(xh::typeKey(display, "m"));
    expectLines({std::string("mono ") + state});
    EXPECT_EQ(waitForPicture(kBalance, std::string(state) == "off" ? bass : grey), "")
        << "mono " << state;
  }
  // Enabled, it takes a press.
  ASSERT_NO_FATAL_FAILURE(pointAt(kBalance, 30));
  click();
  expectLines({"balance 0.450000"});
}

TEST_F(FocusForm, AtScaleTwoFromTheEnvironmentEachSliderIsTheScaleOnePictureEnlarged) {
  ASSERT_NO_FATAL_FAILURE(start("", 1));
  const std::vector<xh::Image> small = sliders();
  stop();
  ASSERT_NO_FATAL_FAILURE(start("2", 2));
  for (int row = 0; row < kRows; ++row) {
    EXPECT_EQ(waitForPicture(row, xh::enlarged(small[static_cast<size_t>(row)], 2)), "")
        << "row " << row;
  }
}

TEST_F(FocusForm, AtScaleTwoFromTheProgramEachSliderIsTheScaleOnePictureEnlarged) {
  ASSERT_NO_FATAL_FAILURE(start("", 1));
  const std::vector<xh::Image> small = sliders();
  ASSERT_TRUE(xh::typeKey(display, "s"));
  expectLines({"scale 2"});
  ASSERT_NO_FATAL_FAILURE(waitForForm(2));
  for (int row = 0; row < kRows; ++row) {
    EXPECT_EQ(waitForPicture(row, xh::enlarged(small[static_cast<size_t>(row)], 2)), "")
        << "row " << row;
  }
}

}  // namespace
