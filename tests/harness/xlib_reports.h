// What Xlib's own handlers print, for the tests that hold the program's reports against them.
#ifndef TESTS_HARNESS_XLIB_REPORTS_H
#define TESTS_HARNESS_XLIB_REPORTS_H

#include <string>

namespace xlib_reports {

// Xlib's report of a connection that the server closed, by a kill or its shutdown, on the
// display named `displayName`.
inline std::string brokenConnection(const std::string& displayName) {
  return "X connection to " + displayName + " broken (explicit kill or server shutdown).\r\n";
}

}  // namespace xlib_reports

#endif  // TESTS_HARNESS_XLIB_REPORTS_H
