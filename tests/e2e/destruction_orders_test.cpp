// End-to-end test of a slider and its window destroyed in one callback, in every order a program
// may call them, with the real freeglut: each order leaves the slider gone, the kept slider
// working and the program running, with no crash and no warning from freeglut.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <ostream>
#include <string>
#include <vector>

#include "wavorin_environment.h"
#include "x_harness.h"
#include "x_server_environment.h"

namespace {

// Bound on the program's whole run: it ends by itself after 400 ms of its event loop.
constexpr int kRunTimeoutMs = 10000;

struct OrderCase {
  const char* order;       // the program's argument
  int mainWindowChildren;  // windows left in the main window: the kept slider, and the panel?
};

void PrintTo(const OrderCase& order, std::ostream* out) {
  *out << order.order;
}

class DestructionOrders : public ::testing::TestWithParam<OrderCase> {};

TEST_P(DestructionOrders, LeaveTheSliderGoneAndTheProgramRunning) {
  xh::Process program;
  std::vector<std::string> lines;
  ASSERT_NO_FATAL_FAILURE(xh::runToItsEnd(&program, DESTRUCTION_ORDERS_PATH, {GetParam().order},
                                          wavorin_environment::programEnvironment(), kRunTimeoutMs,
                                          &lines));

  const std::vector<std::string> expected = {
      "destroyed",
      "the destroyed slider reads -1.000000",
      "the kept slider reads 0.250000",
      "the main window holds " + std::to_string(GetParam().mainWindowChildren) + " windows",
  };
  EXPECT_EQ(lines, expected) << program.errText;
  EXPECT_TRUE(WIFEXITED(program.status) && WEXITSTATUS(program.status) == 0)
      << "status " << program.status << "\n"
      << program.errText;
  EXPECT_EQ(program.errText.find("glut"), std::string::npos) << program.errText;
  EXPECT_FALSE(wavorin_environment::hasSanitizerReport(program.errText)) << program.errText;
}

INSTANTIATE_TEST_SUITE_P(InOneCallback, DestructionOrders,
                         ::testing::Values(OrderCase{"parent-then-slider", 1},
                                           OrderCase{"window-then-slider", 2},
                                           OrderCase{"slider-then-parent", 1},
                                           OrderCase{"grandparent-then-slider", 1},
                                           OrderCase{"parent-then-slider-later", 1}),
                         [](const ::testing::TestParamInfo<OrderCase>& info) {
                           std::string name = info.param.order;
                           for (char& c : name) c = c == '-' ? '_' : c;
                           return name;
                         });

}  // namespace
