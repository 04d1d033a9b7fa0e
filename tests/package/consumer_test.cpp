// Tests of the toolkit's package: what a build of the library alone installs, static and shared;
// the symbols each library defines, needs and exports; and consumer programs in C and C++ built
// against each install with find_package and pkg-config, or from the sources with
// add_subdirectory, then run on a private X display and dragged with real pointer input.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "glui_knob.h"
#include "x_harness.h"
#include "x_server_environment.h"

namespace fs = std::filesystem;

namespace {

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

// ---- files and commands ----------------------------------------------------------------------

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
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs a shell command with its output in `log`; true when it exits with status 0.
bool run(const std::string& command, const fs::path& log) {
  const int status = std::system((command + " >" + quoted(log.string()) + " 2>&1").c_str());
  return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs a shell command and returns its standard output; a failure fails the test.
std::string output(const std::string& command) {
  TempDir temp;
  const fs::path log = temp.path / "output";
  EXPECT_TRUE(run(command, log)) << command << "\n" << readFile(log);
  return readFile(log);
}

// ---- the two installs ------------------------------------------------------------------------

enum class Kind { kStatic, kShared };

const char* name(Kind kind) {
  return kind == Kind::kStatic ? "Static" : "Shared";
}

void PrintTo(Kind kind, std::ostream* out) {
  *out << name(kind);
}

// The prefix the ctest fixture installed a library-only build of this kind into, and the build.
fs::path prefix(Kind kind) {
  return fs::path(PACKAGE_INSTALLS_DIR) / (kind == Kind::kStatic ? "static" : "shared");
}

fs::path installedBuild(Kind kind) {
  return fs::path(PACKAGE_INSTALLS_DIR) / (kind == Kind::kStatic ? "build-static" : "build-shared");
}

std::string pkgConfigPath(Kind kind) {
  return "PKG_CONFIG_PATH=" + quoted((prefix(kind) / "lib/pkgconfig").string());
}

// ---- symbols ---------------------------------------------------------------------------------

struct Symbols {
  std::set<std::string> defined;    // global names defined
  std::set<std::string> undefined;  // names needed from outside
};

// Reads nm's lines "[ADDRESS] TYPE NAME"; a version after '@' is dropped.
Symbols parseNm(const std::string& text) {
  Symbols symbols;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::vector<std::string> field{std::istream_iterator<std::string>(fields),
                                   std::istream_iterator<std::string>()};
    if (field.size() < 2 || field[field.size() - 2].size() != 1) continue;
    const char type = field[field.size() - 2][0];
    const std::string symbol = field.back().substr(0, field.back().find('@'));
    if (type == 'U' || type == 'w' || type == 'v') {
      symbols.undefined.insert(symbol);
    } else {
      symbols.defined.insert(symbol);
    }
  }
  return symbols;
}

// The names a library defines and needs: for an archive, what its members need of one another
// is not needed from outside.
Symbols librarySymbols(const fs::path& library) {
  if (library.extension() == ".a") {
    Symbols symbols = parseNm(output("nm --extern-only " + quoted(library.string())));
    for (const std::string& each : symbols.defined) symbols.undefined.erase(each);
    return symbols;
  }
  Symbols symbols = parseNm(output("nm -D --defined-only " + quoted(library.string())));
  symbols.undefined =
      parseNm(output("nm -D --undefined-only " + quoted(library.string()))).undefined;
  return symbols;
}

// True for a name only the C++ runtime (libstdc++, libsupc++, the unwinder) defines: operator
// new and delete, std::, typeinfo and vtables (all mangled), exceptions, guards and dynamic_cast.
// The C library defines __cxa_atexit and __cxa_finalize, which every shared object refers to.
bool fromCxxRuntime(const std::string& symbol) {
  if (symbol == "__cxa_atexit" || symbol == "__cxa_finalize") return false;
  for (const char* start : {"_Z", "__cxa_", "__gxx_", "_Unwind_", "__dynamic_cast"}) {
    if (symbol.rfind(start, 0) == 0) return true;
  }
  return false;
}

// The calls glui.h declares GLUI_API: the whole public interface.
std::set<std::string> declaredCalls() {
  const std::string header = readFile(PACKAGE_HEADER);
  const std::regex declaration(R"(GLUI_API[^(;]*\b(glui\w+)\s*\()");
  std::set<std::string> calls;
  for (std::sregex_iterator it(header.begin(), header.end(), declaration), end; it != end; ++it) {
    calls.insert((*it)[1]);
  }
  return calls;
}

// The shared objects a program or library names in its dynamic section.
std::vector<std::string> needed(const fs::path& file) {
  const std::string text = output("readelf -d " + quoted(file.string()));
  const std::regex entry(R"(\(NEEDED\)\s+Shared library: \[([^\]]+)\])");
  std::vector<std::string> names;
  for (std::sregex_iterator it(text.begin(), text.end(), entry), end; it != end; ++it) {
    names.push_back((*it)[1]);
  }
  return names;
}

bool needsCxxRuntime(const std::vector<std::string>& libraries) {
  return std::any_of(libraries.begin(), libraries.end(),
                     [](const std::string& library) { return library.rfind("libstdc++", 0) == 0; });
}

// ---- installs --------------------------------------------------------------------------------

class Install : public ::testing::TestWithParam<Kind> {};

TEST_P(Install, PutsTheLibraryThePublicHeaderTheLicenceAndThePackageFilesInThePrefix) {
  const fs::path root = prefix(GetParam());
  // With no build type given the build is Release, and the CMake package says so.
  for (const char* file :
       {"include/glui/glui.h", "lib/cmake/glui/gluiConfig.cmake",
        "lib/cmake/glui/gluiConfigVersion.cmake", "lib/cmake/glui/gluiTargets.cmake",
        "lib/cmake/glui/gluiTargets-release.cmake", "lib/pkgconfig/glui.pc",
        "share/doc/glui/LICENSE"}) {
    EXPECT_TRUE(fs::is_regular_file(root / file)) << file;
  }
  EXPECT_EQ(readFile(root / "include/glui/glui.h"), readFile(PACKAGE_HEADER));

  const std::string soname = std::string("libglui.so.") + PACKAGE_VERSION_MAJOR;
  const std::string real = std::string("libglui.so.") + PACKAGE_VERSION;
  if (GetParam() == Kind::kStatic) {
    EXPECT_TRUE(fs::is_regular_file(root / "lib/libglui.a"));
    EXPECT_FALSE(fs::exists(root / "lib/libglui.so"));
  } else {
    // The usual chain: the link-time name, the soname, the file of this version.
    EXPECT_FALSE(fs::exists(root / "lib/libglui.a"));
    EXPECT_TRUE(fs::is_regular_file(root / "lib" / real));
    ASSERT_TRUE(fs::is_symlink(root / "lib" / soname));
    EXPECT_EQ(fs::read_symlink(root / "lib" / soname), real);
    ASSERT_TRUE(fs::is_symlink(root / "lib/libglui.so"));
    EXPECT_EQ(fs::read_symlink(root / "lib/libglui.so"), soname);
  }

  // The toolkit's private names stay out of the prefix.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    EXPECT_NE(entry.path().filename(), "glui_internal.h") << entry.path();
  }
  EXPECT_EQ(output(pkgConfigPath(GetParam()) + " pkg-config --modversion glui"),
            std::string(PACKAGE_VERSION) + "\n");

