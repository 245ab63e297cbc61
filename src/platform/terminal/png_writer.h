// PNG images of the framebuffer (16-colour palette PNGs), in memory or as a file.
#pragma once
#include <string>

#include "platform/pc/framebuffer.h"

namespace terminal {

// The PNG bytes of the rectangle (x, y, width, height) of the framebuffer, clipped to it;
// empty when nothing is left or libpng fails.
std::string framebufferPng(const pc::Framebuffer& fb, int x, int y, int width, int height);
std::string framebufferPng(const pc::Framebuffer& fb);

// Writes the whole framebuffer as a PNG file: 0 on success, -1 when it could not be written.
int writeFramebufferPng(const pc::Framebuffer& fb, const std::string& path);

}  // namespace terminal
