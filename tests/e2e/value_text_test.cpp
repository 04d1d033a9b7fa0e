// A slider's value as text on the screen, under real input: after drags to both ends and after a
// layout, the pixels around the text are those of the string drawn centred on the track's face in
// the slider's font and text colour, as this process draws them with GLUT on the same server; a
// vertical slider too narrow for its text draws exactly what one without a format does.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gl_canvas.h"
#include "glui_knob.h"
#include "x_harness.h"
#include "x_server_environment.h"

namespace {

// ---- the program -----------------------------------------------------------------------------

constexpr const char* kTitle = "Value text";
// The horizontal slider's height, its gap from the window's left and right edges, and the width
// the window is resized to.
constexpr int kTrackHeight = 30;
constexpr int kSideGap = 10;
constexpr int kResizedWidth = 600;
// Its track's face and text colours, (0.2, 0.4, 0.6) and (1, 0.8, 0.2), as pixels store them.
constexpr xh::Rgb kFace = {51, 102, 153};
constexpr xh::Rgb kText = {255, 204, 51};
// The narrow vertical sliders' width.
constexpr int kNarrowWidth = 30;

// ---- the text --------------------------------------------------------------------------------

// The font at scale 1, Helvetica 12: each glyph a box of 16 rows, 4 of them below the baseline.
constexpr int kFontHeight = 16;
constexpr int kFontDescent = 4;
// The track's rim around its face, and the pixels kept free around the text.
constexpr int kRim = 3;
constexpr int kMargin = 1;

// Pointer pixels beyond a track's ends where a drag takes its knob all the way.
constexpr int kBeyond = 40;
constexpr int kTimeoutMs = 5000;
// Where this process's own window, which draws the expected pictures, stands: clear of the
// program's.
constexpr int kCanvasX = 1400;
constexpr int kCanvasY = 700;
constexpr int kCanvasSide = 200;

void openCanvas() {
  glc::open("expected text", kCanvasSide, kCanvasX, kCanvasY);
}

// Where the text of `text` stands on a horizontal track `length` pixels long: the box of its
// glyphs with the free pixels around it, in the slider's drawing coordinates (from its lower
// left), and the raster position of its baseline's start.
struct TextBox {
  int x, y, width, height;
  int baselineX, baselineY;
};

TextBox textBox(const std::string& text, int length) {
  openCanvas();
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.c_str());
  const int width = glutBitmapLength(GLUT_BITMAP_HELVETICA_12, bytes);
  const int faceWidth = length - 2 * kRim;
  const int faceHeight = kTrackHeight - 2 * kRim;
  const int left = kRim + (faceWidth - width) / 2;
  const int bottom = kRim + (faceHeight - kFontHeight) / 2;
  return {left - kMargin, bottom - kMargin,     width + 2 * kMargin, kFontHeight + 2 * kMargin,
          left,           bottom + kFontDescent};
}

// The box's pixels as they should show, rows top to bottom: the face with the text in its colour.
xh::Image expectedText(const std::string& text, const TextBox& box) {
  openCanvas();
  const std::vector<unsigned char> rows = glc::picture(box.width, box.height, [&] {
    glColor3ub(static_cast<GLubyte>(kFace.r), static_cast<GLubyte>(kFace.g),
               static_cast<GLubyte>(kFace.b));
    glRectf(0, 0, static_cast<float>(box.width), static_cast<float>(box.height));
    glColor3ub(static_cast<GLubyte>(kText.r), static_cast<GLubyte>(kText.g),
               static_cast<GLubyte>(kText.b));
    glRasterPos2i(box.baselineX - box.x, box.baselineY - box.y);
    for (char c : text) {
      glutBitmapCharacter(GLUT_BITMAP_HELVETICA_12, static_cast<unsigned char>(c));
    }
  });
  xh::Image image;
  image.width = box.width;
  image.height = box.height;
  const size_t row = static_cast<size_t>(box.width) * 3;
  for (int y = box.height - 1; y >= 0; --y) {
    image.rgb.insert(image.rgb.end(), rows.begin() + static_cast<long>(y * row),
                     rows.begin() + static_cast<long>((y + 1) * row));
  }
  return image;
}

int pixelsOf(const xh::Image& image, const xh::Rgb& colour) {
  int count = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) count += xh::near(image.at(x, y), colour, 0) ? 1 : 0;
  }
  return count;
}

class ValueTextOnScreen : public ::testing::Test {
 protected:
  static void TearDownTestSuite() { glc::close(); }

  void SetUp() override {
    display = xh::gServer.display;
    ASSERT_NO_FATAL_FAILURE(xh::startOnServer(&program, VALUE_TEXT_PATH, {}));
    window = xh::findWindowByTitle(display, kTitle, kTimeoutMs);
    ASSERT_NE(window, static_cast<Window>(None));
  }

  void TearDown() override { xh::killAndReap(&program); }

