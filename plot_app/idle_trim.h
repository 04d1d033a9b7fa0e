// Handing the heap's free memory back to the system once the program falls idle.
//
// glibc keeps memory freed by the window system and the GL driver for reuse, so a program that
// has been busy stays large after it falls idle. Each frame calls trimWhenIdle(); a one-shot timer
// then checks, every kTrimDelayMs while frames keep coming, whether any came since it was armed,
// and when none did it trims the heap once and arms nothing more: an idle program has no timer
// and uses no CPU.
#ifndef PLOT_APP_IDLE_TRIM_H
#define PLOT_APP_IDLE_TRIM_H

// ---- constants -------------------------------------------------------------------------------

// Milliseconds without a frame after which the heap is trimmed (give or take as many again).
constexpr int kTrimDelayMs = 500;

// ---- state -----------------------------------------------------------------------------------

extern bool trimArmed;   // a check is pending
extern bool trimFramed;  // a frame came since the pending check was armed

// ---- functions -------------------------------------------------------------------------------

// Called at every frame: arms the check if none is pending.
void trimWhenIdle();
// The timer's check: arms itself again after frames, else trims the heap.
void trimCheck(int value);
// Hands the heap's free memory back to the system: the platform's own call, in heap_trim_posix.cpp
// (glibc's malloc_trim) or heap_trim_windows.cpp (the C runtime's _heapmin).
void trimHeap();

#endif  // PLOT_APP_IDLE_TRIM_H
