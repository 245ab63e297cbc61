// Process signals while the terminal is ours: breaks, termination requests, stops, resizes, fatal errors.
#pragma once

namespace terminal {

// What the handlers do to the terminal. Each runs inside a signal handler, so it must be
// async-signal-safe; any may be null.
struct SignalHooks {
  void (*restore)() = nullptr;  // a fatal signal or a stop: put the terminal back as it was
  void (*retake)() = nullptr;   // continued after a stop: set the program's modes again
  void (*abandon)() = nullptr;  // a termination request: nothing more is drawn, and a write
                                // waiting for the terminal ends
};

// Installs the handlers: SIGINT becomes a break request (no exit), SIGTERM and SIGHUP a
// termination request taken on the main thread, SIGWINCH and SIGCONT a repaint; SIGTSTP
// restores the terminal, stops, and takes the terminal again when continued; SIGSEGV,
// SIGBUS, SIGFPE, SIGILL and SIGABRT run the restore and then die as they would have. Each
// signal also wakes the input poll through signalWakeFd() and ends a pause's wait early.
// Installed before the terminal library starts, they leave it no signal of its own to take.
bool installSignalHandlers(const SignalHooks& hooks);
// Puts the previous handlers back and closes the wake-up pipe; SIGINT, SIGTERM and SIGHUP
// keep ours, which now only record the request, until the process ends: the terminal is
// put back on the way out, and a signal then must neither kill the program before it exits
// nor reach handlers that another library left.
void removeSignalHandlers();

// The read end of the wake-up pipe (-1 when not installed), for poll().
int signalWakeFd();
// Empties the wake-up pipe.
void drainSignalWake();
// True once after each SIGWINCH (or SIGCONT), and clears it.
bool takeResizeRequest();

}  // namespace terminal
