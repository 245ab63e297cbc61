// The framebuffer in the kitty graphics protocol: one PNG image placed over the cells, edited in place; in a small window scaled, under its texts as characters.
#include <algorithm>

#include "platform/pc/png_writer.h"
#include "platform/terminal/framebuffer_protocol.h"
#include "platform/terminal/framebuffer_scaled.h"
#include "platform/terminal/framebuffer_text_cells.h"

namespace terminal::encoder_detail {

namespace {

// Our image's number on the terminal.
constexpr int KITTY_IMAGE_ID = 1994;
constexpr size_t KITTY_CHUNK = 4096;
// Changes closer than this many pixels go as one edit.
constexpr int KITTY_BAND_GAP = 8;

// The payload in chunks of at most 4096 base64 bytes; the first carries the keys.
std::string chunked(const std::string& keys, const std::string& png) {
  std::string data = base64(png), out;
  size_t at = 0;
  do {
    size_t n = std::min(KITTY_CHUNK, data.size() - at);
    bool more = at + n < data.size();
    out += "\x1b_G";
    if (at == 0) out += keys + ",";
    out += more ? "m=1;" : "m=0;";
    out.append(data, at, n);
    out += "\x1b\\";
    at += n;
  } while (at < data.size());
  return out;
}

// The command that edits the image's pixels from (x, y) with a PNG.
std::string kittyEdit(int x, int y, const std::string& png) {
  return chunked("a=f,r=1,f=100,i=" + std::to_string(KITTY_IMAGE_ID) + ",q=2,x=" + std::to_string(x) +
                     ",y=" + std::to_string(y),
                 png);
}

std::string kittyBands(const pc::Framebuffer& fb, const std::vector<PixelRect>& bands) {
  std::string out;
  for (const PixelRect& b : bands)
    out += kittyEdit(b.x0, b.y0, framebufferPng(fb, b.x0, b.y0, b.x1 - b.x0 + 1, b.y1 - b.y0 + 1));
  return out;
}

// The picture in the small window: the scaled framebuffer without its texts, and under
// each text's characters a box of the colour the text was drawn on, so that the characters,
// drawn over the image, read as they would on their own background.
class SmallWindowPicture {
 public:
  SmallWindowPicture(const FrameEncoder& e, const pc::Framebuffer& fb, const std::vector<uint32_t>& cells)
      : fb_(fb), e_(e), cells_(cells), layout_(cellLayoutOf(e.target, e.placement)),
        across_(fb.width, e.placement.pixelWidth), down_(fb.height, e.placement.pixelHeight) {}

  // The image's pixels (x0, y0)..(x1, y1) as a PNG.
  std::string png(int x0, int y0, int x1, int y1) const {
    std::vector<uint32_t> pixels = scaledTextless(fb_, across_, down_, x0, y0, x1, y1);
    const int w = x1 - x0 + 1, cw = e_.target.cellWidthPx, ch = e_.target.cellHeightPx;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const uint32_t cell = cells_[static_cast<size_t>(layout_.top + y / ch) * layout_.columns + layout_.left + x / cw];
        if (cell != CLEAR_CELL) pixels[static_cast<size_t>(y - y0) * w + (x - x0)] = pc::paletteRgb((cell >> 25) & 15);
      }
    return pc::rgbPng(pixels, w, y1 - y0 + 1);
  }

  // The edit of the image's pixels from (x0, y0) to (x1, y1).
  std::string edit(int x0, int y0, int x1, int y1) const { return kittyEdit(x0, y0, png(x0, y0, x1, y1)); }

  // The edits for changes in the framebuffer's pixels `bands`, and for the cells of the
  // picture that differ from `shown`, each run of them along a row as one.
  std::string edits(const std::vector<PixelRect>& bands, const std::vector<uint32_t>& shown) const {
    std::string out;
    for (const PixelRect& b : bands)
      out += edit(across_.outFirst(b.x0), down_.outFirst(b.y0), across_.outLast(b.x1), down_.outLast(b.y1));
    const int cw = e_.target.cellWidthPx, ch = e_.target.cellHeightPx;
    for (int r = 0; r < layout_.pictureRows; ++r)
      for (int c = 0; c < layout_.pictureColumns;) {
        auto differs = [&](int column) {
          const size_t i = static_cast<size_t>(layout_.top + r) * layout_.columns + layout_.left + column;
          return shown.size() != cells_.size() || shown[i] != cells_[i];
        };
        if (!differs(c)) {
          ++c;
          continue;
        }
        int end = c;
        while (end + 1 < layout_.pictureColumns && differs(end + 1)) ++end;
        out += edit(c * cw, r * ch, (end + 1) * cw - 1, (r + 1) * ch - 1);
        c = end + 1;
      }
    return out;
  }

