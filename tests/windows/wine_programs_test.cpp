// The examples and a destruction program under wine: each example, built with the DLL and with
// the static library, starts and ends with status 0 when Windows closes it; and the orders of
// destruction that are safe on Windows leave the slider gone and the program running, with wine's
// heap checks on.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "windows_build.h"
#include "x_server_environment.h"

namespace {

using namespace windows_build;

// ---- the examples ----------------------------------------------------------------------------

struct ExampleCase {
  const char* image;   // the program's file
  const char* title;   // its first window's title
  bool staticToolkit;  // built against the static library instead of the DLL
};

void PrintTo(const ExampleCase& example, std::ostream* out) {
  *out << example.image << (example.staticToolkit ? " (static)" : "");
}

// wine's debug channels for the examples: quiet but for the C library's invalid-parameter errors.
const char* const kCLibraryMisuse = "-all,err+msvcrt";

class ExampleUnderWine : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(ExampleUnderWine, StartsAndEndsWithStatusZeroWhenClosed) {
  const ExampleCase& example = GetParam();
  const std::string folder =
      example.staticToolkit ? buildFolder() + "/examples-static" : binFolder();
  xh::Process program;
  // With wine's reports of C library misuse on: an example sets up its output with calls that
  // Windows' C library takes.
  ASSERT_NO_FATAL_FAILURE(
      startUnderWine(&program, folder + "/" + example.image, {}, kCLibraryMisuse));
  EXPECT_NE(xh::findWindowByTitle(xh::gServer.display, example.title, kWineTimeoutMs), None)
      << program.errText;
  // Its first frames, before it is closed.
  std::vector<std::string> lines = xh::collectUntilQuiet(&program, kQuietMs, kWineTimeoutMs);
  ASSERT_NO_FATAL_FAILURE(closeWithTaskkill(example.image));
  expectEndWithStatusZero(&program, &lines);
  EXPECT_EQ(program.errText.find("_invalid_parameter"), std::string::npos) << program.errText;
  lines = withoutCarriageReturns(lines);
  if (std::string(example.image) == "core_profile.exe") {
    // Its window got a core-profile context, and the GL 3.3 calls it loaded drew frames.
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find("Core Profile"), std::string::npos) << lines.front();
    EXPECT_EQ(lines.back().rfind("angle = ", 0), 0U) << lines.back();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ExampleUnderWine,
    ::testing::Values(ExampleCase{"colour_mixer.exe", "Colour mixer", false},
                      ExampleCase{"two_panels.exe", "Panel 1", false},
                      ExampleCase{"stepped_levels.exe", "Stepped levels", false},
                      ExampleCase{"core_profile.exe", "Core profile", false},
                      ExampleCase{"focus_form.exe", "Focus form", false},
                      ExampleCase{"channel_strip.exe", "Channel strip", false},
                      ExampleCase{"document_viewer.exe", "Document viewer", false},
                      ExampleCase{"colour_mixer.exe", "Colour mixer", true},
                      ExampleCase{"core_profile.exe", "Core profile", true}),
    [](const ::testing::TestParamInfo<ExampleCase>& info) {
      std::string name = info.param.image;
      name = name.substr(0, name.find('.'));
      return name + (info.param.staticToolkit ? "_static" : "");
    });

// ---- destruction orders ----------------------------------------------------------------------

class SafeDestructionOrderUnderWine : public ::testing::TestWithParam<const char*> {};

TEST_P(SafeDestructionOrderUnderWine, LeavesTheSliderGoneAndTheHeapWhole) {
  xh::Process program;
  ASSERT_NO_FATAL_FAILURE(startUnderWine(
      &program, testsFolder() + "/windows/destruction_orders.exe", {GetParam()}, "warn+heap"));
  std::vector<std::string> lines;
  expectEndWithStatusZero(&program, &lines);
  const std::vector<std::string> expected = {
      "destroyed",
      "the destroyed slider reads -1.000000",
      "the kept slider reads 0.250000",
      "the main window holds 1 windows",
  };
  EXPECT_EQ(withoutCarriageReturns(lines), expected) << program.errText;
  EXPECT_EQ(program.errText.find("heap"), std::string::npos) << program.errText;
}

INSTANTIATE_TEST_SUITE_P(Orders, SafeDestructionOrderUnderWine,
                         ::testing::Values("slider-then-parent", "parent-then-slider-later"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           for (char& c : name) c = c == '-' ? '_' : c;
                           return name;
                         });

}  // namespace
