// floor_window: the least GLUT program that does what the plot's contract with its slider forces,
// the floor the benchmarks stand on.
//
// One double-buffered top-level window with one subwindow where the plot has its slider strip.
// Each display clears and swaps; the subwindow's also fills a small rectangle at the pointer, so
// that a motion shows on screen as the slider's knob does. A motion with the button held does
// what a slider's drag must: with the subwindow current it asks the subwindow to redraw, then it
// makes the top-level window current, reports the motion in a line and asks that window to redraw
// (a slider's update callback runs with its parent current). A motion without the button redraws
// the subwindow alone, as a hover does. One line per display and per drag motion, flushed at
// once; a display prints its line where the plot's does, after the clear and before the swap.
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
// Pixels of the pointer's rectangle either side of the pointer's column.
constexpr int kMarkHalfWidth = 2;
// Title that the benchmark driver finds the window by.
constexpr const char* kTitle = "Wavorin floor";

int mainWindow = 0;
int subwindow = 0;
// The pointer's column in the subwindow, as last reported.
int pointerX = kSubwindowWidth / 2;

void displayMain() {
  glClear(GL_COLOR_BUFFER_BIT);
  std::printf("display main\n");
  glutSwapBuffers();
}

void displaySub() {
  glClear(GL_COLOR_BUFFER_BIT);
  glRecti(pointerX - kMarkHalfWidth, 0, pointerX + kMarkHalfWidth + 1, kSubwindowHeight);
  std::printf("display sub\n");
  glutSwapBuffers();
}

void drag(int x, int y) {
  pointerX = x;
  glutPostRedisplay();
  glutSetWindow(mainWindow);
  std::printf("motion %d %d\n", x, y);
  glutPostRedisplay();
}

void hover(int x, int /*y*/) {
  pointerX = x;
  glutPostRedisplay();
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
  glutMotionFunc(drag);
  glutPassiveMotionFunc(hover);
  // Window pixels with y down, as the pointer reports them.
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, kSubwindowWidth, kSubwindowHeight, 0, -1, 1);
  glutMainLoop();
  return 0;
}