  // The slider windows, left to right, the horizontal one last once the window is wider than
  // the two narrow ones; fewer than three until all are mapped.
  std::vector<xh::Geometry> sliders() {
    std::vector<xh::Geometry> found;
    for (Window child : xh::childWindows(display, window)) {
      xh::Geometry each;
      if (xh::windowGeometry(display, child, &each)) found.push_back(each);
    }
    return found;
  }

  // The horizontal slider once laid out for a window `width` wide.
  bool horizontal(int width, xh::Geometry* found) {
    for (const xh::Geometry& each : sliders()) {
      if (each.height == kTrackHeight && each.width == width - 2 * kSideGap) {
        *found = each;
        return true;
      }
    }
    return false;
  }

  // Waits until the slider shows `text` where it belongs; the pixels last seen differ otherwise.
  void expectText(const std::string& text, int windowWidth) {
    xh::Geometry slider;
    ASSERT_TRUE(xh::waitUntil([&] { return horizontal(windowWidth, &slider); }, kTimeoutMs));
    const TextBox box = textBox(text, slider.width);
    const xh::Image expected = expectedText(text, box);
    ASSERT_GT(pixelsOf(expected, kText), 0) << "the text has glyphs to compare";
    xh::Image seen;
    const bool shown = xh::waitUntil(
        [&] {
          xh::readRect(display, slider.rootX + box.x,
                       slider.rootY + slider.height - box.y - box.height, box.width, box.height,
                       &seen);
          return xh::firstDifference(seen, expected).empty();
        },
        kTimeoutMs);
    EXPECT_TRUE(shown) << "\"" << text << "\": " << xh::firstDifference(seen, expected);
  }

  // Drags the horizontal slider's knob from `knob` to beyond the track's start or end.
  void dragKnob(const xh::Geometry& slider, int knob, bool toEnd) {
    const int row = slider.rootY + slider.height / 2;
    xh::movePointer(display, slider.rootX + knob, row);
    xh::pressButton(display);
    xh::movePointer(display, toEnd ? slider.rootX + slider.width + kBeyond : slider.rootX - kBeyond,
                    row);
    xh::releaseButton(display);
    xh::movePointer(display, xh::kParkX, xh::kParkY);
  }

  ::Display* display = nullptr;
  xh::Process program;
  Window window = None;
};

TEST_F(ValueTextOnScreen, TextFollowsADragToBothEndsAndALayout) {
  const int width = 460;
  xh::Geometry slider;
  ASSERT_TRUE(xh::waitUntil([&] { return horizontal(width, &slider); }, kTimeoutMs));
  // Drawn, the knob in the middle under its text "0.50": the track's face shows by its start.
  ASSERT_TRUE(xh::waitUntil(
      [&] {
        return xh::near(xh::readPixel(display, slider.rootX + kRim + 1, slider.rootY + kRim + 1),
                        kFace, 0);
      },
      kTimeoutMs));

  dragKnob(slider, glui_knob::knobPosition(slider.width, 0.5), true);
  ASSERT_TRUE(xh::waitForLine(
      &program, [](const std::string& line) { return line == "value 1.000000"; }, kTimeoutMs));
  ASSERT_NO_FATAL_FAILURE(expectText("1.00", width));

  dragKnob(slider, slider.width - glui_knob::kKnobEndGap, false);
  ASSERT_TRUE(xh::waitForLine(
      &program, [](const std::string& line) { return line == "value 0.000000"; }, kTimeoutMs));
  ASSERT_NO_FATAL_FAILURE(expectText("0.00", width));

  // The layout of a wider window lengthens the track: the text goes to its new middle.
  xh::resizeWindow(display, window, kResizedWidth, 200);
  expectText("0.00", kResizedWidth);
}

TEST_F(ValueTextOnScreen, ANarrowVerticalSliderDrawsNoGlyph) {
  std::vector<xh::Geometry> narrow;
  ASSERT_TRUE(xh::waitUntil(
      [&] {
        narrow.clear();
        for (const xh::Geometry& each : sliders()) {
          if (each.width == kNarrowWidth) narrow.push_back(each);
        }
        return narrow.size() == 2;
      },
      kTimeoutMs));
  // The one with a format stands first, at x 10.
  if (narrow[0].x > narrow[1].x) std::swap(narrow[0], narrow[1]);
  xh::Image withFormat;
  xh::Image without;
  const bool same = xh::waitUntil(
      [&] {
        xh::readRect(display, narrow[0].rootX, narrow[0].rootY, narrow[0].width, narrow[0].height,
                     &withFormat);
        xh::readRect(display, narrow[1].rootX, narrow[1].rootY, narrow[1].width, narrow[1].height,
                     &without);
        // Drawn: the middle of the track shows its face, not the window's black.
        return xh::firstDifference(withFormat, without).empty() &&
               !xh::near(without.at(kNarrowWidth / 2, 10), {0, 0, 0}, 0);
      },
      kTimeoutMs);
  EXPECT_TRUE(same) << xh::firstDifference(withFormat, without);
}

}  // namespace
