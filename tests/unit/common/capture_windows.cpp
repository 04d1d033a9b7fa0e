// A capture of a standard descriptor on Windows: the descriptor goes to a temporary file until
// the capture ends. The file is opened by name, shared (mingw's mkstemp would deny the reads of
// text()), and in binary mode, so that the lines keep their single line feeds.
#include <fcntl.h>
#include <io.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "tests/unit/common/fixture.h"

namespace test {

namespace {

// The temporary file's name pattern, in the folder for temporary files.
constexpr char kPattern[] = "unit-stdout-XXXXXX";

}  // namespace

StdoutCapture::StdoutCapture(int capturedFd) : fd(capturedFd) {
  std::fflush(stdout);
  std::fflush(stderr);
  const char* folder = std::getenv("TEMP");
  std::string pattern = std::string(folder ? folder : ".") + "\\" + kPattern;
  // A name that no file in that folder has yet.
  _mktemp_s(&pattern[0], pattern.size() + 1);
  path = pattern;
  const int file =
      _open(path.c_str(), _O_CREAT | _O_TRUNC | _O_RDWR | _O_BINARY, _S_IREAD | _S_IWRITE);
  savedFd = _dup(fd);
  _dup2(file, fd);
  _close(file);
}

StdoutCapture::~StdoutCapture() {
  const std::string captured = text();
  _dup2(savedFd, fd);
  _close(savedFd);
  std::remove(path.c_str());
  // Failures reported meanwhile went into the capture too; show them.
  if (::testing::Test::HasFailure()) std::fputs(captured.c_str(), stdout);
}

}  // namespace test
