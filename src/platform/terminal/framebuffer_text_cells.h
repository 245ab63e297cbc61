// The framebuffer's recorded texts as terminal characters over a picture of cells, and the bytes that write those cells.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/pc/framebuffer.h"
#include "platform/terminal/framebuffer_encoder.h"

namespace terminal::encoder_detail {

// Free columns beside the picture narrower than this hold no side panel.
constexpr int PANEL_MIN_WIDTH = 12;

// The first column of a picture `pictureColumns` wide on `columns`: centred, unless the free
// columns are too few for a text panel on each side; then the picture goes to the left and
// one panel takes them all.
int pictureColumnBesidePanel(int columns, int pictureColumns);

// Where the picture, and the side panel for the texts that find no room in it, sit on the
// terminal's cells.
struct CellLayout {
  int columns = 0, rows = 0;
  int left = 0, top = 0;  // the picture's top left cell
  int pictureColumns = 0, pictureRows = 0;
  int panelLeft = 0, panelWidth = 0;  // 0 wide: no panel
};
CellLayout cellLayoutOf(const EncoderTarget& target, const EncoderPlacement& placement);

// A terminal cell: bits 0-20 the character, 21-24 the foreground, 25-28 the background,
// bit 29 the terminal's default colours instead, bit 31 set.
constexpr uint32_t terminalCell(char32_t glyph, int fg, int bg) {
  return 0x80000000u | static_cast<uint32_t>(bg & 15) << 25 | static_cast<uint32_t>(fg & 15) << 21 |
         (static_cast<uint32_t>(glyph) & 0x1FFFFF);
}
constexpr uint32_t BLANK_CELL = terminalCell(U' ', 7, 0);
// A blank in the default colours: where a picture placed under such cells shows.
constexpr uint32_t CLEAR_CELL = 0x80000000u | 1u << 29 | U' ';

// Every cell of the terminal: pictureCell(row, column) inside the picture (0-based in it),
// blanks around it, and the framebuffer's texts as characters over the picture near their
// places; the texts that find no room there go to the side panel. Texts on one line of the
// picture that stand close together (a time and its "Rise") stay together, in their order,
// a blank apart, and move together when they must move.
std::vector<uint32_t> composeCells(const pc::Framebuffer& fb, const CellLayout& layout,
                                   const EncoderPlacement& placement,
                                   const std::function<uint32_t(int row, int column)>& pictureCell);

// The bytes that write the cells that differ from `shown` (all when it is empty); `shown`
// becomes the new contents.
std::string cellBytes(const std::vector<uint32_t>& cells, std::vector<uint32_t>& shown, const CellLayout& layout);

}  // namespace terminal::encoder_detail
