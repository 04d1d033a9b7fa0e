// Tests of the toolkit's package as installed: what a build of the library alone puts in its
// prefix, static and shared, and the symbols each library defines, needs and exports.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "package_tools.h"

namespace {

using namespace package_test;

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

// ---- installs --------------------------------------------------------------------------------

class Install : public ::testing::TestWithParam<Kind> {};

TEST_P(Install, PutsTheLibraryThePublicHeaderTheLicenceAndThePackageFilesInThePrefix) {
  const fs::path root = prefix(GetParam());
  // With no build type given the build is Release, and the CMake package says so.
  // Each kind's targets are in files named after it, so that the other kind's install beside it
  // leaves them alone.
  const std::string targets = std::string("lib/cmake/glui/glui_") +
                              (GetParam() == Kind::kStatic ? "static" : "shared") + "Targets";
  for (const std::string& file :
       {std::string("include/glui/glui.h"), std::string("lib/cmake/glui/gluiConfig.cmake"),
        std::string("lib/cmake/glui/gluiConfigVersion.cmake"), targets + ".cmake",
        targets + "-release.cmake", std::string("lib/pkgconfig/glui.pc"),
        std::string("share/doc/glui/LICENSE"), std::string("share/man/man3/glui.3")}) {
    EXPECT_TRUE(fs::is_regular_file(root / file)) << file;
  }
  // Every call's name leads to the one manual page.
  for (const std::string& call : declaredCalls()) {
    EXPECT_EQ(readFile(root / "share/man/man3" / (call + ".3")), ".so man3/glui.3\n") << call;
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

// The program installed from a shared build runs its own prefix's library, wherever the prefix
// is and whatever library the system holds: its run path leads from its folder to the prefix's.
TEST(Install, ProgramFindsItsPrefixsSharedLibrary) {
  const fs::path program = prefix(Kind::kShared) / "bin/wavorin";
  ASSERT_TRUE(fs::is_regular_file(program));
  const std::string dynamic = output("readelf -d " + quoted(program.string()));
  EXPECT_NE(dynamic.find("[$ORIGIN/../lib"), std::string::npos) << dynamic;
  const std::string soname = std::string("libglui.so.") + PACKAGE_VERSION_MAJOR;
  const std::string loads = output("ldd " + quoted(program.string()));
  std::istringstream lines(loads);
  std::string line;
  bool found = false;
  while (std::getline(lines, line)) {
    EXPECT_EQ(line.find("not found"), std::string::npos) << line;
    std::istringstream fields(line);
    std::string name, arrow, path;
    fields >> name >> arrow >> path;
    if (name != soname) continue;
    found = true;
    std::error_code error;
    EXPECT_TRUE(fs::equivalent(path, prefix(Kind::kShared) / "lib" / soname, error)) << line;
  }
  EXPECT_TRUE(found) << loads;
}

// Before 1.0 a minor release may change the interface: 0.1, the last release 0.4 and 99.0 are
// all turned down.
TEST(Install, FindPackageRefusesAnIncompatibleVersion) {
  for (const char* version : {"0.1", "0.4", "99.0"}) {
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

// A static and a shared install into one prefix keep each other's files: find_package gives the
// shared library as glui::glui, the static one with GLUI_STATIC, and each kind by its own name.
TEST(Install, BothKindsShareOnePrefix) {
  const fs::path both = PACKAGE_BOTH_DIR;
  for (const std::string& file :
       {std::string("lib/libglui.a"), std::string("lib/libglui.so.") + PACKAGE_VERSION,
        std::string("lib/cmake/glui/glui_staticTargets-release.cmake"),
        std::string("lib/cmake/glui/glui_sharedTargets-release.cmake")}) {
    EXPECT_TRUE(fs::is_regular_file(both / file)) << file;
  }
  struct Request {
    const char* entries;
    bool shared;
  };
  for (const Request& request :
       {Request{"", true}, Request{"-DGLUI_STATIC=ON", false}, Request{"-DGLUI_STATIC=OFF", true},
        Request{"-DGLUI_TARGET=glui::glui_static", false},
        Request{"-DGLUI_TARGET=glui::glui_shared", true}}) {
    TempDir temp;
    const fs::path build = temp.path / "build";
    const fs::path log = temp.path / "build.log";
    ASSERT_TRUE(run(quoted(PACKAGE_CMAKE) + " -S " + quoted(PACKAGE_C_CONSUMER_DIR) + " -B " +
                        quoted(build.string()) + " -DCMAKE_C_COMPILER=" + quoted(PACKAGE_CC) +
                        " -DCMAKE_C_FLAGS=" + quoted(PACKAGE_FLAGS) +
                        " -DCMAKE_PREFIX_PATH=" + quoted(both.string()) + " " + request.entries,
                    log) &&
                run(quoted(PACKAGE_CMAKE) + " --build " + quoted(build.string()), log))
        << request.entries << "\n"
        << readFile(log);
    const std::vector<std::string> libraries = needed(build / "consumer");
    EXPECT_EQ(std::count(libraries.begin(), libraries.end(),
                         std::string("libglui.so.") + PACKAGE_VERSION_MAJOR),
              request.shared ? 1 : 0)
        << request.entries;
  }
}

// Asked for a kind the prefix does not hold, find_package says so.
TEST(Install, FindPackageRefusesAKindNotInstalled) {
  TempDir temp;
  const fs::path log = temp.path / "configure.log";
  EXPECT_FALSE(
      run(quoted(PACKAGE_CMAKE) + " -S " + quoted(PACKAGE_C_CONSUMER_DIR) + " -B " +
              quoted((temp.path / "build").string()) + " -DCMAKE_C_COMPILER=" + quoted(PACKAGE_CC) +
              " -DGLUI_STATIC=ON -DCMAKE_PREFIX_PATH=" + quoted(prefix(Kind::kShared).string()),
          log));
  EXPECT_NE(readFile(log).find("the static library is not installed"), std::string::npos)
      << readFile(log);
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

}  // namespace
