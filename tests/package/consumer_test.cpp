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

#include "consumer_run.h"
#include "package_tools.h"
#include "x_harness.h"

namespace {

using namespace package_test;
using package_test::name;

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

  // Under the sanitizers, Mesa's driver, unloaded at exit, leaves blocks LeakSanitizer can neither
  // attribute nor suppress; the toolkit's own records stay reachable.
  const char* asanOptions = std::getenv("ASAN_OPTIONS");
  expectSlidersPlacedAndADragReported(
      program, {{"ASAN_OPTIONS", std::string(asanOptions ? asanOptions : "") + ":detect_leaks=0"}});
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
