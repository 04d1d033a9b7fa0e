// x_test_env: one private X server for a whole Google Test binary, and the binary's main.
//
// Linking x_test_env gives a test binary a main that starts gServer before the first test and
// stops it after the last. Under ctest each test runs as its own process, so each gets its own.
#ifndef TESTS_HARNESS_X_SERVER_ENVIRONMENT_H
#define TESTS_HARNESS_X_SERVER_ENVIRONMENT_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "x_harness.h"

namespace xh {

// The binary's private X server; its display is null if it did not start.
extern XServer gServer;

// Starts gServer before the first test, failing them all if it cannot, and stops it at the end.
class XServerEnvironment : public ::testing::Environment {
 public:
  void SetUp() override;
  void TearDown() override;
};

// Parks the pointer clear of every window and starts the program at `path` with `args` on
// gServer; fails the test at once when there is no server or the program does not start.
void startOnServer(Process* program, const std::string& path, const std::vector<std::string>& args,
                   const Environment& environment = Environment());

// Starts the program as startOnServer does and reads its lines into *lines until it ends by
// itself; expects it to end within `timeoutMs`, and leaves it reaped.
void runToItsEnd(Process* program, const std::string& path, const std::vector<std::string>& args,
                 const Environment& environment, int timeoutMs, std::vector<std::string>* lines);

}  // namespace xh

#endif  // TESTS_HARNESS_X_SERVER_ENVIRONMENT_H
