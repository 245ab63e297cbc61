// The framebuffer in the kitty graphics protocol: one PNG image placed over the cells, edited in place.
#include "platform/terminal/framebuffer_encoder_parts.h"
#include "platform/pc/png_writer.h"

namespace terminal::encoder_detail {

namespace {

// Our image's number on the terminal.
constexpr int KITTY_IMAGE_ID = 1994;
constexpr size_t KITTY_CHUNK = 4096;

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

}  // namespace

std::string kittyFrame(const pc::Framebuffer& fb, const EncoderPlacement& p) {
  std::string keys = "a=T,f=100,i=" + std::to_string(KITTY_IMAGE_ID) + ",p=1,q=2,C=1,c=" +
                     std::to_string(p.imageColumns) + ",r=" + std::to_string(p.imageRows);
  return "\x1b" "7" + cursorTo(p.row, p.column) + chunked(keys, framebufferPng(fb)) + "\x1b" "8";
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

std::string kittyRemoval() { return "\x1b_Ga=d,d=I,i=" + std::to_string(KITTY_IMAGE_ID) + ",q=2\x1b\\"; }

}  // namespace terminal::encoder_detail
