// gl_canvas: a window of the test's own on the binary's private X server, in which a test draws
// pictures with GL and reads them back, to hold them against what the toolkit or a program draws.
#ifndef TESTS_HARNESS_GL_CANVAS_H
#define TESTS_HARNESS_GL_CANVAS_H

#include <GL/freeglut.h>

#include <cstddef>
#include <vector>

namespace glc {

// Opens the canvas once, a `side` x `side` window at (x, y) on gServer titled `title`, current.
void open(const char* title, int side, int x, int y);
// Closes the connection, before the private server stops; open() may then open it again.
void close();

// Clears the canvas's corner of `width` by `height` with pixel coordinates from its lower left,
// lets `draw` draw, and reads the pixels back, bottom row first, three bytes each.
template <typename Draw>
std::vector<unsigned char> picture(int width, int height, Draw draw) {
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluOrtho2D(0, width, 0, height);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClear(GL_COLOR_BUFFER_BIT);
  draw();
  std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

}  // namespace glc

#endif  // TESTS_HARNESS_GL_CANVAS_H
