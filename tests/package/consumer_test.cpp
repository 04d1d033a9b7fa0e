// Tests of the toolkit's package: what `cmake --install` puts in a prefix, and a consumer program
// built against it with find_package and pkg-config, or from the sources with add_subdirectory,
// then run on a private X display.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "x_harness.h"
#include "x_server_environment.h"

namespace fs = std::filesystem;

namespace {

// Bound on the wait for the consumer to show its window and exit by itself.
constexpr int kConsumerTimeoutMs = 20000;

// A fresh temporary directory, removed with everything in it at the end of the test.
struct TempDir {
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "glui-package-XXXXXX").string();
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    if (!path.empty()) fs::remove_all(path, ignored);
  }
  fs::path path;
};

std::string quoted(const std::string& text) {
  return "'" + text + "'";
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs a shell command with its output in `log`; true when it exits with status 0.
bool run(const std::string& command, const fs::path& log) {
  const int status = std::system((command + " >" + quoted(log.string()) + " 2>&1").c_str());
  return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Installs this build's toolkit into `prefix`.
void install(const fs::path& prefix, const fs::path& log) {
  ASSERT_TRUE(run(quoted(PACKAGE_CMAKE) + " --install " + quoted(PACKAGE_BUILD_DIR) + " --prefix " +
                      quoted(prefix.string()),
                  log))
      << readFile(log);
}

// Configures and builds the consumer in `build` with the given extra cache entries.
void buildConsumer(const fs::path& build, const std::string& cacheEntries, const fs::path& log) {
  const std::string configure =
      quoted(PACKAGE_CMAKE) + " -S " + quoted(PACKAGE_CONSUMER_DIR) + " -B " +
      quoted(build.string()) + " -G " + quoted(PACKAGE_GENERATOR) +
      " -DCMAKE_CXX_COMPILER=" + quoted(PACKAGE_CXX) +
      " -DCMAKE_CXX_FLAGS=" + quoted(PACKAGE_CXX_FLAGS) + " " + cacheEntries;
  ASSERT_TRUE(run(configure, log)) << readFile(log);
  ASSERT_TRUE(run(quoted(PACKAGE_CMAKE) + " --build " + quoted(build.string()), log))
      << readFile(log);
}

// Runs the consumer on the private X server until it exits; expects status 0 after its first frame.
void expectConsumerRuns(const fs::path& program) {
  ASSERT_NE(xh::gServer.display, nullptr) << "no X server";
  // Under the sanitizers, Mesa's driver, unloaded at exit, leaves blocks LeakSanitizer can neither
  // attribute nor suppress; the toolkit's own records stay reachable. The child inherits this.
  const char* asanOptions = std::getenv("ASAN_OPTIONS");
  const std::string withoutLeaks = std::string(asanOptions ? asanOptions : "") + ":detect_leaks=0";
  setenv("ASAN_OPTIONS", withoutLeaks.c_str(), 1);
  xh::Process consumer;
  std::string error;
  ASSERT_TRUE(xh::spawn(&consumer, program.string(), {}, xh::gServer.name, &error)) << error;
  std::vector<std::string> lines;
  std::string line;
  while (xh::readLine(&consumer, kConsumerTimeoutMs, &line)) lines.push_back(line);
  const bool exited = xh::waitUntil([&] { return !xh::isAlive(&consumer); }, kConsumerTimeoutMs);
  const int status = xh::killAndReap(&consumer);

  std::string output;
  for (const std::string& each : lines) output += each + "\n";
  EXPECT_TRUE(exited) << "the consumer did not exit by itself\n" << output;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "raw status " << status << "\n"
                                                             << output << consumer.errText;
  ASSERT_FALSE(lines.empty()) << consumer.errText;
  EXPECT_EQ(lines.front(), "consumer: first frame");
}

TEST(Install, PutsTheLibraryThePublicHeaderAndThePackageFilesInThePrefix) {
  TempDir temp;
  ASSERT_FALSE(temp.path.empty());
  const fs::path prefix = temp.path / "prefix";
  install(prefix, temp.path / "install.log");

  for (const char* file :
       {"include/glui/glui.h", "lib/libglui.a", "lib/cmake/glui/gluiConfig.cmake",
        "lib/cmake/glui/gluiConfigVersion.cmake", "lib/cmake/glui/gluiTargets.cmake",
        "lib/pkgconfig/glui.pc"}) {
    EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
  }
  // The toolkit's private names stay out of the prefix.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(prefix)) {
    EXPECT_NE(entry.path().filename(), "glui_internal.h") << entry.path();
  }

  const fs::path log = temp.path / "pkg-config.log";
  ASSERT_TRUE(run("PKG_CONFIG_PATH=" + quoted((prefix / "lib/pkgconfig").string()) +
                      " pkg-config --modversion glui",
                  log))
      << readFile(log);
  EXPECT_EQ(readFile(log), std::string(PACKAGE_VERSION) + "\n");
}

TEST(Install, FindPackageRefusesAnIncompatibleVersion) {
  TempDir temp;
  ASSERT_FALSE(temp.path.empty());
  const fs::path prefix = temp.path / "prefix";
  install(prefix, temp.path / "install.log");
  const fs::path log = temp.path / "configure.log";
  EXPECT_FALSE(
      run(quoted(PACKAGE_CMAKE) + " -S " + quoted(PACKAGE_CONSUMER_DIR) + " -B " +
              quoted((temp.path / "build").string()) +
              " -DGLUI_REQUIRED_VERSION=99.0 -DCMAKE_PREFIX_PATH=" + quoted(prefix.string()),
          log));
  // The installed version is named among the candidates turned down.
  EXPECT_NE(readFile(log).find("gluiConfig.cmake, version: " PACKAGE_VERSION), std::string::npos)
      << readFile(log);
}

// The three ways a program can take the toolkit in.
enum class Way { kFindPackage, kAddSubdirectory, kPkgConfig };

// The way's name, for test names and messages.
const char* name(Way way) {
  switch (way) {
    case Way::kFindPackage:
      return "FindPackage";
    case Way::kAddSubdirectory:
      return "AddSubdirectory";
    case Way::kPkgConfig:
      return "PkgConfig";
  }
  return "Unknown";
}

void PrintTo(Way way, std::ostream* out) {
  *out << name(way);
}

class Consumer : public ::testing::TestWithParam<Way> {};

TEST_P(Consumer, BuildsAndRunsOnTheDisplay) {
  TempDir temp;
  ASSERT_FALSE(temp.path.empty());
  const fs::path prefix = temp.path / "prefix";
  const fs::path build = temp.path / "build";
  const fs::path log = temp.path / "build.log";
  fs::path program = build / "consumer";
  switch (GetParam()) {
    case Way::kFindPackage:
      install(prefix, log);
      buildConsumer(build, "-DCMAKE_PREFIX_PATH=" + quoted(prefix.string()), log);
      break;
    case Way::kAddSubdirectory:
      buildConsumer(build, "-DGLUI_SOURCE_DIR=" + quoted(PACKAGE_GLUI_DIR), log);
      break;
    case Way::kPkgConfig:
      install(prefix, log);
      program = temp.path / "consumer";
      ASSERT_TRUE(run("export PKG_CONFIG_PATH=" + quoted((prefix / "lib/pkgconfig").string()) +
                          "; " + quoted(PACKAGE_CXX) + " " + PACKAGE_CXX_FLAGS + " -std=c++17 -o " +
                          quoted(program.string()) + " " +
                          quoted(std::string(PACKAGE_CONSUMER_DIR) + "/consumer.cpp") +
                          " $(pkg-config --cflags --libs glui)",
                      log))
          << readFile(log);
      break;
  }
  if (HasFatalFailure()) return;
  expectConsumerRuns(program);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Consumer, ::testing::Values(Way::kFindPackage, Way::kAddSubdirectory, Way::kPkgConfig),
    [](const ::testing::TestParamInfo<Way>& info) -> std::string { return name(info.param); });

}  // namespace
