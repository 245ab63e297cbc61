// The terminal presenter: shows our PC in a terminal with ncursesw and feeds it the terminal's keys and mouse.
#pragma once
#include <cstdint>
#include <string>

#include "platform/terminal/terminal_capabilities.h"

namespace terminal {

struct TerminalOptions {
  int inputFd = 0;   // the terminal's input (standard input)
  int outputFd = 1;  // the terminal's output (standard output)
  // Ask the terminal what graphics it speaks (skipped where the environment tells).
  bool queryGraphics = true;
  // Take SIGINT, SIGTERM, SIGHUP, SIGWINCH and the fatal signals (a program's own run).
  bool handleSignals = true;
};

// Takes over the terminal: raw input, the alternate screen, colours (video mode 3) or
// monochrome (mode 7: no colours, or NO_COLOR set), mouse reporting where the terminal can
// report a mouse, and makes itself the presenter. Returns false after a clear message on
// standard error when the terminal cannot be used (TERM unset or "dumb", no terminal).
// The terminal is restored at exit and on fatal signals even without stopTerminal().
bool startTerminal(const TerminalOptions& options = {});

// Puts the terminal back as it was: screen, cursor, modes, mouse reporting off.
void stopTerminal();

// What the start-up learnt of the terminal's graphics.
const TerminalCapabilities& terminalCapabilities();

}  // namespace terminal
