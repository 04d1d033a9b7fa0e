// The program's end when the window system fails under it: an X protocol error, its main window
// destroyed by another client, its X connection lost; and the main window's largest size, told to
// the window manager. Each platform has its form in a file of its own: window_system_x11.cpp, and
// window_system_windows.cpp, where none of these exists.
#ifndef PLOT_APP_WINDOW_SYSTEM_H
#define PLOT_APP_WINDOW_SYSTEM_H

// Makes an X protocol error end the process at once with status 1, after printing it on standard
// error in Xlib's words; an unimplemented request is only reported, as Xlib does. Xlib's own
// handler calls exit(), whose clean-up can wait forever on a lock that the failed GL call holds.
void endOnXError();

// Makes the program end at once with status 1 when another client destroys the main window
// `window` (freeglut ignores that and would leave the process running with no window), saying so
// in one line on standard error; and when the X connection breaks, after Xlib's own line (Xlib's
// exit() would run freeglut's clean-up, which can wait forever on the GL lock that the broken call
// holds). Registers the main window's close handler, which tells the program's own destruction of
// the window apart. Call it once, after the window is created, before the event loop.
void endOnLostWindow(int window);

// Tells the window manager that the main window `window` is at most as large as the renderer's
// largest viewport (GL_MAX_VIEWPORT_DIMS), which its context gives: so it keeps the window within
// what is drawn.
void limitToTheRenderer(int window);

#endif  // PLOT_APP_WINDOW_SYSTEM_H
