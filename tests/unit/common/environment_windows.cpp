// The tests' changes to the environment on Windows, through the C runtime, whose getenv reads
// them. An empty value removes the variable there: a program sees an empty one as none.
#include <stdlib.h>

#include "tests/unit/common/environment.h"

void test::setVariable(const char* name, const char* value) {
  _putenv_s(name, value);
}

void test::unsetVariable(const char* name) {
  _putenv_s(name, "");
}
