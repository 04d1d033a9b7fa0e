// Shared by the package tests: temporary directories and shell commands, the two installs the
// ctest fixtures make, and the shared objects a file names.
#ifndef TESTS_PACKAGE_PACKAGE_TOOLS_H
#define TESTS_PACKAGE_PACKAGE_TOOLS_H

#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace package_test {

namespace fs = std::filesystem;

// ---- files and commands ----------------------------------------------------------------------

// A fresh temporary directory, removed with everything in it at the end of the test.
struct TempDir {
  TempDir();
  ~TempDir();
  fs::path path;
};

std::string quoted(const std::string& text);
std::string readFile(const fs::path& path);
// Runs a shell command with its output in `log`; true when it exits with status 0.
bool run(const std::string& command, const fs::path& log);
// Runs a shell command and returns its standard output; a failure fails the test.
std::string output(const std::string& command);

// ---- the two installs ------------------------------------------------------------------------

enum class Kind { kStatic, kShared };

const char* name(Kind kind);
void PrintTo(Kind kind, std::ostream* out);

// The prefix the ctest fixture installed a library-only build of this kind into, and the build.
fs::path prefix(Kind kind);
fs::path installedBuild(Kind kind);
std::string pkgConfigPath(Kind kind);

// ---- linking ---------------------------------------------------------------------------------

// The shared objects a program or library names in its dynamic section.
std::vector<std::string> needed(const fs::path& file);
bool needsCxxRuntime(const std::vector<std::string>& libraries);

// ---- the interface ---------------------------------------------------------------------------

// The calls glui.h declares GLUI_API: the whole public interface.
std::set<std::string> declaredCalls();

}  // namespace package_test

#endif  // TESTS_PACKAGE_PACKAGE_TOOLS_H
