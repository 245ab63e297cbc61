// The framebuffer in the kitty graphics protocol: one PNG image placed over the cells, edited in place.
#include "platform/pc/png_writer.h"
#include "platform/terminal/framebuffer_protocol.h"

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

std::string kittyBands(const pc::Framebuffer& fb, const std::vector<PixelRect>& bands) {
  std::string out;
  for (const PixelRect& b : bands) {
    std::string keys = "a=f,r=1,f=100,i=" + std::to_string(KITTY_IMAGE_ID) + ",q=2,x=" + std::to_string(b.x0) +
                       ",y=" + std::to_string(b.y0);
    out += chunked(keys, framebufferPng(fb, b.x0, b.y0, b.x1 - b.x0 + 1, b.y1 - b.y0 + 1));
  }
  return out;
}

// The whole picture, scaled by the terminal to the largest cell area of its shape, centred.
class KittyProtocol : public FrameProtocol {
 public:
  EncoderPlacement placement(const EncoderTarget& t, int width, int height) const override {
    EncoderPlacement p;
    pictureCellArea(t, width, height, p.imageColumns, p.imageRows);
    p.pixelWidth = width;
    p.pixelHeight = height;
    p.column = (std::max(1, t.columns) - p.imageColumns) / 2;
    p.row = (std::max(1, t.rows) - p.imageRows) / 2;
    return p;
  }

  std::string frame(FrameEncoder& e, const pc::Framebuffer& fb) const override {
    const EncoderPlacement& p = e.placement;
    std::string keys = "a=T,f=100,i=" + std::to_string(KITTY_IMAGE_ID) + ",p=1,q=2,C=1,c=" +
                       std::to_string(p.imageColumns) + ",r=" + std::to_string(p.imageRows);
    return "\x1b" "7" + cursorTo(p.row, p.column) + chunked(keys, framebufferPng(fb)) + "\x1b" "8";
  }

  std::optional<std::string> changes(FrameEncoder& e, const pc::Framebuffer& fb, bool marked) const override {
    return bandChanges(e, fb, marked, KITTY_BAND_GAP,
                       [&](const std::vector<PixelRect>& bands) { return kittyBands(fb, bands); });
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
