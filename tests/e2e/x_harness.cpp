// The harness's X server, child processes, windows, XTEST input and pixel read-back.
#include "x_harness.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace xh {

namespace {

using Clock = std::chrono::steady_clock;

// Pause between two looks at something that is polled.
constexpr int kPollIntervalMs = 10;
// Bytes read from a pipe at a time.
constexpr size_t kReadChunk = 4096;
// Descriptor on which Xvfb announces, in the child, that it accepts connections.
constexpr int kDisplayFd = 3;
// Exit status of a child whose exec failed, as shells report a command that cannot run.
constexpr int kExecFailed = 127;
// Colour depth of the private server's screen.
constexpr const char* kScreenDepth = "24";

// Milliseconds left until `deadline`, never negative.
int remainingMs(Clock::time_point deadline) {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  // A deadline already passed becomes 0 because poll takes a negative timeout as "wait without
  // limit". Fractions are cut off, so with 0.9 ms left this is 0 and callers treat the time as up.
  return left > 0 ? static_cast<int>(left) : 0;
}

Clock::time_point after(int ms) {
  return Clock::now() + std::chrono::milliseconds(ms);
}

void sleepMs(int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool pathExists(const std::string& path) {
  struct stat info;
  // lstat does not follow links, so a link whose target is gone still counts as a taken name.
  return lstat(path.c_str(), &info) == 0;
}

// Windows vanish under us when a program ends; such errors must not end the test process.
int ignoreXError(::Display*, XErrorEvent*) {
  return 0;
}

// In a forked child: get `signal` when the parent dies, so nothing outlives a crashed test.
void dieWithParent(pid_t parent, int signal) {
  prctl(PR_SET_PDEATHSIG, signal);
  // The death signal covers only a parent that dies after the prctl call. If it died between fork
  // and prctl, the child already has another parent, and this comparison catches that.
  if (getppid() != parent) _exit(kExecFailed);
}

// In a forked child: points `fd` at /dev/null.
void redirectToNull(int fd, int flags) {
  const int null = open("/dev/null", flags);
  if (null >= 0) {
    dup2(null, fd);
    close(null);
  }
}

// The pointers lead into the strings of `words`, so `words` must outlive the result and stay
// unchanged until exec. It is taken by non-const reference because exec wants writable `char*`.
std::vector<char*> argvOf(std::vector<std::string>& words) {
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words) argv.push_back(&word[0]);
  argv.push_back(nullptr);
  return argv;
}

// Reads what `fd` has without blocking; false at end of file or on an error.
bool readAvailable(int fd, std::string* into) {
  char chunk[kReadChunk];
  for (;;) {
    // The descriptor must be in non-blocking mode, or this loop would hang once the pipe is empty.
    // Whatever was read before the end of file or an error is already in `into` when false is
    // returned.
    const ssize_t got = read(fd, chunk, sizeof chunk);
    if (got > 0) {
      into->append(chunk, static_cast<size_t>(got));
      continue;
    }
    // The pipe is empty but a writer still has it open, so more may come. A read of 0 bytes means
    // the last writer is gone and falls through to false.
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
    if (got < 0 && errno == EINTR) continue;
    return false;
  }
}

// The -1 makes a second call do nothing, and poll skips negative descriptors, so a closed one can
// stay in a watch list.
void closeFd(int* fd) {
  if (*fd >= 0) close(*fd);
  *fd = -1;
}

// Starts one Xvfb on :number and waits until it says it accepts connections. False if it ends
// first (the number was taken) or does not get ready in time.
bool tryServer(int number, XServer* server) {
  int ready[2];
  if (pipe2(ready, O_CLOEXEC) != 0) return false;
  const std::string name = ":" + std::to_string(number);
  // Taken before fork, so that the child can tell whether its parent is still this process.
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
  // The parent's copy of the write end has to go. While it is open, a server that dies would never
  // show as end of file, and the loop below would run until the deadline.
  close(ready[1]);

  // Xvfb writes its display number and a line feed once it listens; end of file means it died.
  std::string announced;
  // One deadline covers both waits: if the announcement takes 4000 ms of the 10000, connecting has
  // 6000 left.
  const Clock::time_point deadline = after(kServerStartTimeoutMs);
  bool listening = false;
  while (!listening && remainingMs(deadline) > 0) {
    pollfd watch = {ready[0], POLLIN, 0};
    if (poll(&watch, 1, remainingMs(deadline)) <= 0) continue;
    char chunk[64];
    const ssize_t got = read(ready[0], chunk, sizeof chunk);
    if (got <= 0) break;
    announced.append(chunk, static_cast<size_t>(got));
    // The announcement may arrive in pieces, so they are joined and only the line feed ends the
    // wait.
    listening = announced.find('\n') != std::string::npos;
  }
  close(ready[0]);

  ::Display* display = nullptr;
  while (listening && !display && remainingMs(deadline) > 0) {
    display = XOpenDisplay(name.c_str());
    if (!display) sleepMs(kPollIntervalMs);
  }
  if (!display) {
    // The kill also works on a server that has already ended, because its pid stays reserved until
    // waitpid collects it. Without the wait, each number tried could leave a zombie.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return false;
  }
  // The caller's struct is filled only here, so a failed attempt leaves it as it was.
  server->number = number;
  server->name = name;
  server->pid = pid;
  server->display = display;
  return true;
}

}  // namespace

