// The window system's failures on Windows, where there is no X server: each X11 hook is left out,
// for the reason beside it.
#include "plot_app/window_system.h"

// No X protocol: freeglut reports a failed Win32 call itself, and Windows has no error event that
// could arrive while a GL call holds a lock.
void endOnXError() {}

// No DestroyNotify and no connection to lose: another process cannot destroy the program's windows
// (DestroyWindow works only in the thread that made the window), and the window system is the
// operating system itself. Closing the window (WM_CLOSE, as taskkill sends it) ends the program
// with status 0 through freeglut, as on X11.
void endOnLostWindow(int /*window*/) {}

// A window's largest size is the window procedure's answer to WM_GETMINMAXINFO, and that procedure
// is freeglut's: there is no hint to give.
void limitToTheRenderer(int /*window*/) {}
