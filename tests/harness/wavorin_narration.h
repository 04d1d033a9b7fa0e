// What wavorin narrates on standard output: a line per reshape, per slider event and per frame.
#ifndef TESTS_HARNESS_WAVORIN_NARRATION_H
#define TESTS_HARNESS_WAVORIN_NARRATION_H

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace wavorin_narration {

// Longest line the narration builders below write.
constexpr int kLongestLine = 64;

// A reshape's line: sizes are never negative.
inline const std::regex& reshapePattern() {
  static const std::regex pattern(R"re(We got a "reshape\((\d+), (\d+)\)" event)re");
  return pattern;
}
// A slider event's line; a sign is matched so that a fraction below 0 shows as such.
inline const std::regex& sliderPattern() {
  static const std::regex pattern(R"re(We got a "slider\((-?\d+\.\d{6})\)" event)re");
  return pattern;
}
// A frame's line: the width of x the plot shows.
inline const std::regex& framePattern() {
  static const std::regex pattern(R"re(worldWidth = (-?\d+\.\d{6}))re");
  return pattern;
}

inline bool isReshape(const std::string& line) {
  return std::regex_match(line, reshapePattern());
}
inline bool isSlider(const std::string& line) {
  return std::regex_match(line, sliderPattern());
}
inline bool isFrame(const std::string& line) {
  return std::regex_match(line, framePattern());
}
inline bool isNarration(const std::string& line) {
  return isReshape(line) || isSlider(line) || isFrame(line);
}

// The fraction a slider event's line reports; false when `line` is not one.
inline bool sliderFraction(const std::string& line, double* fraction) {
  std::smatch match;
  if (!std::regex_match(line, match, sliderPattern())) return false;
  *fraction = std::stod(match[1]);
  return true;
}

// The fraction of the last slider event's line among `lines`, or `fallback` when there is none.
inline double lastSliderFraction(const std::vector<std::string>& lines, double fallback) {
  double fraction = fallback;
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    if (sliderFraction(*line, &fraction)) return fraction;
  }
  return fallback;
}

// `value` printed with `format`, as the program prints it.
inline std::string printed(const char* format, double value) {
  char text[kLongestLine];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

inline std::string reshapeLine(int width, int height) {
  return "We got a \"reshape(" + std::to_string(width) + ", " + std::to_string(height) +
         ")\" event";
}
inline std::string sliderLine(double fraction) {
  return printed("We got a \"slider(%f)\" event", fraction);
}
inline std::string frameLine(double worldWidth) {
  return printed("worldWidth = %f", worldWidth);
}

}  // namespace wavorin_narration

#endif  // TESTS_HARNESS_WAVORIN_NARRATION_H
