// End-to-end test of creations the real freeglut and X could refuse: sides of 0, a relative side
// freeglut would resolve to 0, sides and positions beyond X's 16 bits, and a parent that names no
// window. Before the toolkit guarded them, all but the last ended the program with X's BadValue.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "wavorin_environment.h"
#include "x_harness.h"
#include "x_server_environment.h"

namespace {

// Bound on the program's whole run: it ends by itself after 300 ms of its event loop.
constexpr int kRunTimeoutMs = 10000;

TEST(CreationGuards, EverySliderIsMadeAndABadParentIsToldOnce) {
  xh::Process program;
  std::vector<std::string> lines;
  ASSERT_NO_FATAL_FAILURE(xh::runToItsEnd(&program, CREATION_GUARDS_PATH, {},
                                          wavorin_environment::programEnvironment(), kRunTimeoutMs,
                                          &lines));

  const std::vector<std::string> expected = {
      "no parent: 0, the window current still",
      "made 1 1 1 1 1 1 1 1",
      "slider 0 reads 0.250000",
      "slider 1 reads 0.500000",
      "slider 2 reads 0.750000",
      "slider 3 reads 1.000000",
      "slider 4 reads 0.000000",
      "slider 5 reads 0.500000",
      "slider 6 reads 0.250000",
      "slider 7 reads 0.750000",
      "done",
  };
  EXPECT_EQ(lines, expected) << program.errText;
  // The toolkit's word on the bad parent is on standard error, once.
  const std::string told = "glui: no window 999 to hold a slider\n";
  const std::size_t at = program.errText.find(told);
  EXPECT_NE(at, std::string::npos) << program.errText;
  EXPECT_EQ(program.errText.find(told, at + 1), std::string::npos) << program.errText;
  EXPECT_TRUE(WIFEXITED(program.status) && WEXITSTATUS(program.status) == 0)
      << program.status << "\n"
      << program.errText;
  EXPECT_EQ(program.errText.find("X Error"), std::string::npos) << program.errText;
  EXPECT_EQ(program.errText.find("glut"), std::string::npos) << program.errText;
}

}  // namespace
