// The narration's writes to standard output and standard error on Windows, and its time to go out
// when the console ends the program. The writes are WriteFile's on the descriptors' handles: whole
// lines as they are, with a line feed alone, whatever the C runtime's text mode would add.
#include <io.h>
#include <windows.h>

#include <cstdint>

#include "plot_app/narration.h"
#include "plot_app/narration_queue.h"

namespace {

// Bytes that one write hands to a pipe in one piece: Windows names no size, and its pipes' buffers
// are 4 KiB by default.
constexpr size_t kAtomicWrite = 4096;
// Milliseconds a line for standard error that must not wait gets before it is given up.
constexpr DWORD kAtOnceMs = 100;
// The C runtime's descriptors of standard output and standard error.
constexpr int kOutputFd = 1;
constexpr int kErrorFd = 2;

// The Win32 handle behind a C runtime descriptor, which the runtime hands out as an integer.
HANDLE handleOf(int fd) {
  return reinterpret_cast<HANDLE>(_get_osfhandle(fd));  // NOLINT(performance-no-int-to-ptr)
}

// Writes the `length` bytes to `handle`, each WriteFile waiting as long as the reader does.
// Returns the bytes written: fewer, with the failure in GetLastError(), when a write fails.
size_t writeAll(HANDLE handle, const char* bytes, size_t length) {
  size_t done = 0;
  while (done < length) {
    const size_t left = length - done;
    const DWORD chunk =
        left > kAtomicWrite ? static_cast<DWORD>(kAtomicWrite) : static_cast<DWORD>(left);
    DWORD written = 0;
    if (!WriteFile(handle, bytes + done, chunk, &written, nullptr) || written == 0) break;
    done += written;
  }
  return done;
}

// A line for standard error, written by a thread of its own so that the caller can stop waiting.
DWORD WINAPI writeErrorText(LPVOID text) {
  const std::string* line = static_cast<const std::string*>(text);
  writeAll(handleOf(kErrorFd), line->data(), line->size());
  delete line;
  return 0;
}

// The console's ending events: Ctrl-C, Ctrl-Break, the console closed, the user logging off, the
// system shutting down. The waiting lines get their time, then the default handler ends the
// program as it would have.
BOOL WINAPI endOnConsoleEvent(DWORD /*event*/) {
  finishNarration();
  return FALSE;
}

}  // namespace

void watchEndingSignals() {
  SetConsoleCtrlHandler(endOnConsoleEvent, TRUE);
}

size_t atomicWriteSize() {
  return kAtomicWrite;
}

OutputWritten writeOutput(const char* bytes, size_t length) {
  const size_t written = writeAll(handleOf(kOutputFd), bytes, length);
  if (written == length) return {written, false};
  // A pipe whose reader has left; any other failure only refuses these bytes.
  const DWORD failure = GetLastError();
  return {written, failure == ERROR_BROKEN_PIPE || failure == ERROR_NO_DATA};
}

void writeErrorLine(const std::string& line, bool wait) {
  if (wait) {
    writeAll(handleOf(kErrorFd), line.data(), line.size());
    return;
  }
  // Windows cannot tell whether a pipe takes the line at once: the write gets kAtOnceMs, and the
  // process does not wait for it longer.
  auto* text = new std::string(line);
  HANDLE writer = CreateThread(nullptr, 0, writeErrorText, text, 0, nullptr);
  if (!writer) {
    delete text;
    return;
  }
  WaitForSingleObject(writer, kAtOnceMs);
  CloseHandle(writer);
}
