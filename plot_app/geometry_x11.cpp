// The -geometry value read by Xlib, as every X program reads it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <iterator>

#include "plot_app/geometry.h"

namespace {

// The fields of a value in the order X reads them, "[=][W][xH][{+-}X[{+-}Y]]", with the bit of
// XParseGeometry's mask that says each is there.
constexpr int kFieldBits[] = {WidthValue, HeightValue, XValue, YValue};

// The magnitude of the number whose digits start at `digits`, or one past the protocol's range
// for a larger one; moves `digits` past them.
long magnitudeOf(const char** digits) {
  long number = 0;
  for (; **digits >= '0' && **digits <= '9'; ++*digits) {
    if (number <= kLargestWindowValue) number = number * 10 + (**digits - '0');
  }
  return number > kLargestWindowValue ? kLargestWindowValue + 1 : number;
}

}  // namespace

bool parseGeometry(const char* text, GeometryValue* value) {
  int x = 0;
  int y = 0;
  unsigned width = 0;
  unsigned height = 0;
  const int mask = XParseGeometry(text, &x, &y, &width, &height);
  *value = GeometryValue();
  value->hasWidth = (mask & WidthValue) != 0;
  value->hasHeight = (mask & HeightValue) != 0;
  value->hasX = (mask & XValue) != 0;
  value->hasY = (mask & YValue) != 0;
  value->xFromRight = (mask & XNegative) != 0;
  value->yFromBottom = (mask & YNegative) != 0;
  value->width = width;
  value->height = height;
  value->x = x;
  value->y = y;
  if (mask == NoValue) return false;
  // Xlib wraps a number past 32 bits (4294967297 reads as 1): each run of digits is the next
  // field the mask holds, and one beyond the protocol's range is made so, to be refused.
  long* fields[] = {&value->width, &value->height, &value->x, &value->y};
  const char* at = text;
  for (size_t field = 0; field < std::size(kFieldBits); ++field) {
    if ((mask & kFieldBits[field]) == 0) continue;
    while (*at != '\0' && (*at < '0' || *at > '9')) ++at;
    if (magnitudeOf(&at) > kLargestWindowValue) *fields[field] = kLargestWindowValue + 1;
  }
  return true;
}
