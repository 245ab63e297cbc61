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

// The sixel image of the rectangle (x, y, width, height) of the framebuffer, clipped to it;
// without cursor handling.
std::string sixelImage(const pc::Framebuffer& fb, int x, int y, int width, int height) {
  x = std::max(0, x);
  y = std::max(0, y);
  width = std::min(width, fb.width - x);
  height = std::min(height, fb.height - y);
  if (width <= 0 || height <= 0) return "";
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
      const uint8_t* row = &fb.pixels[static_cast<size_t>(y + band + r) * fb.width + x];
      for (int i = 0; i < width; ++i) {
        int c = row[i] & 15;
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
    // The band widened to whole cells.
    const int col0 = b.x0 / cw, col1 = b.x1 / cw, row0 = b.y0 / ch, row1 = b.y1 / ch;
    const int px = col0 * cw, py = row0 * ch;
    out += encoder_detail::cursorTo(p.row + row0, p.column + col0);
    out += sixelImage(fb, px, py, std::min((col1 + 1) * cw, fb.width) - px, std::min((row1 + 1) * ch, fb.height) - py);
  }
  out += "\x1b" "8";
  return out;
}

// Sixel images at the cursor; where the cell size is known, centred above the last row (or,
// in too small a window, shown as symbols), with changes sent as cell-aligned bands.
class SixelProtocol : public encoder_detail::FrameProtocol {
 public:
  EncoderPlacement placement(const EncoderTarget& t, int width, int height) const override {
    EncoderPlacement p;
    p.shownAs = GraphicsProtocol::Sixel;
    p.pixelWidth = width;
    p.pixelHeight = height;
    if (t.cellWidthPx > 0 && t.cellHeightPx > 0) {
      const int cols = std::max(1, t.columns), rows = std::max(1, t.rows);
      // The last row stays free: a picture reaching it would scroll the screen.
      const int usableRows = rows > 1 ? rows - 1 : 1;
      // A smaller picture would drop rows and columns of the texts: it goes as symbols then,
      // its texts as characters.
      if (cols * t.cellWidthPx < width || usableRows * t.cellHeightPx < height)
        return encoder_detail::symbolsProtocol().placement(t, width, height);
      p.imageColumns = (p.pixelWidth + t.cellWidthPx - 1) / t.cellWidthPx;
      p.imageRows = (p.pixelHeight + t.cellHeightPx - 1) / t.cellHeightPx;
      p.column = std::max(0, (cols - p.imageColumns) / 2);
      p.row = std::max(0, (usableRows - p.imageRows) / 2);
    }
    return p;
  }

  std::string frame(FrameEncoder& e, const pc::Framebuffer& fb) const override {
    const EncoderPlacement& p = e.placement;
    return "\x1b" "7" + encoder_detail::cursorTo(p.row, p.column) + sixelImage(fb, 0, 0, fb.width, fb.height) +
           "\x1b" "8";
  }

  std::optional<std::string> changes(FrameEncoder& e, const pc::Framebuffer& fb, bool marked) const override {
    if (e.placement.imageColumns == 0) return std::nullopt;  // cells of unknown size: no way to place a band
    // Bands closer than a cell (in framebuffer pixels) would share cells: one band then.
    const int gap = std::max(1, e.target.cellWidthPx);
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
