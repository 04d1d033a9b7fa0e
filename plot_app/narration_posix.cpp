// The narration's writes to standard output and standard error on POSIX systems.
#include <limits.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "plot_app/narration_queue.h"

namespace {

// Writes all `length` bytes to `fd` with blocking writes; a descriptor that another process has
// made non-blocking is waited for with poll(). False, the bytes lost, when a write fails.
bool writeAll(int fd, const char* bytes, size_t length) {
  while (length > 0) {
    const ssize_t written = write(fd, bytes, length);
    if (written > 0) {
      bytes += written;
      length -= static_cast<size_t>(written);
    } else if (written < 0 && errno == EINTR) {
      continue;
    } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd ready = {fd, POLLOUT, 0};
      poll(&ready, 1, -1);
    } else {
      if (written == 0) errno = 0;
      return false;
    }
  }
  return true;
}

}  // namespace

size_t atomicWriteSize() {
  return PIPE_BUF;
}

bool writeOutput(const char* bytes, size_t length) {
  // With SIGPIPE ignored, a reader that has left gives EPIPE; any other failure (a full disk, an
  // I/O error) loses these bytes only.
  return writeAll(STDOUT_FILENO, bytes, length) || errno != EPIPE;
}

void writeErrorLine(const std::string& line, bool wait) {
  pollfd ready = {STDERR_FILENO, POLLOUT, 0};
  if (!wait && (poll(&ready, 1, 0) != 1 || (ready.revents & POLLOUT) == 0)) return;
  writeAll(STDERR_FILENO, line.data(), line.size());
}
