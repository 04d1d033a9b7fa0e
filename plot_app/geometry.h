// The window system's -geometry option, read by the program itself: freeglut's own reading
// leaves whatever the value does not give undefined (a size of garbage, refused by the server).
#ifndef PLOT_APP_GEOMETRY_H
#define PLOT_APP_GEOMETRY_H

// ---- constants -------------------------------------------------------------------------------

// The largest coordinate and side a window can have in the X protocol's 16-bit fields.
constexpr long kLargestWindowValue = 32767;

// ---- records ---------------------------------------------------------------------------------

// A window's place on the screen: its top-left corner and its size, in pixels.
struct WindowPlace {
  int x, y, width, height;
};

// What a -geometry value gives, as X reads "[=][W][xH][{+-}X[{+-}Y]]".
struct GeometryValue {
  bool hasWidth, hasHeight, hasX, hasY;
  bool xFromRight, yFromBottom;  // the offset was written with '-': from the right or bottom edge
  long width, height;            // as X reads them, before any check
  long x, y;                     // the offsets, negative when written "-N"
};

// ---- functions -------------------------------------------------------------------------------

// Takes every -geometry option and its value out of the arguments, as the window system does,
// passing over the value of a -display; returns the last value, or null if there is none. A
// -geometry with no value is left for the window system to refuse.
const char* takeGeometryOption(int* argc, char** argv);
// The window's first place: `defaults`, with what `text` gives over them. An offset written with
// '-' is from the screen's right or bottom edge (`screenWidth` x `screenHeight`). A value X cannot
// read is ignored, and so is a side of 0 or a number beyond the protocol's range; a side beyond
// the renderer's largest viewport (`largest`, its width and height) is clamped to it.
WindowPlace placeWindow(const char* text, const WindowPlace& defaults, int screenWidth,
                        int screenHeight, const WindowPlace& largest);
// Reads `text` as X does (geometry_x11.cpp), a number beyond the protocol's range made one past
// it; false when X cannot read it.
bool parseGeometry(const char* text, GeometryValue* value);

#endif  // PLOT_APP_GEOMETRY_H
