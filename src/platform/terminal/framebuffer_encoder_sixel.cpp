// The framebuffer as sixel images: 16 colour registers, each band filled in its commonest colour, run-length coded.
#include <algorithm>
#include <charconv>
#include <vector>

#include "platform/terminal/framebuffer_protocol.h"

namespace terminal {

namespace {

void appendNumber(std::string& out, int n) {
  char digits[12];
  char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  out.append(digits, end);
}

void appendRun(std::string& out, char c, int n) {
  if (n >= 4) {
    out += '!';
    appendNumber(out, n);
    out += c;
  } else {
    out.append(static_cast<size_t>(n), c);
  }
}

// Selects colour register c.
void appendColour(std::string& out, int c) {
  out += '#';
  appendNumber(out, c);
}

// The source pixel of picture pixel o when n source pixels are shown as out: the first and
// the last meet exactly, so the frame's edges survive a smaller picture.
int sourceOf(int o, int out, int n) {
  if (out <= 1 || out == n) return out == n ? o : 0;
  return static_cast<int>((static_cast<int64_t>(o) * (n - 1) + (out - 1) / 2) / (out - 1));
}

// The picture pixel nearest to source pixel s, the other way round.
int pictureOf(int s, int out, int n) {
  if (n <= 1 || out == n) return out == n ? s : 0;
  return static_cast<int>(static_cast<int64_t>(s) * (out - 1) / (n - 1));
}

// The sixel image of the rectangle (x, y, width, height) of the picture scaled to
// pixelWidth x pixelHeight (nearest pixel); without cursor handling.
std::string sixelImage(const pc::Framebuffer& fb, int pixelWidth, int pixelHeight, int x, int y,
                       int width, int height) {
  x = std::max(0, x);
  y = std::max(0, y);
  width = std::min(width, pixelWidth - x);
  height = std::min(height, pixelHeight - y);
  if (width <= 0 || height <= 0 || fb.width <= 0 || fb.height <= 0) return "";
  // Source column of each picture column (nearest pixel when the picture is scaled).
  std::vector<int> srcX(width);
  for (int i = 0; i < width; ++i) srcX[i] = sourceOf(x + i, pixelWidth, fb.width);
  // Each six-row band is painted first in its most common colour, as one run over the whole
  // width; the other colours are then drawn over it, each only where it lies. A pixel thus
  // ends in its own colour, and the common colour costs a few bytes instead of its holes.
  std::string body;
  bool used[16] = {};
  std::vector<uint8_t> bits(static_cast<size_t>(16) * width, 0);
  for (int band = 0; band < height; band += 6) {
    int count[16] = {};
    int last[16] = {};  // one past the last column where the colour lies
    const int rows = std::min(6, height - band);
    for (int r = 0; r < rows; ++r) {
      int sy = sourceOf(y + band + r, pixelHeight, fb.height);
      const uint8_t* row = &fb.pixels[static_cast<size_t>(sy) * fb.width];
      for (int i = 0; i < width; ++i) {
        int c = row[srcX[i]] & 15;
        bits[static_cast<size_t>(c) * width + i] |= static_cast<uint8_t>(1 << r);
        ++count[c];
        last[c] = std::max(last[c], i + 1);
      }
    }
    const int common = static_cast<int>(std::max_element(count, count + 16) - count);
    appendColour(body, common);
    appendRun(body, static_cast<char>('?' + (1 << rows) - 1), width);
    for (int c = 0; c < 16; ++c) {
      if (count[c] == 0) continue;
      used[c] = true;
      uint8_t* line = &bits[static_cast<size_t>(c) * width];
      if (c != common) {
        body += '$';
        appendColour(body, c);
        for (int i = 0; i < last[c];) {  // trailing blanks need not be sent
          int j = i;
          while (j < last[c] && line[j] == line[i]) ++j;
          appendRun(body, static_cast<char>('?' + line[i]), j - i);
          i = j;
        }
      }
      std::fill(line, line + last[c], 0);
    }
    if (band + 6 < height) body += '-';
  }
  // Colour registers only for the colours the image uses.
  std::string out = "\x1bP0;1;0q\"1;1;";
  appendNumber(out, width);
  out += ';';
  appendNumber(out, height);
  for (int c = 0; c < 16; ++c) {
    if (!used[c]) continue;
    uint32_t rgb = pc::paletteRgb(c);
    appendColour(out, c);
    out += ";2";
    for (int shift : {16, 8, 0}) {
      out += ';';
      appendNumber(out, static_cast<int>((((rgb >> shift) & 255) * 100 + 127) / 255));
    }
  }
  out += body;
  out += "\x1b\\";
  return out;
}

std::string sixelBands(const pc::Framebuffer& fb, const EncoderTarget& t, const EncoderPlacement& p,
                       const std::vector<encoder_detail::PixelRect>& bands) {
  const int cw = t.cellWidthPx, ch = t.cellHeightPx;
  std::string out = "\x1b" "7";
  for (const encoder_detail::PixelRect& b : bands) {
    // The band in picture pixels (a pixel more on each side when scaled), widened to whole cells.
    const int spare = p.pixelWidth == fb.width && p.pixelHeight == fb.height ? 0 : 1;
    int ox0 = std::max(0, pictureOf(b.x0, p.pixelWidth, fb.width) - spare);
    int ox1 = std::min(p.pixelWidth - 1, pictureOf(b.x1, p.pixelWidth, fb.width) + spare);
    int oy0 = std::max(0, pictureOf(b.y0, p.pixelHeight, fb.height) - spare);
    int oy1 = std::min(p.pixelHeight - 1, pictureOf(b.y1, p.pixelHeight, fb.height) + spare);
    int col0 = ox0 / cw, col1 = ox1 / cw, row0 = oy0 / ch, row1 = oy1 / ch;
    int px = col0 * cw, py = row0 * ch;
    int pw = std::min((col1 + 1) * cw, p.pixelWidth) - px;
    int ph = std::min((row1 + 1) * ch, p.pixelHeight) - py;
    out += encoder_detail::cursorTo(p.row + row0, p.column + col0);
    out += sixelImage(fb, p.pixelWidth, p.pixelHeight, px, py, pw, ph);
  }
  out += "\x1b" "8";
  return out;
}

// Sixel images at the cursor; where the cell size is known, scaled to fit above the last
// row and centred, with changes sent as cell-aligned bands.
class SixelProtocol : public encoder_detail::FrameProtocol {
 public:
  EncoderPlacement placement(const EncoderTarget& t, int width, int height) const override {
    EncoderPlacement p;
    p.pixelWidth = width;
    p.pixelHeight = height;
    if (t.cellWidthPx > 0 && t.cellHeightPx > 0) {
      const int cols = std::max(1, t.columns), rows = std::max(1, t.rows);
      // The last row stays free: a picture reaching it would scroll the screen.
      const int usableRows = rows > 1 ? rows - 1 : 1;
      double scale = std::min({1.0, static_cast<double>(cols * t.cellWidthPx) / width,
                               static_cast<double>(usableRows * t.cellHeightPx) / height});
      p.pixelWidth = std::max(1, static_cast<int>(width * scale));
      p.pixelHeight = std::max(1, static_cast<int>(height * scale));
      p.imageColumns = (p.pixelWidth + t.cellWidthPx - 1) / t.cellWidthPx;
      p.imageRows = (p.pixelHeight + t.cellHeightPx - 1) / t.cellHeightPx;
      p.column = std::max(0, (cols - p.imageColumns) / 2);
      p.row = std::max(0, (usableRows - p.imageRows) / 2);
    }
    return p;
  }

