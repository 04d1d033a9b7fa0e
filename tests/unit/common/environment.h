// The process's environment, changed by the tests: the platform's own calls
// (environment_posix.cpp, environment_windows.cpp).
#ifndef TESTS_UNIT_COMMON_ENVIRONMENT_H
#define TESTS_UNIT_COMMON_ENVIRONMENT_H

namespace test {

// Sets the variable `name` to `value`, replacing any value it had.
void setVariable(const char* name, const char* value);
// Removes the variable `name`, if it is set.
void unsetVariable(const char* name);

}  // namespace test

#endif  // TESTS_UNIT_COMMON_ENVIRONMENT_H
