// The package tests' files, commands, installs and dynamic sections.
#include "package_tools.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <system_error>

namespace package_test {

// ---- files and commands ----------------------------------------------------------------------

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "glui-package-XXXXXX").string();
  // mkdtemp replaces the six X's in place, so the pattern then holds the real name. On failure the
  // path stays empty, which the destructor checks.
  if (mkdtemp(pattern.data())) path = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The error_code overload reports a failed removal without throwing out of the destructor.
  if (!path.empty()) fs::remove_all(path, ignored);
}

// Single quotes stop the shell expanding or splitting the text, so the text itself must hold none.
std::string quoted(const std::string& text) {
  return "'" + text + "'";
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool run(const std::string& command, const fs::path& log) {
  // The redirection truncates the log, so a second run with the same log replaces the first one's
  // text.
  const int status = std::system((command + " >" + quoted(log.string()) + " 2>&1").c_str());
  // system returns a wait status, not an exit code: -1 means no child was made, and a child ended
  // by a signal fails WIFEXITED.
  return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string output(const std::string& command) {
  TempDir temp;
  const fs::path log = temp.path / "output";
  EXPECT_TRUE(run(command, log)) << command << "\n" << readFile(log);
  // The text is read before temp's destructor deletes the log, and after a failed command too,
  // since EXPECT_TRUE does not return.
  return readFile(log);
}

// ---- the two installs ------------------------------------------------------------------------

const char* name(Kind kind) {
  return kind == Kind::kStatic ? "Static" : "Shared";
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in Kind's namespace.
void PrintTo(Kind kind, std::ostream* out) {
  *out << name(kind);
}

fs::path prefix(Kind kind) {
  return fs::path(PACKAGE_INSTALLS_DIR) / (kind == Kind::kStatic ? "static" : "shared");
}

fs::path installedBuild(Kind kind) {
  return fs::path(PACKAGE_INSTALLS_DIR) / (kind == Kind::kStatic ? "build-static" : "build-shared");
}

std::string pkgConfigPath(Kind kind) {
  // Put before a command, this assignment holds for that command alone.
  return "PKG_CONFIG_PATH=" + quoted((prefix(kind) / "lib/pkgconfig").string());
}

// ---- linking ---------------------------------------------------------------------------------

std::vector<std::string> needed(const fs::path& file) {
  const std::string text = output("readelf -d " + quoted(file.string()));
  // From "(NEEDED) Shared library: [libm.so.6]" the group takes libm.so.6.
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

// ---- the interface ---------------------------------------------------------------------------

std::set<std::string> declaredCalls() {
  const std::string header = readFile(PACKAGE_HEADER);
  // The class [^(;] also matches line breaks, so a declaration may span lines, but a match cannot
  // run past a semicolon into the next one.
  const std::regex declaration(R"(GLUI_API[^(;]*\b(glui\w+)\s*\()");
  std::set<std::string> calls;
  for (std::sregex_iterator it(header.begin(), header.end(), declaration), end; it != end; ++it) {
    calls.insert((*it)[1]);
  }
  return calls;
}

}  // namespace package_test
