// Wavorin: plots sin(pi x) / (pi x) with a slider along the top edge that pans the visible slice.
#include <GL/glut.h>

#include <cstdio>

#include "glui/glui.h"
#include "plot_app/plot.h"

// Initial size of the main window in pixels.
constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 480;
// Initial position of the main window's top-left corner on the screen.
constexpr int kWindowX = 100;
constexpr int kWindowY = 150;
// Gap in pixels between the slider strip and the window's left and right edges.
constexpr int kStripMargin = 10;

int main(int argc, char** argv) {
  // Each narration line reaches a pipe as it happens.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);

  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_DOUBLE);
  glutInitWindowSize(kWindowWidth, kWindowHeight);
  glutInitWindowPosition(kWindowX, kWindowY);
  const int window = glutCreateWindow("Wavorin v4");
  glutDisplayFunc(display);
  glutReshapeFunc(reshape);

  // The relative width leaves the main window current for the drawing state below.
  gluiHorizontalSlider(window, kStripMargin, 0, -kStripMargin, kStripHeight, sliderValue, slider);
  glClearColor(1, 1, 1, 0);
  glColor3f(0, 0, 1);
  glLineWidth(1);

  glutMainLoop();
  return 0;
}
