/* Sliders showing their values as text, under real input. A 460 x 200 window at (100, 150)
 * holds:
 *   a horizontal slider 10 pixels from its left, top and right edges, 30 pixels tall, at
 *   fraction 0.5, on a track of (0.2, 0.4, 0.6) showing "%.2f" in (1, 0.8, 0.2); each change
 *   prints "value F" with F to six decimals;
 *   two vertical sliders 30 x 120 at (10, 60) and (50, 60), at fraction 0.5, the first showing
 *   "%.2f": text too wide for their tracks.
 * Run: value_text */
#include <GL/glut.h>
#include <stdio.h>

#include "glui/glui.h"

static void display(void) {
  glClear(GL_COLOR_BUFFER_BIT);
  glutSwapBuffers();
}

static void reshape(int width, int height) {
  gluiReshape(width, height);
}

static void changed(int window, float percent, void* data) {
  (void)window;
  (void)data;
  printf("value %f\n", percent);
}

int main(int argc, char** argv) {
  int window;
  int text;
  int narrow;
  setvbuf(stdout, NULL, _IOLBF, 0);
  glutInitWindowSize(460, 200);
  glutInitWindowPosition(100, 150);
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB);
  window = glutCreateWindow("Value text");
  glutDisplayFunc(display);
  glutReshapeFunc(reshape);
  text = gluiHorizontalSlider(window, 10, 10, -10, 30, 0.5f, NULL);
  gluiSetSliderColour(text, GLUI_TRACK_COLOUR, 0.2f, 0.4f, 0.6f);
  gluiSetSliderColour(text, GLUI_TEXT_COLOUR, 1.0f, 0.8f, 0.2f);
  gluiSetSliderFormat(text, "%.2f");
  gluiChangeFunc(text, changed, NULL);
  narrow = gluiVerticalSlider(window, 10, 60, 30, 120, 0.5f, NULL);
  gluiSetSliderFormat(narrow, "%.2f");
  gluiVerticalSlider(window, 50, 60, 30, 120, 0.5f, NULL);
  glutMainLoop();
  return 0;
}
