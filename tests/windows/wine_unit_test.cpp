// The unit suite, cross-built for Windows, passes under wine.
#include <gtest/gtest.h>

#include <iostream>
#include <regex>
#include <string>
#include <vector>

#include "windows_build.h"

namespace {

using namespace windows_build;

TEST(UnitSuiteUnderWine, PassesEveryTest) {
  xh::Process suite;
  // The brief mode leaves out the lines of passing tests, so what is read is mainly failures and
  // the summary.
  ASSERT_NO_FATAL_FAILURE(
      startUnderWine(&suite, testsFolder() + "/unit/unit_tests.exe", {"--gtest_brief=1"}));
  std::vector<std::string> lines;
  std::string line;
  while (xh::readLine(&suite, kSuiteTimeoutMs, &line)) lines.push_back(line);
  ASSERT_NO_FATAL_FAILURE(expectEndWithStatusZero(&suite, &lines));

  // "[  PASSED  ] 12 tests." gives 12. The carriage returns must be gone first, or the pattern
  // would not fit the whole line.
  const std::regex passed(R"(^\[  PASSED  \] (\d+) tests?\.$)");
  int count = 0;
  for (const std::string& text : withoutCarriageReturns(lines)) {
    std::smatch match;
    if (std::regex_match(text, match, passed)) count = std::stoi(match[1]);
    EXPECT_EQ(text.rfind("[  FAILED  ]", 0), std::string::npos) << text;
  }
  // Status 0 alone is not enough: a run that executed no test also ends with it.
  EXPECT_GT(count, 0) << "no tests passed:\n" << suite.errText;
  RecordProperty("passed", count);
  std::cout << "unit tests passed under wine: " << count << "\n";
}

}  // namespace