// ---- X server --------------------------------------------------------------------------------

bool startXServer(XServer* server, std::string* error, int firstNumber) {
  // Xlib keeps one error handler for the whole process, so this also covers connections the tests
  // open themselves.
  XSetErrorHandler(ignoreXError);
  for (int number = firstNumber; number < firstNumber + kDisplayNumbersTried; ++number) {
    const std::string n = std::to_string(number);
    // Either the socket or the lock file is enough to skip a number, without the cost of starting
    // a server that would fail on it.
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
  // The connection is closed while the server still runs: closing talks to the server, and a lost
  // connection would make Xlib end the test process.
  if (server->display) XCloseDisplay(server->display);
  server->display = nullptr;
  if (server->pid > 0) {
    kill(server->pid, SIGTERM);
    waitpid(server->pid, nullptr, 0);
  }
  // With both fields reset, a second call does nothing, and a pid the system may have given to
  // another process is not signalled.
  server->pid = -1;
}

std::string unusedDisplayName() {
  int number = kUnusedDisplaysFrom;
  for (;; ++number) {
    const std::string n = std::to_string(number);
    // Only the files are looked at and nothing is reserved, so the name is unused at the moment of
    // the look.
    if (!pathExists("/tmp/.X11-unix/X" + n) && !pathExists("/tmp/.X" + n + "-lock")) break;
  }
  return ":" + std::to_string(number);
}

// ---- child processes -------------------------------------------------------------------------

bool spawn(Process* process, const std::string& path, const std::vector<std::string>& args,
           const std::string& displayName, std::string* error, const Environment& environment) {
  int out[2];
  int err[2];
  // Close-on-exec keeps these ends out of children started later. One that held a write end would
  // delay the end of file after this child has ended.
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
  // As in tryServer, the pid must be read before fork for the child's check in dieWithParent.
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
    // This comes after the redirections, since dup2 onto a closed descriptor would open it again.
    for (int fd : environment.closed) close(fd);
    std::vector<char*> argv = argvOf(words);
    execv(argv[0], argv.data());
    // A failed exec shows only as exit status 127: spawn itself has already returned true in the
    // parent. `_exit` keeps the child from running the parent's exit handlers or flushing its
    // copied stdio buffers.
    _exit(kExecFailed);
  }
  close(out[1]);
  close(err[1]);
  // readAvailable depends on this. Only the parent's read ends change; the child's write ends
  // still block as a program expects.
  fcntl(out[0], F_SETFL, O_NONBLOCK);
  fcntl(err[0], F_SETFL, O_NONBLOCK);
  *process = Process();
  // The struct has just been reset, so one that is reused must have gone through killAndReap
  // first, or its old child and descriptors are lost.
  process->pid = pid;
  process->outFd = out[0];
  process->errFd = err[0];
  return true;
}

