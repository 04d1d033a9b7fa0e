// Tests of the Debian packages libglui0, libglui-dev and wavorin, built by the ctest fixture and
// unpacked into one root as apt would install them: lintian's verdict, each package's files and
// fields, the symbols file, and what a user does after installing them (pkg-config, a C project
// with find_package, a static link, wavorin's window, the manual pages), with the tools pointed
// at the unpacked root instead of /usr.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "consumer_run.h"
#include "package_tools.h"
#include "x_harness.h"
#include "x_server_environment.h"

namespace {

using namespace package_test;

// Bound on the wait for wavorin's first lines, its window, or its exit.
constexpr int kTimeoutMs = 10000;

// ---- the packages and their root -------------------------------------------------------------

fs::path packagesDir() {
  return PACKAGE_DEBIAN_DIR;
}

fs::path root() {
  return packagesDir() / "root";
}

// Where the libraries, the pkg-config file and the CMake package are under /usr.
fs::path libDir() {
  return root() / "usr/lib" / PACKAGE_MULTIARCH;
}

// The package's .deb of this version, whatever its architecture.
fs::path deb(const std::string& package) {
  const std::string start = package + "_" + PACKAGE_VERSION + "_";
  for (const fs::directory_entry& entry : fs::directory_iterator(packagesDir())) {
    const std::string file = entry.path().filename().string();
    if (file.rfind(start, 0) == 0 && entry.path().extension() == ".deb") return entry.path();
  }
  ADD_FAILURE() << "no " << start << "*.deb in " << packagesDir();
  return packagesDir() / (start + "none.deb");
}

std::string field(const std::string& package, const std::string& name) {
  std::string value = output("dpkg-deb --field " + quoted(deb(package).string()) + " " + name);
  while (!value.empty() && value.back() == '\n') value.pop_back();
  return value;
}

// What a shell needs to find the unpacked packages where apt would have put them in /usr:
// pkg-config's files, the libraries for the linker and for the loader.
std::string pointedAtRoot() {
  const std::string lib = quoted(libDir().string());
  return "export PKG_CONFIG_PATH=" + quoted((libDir() / "pkgconfig").string()) +
         " LIBRARY_PATH=" + lib + " LD_LIBRARY_PATH=" + lib + "; ";
}

Variables loaderAtRoot() {
  return {{"LD_LIBRARY_PATH", libDir().string()}};
}

bool linksShared(const fs::path& program) {
  const std::vector<std::string> libraries = needed(program);
  return std::find(libraries.begin(), libraries.end(),
                   std::string("libglui.so.") + PACKAGE_VERSION_MAJOR) != libraries.end();
}

bool hasRunPath(const fs::path& file) {
  const std::string dynamic = output("readelf -d " + quoted(file.string()));
  return dynamic.find("(RUNPATH)") != std::string::npos ||
         dynamic.find("(RPATH)") != std::string::npos;
}

// ---- lintian ---------------------------------------------------------------------------------

TEST(Debian, LintianReportsNoErrorAndNoWarning) {
  TempDir temp;
  const fs::path log = temp.path / "lintian.log";
  std::string files;
  for (const char* package : {"libglui0", "libglui-dev", "wavorin"}) {
    files += " " + quoted(deb(package).string());
  }
  EXPECT_TRUE(run("lintian --fail-on error,warning" + files, log)) << readFile(log);
  std::istringstream lines(readFile(log));
  std::string line;
  while (std::getline(lines, line)) {
    EXPECT_FALSE(line.rfind("E: ", 0) == 0 || line.rfind("W: ", 0) == 0) << line;
  }
}

// ---- each package's files and fields ---------------------------------------------------------

struct PackageCase {
  const char* package;
  const char* section;
  const char* multiArch;                  // "no" when the package has no Multi-Arch field
  std::vector<std::string> files;         // under /, with @ for the multiarch triplet
  std::vector<std::string> dependsOn;     // each a part of the Depends field
  std::vector<std::string> dependsNotOn;  // none of these in it
};

void PrintTo(const PackageCase& each, std::ostream* out) {
  *out << each.package;
}

std::string inPackage(std::string file) {
  const std::string::size_type at = file.find('@');
  if (at != std::string::npos) file.replace(at, 1, PACKAGE_MULTIARCH);
  return "./" + file;
}

class Package : public ::testing::TestWithParam<PackageCase> {};

TEST_P(Package, HoldsItsFilesAndDeclaresItsSectionAndDependencies) {
  const PackageCase& each = GetParam();
  EXPECT_EQ(field(each.package, "Version"), PACKAGE_VERSION);
  EXPECT_EQ(field(each.package, "Section"), each.section);
  EXPECT_EQ(field(each.package, "Multi-Arch"), each.multiArch);

  const std::string contents = output("dpkg-deb --contents " + quoted(deb(each.package).string()));
  std::set<std::string> files;
  std::istringstream lines(contents);
  std::string line;
  while (std::getline(lines, line)) {
    // "MODE OWNER SIZE DATE TIME ./PATH[ -> TARGET]"
    const std::string::size_type path = line.find(" ./");
    if (path == std::string::npos) continue;
    std::string name = line.substr(path + 1);
    name = name.substr(0, name.find(" -> "));
    if (!name.empty() && name.back() == '/') name.pop_back();
    files.insert(name);
  }
  for (const std::string& file : each.files) {
    EXPECT_TRUE(files.count(inPackage(file))) << inPackage(file) << " not in\n" << contents;
  }
  // The licence is each package's copyright file, and nowhere else.
  EXPECT_TRUE(files.count(std::string("./usr/share/doc/") + each.package + "/copyright"));
  EXPECT_FALSE(files.count("./usr/share/doc/glui/LICENSE"));

  const std::string depends = field(each.package, "Depends");
  for (const std::string& part : each.dependsOn) {
    EXPECT_NE(depends.find(part), std::string::npos) << part << " not in " << depends;
  }
  for (const std::string& part : each.dependsNotOn) {
    EXPECT_EQ(depends.find(part), std::string::npos) << part << " in " << depends;
  }
}

const std::string kVersion = PACKAGE_VERSION;

INSTANTIATE_TEST_SUITE_P(
    Packages, Package,
    ::testing::Values(
        PackageCase{"libglui0",
                    "libs",
                    "same",
                    {"usr/lib/@/libglui.so." PACKAGE_VERSION_MAJOR,
                     "usr/lib/@/libglui.so." PACKAGE_VERSION},
                    {"libglut3.12", "libopengl0"},
                    // The library calls no GLX, and needs no C++ runtime.
                    {"libglx0", "libstdc++"}},
        PackageCase{
            "libglui-dev",
            "libdevel",
            "same",
            {"usr/include/glui/glui.h", "usr/lib/@/libglui.so", "usr/lib/@/libglui.a",
             "usr/lib/@/pkgconfig/glui.pc", "usr/lib/@/cmake/glui/gluiConfig.cmake",
             "usr/lib/@/cmake/glui/glui_staticTargets.cmake",
             "usr/lib/@/cmake/glui/glui_sharedTargets.cmake", "usr/share/man/man3/glui.3.gz"},
            {"libglui0 (= " + kVersion + ")", "libglut-dev | freeglut3-dev", "libglu1-mesa-dev"},
            {}},
        PackageCase{"wavorin",
                    "x11",
                    "no",
                    {"usr/bin/wavorin", "usr/share/man/man1/wavorin.1.gz"},
                    {"libglui0 (>= " + kVersion + ")"},
                    {}}),
    [](const ::testing::TestParamInfo<PackageCase>& info) {
      std::string name = info.param.package;
      std::replace(name.begin(), name.end(), '-', '_');
      return name;
    });

// The symbols file names exactly the calls the library exports, which are the calls glui.h
// declares: a call that disappears fails the package build.
TEST(Debian, SymbolsFileListsEveryExportedCall) {
  const std::string symbols =
      output("dpkg-deb --info " + quoted(deb("libglui0").string()) + " symbols");
  std::set<std::string> listed;
  std::istringstream lines(symbols);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind(" glui", 0) != 0) continue;
    listed.insert(line.substr(1, line.find('@') - 1));
  }
  EXPECT_EQ(symbols.rfind(std::string("libglui.so.") + PACKAGE_VERSION_MAJOR + " libglui0 ", 0), 0u)
      << symbols;
  EXPECT_EQ(listed, declaredCalls()) << symbols;

  std::set<std::string> exported;
  std::istringstream names(output("nm -D --defined-only --format=just-symbols " +
                                  quoted((libDir() / "libglui.so.0").string())));
  std::string name;
  while (std::getline(names, name)) exported.insert(name.substr(0, name.find('@')));
  EXPECT_EQ(listed, exported);
}

