// The process's guards against a hostile start and a failing window system. Each has a form for
// each platform, in a file of its own: guard_posix.cpp and guard_windows.cpp for the process,
// x_errors.cpp and window_loss.cpp for X11, window_system_windows.cpp for Windows.
#ifndef PLOT_APP_GUARD_H
#define PLOT_APP_GUARD_H

// Opens the null device on each standard descriptor (0, 1, 2) that is closed, so that no
// connection or file the program opens later can take one of them and the narration cannot be
// written into it.
void openStandardDescriptors();

// Makes an X protocol error end the process at once with status 1, after printing it on standard
// error in Xlib's words; an unimplemented request is only reported, as Xlib does. Xlib's own
// handler calls exit(), whose clean-up can wait forever on a lock that the failed GL call holds.
void endOnXError();

// Lets the program go on when the reader of its standard output or error goes away (`wavorin |
// head -1`): a write then fails with EPIPE, and the line is dropped, instead of SIGPIPE killing
// the process.
void keepOnWhenTheReaderLeaves();

// Sets standard output up so that each line reaches a pipe whole, as it is written: line-buffered
// on POSIX systems; on Windows, where setvbuf's line buffering fails, buffered and flushed after
// each line by its writer, in binary mode, so that every line ends in a line feed alone.
void bufferStandardOutputByLine();

#endif  // PLOT_APP_GUARD_H
