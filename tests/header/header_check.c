// glui/glui.h as a program's first and only include, compiled as C and as C++ (the header tests).
// Beyond compiling, the file uses the header as programs do: the record through its typedef and
// its link, the orientation constants, and every public call through a pointer of the type
// callers rely on, so that a changed signature fails here too.
#include "glui/glui.h"

static void changed(float percent) {
  (void)percent;
}

// The sliders of a registry list, followed through the record's own link.
int countSliders(const GLUIslider* slider) {
  int count = 0;
  for (; slider; slider = slider->next) ++count;
  return count;
}

int isHorizontal(const GLUIslider* slider) {
  return slider->type == GLUI_HORIZONTAL && slider->type != GLUI_VERTICAL;
}

GLUIupdate callback(void) {
  return changed;
}

int (*createHorizontal)(int, int, int, int, int, float, GLUIupdate) = gluiHorizontalSlider;
int (*createVertical)(int, int, int, int, int, float, GLUIupdate) = gluiVerticalSlider;
void (*destroy)(int) = gluiDestroySlider;
void (*reshape)(int, int) = gluiReshape;
void (*setValue)(int, float) = gluiSetSlider;
float (*getValue)(int) = gluiGetSlider;
void (*keyboard)(void (*)(unsigned char, int, int)) = gluiKeyboardFunc;
void (*special)(void (*)(int, int, int)) = gluiSpecialFunc;
void (*swapBuffers)(GLUIframe*, int, int) = gluiSwapBuffers;
