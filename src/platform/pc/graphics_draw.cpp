// The graphics layer's pixels, lines, rectangles, bars and screen clearing.
#include <utility>

#include "platform/pc/framebuffer.h"
#include "platform/pc/graphics.h"
#include "platform/pc/graphics_state.h"

namespace pc {
namespace graphics_detail {

// Draws into the shared framebuffer, clipped to the screen, with the settings held in state().
// Lines and rectangles end in plot(), which applies the write mode; putPixel and bar store their
// colour directly and ignore it. A shape that may meet a pixel twice is first marked in a
// PixelMask, then plotted from it once. The drawing calls return early with an error while
// graphics is closed; getPixel and moveTo make no such check.
void plot(int x, int y, int color) {
  Framebuffer& fb = framebuffer();
  if (x < 0 || y < 0 || x >= fb.width || y >= fb.height) return;
  uint8_t& p = fb.at(x, y);
  if (state().writeMode == XOR_PUT)
    p = static_cast<uint8_t>((p ^ color) & 15);
  else
    p = static_cast<uint8_t>(color & 15);
}

void PixelMask::reset(int l, int t, int w, int h) {
  // Only the part on the screen is kept: nothing outside it is ever drawn.
  const Framebuffer& fb = framebuffer();
  int r = l + w, b = t + h;
  left = l < 0 ? 0 : l;
  top = t < 0 ? 0 : t;
  // The right edge is clipped before the clipped left is taken off: l = -1 and w = 5 give r = 4,
  // left = 0 and width 4. A box wholly off the screen comes out negative and is set to 0, so that
  // bits is empty and mark() rejects every pixel.
  width = (r > fb.width ? fb.width : r) - left;
  height = (b > fb.height ? fb.height : b) - top;
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  bits.assign(static_cast<size_t>(width) * height, 0);
}

void PixelMask::mark(int x, int y) {
  int cx = x - left, cy = y - top;
  if (cx < 0 || cy < 0 || cx >= width || cy >= height) return;
  bits[static_cast<size_t>(cy) * width + cx] = 1;
}

void PixelMask::plotAll(int color) const {
  for (int cy = 0; cy < height; ++cy)
    for (int cx = 0; cx < width; ++cx)
      if (bits[static_cast<size_t>(cy) * width + cx]) plot(left + cx, top + cy, color);
}

}  // namespace graphics_detail

using graphics_detail::plot;
using graphics_detail::state;

namespace {

// False (and the error grNoInitGraph) while graphics is not open.
bool drawable() {
  if (state().open) return true;
  state().lastError = grNoInitGraph;
  return false;
}

}  // namespace

void clearDevice() {
  if (!drawable()) return;
  Framebuffer& fb = framebuffer();
  // Filling the buffer wholesale replaces each pixel with 0 and keeps the size; the text records
  // must go too, as their pixels no longer exist.
  fb.pixels.assign(fb.pixels.size(), 0);
  forgetAllTexts();
  fb.markAllChanged();
  state().cpX = 0;
  state().cpY = 0;
}

void putPixel(int x, int y, int color) {
  if (!drawable()) return;
  Framebuffer& fb = framebuffer();
  if (x < 0 || y < 0 || x >= fb.width || y >= fb.height) return;
  fb.at(x, y) = static_cast<uint8_t>(color & 15);
}

int getPixel(int x, int y) {
  // There is no check for open graphics here, and a point off the screen reads as 0, the same as a
  // black pixel.
  const Framebuffer& fb = framebuffer();
  if (x < 0 || y < 0 || x >= fb.width || y >= fb.height) return 0;
  return fb.at(x, y);
}

void line(int x1, int y1, int x2, int y2) {
  if (!drawable()) return;
  const auto& s = state();
  int color = s.color;
  if (s.thickness == NORM_WIDTH) {
    // One pixel per step: no pixel is met twice.
    graphics_detail::rasterLine(x1, y1, x2, y2, 1, s.linePattern, [color](int x, int y) { plot(x, y, color); });
    return;
  }
  graphics_detail::PixelMask mask;
  // The box has a margin of one pixel on each side for the thick line's outer pixels: x from 10 to
  // 14 gives left 9 and width 7, columns 9 to 15.
  int left = (x1 < x2 ? x1 : x2) - 1, top = (y1 < y2 ? y1 : y2) - 1;
  mask.reset(left, top, (x1 > x2 ? x1 - x2 : x2 - x1) + 3, (y1 > y2 ? y1 - y2 : y2 - y1) + 3);
  graphics_detail::rasterLine(x1, y1, x2, y2, s.thickness, s.linePattern, [&mask](int x, int y) { mask.mark(x, y); });
  mask.plotAll(color);
}

void moveTo(int x, int y) {
  state().cpX = x;
  state().cpY = y;
}

void lineTo(int x, int y) {
  line(state().cpX, state().cpY, x, y);
  // The position moves even if line() drew nothing because graphics is closed.
  moveTo(x, y);
}

int getX() { return state().cpX; }
int getY() { return state().cpY; }

void rectangle(int left, int top, int right, int bottom) {
  if (!drawable()) return;
  // The corners may come in any order; they are sorted first because the mask needs a positive
  // width and height.
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  const auto& s = state();
  graphics_detail::PixelMask mask;
  mask.reset(left - 1, top - 1, right - left + 3, bottom - top + 3);
  auto mark = [&mask](int x, int y) { mask.mark(x, y); };
  // The sides run round from the top left corner, and the line pattern starts afresh on each.
  // Neighbouring sides share a corner, which the mask keeps as one pixel; plotted twice in XOR
  // mode it would vanish.
  graphics_detail::rasterLine(left, top, right, top, s.thickness, s.linePattern, mark);
  graphics_detail::rasterLine(right, top, right, bottom, s.thickness, s.linePattern, mark);
  graphics_detail::rasterLine(right, bottom, left, bottom, s.thickness, s.linePattern, mark);
  graphics_detail::rasterLine(left, bottom, left, top, s.thickness, s.linePattern, mark);
  mask.plotAll(s.color);
}

void bar(int left, int top, int right, int bottom) {
  if (!drawable()) return;
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  Framebuffer& fb = framebuffer();
  if (left < 0) left = 0;
  if (top < 0) top = 0;
  // Both ends are inclusive, so the last column is width - 1. A bar wholly beyond an edge ends up
  // with left > right or top > bottom: the loops do not run and no text is forgotten.
  if (right >= fb.width) right = fb.width - 1;
  if (bottom >= fb.height) bottom = fb.height - 1;
  const auto& s = state();
  auto color = static_cast<uint8_t>(s.fillPattern == EMPTY_FILL ? 0 : s.fillColor);
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) fb.at(x, y) = color;
  if (left <= right && top <= bottom) forgetTextsIn(left, top, right, bottom);
}

}  // namespace pc
