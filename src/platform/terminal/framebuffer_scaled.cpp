// The framebuffer scaled down with an area filter: every source pixel counts, so thin lines fade rather than vanish.
#include "platform/terminal/framebuffer_scaled.h"

#include <algorithm>

namespace terminal::encoder_detail {

AreaFilter::AreaFilter(int n, int out)
    : n_(std::max(1, n)), out_(std::max(1, out)), first_(out_), last_(out_), offset_(out_) {
  for (int o = 0; o < out_; ++o) {
    first_[o] = static_cast<int>(static_cast<int64_t>(o) * n_ / out_);
    // The span's end is rounded up, then made inclusive, so a partly covered last pixel still
    // counts.
    last_[o] = std::min(n_ - 1, static_cast<int>((static_cast<int64_t>(o + 1) * n_ + out_ - 1) / out_) - 1);
    // Output pixel o spans [o * n / out, (o + 1) * n / out) in source pixels.
    const double from = static_cast<double>(o) * n_ / out_, to = static_cast<double>(o + 1) * n_ / out_;
    offset_[o] = static_cast<int>(weights_.size());
    for (int s = first_[o]; s <= last_[o]; ++s)
      weights_.push_back(std::max(0.0, std::min<double>(to, s + 1) - std::max<double>(from, s)) / (to - from));
  }
}

// Rounds down where outLast rounds up, so a source pixel on a boundary yields both outputs it
// touches: for 5 into 2, source 2 gives 0 and 1.
int AreaFilter::outFirst(int from) const {
  return std::clamp(static_cast<int>(static_cast<int64_t>(from) * out_ / n_), 0, out_ - 1);
}

int AreaFilter::outLast(int to) const {
  return std::clamp(static_cast<int>((static_cast<int64_t>(to + 1) * out_ + n_ - 1) / n_) - 1, 0, out_ - 1);
}

// The rectangle must lie within both filters' sizes, as their tables are read unchecked; an empty
// one gives an empty result.
std::vector<uint32_t> scaledTextless(const pc::Framebuffer& fb, const AreaFilter& across, const AreaFilter& down,
                                     int x0, int y0, int x1, int y1) {
  const int w = x1 - x0 + 1, h = y1 - y0 + 1;
  std::vector<uint32_t> out;
  if (w <= 0 || h <= 0) return out;
  // The source pixels behind the output rectangle, with the texts' ink in the colours they
  // were drawn on.
  const int sx0 = across.first(x0), sx1 = std::min(fb.width - 1, across.last(x1));
  const int sy0 = down.first(y0), sy1 = std::min(fb.height - 1, down.last(y1));
  const int sw = sx1 - sx0 + 1, sh = sy1 - sy0 + 1;
  // Ink is replaced in a copy of the colour indices, before averaging, so that it cannot bleed
  // into neighbouring output pixels.
  std::vector<uint8_t> source(static_cast<size_t>(sw) * sh);
  for (int y = 0; y < sh; ++y)
    std::copy_n(&fb.pixels[static_cast<size_t>(sy0 + y) * fb.width + sx0], sw, &source[static_cast<size_t>(y) * sw]);
  for (const pc::TextRun& run : fb.texts) {
    if (run.inkRight < sx0 || run.inkLeft > sx1 || run.inkBottom < sy0 || run.inkTop > sy1) continue;
    for (int y = std::max(sy0, run.inkTop); y <= std::min(sy1, run.inkBottom); ++y)
      for (int x = std::max(sx0, run.inkLeft); x <= std::min(sx1, run.inkRight); ++x)
        if (run.lit(x, y)) source[static_cast<size_t>(y - sy0) * sw + (x - sx0)] = run.background;
  }
  uint32_t palette[16];
  for (int i = 0; i < 16; ++i) palette[i] = pc::paletteRgb(i);
  out.resize(static_cast<size_t>(w) * h);
  for (int oy = y0; oy <= y1; ++oy)
    for (int ox = x0; ox <= x1; ++ox) {
      double r = 0, g = 0, b = 0;
      for (int sy = down.first(oy); sy <= std::min(sy1, down.last(oy)); ++sy) {
        const double wy = down.weight(oy, sy - down.first(oy));
        for (int sx = across.first(ox); sx <= std::min(sx1, across.last(ox)); ++sx) {
          // The two axes' shares multiply to the share of the area.
          const double wxy = across.weight(ox, sx - across.first(ox)) * wy;
          const uint32_t c = palette[source[static_cast<size_t>(sy - sy0) * sw + (sx - sx0)] & 15];
          r += wxy * (c >> 16);
          g += wxy * ((c >> 8) & 255);
          b += wxy * (c & 255);
        }
      }
      // Weights add up to about 1 at most, so rounding keeps each channel within its 8 bits.
      out[static_cast<size_t>(oy - y0) * w + (ox - x0)] = static_cast<uint32_t>(r + 0.5) << 16 |
                                                          static_cast<uint32_t>(g + 0.5) << 8 |
                                                          static_cast<uint32_t>(b + 0.5);
    }
  return out;
}

}  // namespace terminal::encoder_detail
