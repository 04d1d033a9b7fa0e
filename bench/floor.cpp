// floor_window: the least GLUT program on the project's stack, the floor its benchmarks stand on.
//
// One double-buffered top-level window with one subwindow where the plot has its slider strip.
// Each display clears and swaps; each pointer motion over the subwindow, button held or not, asks
// both windows to redraw. One line per display and per motion, flushed at once; a display prints
// its line where the plot's does, after the clear and before the swap.
#include <GL/glut.h>

#include <cstdio>

namespace {

// Size of the top-level window, as the plot program opens its own.
constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 480;
// Where the top-level window opens: beside the plot's window, so that both fit on one screen.
constexpr int kWindowX = 900;
constexpr int kWindowY = 150;
// Place and size of the subwindow in the top-level window, those of the plot's slider strip.
constexpr int kSubwindowX = 10;
constexpr int kSubwindowY = 0;
constexpr int kSubwindowWidth = 620;
constexpr int kSubwindowHeight = 20;
// Title that the benchmark driver finds the window by.
constexpr const char* kTitle = "Wavorin floor";

int mainWindow = 0;
int subwindow = 0;

void displayMain() {
  glClear(GL_COLOR_BUFFER_BIT);
  std::printf("display main\n");
  glutSwapBuffers();
}

void displaySub() {
  glClear(GL_COLOR_BUFFER_BIT);
  std::printf("display sub\n");
  glutSwapBuffers();
}

void motion(int x, int y) {
  std::printf("motion %d %d\n", x, y);
  glutPostWindowRedisplay(mainWindow);
  glutPostWindowRedisplay(subwindow);
}

}  // namespace

int main(int argc, char** argv) {
  // Each line reaches a pipe as it is written.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_DOUBLE);
  glutInitWindowSize(kWindowWidth, kWindowHeight);
  glutInitWindowPosition(kWindowX, kWindowY);
  mainWindow = glutCreateWindow(kTitle);
  glutDisplayFunc(displayMain);
  subwindow =
      glutCreateSubWindow(mainWindow, kSubwindowX, kSubwindowY, kSubwindowWidth, kSubwindowHeight);
  glutDisplayFunc(displaySub);
  glutMotionFunc(motion);
  glutPassiveMotionFunc(motion);
  glutMainLoop();
  return 0;
}