bool readLine(Process* process, int timeoutMs, std::string* line) {
  const Clock::time_point deadline = after(timeoutMs);
  for (;;) {
    // The buffer is searched before the clock is looked at, so a line already read is returned
    // even with a timeout of 0. From "a\nb" the caller gets "a", and "b" waits for its line feed.
    const size_t end = process->outBuffer.find('\n');
    if (end != std::string::npos) {
      *line = process->outBuffer.substr(0, end);
      process->outBuffer.erase(0, end + 1);
      return true;
    }
    // Text after the last line feed is not returned as a line; it stays in outBuffer.
    if (process->outClosed) return false;
    const int left = remainingMs(deadline);
    if (left == 0) return false;
    // Standard error is watched too, so that a child writing much of it does not block on a full
    // pipe while we wait for its output.
    pollfd watch[2] = {{process->outFd, POLLIN, 0}, {process->errFd, POLLIN, 0}};
    if (poll(watch, 2, left) <= 0) continue;
    if (process->errFd >= 0 && watch[1].revents != 0 &&
        !readAvailable(process->errFd, &process->errText)) {
      closeFd(&process->errFd);
    }
    // Any event leads to a read, a hang-up included, so output written just before the child ended
    // is taken in before the pipe is closed. The loop then returns those lines before it reports
    // the end.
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
  // The timeout is shared by all the lines, not given anew to each. Once it has passed, lines
  // already buffered are still tried.
  while (readLine(process, remainingMs(deadline), &line)) {
    if (lines) lines->push_back(line);
    if (match(line)) return true;
  }
  return false;
}

std::vector<std::string> collectUntilQuiet(Process* process, int quietMs, int maxMs) {
  const Clock::time_point deadline = after(maxMs);
  std::vector<std::string> lines;
  std::string line;
  while (remainingMs(deadline) > 0) {
    const int left = remainingMs(deadline);
    // Each wait is the shorter of the quiet time and what is left in all: with quietMs 200 and 50
    // ms left of maxMs, it waits 50. End of file stops the collection as well.
    if (!readLine(process, quietMs < left ? quietMs : left, &line)) break;
    lines.push_back(line);
  }
  return lines;
}

bool isAlive(Process* process) {
  // The pid check matters because waitpid with -1 would collect any child of this process, and the
  // reaped check because a collected pid may be in use again.
  if (process->reaped || process->pid <= 0) return false;
  if (waitpid(process->pid, &process->status, WNOHANG) == process->pid) process->reaped = true;
  return !process->reaped;
}

bool waitForExit(Process* process, int timeoutMs) {
  // The pipes are not read during this wait. The child's output must fit in them, or it blocks on
  // writing and the timeout passes.
  return waitUntil([&] { return !isAlive(process); }, timeoutMs);
}

int killAndReap(Process* process) {
  if (process->pid > 0 && !process->reaped) {
    // On a child that has ended but is not yet collected this has no effect, so the status below
    // is the child's own and not that of a kill.
    kill(process->pid, SIGKILL);
    if (waitpid(process->pid, &process->status, 0) == process->pid) process->reaped = true;
  }
  // What the child wrote before it ended stays readable: lines from outBuffer, text in errText.
  if (process->outFd >= 0) readAvailable(process->outFd, &process->outBuffer);
  if (process->errFd >= 0) readAvailable(process->errFd, &process->errText);
  closeFd(&process->outFd);
  closeFd(&process->errFd);
  // readLine now hands out the buffered lines and then returns false without polling.
  process->outClosed = true;
  return process->status;
}

// ---- windows ---------------------------------------------------------------------------------

namespace {

Window searchTree(::Display* display, Window window, const std::string& title) {
  char* name = nullptr;
  // Depth first, a window before its children, and the title must match exactly. A window that
  // vanishes during the walk has no name and no children here, so the search goes on with the next
  // one.
  if (XFetchName(display, window, &name) && name) {
    const bool found = title == name;
    XFree(name);
    if (found) return window;
  }
  for (Window child : childWindows(display, window)) {
    const Window found = searchTree(display, child, title);
    if (found != None) return found;
  }
  return None;
}

}  // namespace

Window findWindowByTitle(::Display* display, const std::string& title, int timeoutMs) {
  // The lambda writes to this by reference, so it holds the result of the last look, None after a
  // timeout.
  Window found = None;
  waitUntil(
      [&] {
        XSync(display, False);
        found = searchTree(display, DefaultRootWindow(display), title);
        return found != None;
      },
      timeoutMs);
  return found;
}

bool windowGeometry(::Display* display, Window window, Geometry* geometry) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return false;
  Window child;
  // Attributes give the position in the parent only, so the window's own (0, 0) is translated to
  // the root. Without borders, a child at (10, 20) in a top-level window at (100, 50) gets root
  // position (110, 70).
  if (!XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &geometry->rootX,
                             &geometry->rootY, &child)) {
    return false;
  }
  geometry->x = attributes.x;
  geometry->y = attributes.y;
  geometry->width = attributes.width;
  geometry->height = attributes.height;
  return true;
}