// ---- after apt install -----------------------------------------------------------------------

TEST(Debian, PkgConfigGivesThePackagesVersionAndAWorkingSharedLink) {
  EXPECT_EQ(output(pointedAtRoot() + "pkg-config --modversion glui"), kVersion + "\n");
  // The CMake package's version is the same.
  EXPECT_NE(readFile(libDir() / "cmake/glui/gluiConfigVersion.cmake")
                .find("set(PACKAGE_VERSION \"" + kVersion + "\")"),
            std::string::npos);
  TempDir temp;
  const fs::path program = temp.path / "consumer";
  const fs::path log = temp.path / "build.log";
  ASSERT_TRUE(run(pointedAtRoot() + quoted(PACKAGE_CC) + " -o " + quoted(program.string()) + " " +
                      quoted(PACKAGE_C_CONSUMER_DIR "/consumer.c") +
                      " $(pkg-config --cflags --libs glui)",
                  log))
      << readFile(log);
  EXPECT_TRUE(linksShared(program));
  EXPECT_FALSE(hasRunPath(program));
  expectSlidersPlacedAndADragReported(program, loaderAtRoot());
}

TEST(Debian, StaticLibraryLinksThroughBstatic) {
  TempDir temp;
  const fs::path program = temp.path / "consumer";
  const fs::path log = temp.path / "build.log";
  ASSERT_TRUE(run(pointedAtRoot() + quoted(PACKAGE_CC) + " -o " + quoted(program.string()) + " " +
                      quoted(PACKAGE_C_CONSUMER_DIR "/consumer.c") +
                      " $(pkg-config --cflags glui) -Wl,-Bstatic -lglui -Wl,-Bdynamic"
                      " $(pkg-config --libs glut glu gl) -lm",
                  log))
      << readFile(log);
  EXPECT_FALSE(linksShared(program));
  expectSlidersPlacedAndADragReported(program, {});
}

