// The tests' changes to the environment on POSIX systems.
#include <stdlib.h>

#include "tests/unit/common/environment.h"

void test::setVariable(const char* name, const char* value) {
  setenv(name, value, 1);
}

void test::unsetVariable(const char* name) {
  unsetenv(name);
}
