// End-to-end tests of the document viewer example, a C program: a 1200 x 1840 document behind an
// inverted vertical and a horizontal scroll bar, driven with real pointer, wheel and key input on
// a private Xvfb and read back in narration and pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wavorin_environment.h"
#include "x_harness.h"
#include "x_server_environment.h"

namespace {

// The bars as the example lays them out in its 400 x 480 window: the vertical one 20 x 460 at
// (380, 0), the horizontal one 380 x 20 at (0, 460).
constexpr int kBar = 20;
constexpr int kVerticalX = 380, kVerticalLength = 460;
constexpr int kHorizontalY = 460, kHorizontalLength = 380;
// The vertical bar shows a quarter of the document: its knob is round(0.25 x 454) = 114 pixels
// long, with 340 of travel inside the 3-pixel rim; a page is a third of the fraction, 460 of the
// 1380 document rows its range holds.
constexpr int kBevel = 3;
constexpr int kVerticalKnob = 114;
constexpr int kVerticalTravel = 340;
// The knob's face colour, (0.575, 0.5, 0.5), as Mesa stores it, and lit under the pointer
// (0.725, 0.65, 0.65); the face is inset by the bevel.
constexpr xh::Rgb kKnobFace = {147, 128, 128};
constexpr xh::Rgb kLitKnobFace = {185, 166, 166};
constexpr int kTimeoutMs = 5000;
constexpr int kQuietMs = 300;
// X's wheel buttons: 4 up, 5 down.
constexpr unsigned kWheelUp = 4, kWheelDown = 5;

// The knob a bar shows: its first pixel from the bar's top or left and its length; {-1, -1}
// when none shows.
struct Seen {
  int start, length;
  bool operator==(const Seen& other) const {
    return start == other.start && length == other.length;
  }
};

std::ostream& operator<<(std::ostream& out, const Seen& seen) {
  return out << "knob from " << seen.start << ", " << seen.length << " long";
}

class DocumentViewer : public ::testing::Test {
 protected:
  void SetUp() override {
    display = xh::gServer.display;
    ASSERT_NO_FATAL_FAILURE(xh::startOnServer(&app, DOCUMENT_VIEWER_PATH, {},
                                              wavorin_environment::programEnvironment()));
    window = xh::findWindowByTitle(display, "Document viewer", kTimeoutMs);
    ASSERT_NE(window, static_cast<Window>(None));
    ASSERT_TRUE(
        xh::waitUntil([&] { return xh::childWindows(display, window).size() == 2; }, kTimeoutMs));
    expectLines({"view 380 x 460 at 0, 0"});
    ASSERT_TRUE(xh::waitUntil(
        [&] {
          return vertical() == Seen{kBevel, kVerticalKnob};
        },
        kTimeoutMs))
        << vertical();
  }

  void TearDown() override {
    xh::killAndReap(&app);
    EXPECT_EQ(app.errText, "");
  }

  // Puts the pointer at a pixel of the window.
  void pointAt(int x, int y) {
    xh::Geometry g;
    ASSERT_TRUE(xh::windowGeometry(display, window, &g));
    xh::movePointer(display, g.rootX + x, g.rootY + y);
  }
  // Over the vertical bar, `along` pixels from its top.
  void pointAtVertical(int along) { pointAt(kVerticalX + kBar / 2, along); }

  void expectLines(const std::vector<std::string>& expected) {
    EXPECT_EQ(xh::nextLines(&app, expected.size(), kTimeoutMs, kQuietMs), expected) << app.errText;
  }

  // The knob's face along a line of the window from (x, y), `length` pixels right or down.
  Seen knobSeen(int x, int y, int length, bool down) {
    xh::Geometry g;
    xh::Image line;
    if (!xh::windowGeometry(display, window, &g) ||
        !xh::readRect(display, g.rootX + x, g.rootY + y, down ? 1 : length, down ? length : 1,
                      &line)) {
      return {-1, -1};
    }
    int first = -1, last = -1;
    for (int i = 0; i < length; ++i) {
      const xh::Rgb pixel = line.at(down ? 0 : i, down ? i : 0);
      if (xh::near(pixel, kKnobFace, xh::kColourTolerance) ||
          xh::near(pixel, kLitKnobFace, xh::kColourTolerance)) {
        if (first < 0) first = i;
        last = i;
      }
    }
    if (first < 0) return {-1, -1};
    return {first - kBevel, last - first + 1 + 2 * kBevel};
  }
  // On the vertical bar's column 6, left of the grip lines' inset; on the horizontal bar's row 6.
  Seen vertical() { return knobSeen(kVerticalX + 6, 0, kVerticalLength, true); }
  Seen horizontal() { return knobSeen(0, kHorizontalY + 6, kHorizontalLength, false); }
  // Waits for the vertical knob to show from `start`.
  void expectVerticalAt(int start) {
    EXPECT_TRUE(xh::waitUntil(
        [&] {
          return vertical() == Seen{start, kVerticalKnob};
        },
        kTimeoutMs))
        << "expected from " << start << ", " << vertical();
  }