// A C project's find_package(glui): glui::glui is the shared library, GLUI_STATIC makes it the
// static one, and both kinds have targets of their own.
struct FindPackageCase {
  const char* name;
  const char* entries;  // cache entries for the consumer's configuration
  bool shared;          // the program links libglui.so.0
};

void PrintTo(const FindPackageCase& each, std::ostream* out) {
  *out << each.name;
}

class FindPackage : public ::testing::TestWithParam<FindPackageCase> {};

TEST_P(FindPackage, LinksTheKindAskedForAndRuns) {
  const FindPackageCase& each = GetParam();
  TempDir temp;
  const fs::path build = temp.path / "build";
  const fs::path log = temp.path / "build.log";
  ASSERT_TRUE(run(quoted(PACKAGE_CMAKE) + " -S " + quoted(PACKAGE_C_CONSUMER_DIR) + " -B " +
                      quoted(build.string()) + " -DCMAKE_C_COMPILER=" + quoted(PACKAGE_CC) +
                      " -DCMAKE_PREFIX_PATH=" + quoted((root() / "usr").string()) + " " +
                      each.entries,
                  log))
      << readFile(log);
  ASSERT_TRUE(run(quoted(PACKAGE_CMAKE) + " --build " + quoted(build.string()), log))
      << readFile(log);
  const fs::path program = build / "consumer";
  EXPECT_EQ(linksShared(program), each.shared);
  expectSlidersPlacedAndADragReported(program, loaderAtRoot());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FindPackage,
    ::testing::Values(FindPackageCase{"Default", "", true},
                      FindPackageCase{"GluiStatic", "-DGLUI_STATIC=ON", false},
                      FindPackageCase{"StaticTarget", "-DGLUI_TARGET=glui::glui_static", false},
                      FindPackageCase{"SharedTarget", "-DGLUI_TARGET=glui::glui_shared", true}),
    [](const ::testing::TestParamInfo<FindPackageCase>& info) {
      return std::string(info.param.name);
    });

