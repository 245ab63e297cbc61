// Test helper: PNG bytes decoded to RGB with libpng, for comparing pictures pixel by pixel.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace harness {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // 3 bytes a pixel, row by row; empty when decoding failed
  uint32_t at(int x, int y) const {
    const uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
    return static_cast<uint32_t>(p[0] << 16 | p[1] << 8 | p[2]);
  }
};

RgbImage decodePng(const std::string& bytes);

}  // namespace harness
