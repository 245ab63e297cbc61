// The sixel encoder as it was before band filling and change marks, kept for the benchmark to compare with.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/pc/framebuffer.h"
#include "platform/terminal/framebuffer_encoder.h"

namespace sixel_before {

struct Rect {
  int x0, y0, x1, y1;
};

inline void appendRun(std::string& out, char c, int n) {
  if (n >= 4) {
    out += '!';
    out += std::to_string(n);
    out += c;
  } else {
    out.append(static_cast<size_t>(n), c);
  }
}

// Every colour of a band drawn where it lies, the commonest one included; no scaling (the
// benchmark's terminal takes the picture at its size).
inline std::string image(const pc::Framebuffer& fb, int x, int y, int width, int height) {
  bool used[16] = {};
  for (int r = 0; r < height; ++r)
    for (int i = 0; i < width; ++i) used[fb.at(x + i, y + r) & 15] = true;
  std::string out = "\x1bP0;1;0q\"1;1;";
  out.append(std::to_string(width)).append(1, ';').append(std::to_string(height));
  for (int c = 0; c < 16; ++c) {
    if (!used[c]) continue;
    uint32_t rgb = pc::paletteRgb(c);
    auto pct = [](uint32_t v) { return std::to_string(((v & 255) * 100 + 127) / 255); };
    out.append(1, '#').append(std::to_string(c)).append(";2;").append(pct(rgb >> 16));
    out.append(1, ';').append(pct(rgb >> 8)).append(1, ';').append(pct(rgb));
  }
  std::vector<uint8_t> bits(static_cast<size_t>(16) * width);
  for (int band = 0; band < height; band += 6) {
    std::fill(bits.begin(), bits.end(), 0);
    bool present[16] = {};
    for (int r = 0; r < 6 && band + r < height; ++r) {
      const uint8_t* row = &fb.pixels[static_cast<size_t>(y + band + r) * fb.width + x];
      for (int i = 0; i < width; ++i) {
        int c = row[i] & 15;
        bits[static_cast<size_t>(c) * width + i] |= static_cast<uint8_t>(1 << r);
        present[c] = true;
      }
    }
    bool first = true;
    for (int c = 0; c < 16; ++c) {
      if (!present[c]) continue;
      if (!first) out += '$';
      first = false;
      out += '#' + std::to_string(c);
      const uint8_t* line = &bits[static_cast<size_t>(c) * width];
      int end = width;
      while (end > 0 && line[end - 1] == 0) --end;
      for (int i = 0; i < end;) {
        int j = i;
        while (j < end && line[j] == line[i]) ++j;
        appendRun(out, static_cast<char>('?' + line[i]), j - i);
        i = j;
      }
    }
    if (band + 6 < height) out += '-';
  }
  out += "\x1b\\";
  return out;
}

inline std::string fullFrame(const pc::Framebuffer& fb) {
  return "\x1b" "7\x1b[H" + image(fb, 0, 0, fb.width, fb.height) + "\x1b" "8";
}

// Every pixel compared with the copy, one by one.
inline std::vector<Rect> changedBands(const std::vector<uint8_t>& before, const pc::Framebuffer& fb, int gap) {
  std::vector<int> top(fb.width, -1), bottom(fb.width, -1);
  for (int y = 0; y < fb.height; ++y) {
    const uint8_t* a = &before[static_cast<size_t>(y) * fb.width];
    const uint8_t* b = &fb.pixels[static_cast<size_t>(y) * fb.width];
    for (int x = 0; x < fb.width; ++x)
      if (a[x] != b[x]) {
        if (top[x] < 0) top[x] = y;
        bottom[x] = y;
      }
  }
  std::vector<Rect> bands;
  for (int x = 0; x < fb.width; ++x) {
    if (top[x] < 0) continue;
    if (!bands.empty() && x - bands.back().x1 <= gap) {
      Rect& b = bands.back();
      b.x1 = x;
      b.y0 = std::min(b.y0, top[x]);
      b.y1 = std::max(b.y1, bottom[x]);
    } else {
      bands.push_back({x, top[x], x, bottom[x]});
    }
  }
  return bands;
}

// What the terminal shows, and the bytes of a change: the changed bands widened to whole
// cells of cw x ch pixels, and the whole copy taken again.
struct Encoder {
  std::vector<uint8_t> shown;

  std::string full(const pc::Framebuffer& fb) {
    shown = fb.pixels;
    return fullFrame(fb);
  }

  std::string changes(const pc::Framebuffer& fb, int cw, int ch) {
    if (shown == fb.pixels) return "";
    std::string out = "\x1b" "7";
    for (const Rect& b : changedBands(shown, fb, cw)) {
      int col0 = b.x0 / cw, col1 = b.x1 / cw, row0 = b.y0 / ch, row1 = b.y1 / ch;
      int px = col0 * cw, py = row0 * ch;
      int pw = std::min((col1 + 1) * cw, fb.width) - px;
      int ph = std::min((row1 + 1) * ch, fb.height) - py;
      out += "\x1b[" + std::to_string(row0 + 1) + ";" + std::to_string(col0 + 1) + "H";
      out += image(fb, px, py, pw, ph);
    }
    out += "\x1b" "8";
    shown = fb.pixels;
    return out;
  }
};

}  // namespace sixel_before
