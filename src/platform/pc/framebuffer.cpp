// The graphics framebuffer and the standard 16-colour palette.
#include "platform/pc/framebuffer.h"

namespace pc {
namespace {
bool shown = false;
}

Framebuffer& framebuffer() {
  static Framebuffer fb = [] {
    Framebuffer start;
    start.pixels.assign(static_cast<size_t>(start.width) * start.height, 0);
    return start;
  }();
  return fb;
}

void resizeFramebuffer(int width, int height) {
  Framebuffer& fb = framebuffer();
  fb.width = width;
  fb.height = height;
  fb.pixels.assign(static_cast<size_t>(width) * height, 0);
  fb.markAllChanged();
}

void Framebuffer::takeChanges() {
  allChanged = false;
  changedTop.assign(static_cast<size_t>(width), static_cast<int16_t>(height));
  changedBottom.assign(static_cast<size_t>(width), -1);
  changedLeft = width;
  changedRight = -1;
  ++takes;
}

void setGraphicsShown(bool on) { shown = on; }
bool graphicsShown() { return shown; }

void resetFramebuffer() {
  const Framebuffer start;
  resizeFramebuffer(start.width, start.height);
  shown = false;
}

uint32_t paletteRgb(int index) {
  static const uint32_t palette[16] = {
      0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  return palette[index & 15];
}

}  // namespace pc
