// Frames: the swap that ends every frame, and the one more frame a new window size needs.
#include <GL/glut.h>

#include "glui/glui.h"

void gluiSwapBuffers(GLUIframe* last, int width, int height) {
  glutSwapBuffers();
  if (!last) return;
  // Mesa's software buffers take a window's new size only at a swap, so a frame drawn right after
  // a resize is cut to the old size: draw once more at each new size.
  if (width != last->width || height != last->height) glutPostRedisplay();
  last->width = width;
  last->height = height;
}
