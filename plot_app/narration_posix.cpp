// The narration's writes to standard output and standard error on POSIX systems, and its time to
// go out when a signal ends the program.
#include <limits.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "plot_app/narration.h"
#include "plot_app/narration_queue.h"

namespace {

// The signals that end the program from outside by default: a closed terminal, Ctrl-C, kill.
constexpr int kEndingSignals[] = {SIGHUP, SIGINT, SIGTERM};

// The exit status after an ending signal that its default action somehow did not carry out, as a
// shell reports a process that the signal killed.
constexpr int kSignalledStatusBase = 128;

// Writes the `length` bytes to `fd` with blocking writes; a descriptor that another process has
// made non-blocking is waited for with poll(). Returns the bytes written: fewer, with the failure
// in errno, when a write fails.
size_t writeAll(int fd, const char* bytes, size_t length) {
  size_t done = 0;
  while (done < length) {
    const ssize_t written = write(fd, bytes + done, length - done);
    if (written > 0) {
      done += static_cast<size_t>(written);
    } else if (written < 0 && errno == EINTR) {
      continue;
    } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd ready = {fd, POLLOUT, 0};
      poll(&ready, 1, -1);
    } else {
      if (written == 0) errno = 0;
      break;
    }
  }
  return done;
}

// The signal watcher's thread: waits for one of `watched`, gives the waiting lines their time, then
// ends the process by that signal's default, as if it had never been watched.
void endOnSignal(sigset_t watched) {
  int caught = 0;
  while (sigwait(&watched, &caught) != 0) {
  }
  finishNarration();
  signal(caught, SIG_DFL);
  sigset_t one;
  sigemptyset(&one);
  sigaddset(&one, caught);
  pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
  raise(caught);
  _exit(kSignalledStatusBase + caught);
}

}  // namespace

void watchEndingSignals() {
  sigset_t watched;
  sigemptyset(&watched);
  bool any = false;
  for (const int ending : kEndingSignals) {
    // One that the program was started with ignored (nohup, a shell's background job) stays so.
    struct sigaction current = {};
    if (sigaction(ending, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
      sigaddset(&watched, ending);
      any = true;
    }
  }
  if (!any) return;
  // Blocked here, before any other thread starts, the signals reach the watcher alone: every
  // thread started later, the window system's and the GL driver's, inherits the mask.
  pthread_sigmask(SIG_BLOCK, &watched, nullptr);
  std::thread(endOnSignal, watched).detach();
}

size_t atomicWriteSize() {
  return PIPE_BUF;
}

OutputWritten writeOutput(const char* bytes, size_t length) {
  // With SIGPIPE ignored, a reader that has left gives EPIPE; any other failure (a full disk, an
  // I/O error) only refuses these bytes.
  const size_t written = writeAll(STDOUT_FILENO, bytes, length);
  return {written, written < length && errno == EPIPE};
}

void writeErrorLine(const std::string& line, bool wait) {
  pollfd ready = {STDERR_FILENO, POLLOUT, 0};
  if (!wait && (poll(&ready, 1, 0) != 1 || (ready.revents & POLLOUT) == 0)) return;
  writeAll(STDERR_FILENO, line.data(), line.size());
}
