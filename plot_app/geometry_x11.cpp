// The -geometry value read by Xlib, as every X program reads it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "plot_app/geometry.h"

bool parseGeometry(const char* text, GeometryValue* value) {
  int x = 0;
  int y = 0;
  unsigned width = 0;
  unsigned height = 0;
  // Xlib stores only the parts the text gives, so the mask, not a zero, tells what is absent.
  const int mask = XParseGeometry(text, &x, &y, &width, &height);
  *value = GeometryValue();
  value->hasWidth = (mask & WidthValue) != 0;
  value->hasHeight = (mask & HeightValue) != 0;
  value->hasX = (mask & XValue) != 0;
  value->hasY = (mask & YValue) != 0;
  // The sign needs a flag of its own: "-0" leaves x at 0, yet places the window against the right
  // edge.
  value->xFromRight = (mask & XNegative) != 0;
  value->yFromBottom = (mask & YNegative) != 0;
  value->width = width;
  value->height = height;
  value->x = x;
  value->y = y;
  return mask != NoValue;
}
