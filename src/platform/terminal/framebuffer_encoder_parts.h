// The framebuffer encoder's inner parts: changed rectangles and the per-protocol writers.
#pragma once
#include <string>
#include <vector>

#include "platform/terminal/framebuffer_encoder.h"

namespace terminal::encoder_detail {

// A rectangle of framebuffer pixels, corners inclusive.
struct PixelRect {
  int x0, y0, x1, y1;
};

// The changed parts of the framebuffer as column bands: columns with a change that lie
// closer than gap to each other form one band, spanning the rows of their changes. With
// marked, only the pixels the framebuffer marks as written are compared.
std::vector<PixelRect> changedBands(const std::vector<uint8_t>& before, const pc::Framebuffer& fb,
                                    int gap, bool marked);

// Sixel: the whole picture, or the given bands (cell-aligned) at their cells.
std::string sixelFrame(const pc::Framebuffer& fb, const EncoderTarget& target,
                       const EncoderPlacement& placement);
std::string sixelBands(const pc::Framebuffer& fb, const EncoderTarget& target,
                       const EncoderPlacement& placement, const std::vector<PixelRect>& bands);

// Kitty: the whole picture as a PNG placed over imageColumns x imageRows cells, or edits of it.
std::string kittyFrame(const pc::Framebuffer& fb, const EncoderPlacement& placement);
std::string kittyBands(const pc::Framebuffer& fb, const std::vector<PixelRect>& bands);
std::string kittyRemoval();

// Symbols: the cell contents of the picture, and the bytes that write the cells that differ
// from `shown` (all when it is empty); `shown` becomes the new contents.
std::vector<uint32_t> symbolCells(const pc::Framebuffer& fb, const EncoderPlacement& placement);
std::string symbolBytes(const std::vector<uint32_t>& cells, std::vector<uint32_t>& shown,
                        const EncoderPlacement& placement);

// Moves the cursor to the cell (row, column), 0-based.
std::string cursorTo(int row, int column);

std::string base64(const std::string& bytes);

}  // namespace terminal::encoder_detail
