// The process's guards against a hostile start and a failing window system.
#ifndef PLOT_APP_GUARD_H
#define PLOT_APP_GUARD_H

// Opens /dev/null on each standard descriptor (0, 1, 2) that is closed, so that the X
// connection cannot take one of them and the narration cannot be written into it.
void openStandardDescriptors();

// Makes an X protocol error end the process at once with status 1, after printing it on standard
// error in Xlib's words; an unimplemented request is only reported, as Xlib does. Xlib's own
// handler calls exit(), whose clean-up can wait forever on a lock that the failed GL call holds.
void endOnXError();

// Lets the program go on when the reader of its standard output or error goes away (`wavorin |
// head -1`): a write then fails with EPIPE, and the line is dropped, instead of SIGPIPE killing
// the process.
void keepOnWhenTheReaderLeaves();

#endif  // PLOT_APP_GUARD_H
