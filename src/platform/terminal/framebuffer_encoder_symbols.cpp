// The framebuffer as coloured quadrant blocks for terminals without pixels, with the texts drawn into it as characters.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/pc/cp437.h"
#include "platform/pc/graphics.h"
#include "platform/terminal/framebuffer_protocol.h"
#include "platform/terminal/terminal_style.h"

namespace terminal::encoder_detail {

namespace {

// Free columns beside the picture narrower than this hold no side panel.
constexpr int PANEL_MIN_WIDTH = 12;

// A picture cell: bits 0-3 which quarters show the foreground (upper left 1, upper right 2,
// lower left 4, lower right 8), bits 4-7 the foreground, 8-11 the background, bit 31 set.
// A terminal cell: bits 0-20 the character, 21-24 the foreground, 25-28 the background,
// bit 31 set.
constexpr uint32_t CELL_SET = 0x80000000u;

uint32_t terminalCell(char32_t glyph, int fg, int bg) {
  return CELL_SET | static_cast<uint32_t>(bg & 15) << 25 | static_cast<uint32_t>(fg & 15) << 21 |
         (static_cast<uint32_t>(glyph) & 0x1FFFFF);
}

const uint32_t BLANK_CELL = terminalCell(U' ', 7, 0);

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

// Where the picture, and the side panel for the texts that find no room in it, sit on the
// terminal. The picture is centred; where the free columns are too few for a panel on each
// side of a centred picture, the picture goes to the left and the panel takes them all.
struct Layout {
  int columns = 0, rows = 0;
  int left = 0, top = 0;  // the picture's top left cell
  int pictureColumns = 0, pictureRows = 0;
  int panelLeft = 0, panelWidth = 0;  // 0 wide: no panel
};

Layout layoutOf(const EncoderTarget& t, const EncoderPlacement& p) {
  Layout l;
  l.columns = std::max(1, t.columns);
  l.rows = std::max(1, t.rows);
  l.pictureColumns = std::min(p.imageColumns, l.columns);
  l.pictureRows = std::min(p.imageRows, l.rows);
  l.left = p.column;
  l.top = p.row;
  l.panelLeft = l.left + l.pictureColumns + 1;  // a blank column between
  l.panelWidth = l.columns - l.panelLeft >= PANEL_MIN_WIDTH ? l.columns - l.panelLeft : 0;
  return l;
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

// The words of a text in lines of at most width characters.
std::vector<std::string> wrapped(const std::string& text, int width) {
  std::vector<std::string> lines;
  std::string line;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    size_t end = text.find(' ', i);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(i, end - i);
    i = end;
    while (static_cast<int>(word.size()) > width) {  // a word longer than a line is cut
      if (!line.empty()) lines.push_back(line), line.clear();
      lines.push_back(word.substr(0, width));
      word.erase(0, width);
    }
    if (word.empty()) continue;
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) lines.push_back(line), line.clear();
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The terminal's cells: the picture, its texts as characters over it at their nearest
// cells, and those that find no room there in the side panel.
class Composer {
 public:
  Composer(const pc::Framebuffer& fb, const Layout& l, const EncoderPlacement& p, const std::vector<uint32_t>& picture)
      : fb_(fb), l_(l), p_(p), picture_(picture),
        cells_(static_cast<size_t>(l.columns) * l.rows, BLANK_CELL),
        taken_(cells_.size(), 0) {}

  std::vector<uint32_t> compose() {
    for (int r = 0; r < l_.pictureRows; ++r)
      for (int c = 0; c < l_.pictureColumns; ++c) {
        uint32_t cell = picture_[static_cast<size_t>(r) * p_.imageColumns + c];
        cells_[index(l_.top + r, l_.left + c)] = terminalCell(QUADRANTS[cell & 15], (cell >> 4) & 15, (cell >> 8) & 15);
      }
    // The texts keep their place on the picture; lines centred across it (titles, messages)
    // come last and may move up or down a little.
    std::vector<const pc::TextRun*> unplaced;
    for (bool centred : {false, true})
      for (const pc::TextRun& run : fb_.texts)
        if (centredLine(run) == centred && !place(run)) unplaced.push_back(&run);
    int row = l_.top;
    for (const pc::TextRun* run : unplaced) {
      if (l_.panelWidth == 0) {
        put(*run, nearestRow(*run), nearestColumn(*run));  // over what is there
        continue;
      }
      for (const std::string& line : wrapped(run->text, l_.panelWidth))
        if (row < l_.rows) write(line, row++, l_.panelLeft, run->color, run->background);
    }
    return std::move(cells_);
  }

 private:
  size_t index(int row, int column) const { return static_cast<size_t>(row) * l_.columns + column; }

  bool centredLine(const pc::TextRun& run) const {
    return run.justify == pc::CENTER_TEXT && std::abs(2 * run.left + run.width - fb_.width) <= 4;
  }

  int length(const pc::TextRun& run) const { return static_cast<int>(run.text.size()); }

  int nearestRow(const pc::TextRun& run) const {
    const double middle = (run.inkTop + run.inkBottom + 1) / 2.0;
    return l_.top + std::clamp(static_cast<int>(middle * p_.imageRows / fb_.height), 0, l_.pictureRows - 1);
  }

  int nearestColumn(const pc::TextRun& run) const {
    const double perCell = static_cast<double>(fb_.width) / p_.imageColumns;
    const int n = length(run);
    long c = run.justify == pc::LEFT_TEXT    ? std::lround(run.left / perCell)
             : run.justify == pc::RIGHT_TEXT ? std::lround((run.left + run.width) / perCell) - n
                                             : std::lround((run.left + run.width / 2.0) / perCell - n / 2.0);
    return l_.left + std::clamp(static_cast<int>(c), 0, std::max(0, l_.pictureColumns - n));
  }

  // Room for the text at (row, column) inside the picture, a blank from any other text.
  bool fits(const pc::TextRun& run, int row, int column) const {
    const int n = length(run);
    if (row < l_.top || row >= l_.top + l_.pictureRows || column < l_.left ||
        column + n > l_.left + l_.pictureColumns)
      return false;
    for (int c = std::max(l_.left, column - 1); c <= std::min(l_.left + l_.pictureColumns - 1, column + n); ++c)
      if (taken_[index(row, c)]) return false;
    return true;
  }

  // The nearest free place within two columns and a few rows: down first for other texts,
  // so that a list drawn from the top keeps its order when its lines are closer than the
  // rows; up first for centred lines, which go to the side panel, where there is one,
  // rather than lie more than a row from their place over the picture.
  bool place(const pc::TextRun& run) {
    static const int DOWN_FIRST[7] = {0, 1, -1, 2, -2, 3, 4};
    static const int UP_FIRST[7] = {0, -1, 1, -2, 2, -3, 3};
    static const int SIDEWAYS[5] = {0, -1, 1, -2, 2};
    const bool centred = centredLine(run);
    const int* rowSteps = centred ? UP_FIRST : DOWN_FIRST;
    const int tries = centred && l_.panelWidth > 0 ? 3 : 7;
    const int row = nearestRow(run), column = nearestColumn(run);
    for (int i = 0; i < tries; ++i)
      for (int dc : SIDEWAYS)
        if (fits(run, row + rowSteps[i], column + dc)) {
          put(run, row + rowSteps[i], column + dc);
          return true;
        }
    return false;
  }

  void put(const pc::TextRun& run, int row, int column) { write(run.text, row, column, run.color, run.background); }

  void write(const std::string& text, int row, int column, int fg, int bg) {
    if (row < 0 || row >= l_.rows) return;
    for (size_t i = 0; i < text.size(); ++i) {
      int c = column + static_cast<int>(i);
      if (c < 0 || c >= l_.columns) continue;
      cells_[index(row, c)] = terminalCell(pc::cp437ToUnicode(static_cast<uint8_t>(text[i])), fg, bg);
      taken_[index(row, c)] = 1;
    }
  }

  const pc::Framebuffer& fb_;
  const Layout& l_;
  const EncoderPlacement& p_;
  const std::vector<uint32_t>& picture_;
  std::vector<uint32_t> cells_;
  std::vector<uint8_t> taken_;
};

// The bytes that write the cells that differ from `shown` (all when it is empty); `shown`
// becomes the new contents.
std::string cellBytes(const std::vector<uint32_t>& cells, std::vector<uint32_t>& shown, const Layout& l) {
  if (shown.size() != cells.size()) shown.assign(cells.size(), 0);
  std::string out;
  int nextRow = -1, nextCol = -1;
  uint32_t colours = 0xFFFFFFFFu;
  for (int r = 0; r < l.rows; ++r)
    for (int c = 0; c < l.columns; ++c) {
      size_t i = static_cast<size_t>(r) * l.columns + c;
      uint32_t cell = cells[i];
      if (cell == shown[i]) continue;
      shown[i] = cell;
      if (out.empty()) out = "\x1b" "7";
      if (r != nextRow || c != nextCol) out += "\x1b[" + std::to_string(r + 1) + ";" + std::to_string(c + 1) + "H";
      int fg = (cell >> 21) & 15, bg = (cell >> 25) & 15;
      if ((cell & 0x1FE00000u) != colours) {
        colours = cell & 0x1FE00000u;
        out += "\x1b[" + std::to_string((fg < 8 ? 30 : 90) + ansiColour(fg)) + ";" +
               std::to_string((bg < 8 ? 40 : 100) + ansiColour(bg)) + "m";
      }
      pc::appendUtf8(out, static_cast<char32_t>(cell & 0x1FFFFF));
      nextRow = r;
      nextCol = c + 1;
    }
  if (!out.empty()) out += "\x1b[0m\x1b" "8";
  return out;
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
  const Layout l = layoutOf(e.target, e.placement);
  return cellBytes(Composer(fb, l, e.placement, e.pictureCells).compose(), e.cells, l);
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
// `area`.
std::string symbolChanges(FrameEncoder& e, const pc::Framebuffer& fb, const PixelRect& area) {
  const EncoderPlacement& p = e.placement;
  // A framebuffer without ink (made by hand) has no texts to compare.
  const bool inked = fb.textInk.size() == fb.pixels.size();
  if (e.pictureCells.size() != static_cast<size_t>(p.imageColumns) * p.imageRows ||
      e.shownInk.size() != fb.textInk.size() || e.shown.size() != fb.pixels.size())
    return symbolFrame(e, fb);
  const std::vector<int> xs = cellEdges(fb.width, p.imageColumns), ys = cellEdges(fb.height, p.imageRows);
  const std::vector<int> columnOf = cellOfPixel(xs, fb.width), rowOf = cellOfPixel(ys, fb.height);
  // Each pixel row is compared once inside the area; the cells under the changed pixels are
  // worked out anew.
  std::vector<uint8_t> dirty(e.pictureCells.size(), 0);
  bool changed = false;
  const int left = std::max(0, area.x0), right = std::min(area.x1, fb.width - 1);
  const int n = right - left + 1;
  const size_t width = static_cast<size_t>(fb.width);
  for (int y = std::max(0, area.y0); n > 0 && y <= std::min(area.y1, fb.height - 1); ++y) {
    const size_t row = static_cast<size_t>(y) * width + left;
    const uint8_t *a = &e.shown[row], *b = &fb.pixels[row];
    const uint8_t *ia = inked ? &e.shownInk[row] : nullptr, *ib = inked ? &fb.textInk[row] : nullptr;
    const size_t count = static_cast<size_t>(n);
    const bool pixels = std::memcmp(a, b, count) != 0, ink = inked && std::memcmp(ia, ib, count) != 0;
    if (!pixels && !ink) continue;
    int first = n, last = -1;  // from left
    if (pixels) {
      first = firstDifference(a, b, n);
      last = lastDifference(a, b, n);
    }
    if (ink) {
      first = std::min(first, firstDifference(ia, ib, n));
      last = std::max(last, lastDifference(ia, ib, n));
      std::copy(ib + first, ib + last + 1, e.shownInk.begin() + static_cast<std::ptrdiff_t>(row) + first);
    }
    uint8_t* cells = &dirty[static_cast<size_t>(rowOf[y]) * p.imageColumns];
    std::fill(cells + columnOf[left + first], cells + columnOf[left + last] + 1, 1);
    changed = true;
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
    pictureCellArea(t, width, height, p.imageColumns, p.imageRows);
    p.pixelWidth = 2 * p.imageColumns;
    p.pixelHeight = 2 * p.imageRows;
    // Centred; where the free columns are too few for a text panel on each side, the
    // picture goes to the left and one panel takes them all.
    const int free = std::max(1, t.columns) - p.imageColumns;
    p.column = free >= 2 * PANEL_MIN_WIDTH || free <= PANEL_MIN_WIDTH ? free / 2 : 0;
    p.row = (std::max(1, t.rows) - p.imageRows) / 2;
    return p;
  }

  std::string frame(FrameEncoder& e, const pc::Framebuffer& fb) const override { return symbolFrame(e, fb); }

  std::optional<std::string> changes(FrameEncoder& e, const pc::Framebuffer& fb, bool marked) const override {
    // Only the marked rows and columns can differ, in their pixels or in their texts' ink.
    PixelRect area{0, 0, fb.width - 1, fb.height - 1};
    if (marked) {
      area.x0 = fb.changedLeft;
      area.x1 = fb.changedRight;
      area.y0 = fb.height;
      area.y1 = -1;
      for (int x = fb.changedLeft; x <= fb.changedRight; ++x) {
        area.y0 = std::min(area.y0, static_cast<int>(fb.changedTop[x]));
        area.y1 = std::max(area.y1, static_cast<int>(fb.changedBottom[x]));
      }
    }
    std::string out = symbolChanges(e, fb, area);
    rememberRects(e, fb, {area});
    return out;
  }
};

}  // namespace

const FrameProtocol& symbolsProtocol() {
  static const SymbolsProtocol protocol;
  return protocol;
}

}  // namespace terminal::encoder_detail
