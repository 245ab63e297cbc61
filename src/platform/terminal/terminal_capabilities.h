// What the terminal can show of the graphics screen: sixel, the kitty protocol, or symbols only.
#pragma once
#include <string>

#include "platform/terminal/input_decoder.h"

namespace terminal {

enum class GraphicsProtocol { Symbols, Sixel, Kitty };

struct TerminalCapabilities {
  GraphicsProtocol protocol = GraphicsProtocol::Symbols;
  bool sixel = false;       // the terminal said so (DA1 attribute 4)
  bool kitty = false;       // it answered the kitty graphics query with OK
  bool answered = false;    // the DA1 reply came within the time budget
  int textAreaWidthPx = 0;  // 0 when unknown
  int textAreaHeightPx = 0;
  int cellWidthPx = 0;
  int cellHeightPx = 0;
  bool pixelMouse = false;  // it knows the SGR pixel mouse mode (1016)
  int sixelAreaWidthPx = 0;  // the largest sixel picture it shows now, 0 when unknown
  int sixelAreaHeightPx = 0;
  int sixelLimitWidthPx = 0;  // the largest it ever shows (its limit), 0 when unknown
  int sixelLimitHeightPx = 0;
};

// The environment's word, taken before any query. decided: no query is needed.
struct EnvironmentVerdict {
  bool decided = false;
  GraphicsProtocol protocol = GraphicsProtocol::Symbols;
  // Inside tmux or screen, which take the kitty graphics query for a title of their own.
  bool multiplexer = false;
};
// Arguments are the values of TERM, TERM_PROGRAM, KITTY_WINDOW_ID and TMUX (nullptr when unset).
EnvironmentVerdict graphicsFromEnvironment(const char* term, const char* termProgram,
                                           const char* kittyWindowId, const char* tmux);

// The queries, ended by the primary device attributes request that every terminal answers:
// the kitty graphics query (unless kitty is known), the text area and cell sizes in pixels,
// the sixel area, whether the pixel mouse mode is known, then ESC [ c. Inside tmux or
// screen only what they do not take for something else: the sizes, the mode and ESC [ c.
const std::string& capabilityQuery(bool multiplexer, bool kittyKnown);

// The cell's size from the text area's where the terminal did not tell it, for a terminal
// of columns x rows cells; else from the sixel area's where that is below the sixel limit
// (xterm gives its text area there even with its window reports off) and gives a cell of
// a usual shape.
void settleCellSize(TerminalCapabilities& caps, int columns, int rows);

// Milliseconds the queries may take at most; a terminal that does not answer in time is
// taken to have no graphics.
constexpr int CAPABILITY_QUERY_BUDGET_MS = 300;

// Takes one decoded event into the capabilities. True when it was a reply to the queries
// (so it is no input); done becomes true with the DA1 reply, which ends the queries.
bool noteCapabilityReply(TerminalCapabilities& caps, const InputEvent& event, bool& done);

// Settles the protocol from what was learnt: kitty before sixel before symbols.
void settleProtocol(TerminalCapabilities& caps);

}  // namespace terminal