TEST(Debian, WavorinFromTheUnpackedBinOpensItsWindow) {
  const fs::path program = root() / "usr/bin/wavorin";
  EXPECT_TRUE(linksShared(program));
  EXPECT_FALSE(hasRunPath(program)) << output("readelf -d " + quoted(program.string()));

  ::Display* display = xh::gServer.display;
  ASSERT_NE(display, nullptr) << "no X server";
  xh::Process wavorin;
  std::string error;
  xh::Environment environment;
  environment.set = loaderAtRoot();
  ASSERT_TRUE(xh::spawn(&wavorin, program.string(), {}, xh::gServer.name, &error, environment))
      << error;
  std::vector<std::string> lines;
  EXPECT_TRUE(xh::waitForLine(
      &wavorin, [](const std::string& line) { return line.rfind("worldWidth = ", 0) == 0; },
      kTimeoutMs, &lines))
      << wavorin.errText;
  const Window window = xh::findWindowByTitle(display, "Wavorin v4", kTimeoutMs);
  ASSERT_NE(window, static_cast<Window>(None)) << wavorin.errText;
  // The plot's window, with the slider's subwindow in it.
  EXPECT_EQ(xh::childWindows(display, window).size(), 1u);
  xh::closeWindow(display, window);
  EXPECT_TRUE(xh::waitForExit(&wavorin, kTimeoutMs)) << "wavorin did not exit";
  const int status = xh::killAndReap(&wavorin);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << "\n" << wavorin.errText;
}

// Text as man fills it, each run of spaces and line breaks one space: where a line breaks and how
// wide its spaces are is the formatter's choice.
std::string filled(const std::string& text) {
  std::string one;
  for (char c : text) {
    const bool space = c == ' ' || c == '\n';
    if (space && (one.empty() || one.back() == ' ')) continue;
    one.push_back(space ? ' ' : c);
  }
  return one;
}

// man renders both pages without a warning; glui(3) names every call, and each call's page is
// glui(3).
TEST(Debian, ManualPagesRender) {
  TempDir temp;
  const fs::path errors = temp.path / "errors";
  const auto render = [&](const fs::path& page) {
    // Inside the braces, so that the warnings go to their own file.
    std::string text = output("{ MANWIDTH=80 man --warnings -l " + quoted(page.string()) + " 2>" +
                              quoted(errors.string()) + "; }");
    EXPECT_EQ(readFile(errors), "") << page;
    return text;
  };
  const fs::path man = root() / "usr/share/man";
  const std::string wavorin = render(man / "man1/wavorin.1.gz");
  EXPECT_NE(wavorin.find("wavorin - plot"), std::string::npos) << wavorin;
  EXPECT_NE(wavorin.find("EXIT STATUS"), std::string::npos) << wavorin;

  const std::string glui = render(man / "man3/glui.3.gz");
  EXPECT_NE(filled(glui).find("- bevelled sliders in GLUT subwindows"), std::string::npos) << glui;
  for (const std::string& call : declaredCalls()) {
    EXPECT_NE(glui.find(call), std::string::npos) << call;
    const fs::path link = man / "man3" / (call + ".3.gz");
    ASSERT_TRUE(fs::is_symlink(link)) << link;
    EXPECT_EQ(fs::read_symlink(link), "glui.3.gz") << link;
  }
}

}  // namespace
