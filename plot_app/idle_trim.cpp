// Handing the heap's free memory back to the system once the program falls idle.
#include "plot_app/idle_trim.h"

#include <GL/glut.h>

bool trimArmed = false;
bool trimFramed = false;

void trimWhenIdle() {
  trimFramed = true;
  if (trimArmed) return;
  trimArmed = true;
  trimFramed = false;
  glutTimerFunc(kTrimDelayMs, trimCheck, 0);
}

void trimCheck(int /*value*/) {
  if (trimFramed) {
    trimFramed = false;
    glutTimerFunc(kTrimDelayMs, trimCheck, 0);
    return;
  }
  trimArmed = false;
  trimHeap();
}
