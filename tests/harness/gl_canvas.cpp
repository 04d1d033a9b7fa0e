#include "gl_canvas.h"

#include <dlfcn.h>

#include <cstdlib>

#include "x_server_environment.h"

namespace glc {

static bool opened = false;

void open(const char* title, int side, int x, int y) {
  if (opened) return;
  opened = true;
  setenv("DISPLAY", xh::gServer.name.c_str(), 1);
#ifdef WAVORIN_SANITIZED
  // Mesa's driver stays loaded to the end, so that the leak check names it in what it keeps.
  dlopen(WAVORIN_DRI_DRIVER, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
#endif
  int argc = 1;
  char name[] = "gl_canvas";
  char* argv[] = {name, nullptr};
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB);
  glutInitWindowSize(side, side);
  glutInitWindowPosition(x, y);
  glutCreateWindow(title);
  glutDisplayFunc([] {});
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
}

void close() {
  if (opened) glutExit();
  opened = false;
}

}  // namespace glc
