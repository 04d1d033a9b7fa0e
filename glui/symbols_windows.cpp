// Exported data looked up on Windows, where there is no dlfcn: the export tables of the program
// and of every DLL it has loaded, the program's first. freeglut's DLL exports its glut* calls
// alone and no record of its windows (and a program that links freeglut statically exports
// nothing), so the destroy check finds no queue under the real freeglut there, and
// gluiDestroySlider always destroys the window: glui(3) names the orders of destruction that are
// safe on Windows.
#include <windows.h>
// After <windows.h>, which it needs.
#include <tlhelp32.h>

#include "glui/glui_internal.h"

namespace glui_internal {

namespace {

const void* exportedBy(HMODULE module, const char* name) {
  const FARPROC symbol = GetProcAddress(module, name);
  return symbol ? reinterpret_cast<const void*>(symbol) : nullptr;
}

}  // namespace

const void* _gluiExportedData(const char* name) {
  const void* found = exportedBy(GetModuleHandleA(nullptr), name);
  if (found) return found;
  HANDLE modules = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, 0);
  if (modules == INVALID_HANDLE_VALUE) return nullptr;
  MODULEENTRY32 module = {};
  module.dwSize = sizeof module;
  for (BOOL more = Module32First(modules, &module); more && !found;
       more = Module32Next(modules, &module)) {
    found = exportedBy(module.hModule, name);
  }
  CloseHandle(modules);
  return found;
}

}  // namespace glui_internal
