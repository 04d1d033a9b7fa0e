// The environment a test gives a toolkit program that ends by itself, besides DISPLAY.
#ifndef TESTS_E2E_CHILD_ENVIRONMENT_H
#define TESTS_E2E_CHILD_ENVIRONMENT_H

#include <cstdlib>
#include <string>

#include "x_harness.h"

namespace xh {

// A sanitizer build pins Mesa's driver, which the window system unloads before the leak check at
// the program's end: its leaks then carry a module name that the suppressions can match, and the
// toolkit's own are still found. The driver comes before the ASan runtime in the list of
// libraries, which ASan accepts when told not to verify the order.
inline Environment programEnvironment() {
  Environment environment;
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

}  // namespace xh

#endif  // TESTS_E2E_CHILD_ENVIRONMENT_H
