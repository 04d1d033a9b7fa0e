// The process's guards on Windows: the C runtime's standard descriptors kept open, standard output
// written a whole line at a time. Windows has no SIGPIPE.
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "plot_app/guard.h"

namespace {

// Standard input, output and error.
constexpr int kStandardDescriptors = 3;
// Bytes standard output holds before it writes: more than the longest narration line.
constexpr size_t kOutputBuffer = 256;
// What _get_osfhandle gives for a descriptor with no handle behind it: -1 when it is closed, -2
// when the process started with no such stream.
constexpr intptr_t kNoHandle = -1;
constexpr intptr_t kNoStream = -2;

}  // namespace

void openStandardDescriptors() {
  for (int fd = 0; fd < kStandardDescriptors; ++fd) {
    const intptr_t handle = _get_osfhandle(fd);
    if (handle != kNoHandle && handle != kNoStream) continue;
    const int null = _open("NUL", _O_RDWR | _O_BINARY);
    if (null >= 0 && null != fd) {
      _dup2(null, fd);
      _close(null);
    }
  }
}

// A write to a pipe whose reader has gone fails (EINVAL from the C runtime) and the line is
// dropped: there is no signal to ignore.
void keepOnWhenTheReaderLeaves() {}

// setvbuf takes _IOLBF for _IOFBF there, and fails given no size: a buffer of the program's own
// size instead, which each line's writer flushes.
void bufferStandardOutputByLine() {
  _setmode(_fileno(stdout), _O_BINARY);
  std::setvbuf(stdout, nullptr, _IOFBF, kOutputBuffer);
}
