// The shared private X server of a test binary, and the main that sets it up.
#include "x_server_environment.h"

#include <string>
#include <vector>

namespace xh {

XServer gServer;

void XServerEnvironment::SetUp() {
  std::string error;
  ASSERT_TRUE(startXServer(&gServer, &error)) << error;
}

void XServerEnvironment::TearDown() {
  stopXServer(&gServer);
}

void startOnServer(Process* program, const std::string& path, const std::vector<std::string>& args,
                   const Environment& environment) {
  ASSERT_NE(gServer.display, nullptr) << "no X server";
  // A pointer left over a window would send it crossing and motion events of its own.
  movePointer(gServer.display, kParkX, kParkY);
  std::string error;
  ASSERT_TRUE(spawn(program, path, args, gServer.name, &error, environment)) << error;
}

void runToItsEnd(Process* program, const std::string& path, const std::vector<std::string>& args,
                 const Environment& environment, int timeoutMs, std::vector<std::string>* lines) {
  ASSERT_NO_FATAL_FAILURE(startOnServer(program, path, args, environment));
  std::string line;
  while (readLine(program, timeoutMs, &line)) lines->push_back(line);
  EXPECT_TRUE(waitForExit(program, timeoutMs));
  killAndReap(program);
}

}  // namespace xh

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new xh::XServerEnvironment);
  return RUN_ALL_TESTS();
}
