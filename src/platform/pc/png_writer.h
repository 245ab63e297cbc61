// PNG images of the framebuffer (16-colour palette PNGs), in memory or as a file, and of truecolour pictures.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/pc/framebuffer.h"
#include "platform/pc/safe_file.h"

namespace pc {

// The colours of the 16 framebuffer colours in a picture, as 0xRRGGBB.
using PngPalette = uint32_t[16];

// The PNG bytes of the rectangle (x, y, width, height) of the framebuffer, clipped to it;
// empty when nothing is left or libpng fails.
std::string framebufferPng(const Framebuffer& fb, int x, int y, int width, int height);
std::string framebufferPng(const Framebuffer& fb);
// The whole framebuffer with each pixel a scale x scale block, in the given colours.
std::string framebufferPng(const Framebuffer& fb, int scale, const PngPalette& palette);

// The PNG bytes of a truecolour picture, its pixels 0xRRGGBB row by row; empty when the
// size does not match or libpng fails.
std::string rgbPng(const std::vector<uint32_t>& pixels, int width, int height);

// Writes PNG bytes made by the functions above as the file at path, replacing it whole (see
// replaceFile): 0 on success, -1 when it could not be written (or png is empty: the
// encoding failed), with the reason in why.
int writePngFile(const std::string& png, const std::string& path, FileWriteOutcome* why = nullptr);
// The same for the whole framebuffer in its own colours.
int writeFramebufferPng(const Framebuffer& fb, const std::string& path, FileWriteOutcome* why = nullptr);

}  // namespace pc
