// The graphics framebuffer sent to the terminal, throttled, and removed again.
#include "platform/terminal_graphics.h"

namespace pc {

void graphicsInvalidate() {}

void graphicsPresent(FILE*, const TerminalCapabilities&, int, int, int64_t) {}

void graphicsLeave(FILE* out, const TerminalCapabilities&) { std::fflush(out); }

const char* graphicsRestoreBytes(const TerminalCapabilities&) { return ""; }

}  // namespace pc
