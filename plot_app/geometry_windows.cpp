// The -geometry value read on Windows, where there is no Xlib: by X's rules, as freeglut reads the
// option there too, "[=][W][xH][{+-}X[{+-}Y]]", each number with an optional sign of its own.
// A number past the protocol's range is read as one past it, to be refused later, as on X11.
#include "plot_app/geometry.h"

namespace {

// One past the protocol's range: what a larger number reads as.
constexpr unsigned kBeyondRange = static_cast<unsigned>(kLargestWindowValue) + 1U;

// The number at *text, with its sign, in 32 bits as X's are, a magnitude past the protocol's range
// read as kBeyondRange; moves *text past it. False when no digit follows the sign.
bool readNumber(const char** text, unsigned* number) {
  const char* at = *text;
  const bool negative = *at == '-';
  if (*at == '+' || *at == '-') ++at;
  const char* digits = at;
  unsigned result = 0;
  for (; *at >= '0' && *at <= '9'; ++at) {
    result = result * 10U + static_cast<unsigned>(*at - '0');
    if (result > kBeyondRange) result = kBeyondRange;
  }
  if (at == digits) return false;
  *number = negative ? 0U - result : result;
  *text = at;
  return true;
}

// A side as the record holds it: one past the protocol's range stays past it, refused later, where
// Windows' 32-bit long could not hold the number itself.
long sideOf(unsigned number) {
  return number > static_cast<unsigned>(kLargestWindowValue) ? kLargestWindowValue + 1
                                                             : static_cast<long>(number);
}

// An offset "+N" or "-N" at *text: its value and whether it was written with '-'. False when there
// is none or it has no digits.
bool readOffset(const char** text, long* offset, bool* fromFarEdge, bool* found) {
  *found = **text == '+' || **text == '-';
  if (!*found) return true;
  *fromFarEdge = **text == '-';
  ++*text;
  unsigned number = 0;
  if (!readNumber(text, &number)) return false;
  const int value = static_cast<int>(number);
  *offset = *fromFarEdge ? -static_cast<long>(value) : value;
  return true;
}

}  // namespace

bool parseGeometry(const char* text, GeometryValue* value) {
  *value = GeometryValue();
  if (!text || *text == '\0') return false;
  if (*text == '=') ++text;
  unsigned number = 0;
  if (*text != '+' && *text != '-' && *text != 'x') {
    if (!readNumber(&text, &number)) return false;
    value->hasWidth = true;
    value->width = sideOf(number);
  }
  if (*text == 'x' || *text == 'X') {
    ++text;
    if (!readNumber(&text, &number)) return false;
    value->hasHeight = true;
    value->height = sideOf(number);
  }
  if (!readOffset(&text, &value->x, &value->xFromRight, &value->hasX)) return false;
  if (value->hasX && !readOffset(&text, &value->y, &value->yFromBottom, &value->hasY)) return false;
  if (*text != '\0') {
    *value = GeometryValue();
    return false;
  }
  return value->hasWidth || value->hasHeight || value->hasX || value->hasY;
}