std::vector<Window> childWindows(::Display* display, Window window) {
  Window root;
  Window parent;
  Window* children = nullptr;
  unsigned count = 0;
  std::vector<Window> result;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return result;
  // The list is copied because the array belongs to Xlib and is freed next. With no children it is
  // null and the count 0, which gives an empty result.
  result.assign(children, children + count);
  if (children) XFree(children);
  return result;
}

void resizeWindow(::Display* display, Window window, int width, int height) {
  // Clamping comes before the cast, as a negative size would turn into a huge unsigned one.
  XResizeWindow(display, window, static_cast<unsigned>(width > 1 ? width : 1),
                static_cast<unsigned>(height > 1 ? height : 1));
  XSync(display, False);
}

void closeWindow(::Display* display, Window window) {
  XEvent event = {};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server sends the event to the client that created the window.
  // That client decides what to do, so the window may still exist when this function returns.
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

// ---- pointer input (XTEST) -------------------------------------------------------------------

void movePointer(::Display* display, int x, int y) {
  // The last argument of the XTEST calls is a delay in milliseconds, not a timestamp; CurrentTime
  // is 0, so the event happens at once.
  XTestFakeMotionEvent(display, DefaultScreen(display), x, y, CurrentTime);
  XSync(display, False);
}

void pressButton(::Display* display, unsigned button) {
  // The button stays down until releaseButton, so a drag is a press, one or more moves and a
  // release.
  XTestFakeButtonEvent(display, button, True, CurrentTime);
  XSync(display, False);
}

void releaseButton(::Display* display, unsigned button) {
  XTestFakeButtonEvent(display, button, False, CurrentTime);
  XSync(display, False);
}

// ---- keyboard input (XTEST) ------------------------------------------------------------------

bool typeKey(::Display* display, const std::string& keysym) {
  const KeySym symbol = XStringToKeysym(keysym.c_str());
  if (symbol == NoSymbol) return false;
  // Only the key is looked up, not the modifier it needs: "A" presses the same key as "a", without
  // Shift.
  const KeyCode code = XKeysymToKeycode(display, symbol);
  if (code == 0) return false;
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  XSync(display, False);
  return true;
}

// ---- pixels ----------------------------------------------------------------------------------

namespace {

// One colour channel of `pixel` scaled to 0..255, whatever the width of its mask.
int channel(unsigned long pixel, unsigned long mask) {
  // A zero mask would keep the shift loop from ending and then divide by zero.
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  const unsigned long bits = mask >> shift;
  const unsigned long value = (pixel & mask) >> shift;
  // The largest value of the mask maps to 255. For mask 0xF800 the shift is 11 and `bits` is 31,
  // so 31 gives 255 and 16 gives 16 * 255 / 31 = 131. An 8-bit mask leaves the value unchanged.
  return static_cast<int>(value * 255 / bits);
}

}  // namespace

Rgb Image::at(int x, int y) const {
  // Pixel (2, 1) of a picture 10 wide starts at (1 * 10 + 2) * 3 = 36. There is no range check, so
  // the point must lie inside the picture.
  const size_t i = (static_cast<size_t>(y) * width + x) * 3;
  return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

bool readRect(::Display* display, int x, int y, int width, int height, Image* image) {
  const int screen = DefaultScreen(display);
  // XGetImage answers a rectangle that leaves the screen with an X error, so it is refused here.
  // Touching the edge is allowed: x 2199 with width 1 fits a screen 2200 wide.
  if (width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > DisplayWidth(display, screen) ||
      y + height > DisplayHeight(display, screen)) {
    return false;
  }
  XSync(display, False);
  XImage* shot = XGetImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(width),
                           static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (!shot) return false;
  image->width = width;
  image->height = height;
  image->rgb.resize(static_cast<size_t>(width) * height * 3);
  size_t i = 0;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      // XGetPixel deals with the image's byte order and pixel size, and the masks say where each
      // colour sits.
      const unsigned long pixel = XGetPixel(shot, column, row);
      image->rgb[i++] = static_cast<unsigned char>(channel(pixel, shot->red_mask));
      image->rgb[i++] = static_cast<unsigned char>(channel(pixel, shot->green_mask));
      image->rgb[i++] = static_cast<unsigned char>(channel(pixel, shot->blue_mask));
    }
  }
  XDestroyImage(shot);
  return true;
}

