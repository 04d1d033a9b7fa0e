// Wavorin: plots sin(pi x) / (pi x) with a slider along the top edge that pans the visible slice.
#include <GL/glut.h>

#include "plot_app/guard.h"
#include "plot_app/narration.h"
#include "plot_app/plot.h"
#include "plot_app/window_system.h"

int main(int argc, char** argv) {
  openStandardDescriptors();
  endOnXError();
  keepOnWhenTheReaderLeaves();
  // The narration goes through its own writer; the toolkit's own lines on standard output reach
  // a pipe as they happen.
  bufferStandardOutputByLine();
  startNarration();
  const int window = openPlotWindow(&argc, argv);
  limitToTheRenderer(window);
  endOnLostWindow(window);
  glutMainLoop();
  return 0;
}
