// Numbers and verdicts as the benchmarks' tables print them.
#include <cstdio>

#include "drivers.h"

namespace xb {

std::string format(const char* pattern, double value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

std::string metText(bool met) {
  return met ? "met" : "**not met**";
}

}  // namespace xb
