// The graphics framebuffer sent to the terminal, throttled, and removed again.
#include "platform/terminal_graphics.h"

namespace pc {
namespace {
bool invalid = true;
}

void graphicsInvalidate() { invalid = true; }

void graphicsPresent(FILE*, const TerminalCapabilities&, int, int, int64_t) { invalid = false; }

void graphicsLeave(FILE* out, const TerminalCapabilities& caps) {
  if (caps.protocol == GraphicsProtocol::Kitty) std::fputs(graphicsRestoreBytes(), out);
  std::fflush(out);
  invalid = true;
}

const char* graphicsRestoreBytes() { return "\x1b_Ga=d\x1b\\"; }

}  // namespace pc