Rgb readPixel(::Display* display, int x, int y) {
  Image image;
  // A failed read gives the same value as a black pixel; use readRect where the difference
  // matters.
  if (!readRect(display, x, y, 1, 1, &image)) return {};
  return image.at(0, 0);
}

bool near(const Rgb& a, const Rgb& b, int tolerance) {
  // The bound is inclusive: with tolerance 2, 100 and 102 are near, 100 and 103 are not.
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

std::string describe(const Rgb& colour) {
  return "(" + std::to_string(colour.r) + ", " + std::to_string(colour.g) + ", " +
         std::to_string(colour.b) + ")";
}

bool writePpm(const Image& image, const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  std::fprintf(file, "P6\n%d %d\n255\n", image.width, image.height);
  const bool written = std::fwrite(image.rgb.data(), 1, image.rgb.size(), file) == image.rgb.size();
  // fclose stands first so that it runs even after a short write. Its own result counts because
  // buffered bytes may fail to reach the disk only then.
  return std::fclose(file) == 0 && written;
}

bool writePng(const Image& image, const std::string& path) {
  char ppm[] = "/tmp/x_harness_XXXXXX";
  // mkstemp creates the file and writes the chosen name into `ppm`, which is why that is a
  // writable array.
  const int fd = mkstemp(ppm);
  if (fd < 0) return false;
  close(fd);
  bool converted = false;
  if (writePpm(image, ppm)) {
    const pid_t pid = fork();
    if (pid == 0) {
      // The "ppm:" and "png:" prefixes fix the formats, as the temporary name has no suffix and
      // `path` may have any.
      std::vector<std::string> words = {"/usr/bin/convert", std::string("ppm:") + ppm,
                                        "png:" + path};
      std::vector<char*> argv = argvOf(words);
      execv(argv[0], argv.data());
      _exit(kExecFailed);
    }
    int status = 0;
    // The pid is tested first: after a failed fork, waitpid with -1 would collect some other
    // child. A missing converter ends with status 127 and so gives false.
    converted =
        pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  unlink(ppm);
  return converted;
}

// ---- waiting ---------------------------------------------------------------------------------

bool waitUntil(const std::function<bool()>& condition, int timeoutMs) {
  const Clock::time_point deadline = after(timeoutMs);
  for (;;) {
    if (condition()) return true;
    // The condition is tried once more at the deadline, since it may have come true after the
    // check above. It therefore runs at least once even with a timeout of 0, and must bear being
    // called repeatedly.
    if (remainingMs(deadline) == 0) return condition();
    sleepMs(kPollIntervalMs);
  }
}

}  // namespace xh
