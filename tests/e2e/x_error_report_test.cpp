// End-to-end test of the program's report of an X error: for each kind of failing request, the
// guard's report on standard error is Xlib's own default handler's, line for line, from the same
// client making the same requests.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <sstream>
#include <string>
#include <vector>

#include "x_harness.h"
#include "x_server_environment.h"
#include "xlib_reports.h"

namespace {

// Bound on a client's whole run: it ends at its first error.
constexpr int kRunTimeoutMs = 10000;
// The client's exit status after an error, from either handler.
constexpr int kErrorStatus = 1;

struct Report {
  int status = -1;
  std::vector<std::string> lines;
};

// Runs the client with `handler` ("guard" or "xlib") on `request` and returns its report.
Report reportOf(const std::string& handler, const std::string& request) {
  Report report;
  xh::Process client;
  std::string error;
  if (!xh::spawn(&client, X_ERROR_CLIENT_PATH, {handler, request}, xh::gServer.name, &error)) {
    ADD_FAILURE() << error;
    return report;
  }
  EXPECT_TRUE(xh::waitForExit(&client, kRunTimeoutMs)) << handler << " " << request;
  xh::killAndReap(&client);
  report.status = WIFEXITED(client.status) ? WEXITSTATUS(client.status) : -1;
  std::istringstream text(client.errText);
  for (std::string line; std::getline(text, line);) report.lines.push_back(line);
  return report;
}

class XErrorReport : public ::testing::TestWithParam<const char*> {};

TEST_P(XErrorReport, IsXlibsOwnLineForLine) {
  ASSERT_NE(xh::gServer.display, nullptr) << "no X server";
  const Report xlib = reportOf("xlib", GetParam());
  const Report guard = reportOf("guard", GetParam());
  EXPECT_EQ(xlib.status, kErrorStatus);
  EXPECT_EQ(guard.status, kErrorStatus);
  // Xlib's report: the error, the request's major code, then its minor code, the resource or
  // value, and the serials; at least the first, the last two and something between.
  ASSERT_GE(xlib.lines.size(), 5u);
  ASSERT_EQ(guard.lines.size(), xlib.lines.size());
  for (size_t i = 0; i < xlib.lines.size(); ++i) {
    EXPECT_EQ(guard.lines[i], xlib.lines[i]) << "line " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Requests, XErrorReport,
                         ::testing::Values("bad-value", "bad-window", "bad-drawable", "extension"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           for (char& c : name) c = c == '-' ? '_' : c;
                           return name;
                         });

// The line the program's report of a killed connection is held to is Xlib's own: a client with
// Xlib's handler, its connection killed while it waits for events, prints it and nothing else.
TEST(XlibReport, KilledConnectionIsABrokenConnection) {
  ASSERT_NE(xh::gServer.display, nullptr) << "no X server";
  xh::Process client;
  std::string error;
  ASSERT_TRUE(xh::spawn(&client, X_ERROR_CLIENT_PATH, {"xlib", "killed"}, xh::gServer.name, &error))
      << error;
  std::string id;
  ASSERT_TRUE(xh::readLine(&client, kRunTimeoutMs, &id)) << "stderr: " << client.errText;
  XKillClient(xh::gServer.display, std::stoul(id, nullptr, 0));
  XSync(xh::gServer.display, False);
  EXPECT_TRUE(xh::waitForExit(&client, kRunTimeoutMs));
  xh::killAndReap(&client);
  EXPECT_TRUE(WIFEXITED(client.status) && WEXITSTATUS(client.status) == kErrorStatus)
      << "status " << client.status;
  EXPECT_EQ(client.errText, xlib_reports::brokenConnection(xh::gServer.name));
}

}  // namespace
