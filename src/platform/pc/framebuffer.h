// The graphics framebuffer of our PC: 16-colour indexed pixels, shown instead of the text screen while on.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace pc {

struct Framebuffer {
  int width = 640;
  int height = 480;
  std::vector<uint8_t> pixels;  // palette indices 0-15, row by row
  uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  uint8_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

Framebuffer& framebuffer();

// Gives the framebuffer a size (640 x 480, 640 x 350 or 640 x 200) and clears it to 0.
void resizeFramebuffer(int width, int height);

// While true the presenter shows the framebuffer instead of the text screen.
void setGraphicsShown(bool shown);
bool graphicsShown();

// Back to the start of the program: 640 x 480, all pixels 0, the text screen shown.
void resetFramebuffer();

// The standard 16-colour palette as 0xRRGGBB.
uint32_t paletteRgb(int index);

}  // namespace pc