 private:
  const pc::Framebuffer& fb_;
  const FrameEncoder& e_;
  const std::vector<uint32_t>& cells_;
  const CellLayout layout_;
  const AreaFilter across_, down_;
};

// The texts as characters over the picture, in their colours; the picture's own cells stay
// clear, so that the image under them shows.
std::vector<uint32_t> textCells(const FrameEncoder& e, const pc::Framebuffer& fb) {
  return composeCells(fb, cellLayoutOf(e.target, e.placement), e.placement, [](int, int) { return CLEAR_CELL; });
}

// The whole picture, scaled by the terminal to the largest cell area of its shape. Where
// that area has fewer pixels than the picture, the terminal would drop rows and columns of
// its texts: the picture is then scaled here with an area filter, without its texts, placed
// under the text (a negative z-index), and the texts go over it as characters.
class KittyProtocol : public FrameProtocol {
 public:
  EncoderPlacement placement(const EncoderTarget& t, int width, int height) const override {
    EncoderPlacement p;
    p.shownAs = GraphicsProtocol::Kitty;
    pictureCellArea(t, width, height, p.imageColumns, p.imageRows);
    p.pixelWidth = width;
    p.pixelHeight = height;
    p.column = (std::max(1, t.columns) - p.imageColumns) / 2;
    p.row = (std::max(1, t.rows) - p.imageRows) / 2;
    if (t.cellWidthPx > 0 && t.cellHeightPx > 0 &&
        (p.imageColumns * t.cellWidthPx < width || p.imageRows * t.cellHeightPx < height)) {
      p.textsAsCharacters = true;
      p.pixelWidth = p.imageColumns * t.cellWidthPx;
      p.pixelHeight = p.imageRows * t.cellHeightPx;
      p.column = pictureColumnBesidePanel(std::max(1, t.columns), p.imageColumns);
    }
    return p;
  }

  std::string frame(FrameEncoder& e, const pc::Framebuffer& fb) const override {
    const EncoderPlacement& p = e.placement;
    std::string keys = "a=T,f=100,i=" + std::to_string(KITTY_IMAGE_ID) + ",p=1,q=2,C=1,c=" +
                       std::to_string(p.imageColumns) + ",r=" + std::to_string(p.imageRows);
    if (!p.textsAsCharacters)
      return "\x1b" "7" + cursorTo(p.row, p.column) + chunked(keys, framebufferPng(fb)) + "\x1b" "8";
    const std::vector<uint32_t> cells = textCells(e, fb);
    const SmallWindowPicture picture(e, fb, cells);
    std::string out = "\x1b" "7" + cursorTo(p.row, p.column) +
                      chunked(keys + ",z=-1", picture.png(0, 0, p.pixelWidth - 1, p.pixelHeight - 1)) + "\x1b" "8";
    e.shownInk = fb.textInk;
    e.cells.clear();
    return out + cellBytes(cells, e.cells, cellLayoutOf(e.target, p));
  }

  std::optional<std::string> changes(FrameEncoder& e, const pc::Framebuffer& fb, bool marked) const override {
    if (!e.placement.textsAsCharacters)
      return bandChanges(e, fb, marked, KITTY_BAND_GAP,
                         [&](const std::vector<PixelRect>& bands) { return kittyBands(fb, bands); });
    // A text's ink counts as a change too: a text that comes or goes changes the picture
    // under it even where its pixels stay.
    if (e.shownInk.size() != fb.textInk.size()) return std::nullopt;
    const std::vector<PixelRect> bands = changedBands(e.shown, fb, KITTY_BAND_GAP, marked, &e.shownInk);
    if (coversMuch(bands, fb)) return std::nullopt;
    const std::vector<uint32_t> cells = textCells(e, fb);
    std::string out = SmallWindowPicture(e, fb, cells).edits(bands, e.cells);
    rememberRects(e, fb, bands);
    for (const PixelRect& b : bands)
      for (int y = b.y0; y <= b.y1; ++y) {
        const size_t at = static_cast<size_t>(y) * fb.width + b.x0;
        std::copy_n(fb.textInk.begin() + static_cast<long>(at), b.x1 - b.x0 + 1,
                    e.shownInk.begin() + static_cast<long>(at));
      }
    return out + cellBytes(cells, e.cells, cellLayoutOf(e.target, e.placement));
  }

  std::string removal() const override {
    return "\x1b_Ga=d,d=I,i=" + std::to_string(KITTY_IMAGE_ID) + ",q=2\x1b\\";
  }
};

}  // namespace

const FrameProtocol& kittyProtocol() {
  static const KittyProtocol protocol;
  return protocol;
}

}  // namespace terminal::encoder_detail
