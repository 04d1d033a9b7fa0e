// What the sanitizer builds of the program need: Mesa's driver kept loaded to the end, and the
// leak check's own defaults, so that the AddressSanitizer build runs plainly, with no options in
// its environment. Linked into those builds alone (plot_app/CMakeLists.txt).
#include <dlfcn.h>

// Read by the leak check before LSAN_OPTIONS, which overrides them: the project's suppressions of
// the system's graphics libraries, and no table of what they matched.
extern "C" const char* __lsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
  return "suppressions=" WAVORIN_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

namespace {

// The window system unloads the GL driver before the process ends: the leak check would then
// report the driver's own allocations as a module without a name, past every suppression, and
// ThreadSanitizer refuses to see a library it was told to pass over unloaded. Loaded before main
// and never unloaded, the driver keeps its name, and the suppressions match it alone.
__attribute__((constructor)) void keepTheDriverLoaded() {
  dlopen(WAVORIN_DRI_DRIVER, RTLD_NOW | RTLD_NODELETE);
}

}  // namespace
