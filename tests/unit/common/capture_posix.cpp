// A capture of a standard descriptor on POSIX systems: the descriptor goes to a temporary file
// until the capture ends.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "tests/unit/common/fixture.h"

namespace test {

StdoutCapture::StdoutCapture(int capturedFd) : fd(capturedFd) {
  std::fflush(stdout);
  std::fflush(stderr);
  char name[] = "/tmp/unit-stdout-XXXXXX";
  const int file = mkstemp(name);
  path = name;
  savedFd = dup(fd);
  dup2(file, fd);
  close(file);
}

StdoutCapture::~StdoutCapture() {
  const std::string captured = text();
  dup2(savedFd, fd);
  close(savedFd);
  std::remove(path.c_str());
  // Failures reported meanwhile went into the capture too; show them.
  if (::testing::Test::HasFailure()) std::fputs(captured.c_str(), stdout);
}

}  // namespace test
