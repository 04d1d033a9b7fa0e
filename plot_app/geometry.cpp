// The -geometry option taken out of the arguments, and the window's place from it.
#include "plot_app/geometry.h"

#include <cstring>

namespace {

// The option, and the one whose value is passed over.
constexpr const char* kGeometryOption = "-geometry";
constexpr const char* kDisplayOption = "-display";

// Removes the `count` arguments from `at` on, keeping argv's closing null.
void removeArguments(int* argc, char** argv, int at, int count) {
  for (int i = at; i + count <= *argc; ++i) argv[i] = argv[i + count];
  *argc -= count;
}

bool isSide(long side) {
  return side > 0 && side <= kLargestWindowValue;
}

bool isOffset(long offset) {
  return offset >= -kLargestWindowValue && offset <= kLargestWindowValue;
}

}  // namespace

const char* takeGeometryOption(int* argc, char** argv) {
  const char* value = nullptr;
  for (int i = 1; i < *argc; ++i) {
    if (std::strcmp(argv[i], kDisplayOption) == 0) {
      ++i;
    } else if (std::strcmp(argv[i], kGeometryOption) == 0 && i + 1 < *argc) {
      value = argv[i + 1];
      removeArguments(argc, argv, i, 2);
      --i;
    }
  }
  return value;
}

WindowPlace placeWindow(const char* text, const WindowPlace& defaults, int screenWidth,
                        int screenHeight, const WindowPlace& largest) {
  WindowPlace place = defaults;
  GeometryValue value = {};
  if (!parseGeometry(text, &value)) return place;
  if (value.hasWidth && isSide(value.width)) {
    place.width = static_cast<int>(value.width < largest.width ? value.width : largest.width);
  }
  if (value.hasHeight && isSide(value.height)) {
    place.height = static_cast<int>(value.height < largest.height ? value.height : largest.height);
  }
  // An offset from the far edge places the window's far side there, whatever its size.
  if (value.hasX && isOffset(value.x)) {
    place.x = static_cast<int>(value.xFromRight ? screenWidth + value.x - place.width : value.x);
  }
  if (value.hasY && isOffset(value.y)) {
    place.y = static_cast<int>(value.yFromBottom ? screenHeight + value.y - place.height : value.y);
  }
  return place;
}
