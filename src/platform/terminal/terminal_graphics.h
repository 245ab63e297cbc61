// Showing the graphics framebuffer on the terminal: when to send a frame, and clearing it away.
#pragma once
#include <cstdint>
#include <cstdio>

#include "platform/terminal/terminal_capabilities.h"

namespace terminal {

// Sends the framebuffer if it changed: small changes at once, whole frames at most every
// GRAPHICS_FRAME_INTERVAL_MS. columns and rows are the terminal's size in cells.
void graphicsPresent(FILE* out, const TerminalCapabilities& caps, int columns, int rows, int64_t nowMs);
// The next graphicsPresent sends the whole picture (after a clear, a resize).
void graphicsInvalidate();
// Takes the picture off the terminal (the caller then repaints the text screen).
void graphicsLeave(FILE* out, const TerminalCapabilities& caps);
// Where the terminal of columns x rows shows the picture only smaller than its pixels and a
// larger one would show it whole: true, with that size in cells.
bool graphicsSizeToShowWhole(const TerminalCapabilities& caps, int columns, int rows, int& wantColumns,
                             int& wantRows);
// Bytes that remove any picture, for the emergency restore ("" when none are needed).
const char* graphicsRestoreBytes(const TerminalCapabilities& caps);

// The framebuffer pixel under a terminal position in cells (with the fraction of the cell),
// held to the picture's edges; false while no picture is on the terminal.
bool graphicsPixelAt(double column, double row, int& x, int& y);

constexpr int GRAPHICS_FRAME_INTERVAL_MS = 40;

}  // namespace terminal
