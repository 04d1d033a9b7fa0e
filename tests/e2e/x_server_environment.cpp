// The shared private X server of a test binary, and the main that sets it up.
#include "x_server_environment.h"

#include <string>

namespace xh {

XServer gServer;

void XServerEnvironment::SetUp() {
  std::string error;
  ASSERT_TRUE(startXServer(&gServer, &error)) << error;
}

void XServerEnvironment::TearDown() {
  stopXServer(&gServer);
}

}  // namespace xh

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new xh::XServerEnvironment);
  return RUN_ALL_TESTS();
}
