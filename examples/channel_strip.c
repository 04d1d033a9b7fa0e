// Channel strip: a glui example in C with two sliders that hold values in their own units.
//
// The upper slider is a channel's gain, from -60 dB to +12 dB in whole decibels: its range is
// -60 ... 12 in 72 steps, so every value is an integer exactly and 0 dB prints as "0.0 dB". The
// lower slider is a filter's frequency, from 20 Hz to 20 kHz on a logarithmic range, so that each
// decade takes the same length of the track. Each change prints the value the slider holds, read
// with gluiGetSliderValue: "gain N dB" or "frequency N Hz". The arrows, Page keys, Home, End and
// the wheel move the slider under the pointer; 'q' or Escape quits.
//
// Build and run, from the repository's root, with the project: ./scripts/test.sh builds it, and
// afterwards
//   cmake --build build --target channel_strip && ./build/examples/channel_strip
// or on its own against an installed toolkit (see the README's "Using it in a program"):
//   cmake -S examples -B build-examples -DCMAKE_PREFIX_PATH="$HOME/.local" &&
//   cmake --build build-examples && ./build-examples/channel_strip
#include <GL/glut.h>
#include <stdio.h>
#include <stdlib.h>

#include "glui/glui.h"

// ---- constants ----------------------------------------------------------------------------------

enum {
  // The window's first size and place on the screen.
  WINDOW_WIDTH = 420,
  WINDOW_HEIGHT = 90,
  WINDOW_X = 100,
  WINDOW_Y = 150,
  // Pixels between the sliders and the window's edges, and between the two sliders.
  EDGE_GAP = 10,
  SLIDER_GAP = 20,
  // A slider's thickness.
  SLIDER_THICKNESS = 20,
  // The gain's whole decibels from its lowest to its highest.
  GAIN_STEPS = 72,
  ESCAPE = 27
};

// The gain's range in decibels and where it starts.
static const double GAIN_LOWEST = -60.0;
static const double GAIN_HIGHEST = 12.0;
static const double GAIN_START = 0.0;
// The frequency's range in hertz and where it starts.
static const double FREQUENCY_LOWEST = 20.0;
static const double FREQUENCY_HIGHEST = 20000.0;
static const double FREQUENCY_START = 1000.0;
// The window's background.
static const float BACKGROUND[3] = {0.15f, 0.15f, 0.15f};

// ---- state --------------------------------------------------------------------------------------

static int window;
static int gain;
static int frequency;
static int width = WINDOW_WIDTH;  // as last reshaped
static int height = WINDOW_HEIGHT;
static GLUIframe drawn;  // size of the last frame drawn

// ---- slider callbacks ---------------------------------------------------------------------------

static void printValue(int slider) {
  if (slider == gain) {
    printf("gain %.1f dB\n", gluiGetSliderValue(slider));
  } else {
    printf("frequency %.0f Hz\n", gluiGetSliderValue(slider));
  }
}

// The callback hears the fraction; the value in units is the slider's to give.
static void changed(int slider, float percent, void* data) {
  (void)percent;
  (void)data;
  printValue(slider);
}

// ---- window handlers ----------------------------------------------------------------------------

static void keyboard(unsigned char key, int x, int y) {
  // Tab first: it moves the keyboard focus among the sliders.
  if (gluiKeyboard(key, x, y)) return;
  if (key == 'q' || key == ESCAPE) exit(0);
}

static void reshape(int newWidth, int newHeight) {
  width = newWidth;
  height = newHeight;
  gluiReshape(newWidth, newHeight);
}

static void display(void) {
  glViewport(0, 0, width, height);
  glClearColor(BACKGROUND[0], BACKGROUND[1], BACKGROUND[2], 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  gluiSwapBuffers(&drawn, width, height);
}

// ---- start-up -----------------------------------------------------------------------------------

int main(int argc, char** argv) {
  // Each line reaches a pipe as it is printed: line-buffered, or unbuffered on Windows, whose C
  // library cannot line-buffer (it still writes each printf whole).
#ifdef _WIN32
  setvbuf(stdout, NULL, _IONBF, 0);
#else
  setvbuf(stdout, NULL, _IOLBF, 0);
#endif
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB);
  glutInitWindowSize(WINDOW_WIDTH, WINDOW_HEIGHT);
  glutInitWindowPosition(WINDOW_X, WINDOW_Y);
  window = glutCreateWindow("Channel strip");
  glutDisplayFunc(display);
  glutReshapeFunc(reshape);
  glutKeyboardFunc(keyboard);

  // Each from EDGE_GAP after the left edge to EDGE_GAP before the right one.
  gain = gluiHorizontalSlider(window, EDGE_GAP, EDGE_GAP, -EDGE_GAP, SLIDER_THICKNESS, 0.0f, NULL);
  gluiSetSliderRange(gain, GAIN_LOWEST, GAIN_HIGHEST);
  gluiSetSliderSteps(gain, GAIN_STEPS);
  gluiSetSliderValue(gain, GAIN_START);
  gluiChangeFunc(gain, changed, NULL);

  frequency = gluiHorizontalSlider(window, EDGE_GAP, EDGE_GAP + SLIDER_THICKNESS + SLIDER_GAP,
                                   -EDGE_GAP, SLIDER_THICKNESS, 0.0f, NULL);
  gluiSetSliderRange(frequency, FREQUENCY_LOWEST, FREQUENCY_HIGHEST);
  gluiSetSliderLogarithmic(frequency, 1);
  gluiSetSliderValue(frequency, FREQUENCY_START);
  gluiChangeFunc(frequency, changed, NULL);

  gluiKeyboardFunc(keyboard);
  printValue(gain);
  printValue(frequency);
  glutMainLoop();
  return 0;
}
