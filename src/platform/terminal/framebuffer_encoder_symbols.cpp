// The framebuffer as coloured quadrant blocks for terminals without pixels: two by two pixels per cell.
#include <array>

#include "platform/terminal/framebuffer_encoder_parts.h"
#include "platform/terminal/terminal_style.h"

namespace terminal::encoder_detail {

namespace {

// A cell: bits 0-3 which quarters show the foreground (upper left 1, upper right 2, lower
// left 4, lower right 8), bits 4-7 the foreground, 8-11 the background, bit 31 set.
constexpr uint32_t CELL_SET = 0x80000000u;

const char* const QUADRANTS[16] = {" ",
                                   "\xe2\x96\x98",   // upper left
                                   "\xe2\x96\x9d",   // upper right
                                   "\xe2\x96\x80",   // upper half
                                   "\xe2\x96\x96",   // lower left
                                   "\xe2\x96\x8c",   // left half
                                   "\xe2\x96\x9e",   // upper right and lower left
                                   "\xe2\x96\x9b",   // all but lower right
                                   "\xe2\x96\x97",   // lower right
                                   "\xe2\x96\x9a",   // upper left and lower right
                                   "\xe2\x96\x90",   // right half
                                   "\xe2\x96\x9c",   // all but lower left
                                   "\xe2\x96\x84",   // lower half
                                   "\xe2\x96\x99",   // all but upper right
                                   "\xe2\x96\x9f",   // all but upper left
                                   "\xe2\x96\x88"};  // full block

int distance(int a, int b) {
  uint32_t p = pc::paletteRgb(a), q = pc::paletteRgb(b);
  int dr = static_cast<int>(p >> 16) - static_cast<int>(q >> 16);
  int dg = static_cast<int>((p >> 8) & 255) - static_cast<int>((q >> 8) & 255);
  int db = static_cast<int>(p & 255) - static_cast<int>(q & 255);
  return dr * dr + dg * dg + db * db;
}

// One cell from the colours of its four quarters.
uint32_t cellOf(const std::array<int, 4>& q) {
  int count[16] = {};
  for (int c : q) ++count[c];
  int first = -1, second = -1;
  for (int c : q) {
    if (first < 0 || count[c] > count[first]) first = c;
  }
  for (int c : q)
    if (c != first && (second < 0 || count[c] > count[second])) second = c;
  if (second < 0) return CELL_SET | static_cast<uint32_t>(first) << 8 | static_cast<uint32_t>(first) << 4;
  // The background is black when black is there, else the commoner colour.
  int bg = first, fg = second;
  if (second == 0) {
    bg = 0;
    fg = first;
  }
  uint32_t mask = 0;
  for (int i = 0; i < 4; ++i) {
    int c = q[i];
    bool isFg = c == fg || (c != bg && distance(c, fg) < distance(c, bg));
    if (isFg) mask |= 1u << i;
  }
  return CELL_SET | static_cast<uint32_t>(bg) << 8 | static_cast<uint32_t>(fg) << 4 | mask;
}

}  // namespace

std::vector<uint32_t> symbolCells(const pc::Framebuffer& fb, const EncoderPlacement& p) {
  const int gw = 2 * p.imageColumns, gh = 2 * p.imageRows;
  // Each quarter takes the commonest colour other than black among its pixels, so that thin
  // lines and small text stay visible; black only when it holds nothing else.
  std::vector<int> grid(static_cast<size_t>(gw) * gh, 0);
  std::vector<int> x0(gw + 1);
  for (int gx = 0; gx <= gw; ++gx) x0[gx] = static_cast<int>(static_cast<int64_t>(gx) * fb.width / gw);
  for (int gy = 0; gy < gh; ++gy) {
    int y0 = static_cast<int>(static_cast<int64_t>(gy) * fb.height / gh);
    int y1 = static_cast<int>(static_cast<int64_t>(gy + 1) * fb.height / gh);
    for (int gx = 0; gx < gw; ++gx) {
      int count[16] = {};
      for (int y = y0; y < y1; ++y) {
        const uint8_t* row = &fb.pixels[static_cast<size_t>(y) * fb.width];
        for (int x = x0[gx]; x < x0[gx + 1]; ++x) ++count[row[x] & 15];
      }
      int best = 0;
      for (int c = 1; c < 16; ++c)
        if (count[c] > 0 && (best == 0 || count[c] > count[best])) best = c;
      grid[static_cast<size_t>(gy) * gw + gx] = best;
    }
  }
  std::vector<uint32_t> cells(static_cast<size_t>(p.imageColumns) * p.imageRows);
  for (int r = 0; r < p.imageRows; ++r)
    for (int c = 0; c < p.imageColumns; ++c) {
      auto at = [&](int dx, int dy) { return grid[static_cast<size_t>(2 * r + dy) * gw + 2 * c + dx]; };
      cells[static_cast<size_t>(r) * p.imageColumns + c] = cellOf({at(0, 0), at(1, 0), at(0, 1), at(1, 1)});
    }
  return cells;
}

std::string symbolBytes(const std::vector<uint32_t>& cells, std::vector<uint32_t>& shown, const EncoderPlacement& p) {
  if (shown.size() != cells.size()) shown.assign(cells.size(), 0);
  std::string out;
  int nextRow = -1, nextCol = -1;
  uint32_t colours = 0xFFFFFFFFu;
  for (int r = 0; r < p.imageRows; ++r)
    for (int c = 0; c < p.imageColumns; ++c) {
      size_t i = static_cast<size_t>(r) * p.imageColumns + c;
      uint32_t cell = cells[i];
      if (cell == shown[i]) continue;
      shown[i] = cell;
      if (out.empty()) out = "\x1b" "7";
      if (r != nextRow || c != nextCol) out += "\x1b[" + std::to_string(r + 1) + ";" + std::to_string(c + 1) + "H";
      int fg = (cell >> 4) & 15, bg = (cell >> 8) & 15;
      if ((cell & 0xFF0) != colours) {
        colours = cell & 0xFF0;
        out += "\x1b[" + std::to_string((fg < 8 ? 30 : 90) + ansiColour(fg)) + ";" +
               std::to_string((bg < 8 ? 40 : 100) + ansiColour(bg)) + "m";
      }
      out += QUADRANTS[cell & 15];
      nextRow = r;
      nextCol = c + 1;
    }
  if (!out.empty()) out += "\x1b[0m\x1b" "8";
  return out;
}

}  // namespace terminal::encoder_detail
