// x_capture: runs a program on a private Xvfb and saves its window as a PNG.
//
//   x_capture OUTPUT.png TITLE READY_PREFIX PROGRAM [ARGS...]
//
// Waits for a line of the program's standard output that starts with READY_PREFIX (its first
// frame, say), lets the output settle, then captures the window titled TITLE.
#include <cstdio>
#include <string>
#include <vector>

#include "x_harness.h"

namespace {

// How long the program may take to show its window and print the ready line.
constexpr int kStartTimeoutMs = 10000;
// Output quiet this long means the program has finished its first frames.
constexpr int kSettleQuietMs = 500;
// Bound on the settling, for a program that never stops printing.
constexpr int kSettleMaxMs = 3000;
// How long to wait for two identical captures in a row.
constexpr int kStableTimeoutMs = 5000;

int fail(const std::string& message) {
  std::fprintf(stderr, "x_capture: %s\n", message.c_str());
  return 1;
}

int capture(const xh::XServer& server, int argc, char** argv) {
  const std::string output = argv[1];
  const std::string title = argv[2];
  const std::string ready = argv[3];
  std::string error;
  xh::Process program;
  if (!xh::spawn(&program, argv[4], std::vector<std::string>(argv + 5, argv + argc), server.name,
                 &error)) {
    return fail(error);
  }
  const bool started = xh::waitForLine(
      &program, [&](const std::string& line) { return line.rfind(ready, 0) == 0; },
      kStartTimeoutMs);
  const Window window = xh::findWindowByTitle(server.display, title, kStartTimeoutMs);
  xh::Geometry geometry;
  if (!started || window == None || !xh::windowGeometry(server.display, window, &geometry)) {
    xh::killAndReap(&program);
    return fail("no window \"" + title + "\" with a line starting \"" + ready +
                "\"; stderr: " + program.errText);
  }
  xh::collectUntilQuiet(&program, kSettleQuietMs, kSettleMaxMs);

  // The last frame may still be on its way to the screen: take two identical captures.
  xh::Image previous;
  xh::Image image;
  const bool stable = xh::waitUntil(
      [&] {
        previous = image;
        return xh::readRect(server.display, geometry.rootX, geometry.rootY, geometry.width,
                            geometry.height, &image) &&
               image.rgb == previous.rgb;
      },
      kStableTimeoutMs);
  xh::killAndReap(&program);
  if (!stable) return fail("the window's pixels did not settle");
  if (!xh::writePng(image, output)) return fail("cannot write " + output);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) return fail("usage: x_capture OUTPUT.png TITLE READY_PREFIX PROGRAM [ARGS...]");
  xh::XServer server;
  std::string error;
  if (!xh::startXServer(&server, &error)) return fail(error);
  const int status = capture(server, argc, argv);
  xh::stopXServer(&server);
  return status;
}
