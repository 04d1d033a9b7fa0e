// The process's guards against a hostile start: each has a form for each platform, in
// guard_posix.cpp and guard_windows.cpp. The window system's failures are window_system.h's.
#ifndef PLOT_APP_GUARD_H
#define PLOT_APP_GUARD_H

// Opens the null device on each standard descriptor (0, 1, 2) that is closed, so that no
// connection or file the program opens later can take one of them and the narration cannot be
// written into it.
void openStandardDescriptors();

// Lets the program go on when the reader of its standard output or error goes away (`wavorin |
// head -1`): a write then fails with EPIPE, and the line is dropped, instead of SIGPIPE killing
// the process.
void keepOnWhenTheReaderLeaves();

// Sets up the buffer of standard output for what the program prints through the C library (the
// narration has a writer of its own): line-buffered on POSIX systems, so that each line reaches a
// pipe whole as it is written; on Windows, where setvbuf cannot line-buffer, fully buffered in
// binary mode, so that every line ends in a line feed alone.
void bufferStandardOutputByLine();

#endif  // PLOT_APP_GUARD_H
