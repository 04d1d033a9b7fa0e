// Wavorin: plots sin(pi x) / (pi x) with a slider along the top edge that pans the visible slice.
#include <GL/glut.h>

#include "plot_app/guard.h"
#include "plot_app/plot.h"
#include "plot_app/window_loss.h"

int main(int argc, char** argv) {
  openStandardDescriptors();
  endOnXError();
  keepOnWhenTheReaderLeaves();
  // Each narration line reaches a pipe as it happens.
  bufferStandardOutputByLine();
  endOnLostWindow(openPlotWindow(&argc, argv));
  glutMainLoop();
  return 0;
}
