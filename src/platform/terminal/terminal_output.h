// The terminal's output on the way out: writes that give up after a time-out, and drawing cut off
// so that a terminal that stopped reading holds nothing up.
#pragma once
#include <cstddef>

namespace terminal {

// How long the way out waits for the terminal to take what puts it back.
constexpr int RESTORE_WRITE_TIMEOUT_MS = 1000;

// Takes drawFd, the descriptor that ncurses and the presenter draw through, and opens a
// second, non-blocking one on the same terminal for the way out.
void openTerminalOutput(int drawFd);

// Async-signal-safe. From now on what is drawn goes nowhere, and a write waiting for the
// terminal ends. (The termination request: the screen is not drawn again before the end.)
void abandonTerminalDrawing();

// What is drawn from now on (ncurses' own restore) is kept instead of sent, for
// sendCaughtDrawing to send within the time-out.
void catchTerminalDrawing();
// Sends what was caught; false when nothing could be caught, so that the caller sends a
// restore of its own.
bool sendCaughtDrawing();
// Closes the way out's descriptors.
void closeTerminalOutput();

// Async-signal-safe. Writes the bytes to the terminal without blocking, waiting at most
// timeoutMs for it to take them; false when it did not take them all.
bool writeToTerminal(const char* bytes, size_t length, int timeoutMs);

}  // namespace terminal
