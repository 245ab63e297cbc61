// Terminal graphics detection: the environment first, then the replies to a short round of queries.
#include "platform/terminal/terminal_capabilities.h"

#include <cstring>

namespace terminal {
namespace {
bool startsWith(const char* text, const char* prefix) {
  return text && std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}
bool present(const char* value) { return value && *value; }
}  // namespace

EnvironmentVerdict graphicsFromEnvironment(const char* term, const char* termProgram,
                                           const char* kittyWindowId, const char* tmux) {
  EnvironmentVerdict verdict;
  // Inside tmux or screen the outer terminal's variables are inherited but do not hold:
  // the multiplexer answers the queries itself.
  if (present(tmux) || startsWith(term, "tmux") || startsWith(term, "screen")) {
    verdict.multiplexer = true;
    return verdict;
  }
  if (present(kittyWindowId) || startsWith(term, "xterm-kitty")) {
    verdict.decided = true;
    verdict.protocol = GraphicsProtocol::Kitty;
    return verdict;
  }
  if (startsWith(term, "linux") || startsWith(term, "vt100") || startsWith(term, "vt220")) {
    verdict.decided = true;  // consoles without any pixel graphics
    return verdict;
  }
  if (termProgram && std::strcmp(termProgram, "WezTerm") == 0) {
    verdict.decided = true;
    verdict.protocol = GraphicsProtocol::Kitty;
  } else if (termProgram && std::strcmp(termProgram, "Apple_Terminal") == 0) {
    verdict.decided = true;
  }
  return verdict;  // every other terminal is asked
}

const std::string& capabilityQuery(bool multiplexer, bool kittyKnown) {
  // xterm answers the window reports only with its window operations allowed; its sixel
  // area, asked outside a multiplexer, is the text area all the same.
  static const std::string inMultiplexer = "\x1b[14t\x1b[16t\x1b[?1016$p\x1b[c";
  static const std::string sizesAndAttributes = "\x1b[14t\x1b[16t\x1b[?2;1;0S\x1b[?2;4;0S\x1b[?1016$p\x1b[c";
  static const std::string withKitty = "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\" + sizesAndAttributes;
  if (multiplexer) return inMultiplexer;
  return kittyKnown ? sizesAndAttributes : withKitty;
}

void settleCellSize(TerminalCapabilities& caps, int columns, int rows) {
  if ((caps.cellWidthPx > 0 && caps.cellHeightPx > 0) || columns <= 0 || rows <= 0) return;
  if (caps.textAreaWidthPx > 0 && caps.textAreaHeightPx > 0) {
    caps.cellWidthPx = caps.textAreaWidthPx / columns;
    caps.cellHeightPx = caps.textAreaHeightPx / rows;
    return;
  }
  // An area cut to the limit, or a limit given as the area, is no text area.
  if (caps.sixelAreaWidthPx >= caps.sixelLimitWidthPx || caps.sixelAreaHeightPx >= caps.sixelLimitHeightPx)
    return;
  const int width = caps.sixelAreaWidthPx / columns, height = caps.sixelAreaHeightPx / rows;
  if (width >= 4 && width <= 64 && height >= width && height <= 3 * width) {
    caps.cellWidthPx = width;
    caps.cellHeightPx = height;
  }
}

bool noteCapabilityReply(TerminalCapabilities& caps, const InputEvent& event, bool& done) {
  switch (event.kind) {
    case InputEvent::Kind::DeviceAttributes:
      caps.answered = true;
      caps.sixel = caps.sixel || event.sixel;
      done = true;
      return true;
    case InputEvent::Kind::KittyGraphics:
      caps.kitty = caps.kitty || event.ok;
      return true;
    case InputEvent::Kind::TextAreaPixels:
      caps.textAreaWidthPx = event.width;
      caps.textAreaHeightPx = event.height;
      return true;
    case InputEvent::Kind::CellPixels:
      caps.cellWidthPx = event.width;
      caps.cellHeightPx = event.height;
      return true;
    case InputEvent::Kind::SixelAreaPixels:
      // The replies come in the order asked: the area now, then the limit.
      if (caps.sixelAreaWidthPx == 0) {
        caps.sixelAreaWidthPx = event.width;
        caps.sixelAreaHeightPx = event.height;
      } else {
        caps.sixelLimitWidthPx = event.width;
        caps.sixelLimitHeightPx = event.height;
      }
      return true;
    case InputEvent::Kind::PixelMouseMode:
      caps.pixelMouse = caps.pixelMouse || event.ok;
      return true;
    default:
      return false;
  }
}

void settleProtocol(TerminalCapabilities& caps) {
  if (caps.kitty)
    caps.protocol = GraphicsProtocol::Kitty;
  else if (caps.sixel)
    caps.protocol = GraphicsProtocol::Sixel;
  else
    caps.protocol = GraphicsProtocol::Symbols;
}

}  // namespace terminal
