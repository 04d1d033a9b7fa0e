// The platform's lookup of exported data, which the destroy check uses to find freeglut's record
// of its windows: it finds what the program exports, and nothing under a name nobody exports.
#include <gtest/gtest.h>

#include "glui/glui_internal.h"

// Exported from the unit tests' program (tests/unit/CMakeLists.txt), as freeglut exports its
// record on Linux.
extern "C" {
int unitExportedProbe = 7;
}

namespace {

TEST(ExportedData, FindsWhatTheProgramExportsAndNothingElse) {
  EXPECT_EQ(glui_internal::_gluiExportedData("unitExportedProbe"), &unitExportedProbe);
  EXPECT_EQ(glui_internal::_gluiExportedData("unitNoSuchExport"), nullptr);
}

}  // namespace
