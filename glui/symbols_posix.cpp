// Exported data looked up on POSIX systems: dlsym over the program and every library it loaded.
#include <dlfcn.h>

#include "glui/glui_internal.h"

namespace glui_internal {

const void* _gluiExportedData(const char* name) {
  return dlsym(RTLD_DEFAULT, name);
}

}  // namespace glui_internal
