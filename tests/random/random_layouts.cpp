// The random numbers of a sequence and the layouts it starts from: sliders of every kind and
// placement, with tracks long, short, of no travel, empty or relative to the parent.
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

#include "random_sequence.h"

namespace random_sequence {

using namespace glui_internal;

// ---- constants -------------------------------------------------------------------------------

// Sliders in one layout, at least and at most.
constexpr int kFewestSliders = 2;
constexpr int kMostSliders = 5;
// Longest absolute track a layout asks for, and the most a relative one falls short of the parent.
constexpr int kLongestTrack = 700;
constexpr int kMostRelativeShortfall = 150;
constexpr int kMostShortRelativeShortfall = 80;
// Thickest absolute slider across its track, and the most a relative thickness falls short.
constexpr int kThickest = 40;
constexpr int kMostRelativeThinning = 400;
// Farthest a slider is placed from the parent's near or far edge.
constexpr int kFarthestPlacement = 60;
// Largest first side of the parent: of a layout with short tracks, and of any other.
constexpr int kLargestShortParent = 160;
constexpr int kLargestParent = 900;

// ---- random numbers --------------------------------------------------------------------------

std::uint64_t next(Random* random) {
  std::uint64_t z = (random->state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// A whole number in [low, high].
int between(Random* random, int low, int high) {
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<long long>(high) - low + 1);
  return static_cast<int>(low + static_cast<long long>(next(random) % span));
}

// True with probability `percent` / 100.
bool chance(Random* random, int percent) {
  return between(random, 0, 99) < percent;
}

// ---- layouts ---------------------------------------------------------------------------------

const char* familyName(Family family) {
  return family == Family::kMixed ? "Mixed" : "ShortTracks";
}

void PrintTo(Family family, std::ostream* out) {
  *out << familyName(family);
}

// A requested length along a slider's axis: absolute or relative, long or short.
int requestedLength(Random* random, Family family) {
  if (family == Family::kShortTracks) {
    switch (between(random, 0, 4)) {
      case 0:
        return between(random, 0, kNoTravelLength - 1);
      case 1:
        return kNoTravelLength;
      case 2:
        return kShortestTravelTrack;
      default:
        return between(random, -kMostShortRelativeShortfall, -1);
    }
  }
  switch (between(random, 0, 3)) {
    case 0:
      return between(random, 0, kShortestTravelTrack);
    case 1:
      return between(random, kShortestTravelTrack, kLongestTrack);
    default:
      return between(random, -kMostRelativeShortfall, -1);
  }
}

// A requested thickness across the track: usually a few pixels, sometimes none or relative.
int requestedThickness(Random* random) {
  if (chance(random, 10)) return 0;
  if (chance(random, 15)) return between(random, -kMostRelativeThinning, -1);
  return between(random, 1, kThickest);
}

// A requested position: from the near edge, or from the far one when negative.
int requestedPosition(Random* random) {
  return chance(random, 30) ? between(random, -kFarthestPlacement, -1)
                            : between(random, 0, kFarthestPlacement);
}

float initialPercent(Random* random) {
  const float odd[] = {0.0f, 1.0f, -0.5f, 1.5f, NAN};
  if (chance(random, 15)) return pick(random, odd);
  return static_cast<float>(between(random, 0, 1000000)) / 1000000.0f;
}

SliderRequest makeRequest(Random* random, Family family) {
  SliderRequest request;
  request.type = chance(random, 50) ? GLUI_HORIZONTAL : GLUI_VERTICAL;
  request.x = requestedPosition(random);
  request.y = requestedPosition(random);
  const int along = requestedLength(random, family);
  const int across = requestedThickness(random);
  request.width = request.type == GLUI_HORIZONTAL ? along : across;
  request.height = request.type == GLUI_HORIZONTAL ? across : along;
  request.percent = initialPercent(random);
  request.withCallback = !chance(random, 10);
  return request;
}

Layout makeLayout(Random* random, Family family) {
  Layout layout;
  const int side = family == Family::kShortTracks ? kLargestShortParent : kLargestParent;
  layout.width = between(random, 0, side);
  layout.height = between(random, 0, side);
  const int count = between(random, kFewestSliders, kMostSliders);
  for (int i = 0; i < count; ++i) layout.sliders.push_back(makeRequest(random, family));
  return layout;
}

std::string describeRequest(const SliderRequest& s) {
  std::ostringstream text;
  text << (s.type == GLUI_HORIZONTAL ? "horizontal" : "vertical") << ", " << s.x << ", " << s.y
       << ", " << s.width << ", " << s.height << ", " << s.percent << ", "
       << (s.withCallback ? "yes" : "none");
  return text.str();
}

std::string describeLayout(const Layout& layout) {
  std::ostringstream text;
  text << "parent " << layout.width << " x " << layout.height << "; sliders (type, x, y, width, "
       << "height, percent, callback):";
  for (size_t i = 0; i < layout.sliders.size(); ++i) {
    text << "\n  " << i << ": " << describeRequest(layout.sliders[i]);
  }
  return text.str();
}

}  // namespace random_sequence
