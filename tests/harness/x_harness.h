// x_harness: drives real programs on a private X server for end-to-end tests and tools.
//
// A private Xvfb, child processes whose standard output is read line by line, window lookup and
// geometry, real pointer input through XTEST, and pixel read-back from the screen. Plain structs
// and free functions; every wait is bounded by a timeout in milliseconds.
#ifndef TESTS_HARNESS_X_HARNESS_H
#define TESTS_HARNESS_X_HARNESS_H

#include <X11/Xlib.h>
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace xh {

// ---- constants -------------------------------------------------------------------------------

// First display number tried for a private server; lower ones are left to people.
constexpr int kFirstDisplayNumber = 60;
// Display numbers tried before giving up.
constexpr int kDisplayNumbersTried = 100;
// Screen of the private server: larger than any window a test makes, so every pixel reads back.
constexpr int kScreenWidth = 2200;
constexpr int kScreenHeight = 1400;
// How long a new server may take to accept connections.
constexpr int kServerStartTimeoutMs = 10000;
// Where the pointer waits: on the screen, off every window the tests make.
constexpr int kParkX = 2150;
constexpr int kParkY = 1350;
// Slack per channel for a colour read back.
constexpr int kColourTolerance = 2;
// Display numbers from here on are looked at for one with no server: above those tried for a
// private server, so none is started on it meanwhile by a test running beside.
constexpr int kUnusedDisplaysFrom = 900;
static_assert(kUnusedDisplaysFrom >= kFirstDisplayNumber + kDisplayNumbersTried,
              "unused displays lie above the private servers' numbers");

// ---- X server --------------------------------------------------------------------------------

struct XServer {
  int number = -1;               // display number N of ":N"
  std::string name;              // ":N", for DISPLAY
  pid_t pid = -1;                // the Xvfb process
  ::Display* display = nullptr;  // our own connection to it
};

// Starts Xvfb on the first free display number from `firstNumber` on and connects to it. A number
// taken by someone else meanwhile makes Xvfb fail; the next one is tried. On failure returns false
// with the reason in *error.
bool startXServer(XServer* server, std::string* error, int firstNumber = kFirstDisplayNumber);
// Closes the connection, kills the server and reaps it.
void stopXServer(XServer* server);
// Name ":N" of a display with no server behind it, from kUnusedDisplaysFrom on.
std::string unusedDisplayName();

// ---- child processes -------------------------------------------------------------------------

struct Process {
  pid_t pid = -1;
  int outFd = -1;          // read end of the child's standard output
  int errFd = -1;          // read end of the child's standard error
  std::string outBuffer;   // standard output read but not yet returned as lines
  std::string errText;     // all of standard error read so far
  bool outClosed = false;  // standard output reached end of file
  bool reaped = false;     // waitpid has returned the child's status
  int status = 0;          // raw waitpid status once reaped
};

// Changes to the environment a child inherits, made after DISPLAY is set: first the names
// removed, then the names set (DISPLAY among them overrides `displayName`); and the standard
// descriptors (0, 1, 2) it starts with closed, as a shell's `>&-` leaves them.
struct Environment {
  std::vector<std::string> unset;
  std::vector<std::pair<std::string, std::string>> set;
  std::vector<int> closed;
};

// Starts `path` with `args` (argv[1] on) and DISPLAY set to `displayName`, then `environment`
// applied, standard input from /dev/null and standard output and error as pipes. The child is
// killed if this process dies.
bool spawn(Process* process, const std::string& path, const std::vector<std::string>& args,
           const std::string& displayName, std::string* error,
           const Environment& environment = Environment());
// Next complete line of standard output without its line feed; false on timeout or end of file.
bool readLine(Process* process, int timeoutMs, std::string* line);
// Reads lines until one satisfies `match`; every line read, the match included, is appended to
// *lines when given. False if none matched within the timeout.
bool waitForLine(Process* process, const std::function<bool(const std::string&)>& match,
                 int timeoutMs, std::vector<std::string>* lines = nullptr);
// The next line that starts with `prefix`, the lines before it read and dropped; "" when none
// comes within the timeout.
std::string nextLineStarting(Process* process, const std::string& prefix, int timeoutMs);
// Lines that arrive until the output has been quiet for `quietMs`, at most `maxMs` in all.
std::vector<std::string> collectUntilQuiet(Process* process, int quietMs, int maxMs);
// The next `count` lines, each awaited up to `timeoutMs`, then any more that arrive until the
// output has been quiet for `quietMs`: what a step of a test made the program say, and no more.
std::vector<std::string> nextLines(Process* process, size_t count, int timeoutMs, int quietMs);
// Closes the read end of the child's standard output, as a reader such as `head -1` does once it
// has what it wants: the child's next writes there fail.
void closeOutput(Process* process);
// True while the child runs; reaps it when it has ended.
bool isAlive(Process* process);
// Waits until the child ends by itself and reaps it; false if it still runs after the timeout.
bool waitForExit(Process* process, int timeoutMs);
// Kills the child (if it still runs), reaps it, keeps what is left in its pipes (lines stay
// readable), closes them and returns the raw status.
int killAndReap(Process* process);

// ---- windows ---------------------------------------------------------------------------------

struct Geometry {
  int rootX = 0, rootY = 0;  // top-left corner on the root window (the screen)
  int x = 0, y = 0;          // top-left corner in the parent window
  int width = 0, height = 0;
};

// First window, searching the whole tree from the root, whose name is `title`; polls until the
// timeout and returns None if there is none.
Window findWindowByTitle(::Display* display, const std::string& title, int timeoutMs);
// Position and size of `window`; false if it does not exist.
bool windowGeometry(::Display* display, Window window, Geometry* geometry);
// Direct children of `window`, bottom-most first.
std::vector<Window> childWindows(::Display* display, Window window);
// Resizes `window` and waits until the server has done it. X refuses 0, so 1 is the smallest.
void resizeWindow(::Display* display, Window window, int width, int height);
// Asks `window` to close, as a window manager does when a person closes it.
void closeWindow(::Display* display, Window window);

// ---- pointer input (XTEST) -------------------------------------------------------------------

// Moves the pointer to (x, y) on the screen.
void movePointer(::Display* display, int x, int y);
// Presses button `button` (1 is the left one) where the pointer is.
void pressButton(::Display* display, unsigned button = 1);
// Releases button `button`.
void releaseButton(::Display* display, unsigned button = 1);

// ---- keyboard input (XTEST) ------------------------------------------------------------------

// Presses and releases the key of a keysym name ("r", "Right", "Page_Up", "Escape") where the
// pointer is: with no window manager the focus follows the pointer. False for an unknown name.
bool typeKey(::Display* display, const std::string& keysym);
// Presses, or releases, the key of a keysym name where the pointer is, as typeKey does both: the
// pointer may move between them. False for an unknown name.
bool pressKey(::Display* display, const std::string& keysym);
bool releaseKey(::Display* display, const std::string& keysym);
// Types the key of `keysym` while the key of `held` ("Shift_L", "Control_L") is down, as a
// person does a chord. False for an unknown name.
bool typeChord(::Display* display, const std::string& held, const std::string& keysym);

// ---- pixels ----------------------------------------------------------------------------------

struct Rgb {
  int r = 0, g = 0, b = 0;
};

struct Image {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;  // rows top to bottom, 3 bytes per pixel
  Rgb at(int x, int y) const;
};

// The screen's rectangle with top-left (x, y); false if it does not lie on the screen.
bool readRect(::Display* display, int x, int y, int width, int height, Image* image);
// The screen's pixel at (x, y); black if it does not lie on the screen.
Rgb readPixel(::Display* display, int x, int y);
// True when every channel of `a` is within `tolerance` of `b`'s.
bool near(const Rgb& a, const Rgb& b, int tolerance);
// "(r, g, b)", for messages.
std::string describe(const Rgb& colour);
// Where the first difference between two pictures lies, "(x, y): colour against colour"; "" when
// they are the same, "different sizes" when they are not of one size.
std::string firstDifference(const Image& a, const Image& b);
// `small` enlarged `scale` times, each pixel a square of scale x scale.
Image enlarged(const Image& small, int scale);
// Writes `image` as a binary PPM file.
bool writePpm(const Image& image, const std::string& path);
// Writes `image` as PNG, through a PPM and /usr/bin/convert.
bool writePng(const Image& image, const std::string& path);

// ---- waiting ---------------------------------------------------------------------------------

// Polls `condition` until it holds or the timeout passes; returns its last result.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs);

}  // namespace xh

#endif  // TESTS_HARNESS_X_HARNESS_H
