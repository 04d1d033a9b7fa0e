// The Windows build's files: bin/ runs on Windows as it is, and the toolkit's DLL exports exactly
// the calls of its public header.
#include <gtest/gtest.h>

#include <dirent.h>
#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "windows_build.h"

namespace {

using namespace windows_build;

// DLLs that every Windows installation has: the system's own and its C runtime, GL 1.1 and GLU.
const std::set<std::string> kWindowsOwn = {"advapi32.dll", "gdi32.dll",    "kernel32.dll",
                                           "msvcrt.dll",   "opengl32.dll", "glu32.dll",
                                           "user32.dll",   "winmm.dll"};

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The names of the files in `folder`, in lower case.
std::set<std::string> filesIn(const std::string& folder) {
  std::set<std::string> names;
  DIR* directory = opendir(folder.c_str());
  if (!directory) return names;
  while (const dirent* entry = readdir(directory)) names.insert(lower(entry->d_name));
  closedir(directory);
  return names;
}

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The calls the public header declares: the first glui name called on each GLUI_API line.
std::set<std::string> headerCalls() {
  std::set<std::string> calls;
  std::ifstream header(GLUI_HEADER_PATH);
  const std::regex call(R"(\b(glui[A-Za-z0-9_]*)\s*\()");
  for (std::string line; std::getline(header, line);) {
    if (line.rfind("GLUI_API ", 0) != 0) continue;
    std::smatch match;
    if (std::regex_search(line, match, call)) calls.insert(match[1]);
  }
  return calls;
}

TEST(WindowsBuild, BinHoldsEveryDllItsProgramsImportBeyondWindowsOwn) {
  const std::set<std::string> files = filesIn(binFolder());
  ASSERT_TRUE(files.count("wavorin.exe")) << binFolder();
  for (const char* example : {"colour_mixer.exe", "two_panels.exe", "stepped_levels.exe",
                              "core_profile.exe", "focus_form.exe", "channel_strip.exe",
                              "document_viewer.exe", "libglui.dll", "libfreeglut.dll"}) {
    EXPECT_TRUE(files.count(example)) << example << " is not in " << binFolder();
  }
  for (const std::string& file : files) {
    if (!endsWith(file, ".exe") && !endsWith(file, ".dll")) continue;
    for (const std::string& dll : importedDlls(binFolder() + "/" + file)) {
      EXPECT_TRUE(kWindowsOwn.count(lower(dll)) || files.count(lower(dll)))
          << file << " imports " << dll << ", which is neither Windows' own nor in bin/";
    }
  }
}

TEST(WindowsBuild, ToolkitDllExportsExactlyTheHeadersCalls) {
  const std::set<std::string> declared = headerCalls();
  ASSERT_FALSE(declared.empty()) << "no GLUI_API call in " << GLUI_HEADER_PATH;
  const std::vector<std::string> exported = exportedNames(binFolder() + "/libglui.dll");
  EXPECT_EQ(std::set<std::string>(exported.begin(), exported.end()), declared);
}

// The examples built as a program of one's own is, against the installed toolkit with its
// static library (GLUI_STATIC): each has the toolkit linked in and imports no DLL of it.
TEST(WindowsBuild, StaticLibraryUsersImportNoToolkitDll) {
  const std::string folder = buildFolder() + "/examples-static";
  for (const char* example :
       {"colour_mixer.exe", "two_panels.exe", "stepped_levels.exe", "core_profile.exe"}) {
    const std::vector<std::string> dlls = importedDlls(folder + "/" + example);
    EXPECT_FALSE(dlls.empty()) << example << " is not in " << folder;
    for (const std::string& dll : dlls) {
      EXPECT_EQ(lower(dll).find("glui"), std::string::npos) << example << " imports " << dll;
    }
  }
}

}  // namespace
