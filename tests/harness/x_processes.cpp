// The harness's child processes: started with pipes for their output, read line by line, reaped.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "x_harness.h"
#include "x_harness_internal.h"

namespace xh {

using namespace internal;

namespace internal {

void dieWithParent(pid_t parent, int signal) {
  prctl(PR_SET_PDEATHSIG, signal);
  if (getppid() != parent) _exit(kExecFailed);
}

void redirectToNull(int fd, int flags) {
  const int null = open("/dev/null", flags);
  if (null >= 0) {
    dup2(null, fd);
    close(null);
  }
}

std::vector<char*> argvOf(std::vector<std::string>& words) {
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words) argv.push_back(&word[0]);
  argv.push_back(nullptr);
  return argv;
}

}  // namespace internal

namespace {

// Bytes read from a pipe at a time.
constexpr size_t kReadChunk = 4096;

// Reads what `fd` has without blocking; false at end of file or on an error.
bool readAvailable(int fd, std::string* into) {
  char chunk[kReadChunk];
  for (;;) {
    const ssize_t got = read(fd, chunk, sizeof chunk);
    if (got > 0) {
      into->append(chunk, static_cast<size_t>(got));
      continue;
    }
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
    if (got < 0 && errno == EINTR) continue;
    return false;
  }
}

void closeFd(int* fd) {
  if (*fd >= 0) close(*fd);
  *fd = -1;
}

}  // namespace

// ---- child processes -------------------------------------------------------------------------

bool spawn(Process* process, const std::string& path, const std::vector<std::string>& args,
           const std::string& displayName, std::string* error, const Environment& environment) {
  int out[2];
  int err[2];
  if (pipe2(out, O_CLOEXEC) != 0) {
    if (error) *error = std::string("pipe: ") + std::strerror(errno);
    return false;
  }
  if (pipe2(err, O_CLOEXEC) != 0) {
    if (error) *error = std::string("pipe: ") + std::strerror(errno);
    close(out[0]);
    close(out[1]);
    return false;
  }
  std::vector<std::string> words = {path};
  words.insert(words.end(), args.begin(), args.end());
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid < 0) {
    if (error) *error = std::string("fork: ") + std::strerror(errno);
    for (int fd : {out[0], out[1], err[0], err[1]}) close(fd);
    return false;
  }
  if (pid == 0) {
    dieWithParent(parent, SIGKILL);
    redirectToNull(STDIN_FILENO, O_RDONLY);
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    setenv("DISPLAY", displayName.c_str(), 1);
    for (const std::string& name : environment.unset) unsetenv(name.c_str());
    for (const auto& entry : environment.set) setenv(entry.first.c_str(), entry.second.c_str(), 1);
    for (int fd : environment.closed) close(fd);
    std::vector<char*> argv = argvOf(words);
    execv(argv[0], argv.data());
    _exit(kExecFailed);
  }
  close(out[1]);
  close(err[1]);
  fcntl(out[0], F_SETFL, O_NONBLOCK);
  fcntl(err[0], F_SETFL, O_NONBLOCK);
  *process = Process();
  process->pid = pid;
  process->outFd = out[0];
  process->errFd = err[0];
  return true;
}

bool readLine(Process* process, int timeoutMs, std::string* line) {
  const Clock::time_point deadline = after(timeoutMs);
  for (;;) {
    const size_t end = process->outBuffer.find('\n');
    if (end != std::string::npos) {
      *line = process->outBuffer.substr(0, end);
      process->outBuffer.erase(0, end + 1);
      return true;
    }
    if (process->outClosed) return false;
    const int left = remainingMs(deadline);
    if (left == 0) return false;
    pollfd watch[2] = {{process->outFd, POLLIN, 0}, {process->errFd, POLLIN, 0}};
    if (poll(watch, 2, left) <= 0) continue;
    if (process->errFd >= 0 && watch[1].revents != 0 &&
        !readAvailable(process->errFd, &process->errText)) {
      closeFd(&process->errFd);
    }
    if (watch[0].revents != 0 && !readAvailable(process->outFd, &process->outBuffer)) {
      closeFd(&process->outFd);
      process->outClosed = true;
    }
  }
}

bool waitForLine(Process* process, const std::function<bool(const std::string&)>& match,
                 int timeoutMs, std::vector<std::string>* lines) {
  const Clock::time_point deadline = after(timeoutMs);
  std::string line;
  while (readLine(process, remainingMs(deadline), &line)) {
    if (lines) lines->push_back(line);
    if (match(line)) return true;
  }
  return false;
}

std::string nextLineStarting(Process* process, const std::string& prefix, int timeoutMs) {
  std::string line;
  const Clock::time_point deadline = after(timeoutMs);
  while (readLine(process, remainingMs(deadline), &line)) {
    if (line.rfind(prefix, 0) == 0) return line;
  }
  return "";
}

std::vector<std::string> collectUntilQuiet(Process* process, int quietMs, int maxMs) {
  const Clock::time_point deadline = after(maxMs);
  std::vector<std::string> lines;
  std::string line;
  while (remainingMs(deadline) > 0) {
    const int left = remainingMs(deadline);
    if (!readLine(process, quietMs < left ? quietMs : left, &line)) break;
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> nextLines(Process* process, size_t count, int timeoutMs, int quietMs) {
  std::vector<std::string> seen;
  std::string line;
  while (seen.size() < count && readLine(process, timeoutMs, &line)) seen.push_back(line);
  for (std::string& more : collectUntilQuiet(process, quietMs, timeoutMs)) {
    seen.push_back(std::move(more));
  }
  return seen;
}

void closeOutput(Process* process) {
  closeFd(&process->outFd);
  process->outClosed = true;
}

bool isAlive(Process* process) {
  if (process->reaped || process->pid <= 0) return false;
  if (waitpid(process->pid, &process->status, WNOHANG) == process->pid) process->reaped = true;
  return !process->reaped;
}

bool waitForExit(Process* process, int timeoutMs) {
  return waitUntil([&] { return !isAlive(process); }, timeoutMs);
}

int killAndReap(Process* process) {
  if (process->pid > 0 && !process->reaped) {
    kill(process->pid, SIGKILL);
    if (waitpid(process->pid, &process->status, 0) == process->pid) process->reaped = true;
  }
  // What the child wrote before it ended stays readable: lines from outBuffer, text in errText.
  if (process->outFd >= 0) readAvailable(process->outFd, &process->outBuffer);
  if (process->errFd >= 0) readAvailable(process->errFd, &process->errText);
  closeFd(&process->outFd);
  closeFd(&process->errFd);
  process->outClosed = true;
  return process->status;
}

}  // namespace xh