  ::Display* display = nullptr;
  xh::Process app;
  Window window = None;
};

TEST_F(DocumentViewer, HomeEndPagesAndArrowsOverTheInvertedBarGoAsInADocument) {
  pointAtVertical(300);  // below the knob
  ASSERT_TRUE(xh::typeKey(display, "End"));
  expectLines({"top 1380"});
  expectVerticalAt(kBevel + kVerticalTravel);  // at the bottom, the document's end
  ASSERT_TRUE(xh::typeKey(display, "Home"));
  expectLines({"top 0"});
  expectVerticalAt(kBevel);
  // Page Down goes down, a third of the fraction: the 460 rows in view.
  ASSERT_TRUE(xh::typeKey(display, "Page_Down"));
  expectLines({"top 460"});
  expectVerticalAt(kBevel + kVerticalTravel / 3);
  ASSERT_TRUE(xh::typeKey(display, "Page_Down"));
  ASSERT_TRUE(xh::typeKey(display, "Page_Down"));
  ASSERT_TRUE(xh::typeKey(display, "Page_Down"));
  expectLines({"top 920", "top 1380", "top 1380"});
  ASSERT_TRUE(xh::typeKey(display, "Page_Up"));
  expectLines({"top 920"});
  // An arrow moves the knob a pixel the way it points, 1380 / 340 rows.
  ASSERT_TRUE(xh::typeKey(display, "Home"));
  ASSERT_TRUE(xh::typeKey(display, "Down"));
  ASSERT_TRUE(xh::typeKey(display, "Down"));
  ASSERT_TRUE(xh::typeKey(display, "Up"));
  expectLines({"top 0", "top 4", "top 8", "top 4"});
  expectVerticalAt(kBevel + 1);
  // The wheel up scrolls toward the document's start, down toward its end.
  xh::pressButton(display, kWheelUp);
  xh::releaseButton(display, kWheelUp);
  expectLines({"top 0"});
  xh::pressButton(display, kWheelDown);
  xh::releaseButton(display, kWheelDown);
  expectLines({"top 73"});
}

TEST_F(DocumentViewer, AClickBesideTheKnobPagesTowardThePointer) {
  pointAtVertical(300);  // below the knob, which is at the top
  xh::pressButton(display);
  xh::releaseButton(display);
  expectLines({"top 460"});
  expectVerticalAt(kBevel + kVerticalTravel / 3);
  pointAtVertical(50);  // above it
  xh::pressButton(display);
  xh::releaseButton(display);
  expectLines({"top 0"});
  expectVerticalAt(kBevel);
}

TEST_F(DocumentViewer, ADragKeepsThePressedPixelOfTheLongKnobUnderThePointerToBothEnds) {
  // Pressed three pixels before the knob's far end, 111 after its first pixel; each motion waits
  // for its report.
  constexpr int kGrab = kVerticalKnob - 3;
  pointAtVertical(kBevel + kGrab);
  xh::pressButton(display);
  expectLines({"top 0"});
  // Down to the end and past it, back a little, then up to the start and past it, back a little.
  struct Step {
    int pointer, start;
  };
  const Step steps[] = {
      {200, 200 - kGrab},
      {kBevel + kGrab + kVerticalTravel, kBevel + kVerticalTravel},
      {475, kBevel + kVerticalTravel},  // past the end: the knob rests there
      {kBevel + kGrab + kVerticalTravel + 2, kBevel + kVerticalTravel},
      {kBevel + kGrab + kVerticalTravel - 5, kBevel + kVerticalTravel - 5},  // back over it
      {150, 150 - kGrab},
      {-30, kBevel},  // above the window: the knob rests at the top
      {kBevel + kGrab - 4, kBevel},
      {kBevel + kGrab + 7, kBevel + 7},
  };
  for (const Step& step : steps) {
    pointAtVertical(step.pointer);
    EXPECT_EQ(xh::nextLines(&app, 1, kTimeoutMs, 0).size(), 1u) << "pointer at " << step.pointer;
    expectVerticalAt(step.start);
  }
  xh::releaseButton(display);
  EXPECT_EQ(xh::collectUntilQuiet(&app, kQuietMs, kTimeoutMs), std::vector<std::string>{});
}

TEST_F(DocumentViewer, AResizeGivesBothBarsTheirSpansAndABarWithAllInViewIsInert) {
  pointAtVertical(300);
  ASSERT_TRUE(xh::typeKey(display, "Page_Down"));
  expectLines({"top 460"});
  EXPECT_TRUE(xh::waitUntil(
      [&] {
        return horizontal() == Seen{kBevel, 118};
      },
      kTimeoutMs))
      << "round(380 / 1200 x 374): " << horizontal();

  // The whole width in view: the horizontal knob fills its track and nothing moves it; half the
  // height: the vertical knob is half its track, and the view keeps its top.
  xh::resizeWindow(display, window, 1300, 940);
  expectLines({"view 1280 x 920 at 0, 460"});
  EXPECT_TRUE(xh::waitUntil(
      [&] {
        return knobSeen(0, 920 + 6, 1280, false) == Seen{kBevel, 1274};
      },
      kTimeoutMs))
      << knobSeen(0, 920 + 6, 1280, false);
  EXPECT_TRUE(xh::waitUntil(
      [&] {
        return knobSeen(1280 + 6, 0, 920, true) == Seen{kBevel + 457 / 2, 457};
      },
      kTimeoutMs))
      << "round(0.5 x 914), at fraction 0.5: " << knobSeen(1280 + 6, 0, 920, true);

  pointAt(600, 920 + kBar / 2);  // over the horizontal bar's knob
  xh::pressButton(display);
  pointAt(700, 920 + kBar / 2);
  xh::releaseButton(display);
  ASSERT_TRUE(xh::typeKey(display, "Right"));
  ASSERT_TRUE(xh::typeKey(display, "End"));
  xh::pressButton(display, kWheelUp);
  xh::releaseButton(display, kWheelUp);
  EXPECT_EQ(xh::collectUntilQuiet(&app, kQuietMs, kTimeoutMs), std::vector<std::string>{});
  pointAt(1290, 900);  // the vertical bar, below its knob, still pages
  xh::pressButton(display);
  xh::releaseButton(display);
  expectLines({"top 920"});
}

}  // namespace
