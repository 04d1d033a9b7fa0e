// x_test_env: one private X server for a whole Google Test binary, and the binary's main.
//
// Linking x_test_env gives a test binary a main that starts gServer before the first test and
// stops it after the last. Under ctest each test runs as its own process, so each gets its own.
#ifndef TESTS_E2E_X_SERVER_ENVIRONMENT_H
#define TESTS_E2E_X_SERVER_ENVIRONMENT_H

#include <gtest/gtest.h>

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

}  // namespace xh

#endif  // TESTS_E2E_X_SERVER_ENVIRONMENT_H
