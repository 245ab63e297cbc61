// Process signals while the terminal is ours: breaks, termination requests, resizes, fatal errors.
#pragma once

namespace terminal {

// Called from a fatal signal or at exit to put the terminal back; must be async-signal-safe.
using EmergencyRestore = void (*)();

// Installs the handlers: SIGINT becomes a break request (no exit), SIGTERM and SIGHUP a
// termination request taken by the input pump, SIGWINCH a resize; SIGSEGV, SIGBUS, SIGFPE,
// SIGILL and SIGABRT run the restore and then die as they would have. Each signal also
// wakes the input poll through signalWakeFd().
bool installSignalHandlers(EmergencyRestore restore);
// Puts the previous handlers back and closes the wake-up pipe.
void removeSignalHandlers();

// The read end of the wake-up pipe (-1 when not installed), for poll().
int signalWakeFd();
// Empties the wake-up pipe.
void drainSignalWake();
// True once after each SIGWINCH (or SIGCONT), and clears it.
bool takeResizeRequest();

}  // namespace terminal
