// Shared by the package tests: runs a consumer program (consumer/consumer.cpp or
// consumer_c/consumer.c, however it was built) on the tests' private X display, checks where its
// sliders are placed, drags one with real input and closes the window.
#ifndef TESTS_PACKAGE_CONSUMER_RUN_H
#define TESTS_PACKAGE_CONSUMER_RUN_H

#include <string>
#include <utility>
#include <vector>

#include "package_tools.h"

namespace package_test {

// Names and values set in a program's environment.
using Variables = std::vector<std::pair<std::string, std::string>>;

// Runs `program` with `variables` set and checks, with gtest's assertions, that its sliders are
// laid out, that a drag of the horizontal knob is reported, and that closing its window ends it
// with status 0.
void expectSlidersPlacedAndADragReported(const fs::path& program, const Variables& variables);

}  // namespace package_test

#endif  // TESTS_PACKAGE_CONSUMER_RUN_H
