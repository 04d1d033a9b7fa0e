// The fonts' names as freeglut exports them outside Windows: data whose addresses name the fonts.
// On Windows the names are small integers and nothing is defined.
#include <GL/freeglut.h>

void* glutBitmap9By15 = nullptr;
void* glutBitmap8By13 = nullptr;
void* glutBitmapTimesRoman10 = nullptr;
void* glutBitmapTimesRoman24 = nullptr;
void* glutBitmapHelvetica10 = nullptr;
void* glutBitmapHelvetica12 = nullptr;
void* glutBitmapHelvetica18 = nullptr;