  // The build of the library alone looked for none of the tests' packages.
  const std::string cache = readFile(installedBuild(GetParam()) / "CMakeCache.txt");
  ASSERT_NE(cache.find("CMAKE_BUILD_TYPE"), std::string::npos);
  EXPECT_EQ(cache.find("GTest_DIR"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Install, ::testing::Values(Kind::kStatic, Kind::kShared),
                         [](const ::testing::TestParamInfo<Kind>& info) -> std::string {
                           return name(info.param);
                         });

// Before 1.0 a minor release may change the interface: 0.1 and 99.0 are both turned down.
TEST(Install, FindPackageRefusesAnIncompatibleVersion) {
  for (const char* version : {"0.1", "99.0"}) {
    TempDir temp;
    ASSERT_FALSE(temp.path.empty());
    const fs::path log = temp.path / "configure.log";
    EXPECT_FALSE(run(quoted(PACKAGE_CMAKE) + " -S " + quoted(PACKAGE_CONSUMER_DIR) + " -B " +
                         quoted((temp.path / "build").string()) + " -DGLUI_REQUIRED_VERSION=" +
                         version + " -DCMAKE_PREFIX_PATH=" + quoted(prefix(Kind::kStatic).string()),
                     log))
        << version;
    // The installed version is named among the candidates turned down.
    EXPECT_NE(readFile(log).find("gluiConfig.cmake, version: " PACKAGE_VERSION), std::string::npos)
        << version << "\n"
        << readFile(log);
  }
}

// ---- symbols of the libraries ----------------------------------------------------------------

// A static library a C program links with nothing else: it needs nothing of the C++ runtime, and
// defines no global name beyond the public calls and the toolkit's own namespace.
TEST(Library, StaticLibrariesNeedNoCxxRuntimeAndDefineOnlyTheirOwnNames) {
  const std::string kOdrTwin = "__odr_asan.";
  const std::set<std::string> calls = declaredCalls();
  ASSERT_TRUE(calls.count("gluiHorizontalSlider")) << "no GLUI_API calls read from glui.h";
  for (const fs::path& library :
       {fs::path(PACKAGE_BUILD_LIBRARY), prefix(Kind::kStatic) / "lib/libglui.a"}) {
    const Symbols symbols = librarySymbols(library);
    // What it needs from outside was read: GLUT's, for one.
    EXPECT_TRUE(symbols.undefined.count("glutCreateSubWindow")) << library;
    for (const std::string& symbol : symbols.undefined) {
      EXPECT_FALSE(fromCxxRuntime(symbol)) << library << " needs " << symbol;
    }
    if (library.extension() != ".a") continue;
    for (const std::string& symbol : symbols.defined) {
      // AddressSanitizer adds an "__odr_asan." twin of each global.
      const std::string own =
          symbol.rfind(kOdrTwin, 0) == 0 ? symbol.substr(kOdrTwin.size()) : symbol;
      EXPECT_TRUE(calls.count(own) || own.rfind("_ZN13glui_internal", 0) == 0)
          << library << " defines " << symbol;
    }
  }
}

TEST(Library, SharedLibraryHasItsSonameNeedsNoCxxRuntimeAndExportsOnlyThePublicCalls) {
  const fs::path library = prefix(Kind::kShared) / "lib/libglui.so";
  const std::string dynamic = output("readelf -d " + quoted(library.string()));
  EXPECT_NE(dynamic.find(std::string("Library soname: [libglui.so.") + PACKAGE_VERSION_MAJOR + "]"),
            std::string::npos)
      << dynamic;
  EXPECT_FALSE(needsCxxRuntime(needed(library))) << dynamic;

  // Exported: exactly the public calls the library defines, none of its private names and none
  // of the linker's own symbols.
  const std::set<std::string> calls = declaredCalls();
  const Symbols archive = librarySymbols(prefix(Kind::kStatic) / "lib/libglui.a");
  std::set<std::string> publicDefined;
  for (const std::string& call : calls) {
    if (archive.defined.count(call)) publicDefined.insert(call);
  }
  for (const char* call : {"gluiHorizontalSlider", "gluiVerticalSlider", "gluiReshape"}) {
    EXPECT_TRUE(publicDefined.count(call)) << call;
  }
  const Symbols shared = librarySymbols(library);
  EXPECT_EQ(shared.defined, publicDefined);
  for (const std::string& symbol : shared.undefined) {
    EXPECT_FALSE(fromCxxRuntime(symbol)) << "needs " << symbol;
  }
}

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
  const float fraction =
      static_cast<float>(static_cast<double>(knob + kDrag - glui_knob::kKnobMin) /
                         (length - glui_knob::kNoTravelLength));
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
