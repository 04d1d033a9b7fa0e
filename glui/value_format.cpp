// The value's format: what a program may give as the text of a slider's value, checked before it
// ever reaches printf, and the value formatted with it.
#include <cstdio>

#include "glui/glui_internal.h"

namespace glui_internal {

// The flags a conversion may carry: left-justify, sign, space, alternative form, zero padding.
constexpr const char* kFormatFlags = "-+ #0";
// The conversions of a double the text may use: fixed, exponent, shortest, in both cases.
constexpr const char* kFormatConversions = "fFeEgG";
// Most digits of a conversion's width, and of its precision.
constexpr int kFormatDigits = 2;

static bool among(char c, const char* set) {
  for (; *set; ++set) {
    if (*set == c) return true;
  }
  return false;
}

static bool digit(char c) {
  return c >= '0' && c <= '9';
}

// Skips up to kFormatDigits digits at *at; false when a further digit follows them.
static bool shortNumber(const char** at) {
  for (int i = 0; i < kFormatDigits && digit(**at); ++i) ++*at;
  return !digit(**at);
}

const char* _gluiFormatFault(const char* format) {
  int length = 0;
  while (format[length] != '\0' && length < kTextBytes) ++length;
  if (length >= kTextBytes) return "it is longer than 63 bytes";
  bool converted = false;
  for (const char* at = format; *at; ++at) {
    if (*at != '%') continue;
    ++at;
    if (*at == '%') continue;
    if (converted) return "it has a second conversion";
    while (among(*at, kFormatFlags)) ++at;
    if (!shortNumber(&at)) return "its width has more than two digits";
    if (*at == '.') {
      ++at;
      if (!shortNumber(&at)) return "its precision has more than two digits";
    }
    // The end of the text, a length modifier, '*' or any other conversion.
    if (*at == '\0' || !among(*at, kFormatConversions)) {
      return "its conversion is not one of %f, %F, %e, %E, %g or %G";
    }
    converted = true;
  }
  return converted ? nullptr : "it has no conversion of the value";
}

void _gluiFormatValue(char* text, const char* format, double value) {
  // The format has passed _gluiFormatFault: one conversion of one double, nothing else.
  std::snprintf(text, kTextBytes, format, value);
}

}  // namespace glui_internal
