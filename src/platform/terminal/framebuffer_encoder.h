// The framebuffer as terminal bytes: sixel, the kitty graphics protocol, or coloured symbols, whole or changes only.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/pc/framebuffer.h"
#include "platform/terminal/terminal_capabilities.h"

namespace terminal {

// Where the picture goes: the terminal's size in cells and, when known, a cell's size in pixels.
struct EncoderTarget {
  GraphicsProtocol protocol = GraphicsProtocol::Symbols;
  int columns = 80;
  int rows = 25;
  int cellWidthPx = 0;  // 0 when unknown
  int cellHeightPx = 0;
  bool operator==(const EncoderTarget&) const = default;
};

// How the picture sits on the terminal: from the cell (row, column), imageColumns x imageRows
// cells; the picture's own pixel size after fitting.
struct EncoderPlacement {
  int imageColumns = 0;
  int imageRows = 0;
  int column = 0;  // the top left cell, 0-based: a terminal larger than the picture centres it
  int row = 0;
  int pixelWidth = 0;   // sixel and kitty: pixels sent; symbols: two per cell
  int pixelHeight = 0;
  // The protocol that shows it: the target's, or symbols where a sixel picture would have to
  // shrink (its texts would lose pixel rows).
  GraphicsProtocol shownAs = GraphicsProtocol::Symbols;
  // Kitty in a window smaller than the picture: the picture is scaled down with filtering
  // and placed under the text, and its texts are written as characters over it.
  bool textsAsCharacters = false;
};

// What the terminal shows, so that only changes need to be sent.
struct FrameEncoder {
  bool valid = false;  // the terminal shows `shown` as placed for `target`
  EncoderTarget target;
  EncoderPlacement placement;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> shown;      // the framebuffer as last sent
  std::vector<uint32_t> cells;     // texts as characters: every terminal cell as last sent (glyph, colours)
  std::vector<uint32_t> pictureCells;  // symbols: the picture's cells without its texts
  std::vector<uint8_t> shownInk;   // texts as characters: the framebuffer's text ink as last sent
  uint64_t bytesSent = 0;          // everything the encoder has handed out
  uint64_t takes = 0;              // the framebuffer's takes after this encoder's last one
};

// The placement the target gives a picture of the framebuffer's size.
EncoderPlacement placementFor(const EncoderTarget& target, int width, int height);

// Bytes that show the whole framebuffer from the terminal's top left cell (symbols: every
// cell of the terminal, the picture centred and the texts drawn into it as characters). The
// cursor and the text attributes are saved and restored around them.
// The framebuffer's change marks become the encoder's (they are taken).
std::string encodeFullFrame(FrameEncoder& encoder, pc::Framebuffer& fb, const EncoderTarget& target);

// Bytes that bring the terminal from what it shows to the framebuffer: "" when nothing
// changed, the changed column bands for a small change (a cursor move sends a band one
// cell wide and the clock box), the whole frame when the target or the size changed or
// when much changed.
// Only the pixels marked as written are compared while the encoder holds the marks.
std::string encodeChanges(FrameEncoder& encoder, pc::Framebuffer& fb, const EncoderTarget& target);

// Where the target shows the picture only smaller than its pixels and a terminal of more
// cells would show it whole: true, with that size (at least the target's). Symbols and cells
// of unknown size never ask.
bool sizeToShowWhole(const EncoderTarget& target, int width, int height, int& columns, int& rows);

// Forgets what the terminal shows (after it was cleared): the next change is a full frame.
void invalidateEncoder(FrameEncoder& encoder);

// Bytes that remove the picture: kitty deletes its image; sixel and symbols leave that to
// the text screen's repaint (a full clear).
std::string encodeRemoval(const EncoderTarget& target);

// The framebuffer pixel under a terminal position in cells (with the fraction of the cell),
// held to the picture's edges; false while the encoder shows nothing.
bool pixelUnder(const FrameEncoder& encoder, double column, double row, int& x, int& y);

}  // namespace terminal
