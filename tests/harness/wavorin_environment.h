// The environment wavorin runs in under test, besides DISPLAY, and what a sanitizer report
// looks like: shared by the tests that let the program end by itself.
#ifndef TESTS_HARNESS_WAVORIN_ENVIRONMENT_H
#define TESTS_HARNESS_WAVORIN_ENVIRONMENT_H

#include <cstdlib>
#include <string>

#include "x_harness.h"

namespace wavorin_environment {

// The environment wavorin needs in this build besides DISPLAY. A sanitizer build pins Mesa's
// driver, which the window system unloads before the leak check runs: its leaks then carry a
// module name that the suppressions can match. The driver comes before the ASan runtime in the
// list of libraries, which ASan accepts when told not to verify the order.
inline xh::Environment programEnvironment() {
  xh::Environment environment;
#ifdef WAVORIN_SANITIZED
  environment.set.push_back({"LD_PRELOAD", WAVORIN_DRI_DRIVER});
  const char* asan = std::getenv("ASAN_OPTIONS");
  environment.set.push_back(
      {"ASAN_OPTIONS", std::string(asan ? asan : "") + ":verify_asan_link_order=0"});
  const char* lsan = std::getenv("LSAN_OPTIONS");
  std::string leaks = lsan ? lsan : "";
  if (leaks.find("suppressions=") == std::string::npos) {
    leaks += std::string(":suppressions=") + WAVORIN_LSAN_SUPPRESSIONS;
  }
  environment.set.push_back({"LSAN_OPTIONS", leaks});
#endif
  return environment;
}

// What a sanitizer says when it reports, as it starts the report on standard error.
inline bool hasSanitizerReport(const std::string& errors) {
  return errors.find("Sanitizer") != std::string::npos ||
         errors.find("runtime error") != std::string::npos;
}

}  // namespace wavorin_environment

#endif  // TESTS_HARNESS_WAVORIN_ENVIRONMENT_H
