// The program's end when its main window or its X connection is lost.
#ifndef PLOT_APP_WINDOW_LOSS_H
#define PLOT_APP_WINDOW_LOSS_H

// Makes the program end at once with status 1 when another client destroys the main window
// `window` (freeglut ignores that and would leave the process running with no window), saying so
// in one line on standard error; and when the X connection breaks, after Xlib's own line (Xlib's
// exit() would run freeglut's clean-up, which can wait forever on the GL lock that the broken call
// holds). Registers the main window's close handler, which tells the program's own destruction of
// the window apart. Call it once, after the window is created, before the event loop.
void endOnLostWindow(int window);

#endif  // PLOT_APP_WINDOW_LOSS_H
