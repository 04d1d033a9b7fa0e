// The harness's private X server: Xvfb started on a free display number, and connected to.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "x_harness.h"
#include "x_harness_internal.h"

namespace xh {

using namespace internal;

namespace {

// Descriptor on which Xvfb announces, in the child, that it accepts connections.
constexpr int kDisplayFd = 3;
// Colour depth of the private server's screen.
constexpr const char* kScreenDepth = "24";
// How long a server asked to end may take before it is killed, and how often that is looked at.
constexpr int kServerEndTimeoutMs = 5000;
constexpr int kServerEndPollMs = 10;

bool pathExists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

// Windows vanish under us when a program ends; such errors must not end the test process.
int ignoreXError(::Display*, XErrorEvent*) {
  return 0;
}

// Starts one Xvfb on :number and waits until it says it accepts connections. False if it ends
// first (the number was taken) or does not get ready in time.
bool tryServer(int number, XServer* server) {
  int ready[2];
  if (pipe2(ready, O_CLOEXEC) != 0) return false;
  const std::string name = ":" + std::to_string(number);
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid < 0) {
    close(ready[0]);
    close(ready[1]);
    return false;
  }
  if (pid == 0) {
    // SIGTERM lets the server remove its lock file and socket.
    dieWithParent(parent, SIGTERM);
    dup2(ready[1], kDisplayFd);
    redirectToNull(STDIN_FILENO, O_RDONLY);
    redirectToNull(STDOUT_FILENO, O_WRONLY);
    redirectToNull(STDERR_FILENO, O_WRONLY);
    const std::string size =
        std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x" + kScreenDepth;
    std::vector<std::string> words = {"Xvfb", name,         "-screen",
                                      "0",    size,         "-nolisten",
                                      "tcp",  "-displayfd", std::to_string(kDisplayFd)};
    std::vector<char*> argv = argvOf(words);
    execvp(argv[0], argv.data());
    _exit(kExecFailed);
  }
  close(ready[1]);

  // Xvfb writes its display number and a line feed once it listens; end of file means it died.
  std::string announced;
  const Clock::time_point deadline = after(kServerStartTimeoutMs);
  bool listening = false;
  while (!listening && remainingMs(deadline) > 0) {
    pollfd watch = {ready[0], POLLIN, 0};
    if (poll(&watch, 1, remainingMs(deadline)) <= 0) continue;
    char chunk[64];
    const ssize_t got = read(ready[0], chunk, sizeof chunk);
    if (got <= 0) break;
    announced.append(chunk, static_cast<size_t>(got));
    listening = announced.find('\n') != std::string::npos;
  }
  close(ready[0]);

  ::Display* display = nullptr;
  while (listening && !display && remainingMs(deadline) > 0) {
    display = XOpenDisplay(name.c_str());
    if (!display) sleepMs(kPollIntervalMs);
  }
  if (!display) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return false;
  }
  server->number = number;
  server->name = name;
  server->pid = pid;
  server->display = display;
  return true;
}

}  // namespace

// ---- X server --------------------------------------------------------------------------------

bool startXServer(XServer* server, std::string* error, int firstNumber) {
  XSetErrorHandler(ignoreXError);
  for (int number = firstNumber; number < firstNumber + kDisplayNumbersTried; ++number) {
    const std::string n = std::to_string(number);
    if (pathExists("/tmp/.X11-unix/X" + n) || pathExists("/tmp/.X" + n + "-lock")) continue;
    if (tryServer(number, server)) return true;
  }
  if (error) {
    *error = "no Xvfb started on displays :" + std::to_string(firstNumber) +
             " to :" + std::to_string(firstNumber + kDisplayNumbersTried - 1);
  }
  return false;
}

void stopXServer(XServer* server) {
  if (server->display) XCloseDisplay(server->display);
  server->display = nullptr;
  if (server->pid > 0) {
    // A server that does not end when asked is killed: the suite's own end must not hang on it.
    kill(server->pid, SIGTERM);
    int waited = 0;
    while (waitpid(server->pid, nullptr, WNOHANG) == 0) {
      if (waited >= kServerEndTimeoutMs) {
        kill(server->pid, SIGKILL);
        waitpid(server->pid, nullptr, 0);
        break;
      }
      usleep(kServerEndPollMs * 1000);
      waited += kServerEndPollMs;
    }
  }
  server->pid = -1;
}

std::string unusedDisplayName() {
  int number = kUnusedDisplaysFrom;
  for (;; ++number) {
    const std::string n = std::to_string(number);
    if (!pathExists("/tmp/.X11-unix/X" + n) && !pathExists("/tmp/.X" + n + "-lock")) break;
  }
  return ":" + std::to_string(number);
}

}  // namespace xh
