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

// Symbols: free columns beside the picture narrower than this hold no side panel.
constexpr int PANEL_MIN_WIDTH = 12;

// Symbols: every cell of the terminal (the picture, its texts as characters, the side
// panel), or the cells that changed since the encoder's last frame, looking only at the
// pixels inside `area`; the encoder's picture cells, ink and cells become the new ones
// (its `shown` pixels are the caller's).
std::string symbolFrame(FrameEncoder& encoder, const pc::Framebuffer& fb, const EncoderTarget& target);
std::string symbolChanges(FrameEncoder& encoder, const pc::Framebuffer& fb, const PixelRect& area);

// Moves the cursor to the cell (row, column), 0-based.
std::string cursorTo(int row, int column);

std::string base64(const std::string& bytes);

}  // namespace terminal::encoder_detail
