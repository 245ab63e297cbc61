// The framebuffer as coloured quadrant blocks for terminals without pixels, with the texts drawn into it as characters.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/pc/cp437.h"
#include "platform/pc/graphics.h"
#include "platform/terminal/framebuffer_protocol.h"
#include "platform/terminal/framebuffer_text_cells.h"

namespace terminal::encoder_detail {

namespace {

// A picture cell: bits 0-3 which quarters show the foreground (upper left 1, upper right 2,
// lower left 4, lower right 8), bits 4-7 the foreground, 8-11 the background, bit 31 set.
constexpr uint32_t CELL_SET = 0x80000000u;

const char32_t QUADRANTS[16] = {U' ',      U'\u2598', U'\u259D', U'\u2580', U'\u2596', U'\u258C',
                                U'\u259E', U'\u259B', U'\u2597', U'\u259A', U'\u2590', U'\u259C',
                                U'\u2584', U'\u2599', U'\u259F', U'\u2588'};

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

// The framebuffer rows or columns where each of n cells begins, and where the last ends:
// each cell holds two quarters.
std::vector<int> cellEdges(int pixels, int n) {
  std::vector<int> edges(2 * n + 1);
  for (int g = 0; g <= 2 * n; ++g) edges[g] = static_cast<int>(static_cast<int64_t>(g) * pixels / (2 * n));
  return edges;
}

// The picture cell (c, r). Each quarter takes the commonest colour other than black among
// its pixels, so that thin lines stay visible; black only when it holds nothing else. The
// pixels of texts are left out: the texts are shown as characters.
uint32_t pictureCell(const pc::Framebuffer& fb, const std::vector<int>& xs, const std::vector<int>& ys,
                     int c, int r) {
  const bool inked = fb.textInk.size() == fb.pixels.size();
  std::array<int, 4> quarters;
  for (int q = 0; q < 4; ++q) {
    const int gx = 2 * c + (q & 1), gy = 2 * r + (q >> 1);
    int count[16] = {};
    for (int y = ys[gy]; y < ys[gy + 1]; ++y) {
      const size_t row = static_cast<size_t>(y) * fb.width;
      for (int x = xs[gx]; x < xs[gx + 1]; ++x)
        if (!inked || !fb.textInk[row + x]) ++count[fb.pixels[row + x] & 15];
    }
    int best = 0;
    for (int k = 1; k < 16; ++k)
      if (count[k] > 0 && (best == 0 || count[k] > count[best])) best = k;
    quarters[q] = best;
  }
  return cellOf(quarters);
}

// The cell of each of the framebuffer's rows or columns.
std::vector<int> cellOfPixel(const std::vector<int>& edges, int pixels) {
  std::vector<int> cells(pixels);
  for (size_t g = 0; g + 1 < edges.size(); ++g)
    for (int i = edges[g]; i < edges[g + 1]; ++i) cells[i] = static_cast<int>(g / 2);
  return cells;
}

// The first and the last place where two rows of n bytes differ (n and -1 when they do not),
// compared eight bytes at a time.
int firstDifference(const uint8_t* a, const uint8_t* b, int n) {
  int i = 0;
  for (uint64_t u, v; i + 8 <= n; i += 8) {
    std::memcpy(&u, a + i, 8);
    std::memcpy(&v, b + i, 8);
    if (u != v) break;
  }
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

int lastDifference(const uint8_t* a, const uint8_t* b, int n) {
  int i = n;
  for (uint64_t u, v; i >= 8; i -= 8) {
    std::memcpy(&u, a + i - 8, 8);
    std::memcpy(&v, b + i - 8, 8);
    if (u != v) break;
  }
  while (i > 0 && a[i - 1] == b[i - 1]) --i;
  return i - 1;
}

std::string composedBytes(FrameEncoder& e, const pc::Framebuffer& fb) {
  const CellLayout l = cellLayoutOf(e.target, e.placement);
  const int stride = e.placement.imageColumns;
  const std::vector<uint32_t> cells = composeCells(fb, l, e.placement, [&](int r, int c) {
    const uint32_t cell = e.pictureCells[static_cast<size_t>(r) * stride + c];
    return terminalCell(QUADRANTS[cell & 15], (cell >> 4) & 15, (cell >> 8) & 15);
  });
  return cellBytes(cells, e.cells, l);
}

// Every cell of the terminal: the picture, its texts as characters, the side panel. The
// encoder's picture cells, ink and cells become the new ones (its `shown` pixels are the
// caller's).
std::string symbolFrame(FrameEncoder& e, const pc::Framebuffer& fb) {
  const EncoderPlacement& p = e.placement;
  const std::vector<int> xs = cellEdges(fb.width, p.imageColumns), ys = cellEdges(fb.height, p.imageRows);
  e.pictureCells.resize(static_cast<size_t>(p.imageColumns) * p.imageRows);
  for (int r = 0; r < p.imageRows; ++r)
    for (int c = 0; c < p.imageColumns; ++c)
      e.pictureCells[static_cast<size_t>(r) * p.imageColumns + c] = pictureCell(fb, xs, ys, c, r);
  e.shownInk = fb.textInk;
  e.cells.clear();
  return composedBytes(e, fb);
}

// The cells that changed since the encoder's last frame, looking only at the pixels inside
// the areas.
std::string symbolChanges(FrameEncoder& e, const pc::Framebuffer& fb,
                          const std::vector<PixelRect>& areas) {
  const EncoderPlacement& p = e.placement;
  // A framebuffer without ink (made by hand) has no texts to compare.
  const bool inked = fb.textInk.size() == fb.pixels.size();
  const std::vector<int> xs = cellEdges(fb.width, p.imageColumns),
                         ys = cellEdges(fb.height, p.imageRows);
  const std::vector<int> columnOf = cellOfPixel(xs, fb.width), rowOf = cellOfPixel(ys, fb.height);
  // Each pixel row is compared once inside each area; the cells under the changed pixels are
  // worked out anew.
  std::vector<uint8_t> dirty(e.pictureCells.size(), 0);
  bool changed = false;
  const size_t width = static_cast<size_t>(fb.width);
  for (const PixelRect& area : areas) {
    const int left = std::max(0, area.x0), right = std::min(area.x1, fb.width - 1);
    const int n = right - left + 1;
    for (int y = std::max(0, area.y0); n > 0 && y <= std::min(area.y1, fb.height - 1); ++y) {
      const size_t row = static_cast<size_t>(y) * width + left;
      const uint8_t *a = &e.shown[row], *b = &fb.pixels[row];
      const uint8_t *ia = inked ? &e.shownInk[row] : nullptr,
                    *ib = inked ? &fb.textInk[row] : nullptr;
      const size_t count = static_cast<size_t>(n);
      const bool pixels = std::memcmp(a, b, count) != 0,
                 ink = inked && std::memcmp(ia, ib, count) != 0;
      if (!pixels && !ink) continue;
      int first = n, last = -1;  // from left
      if (pixels) {
        first = firstDifference(a, b, n);
        last = lastDifference(a, b, n);
      }
      if (ink) {
        first = std::min(first, firstDifference(ia, ib, n));
        last = std::max(last, lastDifference(ia, ib, n));
        std::copy(ib + first, ib + last + 1,
                  e.shownInk.begin() + static_cast<std::ptrdiff_t>(row) + first);
      }
      uint8_t* cells = &dirty[static_cast<size_t>(rowOf[y]) * p.imageColumns];
      std::fill(cells + columnOf[left + first], cells + columnOf[left + last] + 1, 1);
      changed = true;
    }
  }
  if (!changed) return "";
  for (int r = 0; r < p.imageRows; ++r)
    for (int c = 0; c < p.imageColumns; ++c)
      if (dirty[static_cast<size_t>(r) * p.imageColumns + c])
        e.pictureCells[static_cast<size_t>(r) * p.imageColumns + c] = pictureCell(fb, xs, ys, c, r);
  return composedBytes(e, fb);
}

// The picture as quadrant blocks of the largest cell area of its shape, its texts as
// characters, and a side panel for the texts that find no room in it.
class SymbolsProtocol : public FrameProtocol {
 public:
  EncoderPlacement placement(const EncoderTarget& t, int width, int height) const override {
    EncoderPlacement p;
    p.shownAs = GraphicsProtocol::Symbols;
    pictureCellArea(t, width, height, p.imageColumns, p.imageRows);
    p.pixelWidth = 2 * p.imageColumns;
    p.pixelHeight = 2 * p.imageRows;
    p.column = pictureColumnBesidePanel(std::max(1, t.columns), p.imageColumns);
    p.row = (std::max(1, t.rows) - p.imageRows) / 2;
    return p;
  }

  std::string frame(FrameEncoder& e, const pc::Framebuffer& fb) const override { return symbolFrame(e, fb); }

  std::optional<std::string> changes(FrameEncoder& e, const pc::Framebuffer& fb, bool marked) const override {
    const EncoderPlacement& p = e.placement;
    if (e.pictureCells.size() != static_cast<size_t>(p.imageColumns) * p.imageRows ||
        e.shownInk.size() != fb.textInk.size())
      return std::nullopt;
    // With the marks, only the bands of written columns that differ in their pixels or their
    // texts' ink, each over the rows of its changes (a cursor line and a clock far apart stay
    // two small areas); without them, the whole picture.
    std::vector<PixelRect> areas{{0, 0, fb.width - 1, fb.height - 1}};
    if (marked) areas = changedBands(e.shown, fb, std::max(1, fb.width / p.imageColumns), true, &e.shownInk);
    std::string out = symbolChanges(e, fb, areas);
    rememberRects(e, fb, areas);
    return out;
  }
};

}  // namespace

const FrameProtocol& symbolsProtocol() {
  static const SymbolsProtocol protocol;
  return protocol;
}

}  // namespace terminal::encoder_detail
