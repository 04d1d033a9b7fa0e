// The harness's pixels: the screen read back, compared and written as PPM or PNG.
#include <X11/Xutil.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "x_harness.h"
#include "x_harness_internal.h"

namespace xh {

// ---- pixels ----------------------------------------------------------------------------------

namespace {

// One colour channel of `pixel` scaled to 0..255, whatever the width of its mask.
int channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  const unsigned long bits = mask >> shift;
  const unsigned long value = (pixel & mask) >> shift;
  return static_cast<int>(value * 255 / bits);
}

}  // namespace

Rgb Image::at(int x, int y) const {
  const size_t i = (static_cast<size_t>(y) * width + x) * 3;
  return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

bool readRect(::Display* display, int x, int y, int width, int height, Image* image) {
  const int screen = DefaultScreen(display);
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
  if (!readRect(display, x, y, 1, 1, &image)) return {};
  return image.at(0, 0);
}

bool near(const Rgb& a, const Rgb& b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

std::string describe(const Rgb& colour) {
  return "(" + std::to_string(colour.r) + ", " + std::to_string(colour.g) + ", " +
         std::to_string(colour.b) + ")";
}

std::string firstDifference(const Image& a, const Image& b) {
  if (a.width != b.width || a.height != b.height) return "different sizes";
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (!near(a.at(x, y), b.at(x, y), 0)) {
        std::ostringstream where;
        where << "(" << x << ", " << y << "): " << describe(a.at(x, y)) << " against "
              << describe(b.at(x, y));
        return where.str();
      }
    }
  }
  return "";
}

Image enlarged(const Image& small, int scale) {
  Image big;
  big.width = small.width * scale;
  big.height = small.height * scale;
  for (int y = 0; y < big.height; ++y) {
    for (int x = 0; x < big.width; ++x) {
      const Rgb c = small.at(x / scale, y / scale);
      big.rgb.push_back(static_cast<unsigned char>(c.r));
      big.rgb.push_back(static_cast<unsigned char>(c.g));
      big.rgb.push_back(static_cast<unsigned char>(c.b));
    }
  }
  return big;
}

bool writePpm(const Image& image, const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  std::fprintf(file, "P6\n%d %d\n255\n", image.width, image.height);
  const bool written = std::fwrite(image.rgb.data(), 1, image.rgb.size(), file) == image.rgb.size();
  return std::fclose(file) == 0 && written;
}

bool writePng(const Image& image, const std::string& path) {
  char ppm[] = "/tmp/x_harness_XXXXXX";
  const int fd = mkstemp(ppm);
  if (fd < 0) return false;
  close(fd);
  bool converted = false;
  if (writePpm(image, ppm)) {
    const pid_t pid = fork();
    if (pid == 0) {
      std::vector<std::string> words = {"/usr/bin/convert", std::string("ppm:") + ppm,
                                        "png:" + path};
      std::vector<char*> argv = internal::argvOf(words);
      execv(argv[0], argv.data());
      _exit(internal::kExecFailed);
    }
    int status = 0;
    converted =
        pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  unlink(ppm);
  return converted;
}

}  // namespace xh