  std::string frame(FrameEncoder& e, const pc::Framebuffer& fb) const override {
    const EncoderPlacement& p = e.placement;
    return "\x1b" "7" + encoder_detail::cursorTo(p.row, p.column) +
           sixelImage(fb, p.pixelWidth, p.pixelHeight, 0, 0, p.pixelWidth, p.pixelHeight) + "\x1b" "8";
  }

  std::optional<std::string> changes(FrameEncoder& e, const pc::Framebuffer& fb, bool marked) const override {
    if (e.placement.imageColumns == 0) return std::nullopt;  // cells of unknown size: no way to place a band
    // Bands closer than a cell (in framebuffer pixels) would share cells: one band then.
    const int gap = std::max(1, e.target.cellWidthPx * fb.width / std::max(1, e.placement.pixelWidth));
    return encoder_detail::bandChanges(e, fb, marked, gap, [&](const std::vector<encoder_detail::PixelRect>& bands) {
      return sixelBands(fb, e.target, e.placement, bands);
    });
  }

  void pictureFraction(const FrameEncoder& e, double column, double row, double& across,
                       double& down) const override {
    const EncoderPlacement& p = e.placement;
    const EncoderTarget& t = e.target;
    if (p.imageColumns > 0) {
      across = (column - p.column) * t.cellWidthPx / p.pixelWidth;
      down = (row - p.row) * t.cellHeightPx / p.pixelHeight;
    } else {
      // A picture on cells of unknown size, from the top left: taken as 8 x 16 pixels.
      across = column * 8 / p.pixelWidth;
      down = row * 16 / p.pixelHeight;
    }
  }
};

}  // namespace

namespace encoder_detail {

const FrameProtocol& sixelProtocol() {
  static const SixelProtocol protocol;
  return protocol;
}

}  // namespace encoder_detail
}  // namespace terminal
