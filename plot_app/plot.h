// The plot of y = sin(pi x) / (pi x): its state, its view arithmetic and its window handlers.
#ifndef PLOT_APP_PLOT_H
#define PLOT_APP_PLOT_H

#include "glui/glui.h"

// ---- records ---------------------------------------------------------------------------------

// Where a frame puts the plot: the viewport in window pixels and the visible slice of x.
struct PlotView {
  int left, bottom, width, height;  // viewport
  float worldWidth;                 // width of the visible slice in x
  float worldLeft, worldRight;      // the visible slice's ends
};

// ---- state -----------------------------------------------------------------------------------

extern int windowWidth;      // main window width in pixels, as last reshaped
extern int windowHeight;     // main window height in pixels, as last reshaped
extern float sliderValue;    // pan fraction in [0, 1], as last reported by the slider
extern GLUIframe plotFrame;  // size of the last frame drawn, to draw once more after a resize

// ---- arithmetic ------------------------------------------------------------------------------

// The view of a window of the given size panned to `pan`, one unit of x as long as one of y, below
// a slider strip `strip` pixels tall.
PlotView plotView(int width, int height, float pan, int strip);
// The same below the strip at scale 1, 20 pixels tall.
PlotView plotView(int width, int height, float pan);
// Height in pixels of the slider strip: 20 times the toolkit's scale.
int stripHeight();
// sin(pi x) / (pi x), and its limit 1 at x = 0.
float sinc(float x);

// ---- start-up ------------------------------------------------------------------------------

// Initialises the window system with the process arguments, opens the main window with its pan
// slider and sets its drawing state. Returns the main window's id; the event loop is the caller's.
int openPlotWindow(int* argc, char** argv);

// ---- window handlers -------------------------------------------------------------------------

void display();                       // draws one frame and prints the visible width
void reshape(int width, int height);  // records the size and lays the slider strip out again
void slider(float value);             // pans to the slider's new fraction

#endif  // PLOT_APP_PLOT_H
