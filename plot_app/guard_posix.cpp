// The process's guards on POSIX systems: the standard descriptors kept open, SIGPIPE ignored,
// standard output line-buffered.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "plot_app/guard.h"

namespace {

// Standard input, output and error.
constexpr int kStandardDescriptors = 3;

}  // namespace

void openStandardDescriptors() {
  for (int fd = 0; fd < kStandardDescriptors; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free descriptor is this one, as those below it are open.
    const int null = open("/dev/null", O_RDWR);
    if (null >= 0 && null != fd) {
      dup2(null, fd);
      close(null);
    }
  }
}

void keepOnWhenTheReaderLeaves() {
  signal(SIGPIPE, SIG_IGN);
}

void bufferStandardOutputByLine() {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
}
