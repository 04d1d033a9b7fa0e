// The Windows build under test: its folders, what its files import and export, and its programs
// run under wine on the test binary's private X server.
#ifndef TESTS_WINDOWS_WINDOWS_BUILD_H
#define TESTS_WINDOWS_WINDOWS_BUILD_H

#include <string>
#include <vector>

#include "x_harness.h"

namespace windows_build {

// ---- constants -------------------------------------------------------------------------------

// Bound on a wait under wine for a program's start, a line or its end: wine takes a second or
// two to start a program.
constexpr int kWineTimeoutMs = 30000;
// Bound on the unit suite's whole run under wine.
constexpr int kSuiteTimeoutMs = 300000;
// Output quiet this long means a burst of frames is over.
constexpr int kQuietMs = 500;

// ---- the build's files -----------------------------------------------------------------------

// The cross-build's folder, from WAVORIN_WINDOWS_BUILD (scripts/windows.sh test sets it); empty,
// and the test failed, when it is not set.
std::string buildFolder();
// Its bin/ folder: the programs and the DLLs they need.
std::string binFolder();
// The folder of its test programs (the unit suite in unit/, the others in windows/).
std::string testsFolder();
// Lines of a shell command's standard output; the test fails when it does not end with status 0.
std::vector<std::string> commandLines(const std::string& command);
// The DLLs that `file` (a program or a DLL) imports, as its import table names them.
std::vector<std::string> importedDlls(const std::string& file);
// The names that `dll` exports.
std::vector<std::string> exportedNames(const std::string& dll);

// ---- programs under wine ---------------------------------------------------------------------

// Starts the Windows program `exe` under wine on the binary's private X server, with `debug` as
// WINEDEBUG (wine's own messages, -all for none).
void startUnderWine(xh::Process* program, const std::string& exe,
                    const std::vector<std::string>& args, const std::string& debug = "-all");
// Closes the program whose file is named `image` as Windows closes a program: taskkill sends
// WM_CLOSE to each of its top-level windows.
void closeWithTaskkill(const std::string& image);
// `lines` without the carriage return that ends each: the C runtime writes each line feed of a
// stream in text mode, the default, as CR LF.
std::vector<std::string> withoutCarriageReturns(std::vector<std::string> lines);
// Waits for `program` to end, then reads the lines left in its output into *lines; expects it to
// end with status 0.
void expectEndWithStatusZero(xh::Process* program, std::vector<std::string>* lines);

}  // namespace windows_build

#endif  // TESTS_WINDOWS_WINDOWS_BUILD_H
