/* glui/glui.h as a program's first and only include, compiled as C and as C++ (the header tests).
 * Beyond compiling, the file uses the header as programs do: the orientation constants, the
 * callbacks' types, and every public call through a pointer of the type callers rely on, so that
 * a changed signature fails here too. */
#include "glui/glui.h"

static void changed(float percent) {
  (void)percent;
}

static void changedWithData(int window, float percent, void* data) {
  (void)window;
  (void)percent;
  (void)data;
}

int isHorizontal(int type) {
  return type == GLUI_HORIZONTAL && type != GLUI_VERTICAL;
}

GLUIupdate callback(void) {
  return changed;
}

GLUIchange callbackWithData(void) {
  return changedWithData;
}

/* The record is named, never opened: a pointer to it is all a program can hold. */
GLUIslider* noSlider(void) {
  return 0;
}

int (*createHorizontal)(int, int, int, int, int, float, GLUIupdate) = gluiHorizontalSlider;
int (*createVertical)(int, int, int, int, int, float, GLUIupdate) = gluiVerticalSlider;
void (*destroy)(int) = gluiDestroySlider;
void (*reshape)(int, int) = gluiReshape;
void (*place)(int, int, int, int, int) = gluiPlaceSlider;
void (*setValue)(int, float) = gluiSetSlider;
float (*getValue)(int) = gluiGetSlider;
void (*changeFunc)(int, GLUIchange, void*) = gluiChangeFunc;
void (*setSteps)(int, int) = gluiSetSliderSteps;
void (*releaseFunc)(int, GLUIchange, void*) = gluiReleaseFunc;
void (*keyboard)(void (*)(unsigned char, int, int)) = gluiKeyboardFunc;
void (*special)(void (*)(int, int, int)) = gluiSpecialFunc;
void (*keyboardUp)(void (*)(unsigned char, int, int)) = gluiKeyboardUpFunc;
void (*specialUp)(void (*)(int, int, int)) = gluiSpecialUpFunc;
void (*swapBuffers)(GLUIframe*, int, int) = gluiSwapBuffers;
void (*focusFunc)(void (*)(int, void*), void*) = gluiFocusFunc;
