// The framebuffer scaled down with an area filter into truecolour pixels, its recorded texts left out.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/pc/framebuffer.h"

namespace terminal::encoder_detail {

// How the pixels of n source columns (or rows) fall into `out` smaller ones: each output
// pixel is the average of the source pixels it covers, a source pixel on its edge counting
// with the part that lies inside.
class AreaFilter {
 public:
  AreaFilter(int n, int out);
  int size() const { return out_; }
  // The first and the last source pixel that output pixel o covers.
  int first(int o) const { return first_[o]; }
  int last(int o) const { return last_[o]; }
  // The share of source pixel first(o) + k in output pixel o, for k up to last(o) - first(o).
  double weight(int o, int k) const { return weights_[offset_[o] + k]; }
  // The output pixels that source pixels from..to (inclusive) fall into.
  int outFirst(int from) const;
  int outLast(int to) const;

 private:
  int n_, out_;
  std::vector<int> first_, last_, offset_;
  std::vector<double> weights_;
};

// The output pixels (x0, y0)..(x1, y1) inclusive of the framebuffer scaled by the filters,
// as 0xRRGGBB row by row. The ink of every recorded text is taken as the colour it was
// drawn on, so that the text can be shown as characters over the picture instead.
std::vector<uint32_t> scaledTextless(const pc::Framebuffer& fb, const AreaFilter& across, const AreaFilter& down,
                                     int x0, int y0, int x1, int y1);

}  // namespace terminal::encoder_detail
