// Exported data looked up on Windows: none is ever found. Windows has no dlfcn, and the data the
// toolkit asks for, freeglut's record of its windows, is in no export table there: freeglut's DLL
// exports its glut* calls alone, and a program that links freeglut statically exports nothing. So
// the destroy check finds no queue on Windows, and gluiDestroySlider always destroys the window:
// glui(3) names the orders of destruction that are safe there.
#include "glui/glui_internal.h"

namespace glui_internal {

const void* _gluiExportedData(const char* /*name*/) {
  return nullptr;
}

}  // namespace glui_internal
