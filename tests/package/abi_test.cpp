// Tests of the ABI guard, scripts/abi.sh: small shared libraries of one interface, changed the
// ways a release can change it, compared with the baseline of the first.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "package_tools.h"

namespace {

using namespace package_test;

// The interface of the baseline: a record passed by pointer and two calls.
constexpr const char* kHeader =
    "typedef struct Frame { int width; int height; } Frame;\n"
    "void frameSwap(Frame* last, int width, int height);\n"
    "int frameArea(int width, int height);\n";
constexpr const char* kSource =
    "#include \"frame.h\"\n"
    "void frameSwap(Frame* last, int width, int height) { last->width = width; "
    "last->height = height; }\n"
    "int frameArea(int width, int height) { return width * height; }\n";
constexpr const char* kSoname = "libframe.so.0";

struct AbiCase {
  const char* name;
  std::string header;  // the release's header and source
  std::string source;
  const char* soname;
  bool passes;
};

void PrintTo(const AbiCase& each, std::ostream* out) {
  *out << each.name;
}

// Writes `header` and `source` into `dir` and links them into `dir`/lib.so with `soname`.
bool buildLibrary(const fs::path& dir, const std::string& header, const std::string& source,
                  const std::string& soname, const fs::path& log) {
  fs::create_directories(dir / "include");
  {
    std::ofstream(dir / "include/frame.h") << header;
    std::ofstream(dir / "frame.c") << source;
  }
  return run(quoted(PACKAGE_CC) + " -g -O2 -shared -fPIC -I" + quoted((dir / "include").string()) +
                 " -Wl,-soname," + soname + " -o " + quoted((dir / "lib.so").string()) + " " +
                 quoted((dir / "frame.c").string()),
             log);
}

// Runs the guard in `mode` on the library built in `dir` with the baselines in `baselines`.
bool guard(const std::string& mode, const fs::path& baselines, const fs::path& dir,
           const fs::path& log) {
  return run(quoted(PACKAGE_ABI_SCRIPT) + " " + mode + " " + quoted(baselines.string()) + " " +
                 quoted((dir / "lib.so").string()) + " " + quoted((dir / "include").string()),
             log);
}

class AbiGuard : public ::testing::TestWithParam<AbiCase> {};

TEST_P(AbiGuard, ComparesTheReleaseWithTheBaseline) {
  const AbiCase& each = GetParam();
  TempDir temp;
  const fs::path log = temp.path / "log";
  const fs::path baselines = temp.path / "abi";
  fs::create_directories(baselines);
  ASSERT_TRUE(buildLibrary(temp.path / "first", kHeader, kSource, kSoname, log)) << readFile(log);
  ASSERT_TRUE(guard("--record", baselines, temp.path / "first", log)) << readFile(log);

  ASSERT_TRUE(buildLibrary(temp.path / "next", each.header, each.source, each.soname, log))
      << readFile(log);
  EXPECT_EQ(guard("--compare", baselines, temp.path / "next", log), each.passes) << readFile(log);
  // A failure is libabigail's verdict, with its report.
  if (!each.passes) {
    EXPECT_NE(readFile(log).find("is not compatible"), std::string::npos) << readFile(log);
  }
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

const std::string kAdded = "int frameCount(void);\n";
const std::string kAddedBody = "int frameCount(void) { return 1; }\n";
const std::string kAreaDeclaration = "int frameArea(int width, int height);\n";
const std::string kAreaBody = "int frameArea(int width, int height) { return width * height; }\n";
// The record grows: a program's own Frame is too short for the library's writes.
const std::string kGrown = replaced(kHeader, "int height; }", "int height; int depth; }");

INSTANTIATE_TEST_SUITE_P(
    Releases, AbiGuard,
    ::testing::Values(
        AbiCase{"Unchanged", kHeader, kSource, kSoname, true},
        AbiCase{"FunctionAdded", std::string(kHeader) + kAdded, std::string(kSource) + kAddedBody,
                kSoname, true},
        AbiCase{"FunctionRemoved", replaced(kHeader, kAreaDeclaration, ""),
                replaced(kSource, kAreaBody, ""), kSoname, false},
        AbiCase{"RecordGrown", kGrown, kSource, kSoname, false},
        AbiCase{"ParameterChanged",
                replaced(kHeader, "int frameArea(int width", "int frameArea(long width"),
                replaced(kSource, "int frameArea(int width", "int frameArea(long width"), kSoname,
                false},
        AbiCase{"FunctionRemovedWithANewSoname", replaced(kHeader, kAreaDeclaration, ""),
                replaced(kSource, kAreaBody, ""), "libframe.so.1", true}),
    [](const ::testing::TestParamInfo<AbiCase>& info) { return std::string(info.param.name); });

// With no baseline at all there is nothing to guard against: the check fails rather than pass.
TEST(AbiGuard, FailsWithNoBaseline) {
  TempDir temp;
  const fs::path log = temp.path / "log";
  fs::create_directories(temp.path / "abi");
  ASSERT_TRUE(buildLibrary(temp.path / "lib", kHeader, kSource, kSoname, log)) << readFile(log);
  EXPECT_FALSE(guard("--compare", temp.path / "abi", temp.path / "lib", log));
  EXPECT_NE(readFile(log).find("no baseline"), std::string::npos) << readFile(log);
}

}  // namespace
