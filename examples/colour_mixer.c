// Colour mixer: a glui example in C with three vertical sliders that mix the window's colour.
//
// It shows the half of the toolkit the plot does not use: vertical sliders, placed from the
// window's right edge (a negative x) with a height relative to the window's (a negative height),
// laid out again by gluiReshape on every resize, and one gluiChangeFunc callback serving all
// three sliders, each given the address of the channel it sets as its data. The red, green and
// blue sliders set the colour that fills the rest of the window; each frame prints the colour as
// a line "colour = (r, g, b)" on standard output. Each slider is tinted in its channel's colour
// (gluiSetSliderColour) and shows its value on its track (gluiSetSliderFormat), which the toolkit
// keeps in step with every change.
//
// Build and run, from the repository's root, with the project: ./scripts/test.sh builds it, and
// afterwards
//   cmake --build build --target colour_mixer && ./build/examples/colour_mixer
// or on its own against an installed toolkit (see the README's "Using it in a program"):
//   cmake -S examples -B build-examples -DCMAKE_PREFIX_PATH="$HOME/.local" &&
//   cmake --build build-examples && ./build-examples/colour_mixer
// Drag a knob, or press beside it to page (hold the button to repeat); resize the window freely.
#include <GL/glut.h>
#include <stdio.h>

#include "glui/glui.h"

// ---- constants -------------------------------------------------------------------------------

// Initial size of the window in pixels.
#define WINDOW_WIDTH 480
#define WINDOW_HEIGHT 320
// Initial position of the window's top-left corner on the screen.
#define WINDOW_X 100
#define WINDOW_Y 150
// Width in pixels of each slider: room for its value's text across the track.
#define SLIDER_WIDTH 40
// Pixels between two neighbouring sliders.
#define SLIDER_GAP 10
// Pixels between the sliders and the window's top, bottom and right edges.
#define EDGE_GAP 10
// Width in pixels of the panel that holds the sliders along the right edge; the mix fills the rest.
#define PANEL_WIDTH (2 * EDGE_GAP + 3 * SLIDER_WIDTH + 2 * SLIDER_GAP)
// Colour of the panel behind the sliders: a neutral grey that does not tint the mix.
#define PANEL_GREY 0.25f
// Channels of the mix, red, green and blue, each with its slider.
#define CHANNELS 3
// Initial red, green and blue of the mix.
#define INITIAL_RED 0.2f
#define INITIAL_GREEN 0.5f
#define INITIAL_BLUE 0.8f
// How each slider shows its value on its track: two decimals.
#define VALUE_FORMAT "%.2f"
// The parts of a slider tinted in its channel's colour: track, knob and the two edges.
#define TINTED_PARTS 4
static const int tintedParts[TINTED_PARTS] = {GLUI_TRACK_COLOUR, GLUI_KNOB_COLOUR,
                                              GLUI_LIGHT_COLOUR, GLUI_DARK_COLOUR};
// Each tinted part's component in the slider's own channel, and in the other two.
static const float tints[TINTED_PARTS][2] = {
    {0.6f, 0.25f}, {0.7f, 0.45f}, {0.95f, 0.8f}, {0.3f, 0.1f}};

// ---- state -----------------------------------------------------------------------------------

static int windowWidth = WINDOW_WIDTH;    // as last reshaped
static int windowHeight = WINDOW_HEIGHT;  // as last reshaped
// The mix, each channel as its slider last reported it: red, green, blue.
static float channels[CHANNELS] = {INITIAL_RED, INITIAL_GREEN, INITIAL_BLUE};
static GLUIframe lastFrame;  // size of the last frame drawn, to draw once more at a new size

// ---- slider callbacks ------------------------------------------------------------------------

// Every slider's callback: `data` is the channel the slider sets. The toolkit calls it with the
// main window current, so the redraw request goes to it.
static void channelChanged(int slider, float value, void* data) {
  float* channel = (float*)data;
  (void)slider;
  *channel = value;
  glutPostRedisplay();
}

// ---- window handlers -------------------------------------------------------------------------

static void display(void) {
  glViewport(0, 0, windowWidth, windowHeight);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluOrtho2D(0, windowWidth, 0, windowHeight);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();

  glClearColor(PANEL_GREY, PANEL_GREY, PANEL_GREY, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glColor3f(channels[0], channels[1], channels[2]);
  glRectf(0, 0, windowWidth - PANEL_WIDTH, windowHeight);
  gluiSwapBuffers(&lastFrame, windowWidth, windowHeight);
  printf("colour = (%f, %f, %f)\n", channels[0], channels[1], channels[2]);
}

static void reshape(int width, int height) {
  windowWidth = width;
  windowHeight = height;
  gluiReshape(width, height);
}

// x of the slider `fromRight` places from the right edge (0 is the rightmost). A negative x of
// -n leaves n - 1 pixels between the slider and the parent's right edge.
static int sliderX(int fromRight) {
  return -(EDGE_GAP + 1 + fromRight * (SLIDER_WIDTH + SLIDER_GAP));
}

// Colours the track, knob and edges of the slider of `channel` (0 red, 1 green, 2 blue).
static void tint(int slider, int channel) {
  int part;
  for (part = 0; part < TINTED_PARTS; ++part) {
    const float own = tints[part][0];
    const float other = tints[part][1];
    gluiSetSliderColour(slider, tintedParts[part], channel == 0 ? own : other,
                        channel == 1 ? own : other, channel == 2 ? own : other);
  }
}

int main(int argc, char** argv) {
  int window;
  int channel;

  // Each colour line reaches a pipe as it is printed: line-buffered, or unbuffered on Windows,
  // whose C library cannot line-buffer (it still writes each printf whole).
#ifdef _WIN32
  setvbuf(stdout, NULL, _IONBF, 0);
#else
  setvbuf(stdout, NULL, _IOLBF, 0);
#endif
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB);
  glutInitWindowSize(WINDOW_WIDTH, WINDOW_HEIGHT);
  glutInitWindowPosition(WINDOW_X, WINDOW_Y);
  window = glutCreateWindow("Colour mixer");
  glutDisplayFunc(display);
  glutReshapeFunc(reshape);

  // Red, green and blue from left to right; top at EDGE_GAP, bottom EDGE_GAP above the window's:
  // the height follows the window's.
  for (channel = 0; channel < CHANNELS; ++channel) {
    const int slider = gluiVerticalSlider(window, sliderX(CHANNELS - 1 - channel), EDGE_GAP,
                                          SLIDER_WIDTH, -EDGE_GAP, channels[channel], NULL);
    gluiChangeFunc(slider, channelChanged, &channels[channel]);
    tint(slider, channel);
    gluiSetSliderFormat(slider, VALUE_FORMAT);
  }
  glutMainLoop();
  return 0;
}
