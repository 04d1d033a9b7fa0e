// Colour mixer: a glui example with three vertical sliders that mix the window's colour.
//
// It shows the half of the toolkit the plot does not use: vertical sliders, placed from the
// window's right edge (a negative x) with a height relative to the window's (a negative height),
// laid out again by gluiReshape on every resize, and update callbacks that redraw the parent.
// The red, green and blue sliders set the colour that fills the rest of the window; each frame
// prints the colour as a line "colour = (r, g, b)" on standard output.
//
// Build and run, from the repository's root:
//   cmake -S . -B build && cmake --build build --target colour_mixer &&
//   ./build/examples/colour_mixer
// Drag a knob, or press beside it to page (hold the button to repeat); resize the window freely.
#include <GL/glut.h>

#include <cstdio>

#include "glui/glui.h"

namespace {

// ---- constants -------------------------------------------------------------------------------

// Initial size of the window in pixels.
constexpr int kWindowWidth = 480;
constexpr int kWindowHeight = 320;
// Initial position of the window's top-left corner on the screen.
constexpr int kWindowX = 100;
constexpr int kWindowY = 150;
// Width in pixels of each slider.
constexpr int kSliderWidth = 24;
// Pixels between two neighbouring sliders.
constexpr int kSliderGap = 10;
// Pixels between the sliders and the window's top, bottom and right edges.
constexpr int kEdgeGap = 10;
// Width in pixels of the panel that holds the sliders along the right edge; the mix fills the rest.
constexpr int kPanelWidth = 2 * kEdgeGap + 3 * kSliderWidth + 2 * kSliderGap;
// Colour of the panel behind the sliders: a neutral grey that does not tint the mix.
constexpr float kPanelGrey = 0.25f;
// Initial red, green and blue of the mix.
constexpr float kInitialRed = 0.2f;
constexpr float kInitialGreen = 0.5f;
constexpr float kInitialBlue = 0.8f;

// ---- state -----------------------------------------------------------------------------------

int windowWidth = kWindowWidth;    // as last reshaped
int windowHeight = kWindowHeight;  // as last reshaped
float red = kInitialRed;           // the mix, each channel as its slider last reported it
float green = kInitialGreen;
float blue = kInitialBlue;

// ---- slider callbacks ------------------------------------------------------------------------

// The toolkit calls these with the main window current, so each redraw request goes to it.
void redChanged(float value) {
  red = value;
  glutPostRedisplay();
}

void greenChanged(float value) {
  green = value;
  glutPostRedisplay();
}

void blueChanged(float value) {
  blue = value;
  glutPostRedisplay();
}

// ---- window handlers -------------------------------------------------------------------------

void display() {
  glViewport(0, 0, windowWidth, windowHeight);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluOrtho2D(0, windowWidth, 0, windowHeight);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();

  glClearColor(kPanelGrey, kPanelGrey, kPanelGrey, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glColor3f(red, green, blue);
  glRectf(0, 0, windowWidth - kPanelWidth, windowHeight);
  glutSwapBuffers();
  std::printf("colour = (%f, %f, %f)\n", red, green, blue);
}

void reshape(int width, int height) {
  windowWidth = width;
  windowHeight = height;
  gluiReshape(width, height);
}

// x of the slider `fromRight` places from the right edge (0 is the rightmost). A negative x of
// -n leaves n - 1 pixels between the slider and the parent's right edge.
int sliderX(int fromRight) {
  return -(kEdgeGap + 1 + fromRight * (kSliderWidth + kSliderGap));
}

}  // namespace

int main(int argc, char** argv) {
  // Each colour line reaches a pipe as it is printed.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB);
  glutInitWindowSize(kWindowWidth, kWindowHeight);
  glutInitWindowPosition(kWindowX, kWindowY);
  const int window = glutCreateWindow("Colour mixer");
  glutDisplayFunc(display);
  glutReshapeFunc(reshape);

  // Top at kEdgeGap, bottom kEdgeGap above the window's: the height follows the window's.
  gluiVerticalSlider(window, sliderX(2), kEdgeGap, kSliderWidth, -kEdgeGap, red, redChanged);
  gluiVerticalSlider(window, sliderX(1), kEdgeGap, kSliderWidth, -kEdgeGap, green, greenChanged);
  gluiVerticalSlider(window, sliderX(0), kEdgeGap, kSliderWidth, -kEdgeGap, blue, blueChanged);
  glutMainLoop();
  return 0;
}
