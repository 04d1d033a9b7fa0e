// The Windows build under test: its folders, its files' tables through mingw-w64's objdump, and its
// programs under wine.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sstream>

#include "windows_build.h"
#include "x_server_environment.h"

namespace windows_build {

namespace {

// mingw-w64's objdump, which reads Windows programs and DLLs.
constexpr const char* kObjdump = "x86_64-w64-mingw32-objdump";
// Room for one line of a command's output.
constexpr int kLineRoom = 4096;

// The first file named `name` in a folder of the PATH, or `name` itself.
std::string onPath(const std::string& name) {
  // getenv gives null when PATH is unset; an empty list then makes the loop find nothing and
  // `name` comes back unchanged.
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    std::string file = folder;
    file += "/";
    file += name;
    if (access(file.c_str(), X_OK) == 0) return file;
  }
  return name;
}

// The environment of a wine program: the build's wine prefix, and wine's messages.
xh::Environment wineEnvironment(const std::string& debug) {
  // Programs that are to see one another under wine must share the prefix, which is why the
  // taskkill below is started with this environment too.
  xh::Environment environment;
  environment.set.push_back({"WINEPREFIX", buildFolder() + "/wine"});
  environment.set.push_back({"WINEDEBUG", debug});
  // An empty load order disables both DLLs, so wine does not offer to install Mono or Gecko when
  // it sets up the prefix.
  environment.set.push_back({"WINEDLLOVERRIDES", "mscoree,mshtml="});
  return environment;
}

}  // namespace

// ---- the build's files -----------------------------------------------------------------------

std::string buildFolder() {
  // An unset and an empty variable count alike. ADD_FAILURE is used because gtest's fatal
  // assertions need a function that returns void; the caller goes on with an empty folder and the
  // test is already marked failed.
  const char* folder = std::getenv("WAVORIN_WINDOWS_BUILD");
  if (!folder || !*folder) {
    ADD_FAILURE() << "WAVORIN_WINDOWS_BUILD names no folder: run scripts/windows.sh test";
    return "";
  }
  return folder;
}

std::string binFolder() {
  return buildFolder() + "/bin";
}

std::string testsFolder() {
  return buildFolder() + "/shared/tests";
}

// The command goes through the shell, so callers quote their file names. Lines read before a
// failure are still returned.
std::vector<std::string> commandLines(const std::string& command) {
  std::vector<std::string> lines;
  FILE* output = popen(command.c_str(), "r");
  if (!output) {
    ADD_FAILURE() << "cannot run " << command;
    return lines;
  }
  char line[kLineRoom];
  // fgets takes at most kLineRoom - 1 = 4095 characters, so a longer line arrives as several
  // entries. The last line may lack its line feed, hence the check before removing it.
  while (std::fgets(line, sizeof line, output)) {
    std::string text = line;
    if (!text.empty() && text.back() == '\n') text.pop_back();
    lines.push_back(text);
  }
  // pclose waits for the command to end. A program the shell cannot find shows up here as status
  // 127, not as a null from popen.
  const int status = pclose(output);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command << ": status " << status;
  return lines;
}

std::vector<std::string> importedDlls(const std::string& file) {
  std::vector<std::string> dlls;
  // A line "DLL Name: KERNEL32.dll" gives "KERNEL32.dll", in the case the file uses, so
  // comparisons have to fold case themselves.
  const std::regex import(R"(^\s*DLL Name: (\S+)$)");
  for (const std::string& line : commandLines(std::string(kObjdump) + " -p '" + file + "'")) {
    std::smatch match;
    if (std::regex_match(line, match, import)) dlls.push_back(match[1]);
  }
  return dlls;
}

std::vector<std::string> exportedNames(const std::string& dll) {
  std::vector<std::string> names;
  // Takes the name from a line such as "[   0] gluiReshape". The pattern must fit the whole line.
  const std::regex entry(R"(^\s*\[\s*\d+\] (\S+)$)");
  // Entries count only directly after the table's heading; the first line that does not fit ends
  // the table, so similar lines elsewhere in the dump are not taken for exports.
  bool inTable = false;
  for (const std::string& line : commandLines(std::string(kObjdump) + " -p '" + dll + "'")) {
    if (line.find("[Ordinal/Name Pointer] Table") != std::string::npos) {
      inTable = true;
      continue;
    }
    std::smatch match;
    if (inTable && std::regex_match(line, match, entry)) {
      names.push_back(match[1]);
    } else if (inTable) {
      inTable = false;
    }
  }
  return names;
}

// ---- programs under wine ---------------------------------------------------------------------

void startUnderWine(xh::Process* program, const std::string& exe,
                    const std::vector<std::string>& args, const std::string& debug) {
  // wine's first argument is the program, and what follows is passed on to it.
  std::vector<std::string> wineArgs = {exe};
  wineArgs.insert(wineArgs.end(), args.begin(), args.end());
  xh::startOnServer(program, onPath("wine"), wineArgs, wineEnvironment(debug));
}

// Returns when taskkill has ended, not when the program has: the caller waits for that. The match
// is by file name, so it reaches each running program of that name in the prefix.
void closeWithTaskkill(const std::string& image) {
  xh::Process taskkill;
  ASSERT_NO_FATAL_FAILURE(xh::startOnServer(&taskkill, onPath("wine"), {"taskkill", "/im", image},
                                            wineEnvironment("-all")));
  // Not a fatal check, so that taskkill is still reaped after a timeout.
  EXPECT_TRUE(xh::waitForExit(&taskkill, kWineTimeoutMs)) << "taskkill did not end";
  xh::killAndReap(&taskkill);
}

std::vector<std::string> withoutCarriageReturns(std::vector<std::string> lines) {
  for (std::string& line : lines) {
    // Only one carriage return at the very end goes; the empty check comes first because back()
    // needs a character.
    if (!line.empty() && line.back() == '\r') line.pop_back();
  }
  return lines;
}

// Reaping comes before reading, so the remaining output is complete and a timeout of 0 is enough.
// Lines are appended, keeping those the caller read earlier.
void expectEndWithStatusZero(xh::Process* program, std::vector<std::string>* lines) {
  EXPECT_TRUE(xh::waitForExit(program, kWineTimeoutMs)) << "still running";
  xh::killAndReap(program);
  std::string line;
  while (xh::readLine(program, 0, &line)) lines->push_back(line);
  EXPECT_TRUE(WIFEXITED(program->status) && WEXITSTATUS(program->status) == 0)
      << "status " << program->status << "\n"
      << program->errText;
}

}  // namespace windows_build
