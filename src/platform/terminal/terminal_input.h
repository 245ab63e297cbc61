// The terminal's input side: reading its bytes, handing the decoded keys, mouse reports and breaks to the PC,
// and the capability queries at start-up.
#pragma once
#include <cstdio>

#include "platform/terminal/input_decoder.h"
#include "platform/terminal/terminal_capabilities.h"

namespace terminal {

// Starts reading from fd afresh (new decoder, nothing learnt yet).
void openTerminalInput(int fd);

// Reads input for at most timeoutMs (0: only what is there) and delivers it: keys to the
// keyboard queue, mouse reports to the driver, breaks as break requests. A closed terminal
// becomes a termination request. Returns early on input or a signal.
void pollTerminalInput(int timeoutMs);

// Sends the capability queries to out and reads the replies until the DA1 reply or the time
// budget; keys typed meanwhile are kept. Without query only the environment is asked. The
// terminal is columns x rows cells (for the cell's size where only the text area's is told).
void detectTerminalGraphics(FILE* out, bool query, int columns, int rows);

const TerminalCapabilities& terminalInputCapabilities();

// Whether SGR mouse reports give pixels (the presenter has turned mode 1016 on).
void setPixelMouseReports(bool pixels);

// The driver units of a pointer at a terminal position in cells, the fraction of the cell
// included: the framebuffer pixel under it while a picture is shown, else 8 units per cell.
void pointerUnits(double column, double row, int& x, int& y);

}  // namespace terminal
