// PNG images of the framebuffer (16-colour palette PNGs), in memory or as a file.
#pragma once
#include <cstdint>
#include <string>

#include "platform/pc/framebuffer.h"

namespace pc {

// The colours of the 16 framebuffer colours in a picture, as 0xRRGGBB.
using PngPalette = uint32_t[16];

// The PNG bytes of the rectangle (x, y, width, height) of the framebuffer, clipped to it;
// empty when nothing is left or libpng fails.
std::string framebufferPng(const Framebuffer& fb, int x, int y, int width, int height);
std::string framebufferPng(const Framebuffer& fb);
// The whole framebuffer with each pixel a scale x scale block, in the given colours.
std::string framebufferPng(const Framebuffer& fb, int scale, const PngPalette& palette);

// Writes the whole framebuffer as a PNG file, in its own colours or with each pixel a
// scale x scale block in the given ones: 0 on success, -1 when it could not be written.
int writeFramebufferPng(const Framebuffer& fb, const std::string& path);
int writeFramebufferPng(const Framebuffer& fb, int scale, const PngPalette& palette,
                        const std::string& path);

}  // namespace pc
