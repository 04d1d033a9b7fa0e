// Tests of the toolkit as others use it: consumer programs in C and C++ built against each
// install with find_package and pkg-config, or from the sources with add_subdirectory, then run
// on a private X display and dragged with real pointer input.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "glui_knob.h"
#include "package_tools.h"
#include "x_harness.h"
#include "x_server_environment.h"

namespace {

using namespace package_test;
using package_test::name;

// ---- the consumer program (consumer/consumer.cpp and consumer_c/consumer.c) ------------------

// Title and size of its window.
constexpr const char* kTitle = "glui consumer";
constexpr int kWindowWidth = 240;
constexpr int kWindowHeight = 160;
// Thickness of both sliders, and the gap they keep from the window's edges and each other.
constexpr int kThickness = 20;
constexpr int kMargin = 10;
// Fraction both sliders start at.
constexpr double kStart = 0.5;
// Pixels the test drags the horizontal knob to the right: well inside the track's travel.
constexpr int kDrag = 30;

// ---- waits -----------------------------------------------------------------------------------

// Bound on the wait for the consumer's window, its layout, a line it prints, or its exit.
constexpr int kTimeoutMs = 10000;

// ---- consumers -------------------------------------------------------------------------------

enum class Language { kC, kCxx };
// The ways a program can take the toolkit in.
enum class Way { kFindPackage, kAddSubdirectory, kPkgConfig };

struct ConsumerCase {
  Language language;
  Way way;
  Kind kind;
};

std::string name(const ConsumerCase& each) {
  static const char* const ways[] = {"FindPackage", "AddSubdirectory", "PkgConfig"};
  return std::string(each.language == Language::kC ? "C" : "Cxx") + "_" +
         ways[static_cast<int>(each.way)] + "_" + name(each.kind);
}

void PrintTo(const ConsumerCase& each, std::ostream* out) {
  *out << name(each);
}

// Configures and builds a consumer project in `build` with the given extra cache entries.
void buildWithCMake(const ConsumerCase& each, const fs::path& build, const std::string& entries,
                    const fs::path& log) {
  const bool c = each.language == Language::kC;
  const std::string compiler = c ? std::string(" -DCMAKE_C_COMPILER=") + quoted(PACKAGE_CC) +
                                       " -DCMAKE_C_FLAGS=" + quoted(PACKAGE_FLAGS)
                                 : std::string(" -DCMAKE_CXX_COMPILER=") + quoted(PACKAGE_CXX) +
                                       " -DCMAKE_CXX_FLAGS=" + quoted(PACKAGE_FLAGS);
  const std::string configure = quoted(PACKAGE_CMAKE) + " -S " +
                                quoted(c ? PACKAGE_C_CONSUMER_DIR : PACKAGE_CONSUMER_DIR) + " -B " +
                                quoted(build.string()) + " -G " + quoted(PACKAGE_GENERATOR) +
                                compiler + " " + entries;
  ASSERT_TRUE(run(configure, log)) << readFile(log);
  ASSERT_TRUE(run(quoted(PACKAGE_CMAKE) + " --build " + quoted(build.string()), log))
      << readFile(log);
}

// Compiles and links the consumer's one source with the compiler and pkg-config, as a Makefile
// would; a shared library is found at run time through an rpath to the prefix.
void buildWithPkgConfig(const ConsumerCase& each, const fs::path& program, const fs::path& log) {
  const bool c = each.language == Language::kC;
  const std::string source = c ? std::string(PACKAGE_C_CONSUMER_DIR) + "/consumer.c"
                               : std::string(PACKAGE_CONSUMER_DIR) + "/consumer.cpp";
  std::string command = "export " + pkgConfigPath(each.kind) + "; " +
                        quoted(c ? PACKAGE_CC : PACKAGE_CXX) + (c ? " -std=c99" : " -std=c++11") +
                        " -Wall -Wextra -Wpedantic -Werror " + PACKAGE_FLAGS + " -o " +
                        quoted(program.string()) + " " + quoted(source) +
                        " $(pkg-config --cflags --libs glui)";
  if (each.kind == Kind::kShared) command += " -Wl,-rpath,$(pkg-config --variable=libdir glui)";
  ASSERT_TRUE(run(command, log)) << readFile(log);
}

// The geometry of a window's child as the parent's layout should have placed it.
bool placedAt(const xh::Geometry& child, int x, int y, int width, int height) {
  return child.x == x && child.y == y && child.width == width && child.height == height;
}

class Consumer : public ::testing::TestWithParam<ConsumerCase> {};

TEST_P(Consumer, BuildsThenPlacesItsSlidersAndReportsARealDrag) {
  const ConsumerCase each = GetParam();
  TempDir temp;
  ASSERT_FALSE(temp.path.empty());
  const fs::path build = temp.path / "build";
  const fs::path log = temp.path / "build.log";
  fs::path program = build / "consumer";
  const std::string shared = each.kind == Kind::kShared ? "ON" : "OFF";
  switch (each.way) {
    case Way::kFindPackage:
      buildWithCMake(each, build, "-DCMAKE_PREFIX_PATH=" + quoted(prefix(each.kind).string()), log);
      break;
    case Way::kAddSubdirectory:
      buildWithCMake(
          each, build,
          "-DGLUI_SOURCE_DIR=" + quoted(PACKAGE_GLUI_DIR) + " -DBUILD_SHARED_LIBS=" + shared, log);
      break;
    case Way::kPkgConfig:
      program = temp.path / "consumer";
      buildWithPkgConfig(each, program, log);
      break;
  }
  if (HasFatalFailure()) return;

  // Linked the way asked for; a C program without the C++ runtime.
  const std::vector<std::string> libraries = needed(program);
  const bool linksShared =
      std::find(libraries.begin(), libraries.end(),
                std::string("libglui.so.") + PACKAGE_VERSION_MAJOR) != libraries.end();
  EXPECT_EQ(linksShared, each.kind == Kind::kShared);
  if (each.language == Language::kC) {
    EXPECT_FALSE(needsCxxRuntime(libraries));
  }

  ::Display* display = xh::gServer.display;
  ASSERT_NE(display, nullptr) << "no X server";
  xh::movePointer(display, xh::kParkX, xh::kParkY);
  // Under the sanitizers, Mesa's driver, unloaded at exit, leaves blocks LeakSanitizer can neither
  // attribute nor suppress; the toolkit's own records stay reachable.
  const char* asanOptions = std::getenv("ASAN_OPTIONS");
  xh::Environment environment;
  environment.set.emplace_back("ASAN_OPTIONS",
                               std::string(asanOptions ? asanOptions : "") + ":detect_leaks=0");
  xh::Process consumer;
  std::string error;
  ASSERT_TRUE(xh::spawn(&consumer, program.string(), {}, xh::gServer.name, &error, environment))
      << error;
  std::vector<std::string> lines;
  ASSERT_TRUE(xh::waitForLine(
      &consumer, [](const std::string& line) { return line == "consumer: first frame"; },
      kTimeoutMs, &lines))
      << consumer.errText;
  const Window window = xh::findWindowByTitle(display, kTitle, kTimeoutMs);
  ASSERT_NE(window, static_cast<Window>(None));

  // A vertical slider flush against the right edge between the margins, and a horizontal one
  // along the bottom from the left margin to a margin before the vertical one.
  xh::Geometry vertical;
  xh::Geometry horizontal;
  const auto laidOut = [&] {
    const std::vector<Window> children = xh::childWindows(display, window);
    if (children.size() != 2) return false;
    xh::Geometry first;
    xh::Geometry second;
    if (!xh::windowGeometry(display, children[0], &first) ||
        !xh::windowGeometry(display, children[1], &second)) {
      return false;
    }
    if (first.width > first.height) std::swap(first, second);
    vertical = first;
    horizontal = second;
    return placedAt(vertical, kWindowWidth - kThickness, kMargin, kThickness,
                    kWindowHeight - 2 * kMargin) &&
           placedAt(horizontal, kMargin, kWindowHeight - kThickness,
                    kWindowWidth - kThickness - 2 * kMargin, kThickness);
  };
  ASSERT_TRUE(xh::waitUntil(laidOut, kTimeoutMs))
      << "vertical at (" << vertical.x << ", " << vertical.y << "), " << vertical.width << " x "
      << vertical.height << "; horizontal at (" << horizontal.x << ", " << horizontal.y << "), "
      << horizontal.width << " x " << horizontal.height;

  // Press on the knob, move right, release: the knob moves by the pointer's displacement.
  const int length = horizontal.width;
  const int knob = glui_knob::knobPosition(length, kStart);
  const int row = horizontal.rootY + horizontal.height / 2;
  xh::movePointer(display, horizontal.rootX + knob, row);
  xh::pressButton(display);
  xh::movePointer(display, horizontal.rootX + knob + kDrag, row);
  xh::releaseButton(display);
  xh::movePointer(display, xh::kParkX, xh::kParkY);
  const float fraction = glui_knob::knobFraction(knob + kDrag, length);
  char expected[64];
  std::snprintf(expected, sizeof expected, "consumer: horizontal slider(%f)",
                static_cast<double>(fraction));
  EXPECT_TRUE(xh::waitForLine(
      &consumer, [&](const std::string& line) { return line == expected; }, kTimeoutMs, &lines))
      << "no line \"" << expected << "\"";

  // Closing the window ends the program normally.
  xh::closeWindow(display, window);
  EXPECT_TRUE(xh::waitForExit(&consumer, kTimeoutMs)) << "the consumer did not exit";
  const int status = xh::killAndReap(&consumer);
  std::string printed;
  for (const std::string& line : lines) printed += line + "\n";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "raw status " << status << "\n"
                                                             << printed << consumer.errText;
}

// C programs take the installed toolkit in; add_subdirectory builds C++ sources, so it needs a
// project that enables C++.
INSTANTIATE_TEST_SUITE_P(
    Ways, Consumer,
    ::testing::Values(ConsumerCase{Language::kC, Way::kFindPackage, Kind::kStatic},
                      ConsumerCase{Language::kC, Way::kFindPackage, Kind::kShared},
                      ConsumerCase{Language::kC, Way::kPkgConfig, Kind::kStatic},
                      ConsumerCase{Language::kC, Way::kPkgConfig, Kind::kShared},
                      ConsumerCase{Language::kCxx, Way::kFindPackage, Kind::kStatic},
                      ConsumerCase{Language::kCxx, Way::kFindPackage, Kind::kShared},
                      ConsumerCase{Language::kCxx, Way::kAddSubdirectory, Kind::kStatic},
                      ConsumerCase{Language::kCxx, Way::kAddSubdirectory, Kind::kShared},
                      ConsumerCase{Language::kCxx, Way::kPkgConfig, Kind::kStatic},
                      ConsumerCase{Language::kCxx, Way::kPkgConfig, Kind::kShared}),
    [](const ::testing::TestParamInfo<ConsumerCase>& info) { return name(info.param); });

// add_subdirectory hands a consumer the public header's folder and nothing else of the checkout.
TEST(AddSubdirectory, ExposesOnlyThePublicHeader) {
  TempDir temp;
  ASSERT_FALSE(temp.path.empty());
  const fs::path build = temp.path / "build";
  const fs::path log = temp.path / "build.log";
  buildWithCMake({Language::kCxx, Way::kAddSubdirectory, Kind::kStatic}, build,
                 "-DGLUI_SOURCE_DIR=" + quoted(PACKAGE_GLUI_DIR), log);
  if (HasFatalFailure()) return;
  EXPECT_FALSE(
      run(quoted(PACKAGE_CMAKE) + " --build " + quoted(build.string()) + " --target private_probe",
          log));
  EXPECT_NE(readFile(log).find("glui_internal.h"), std::string::npos) << readFile(log);
}

}  // namespace
