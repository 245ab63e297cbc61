// Tests of the framebuffer's PNG images: read back with libpng, pixel for pixel in the palette's colours.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "harness/temp_dir.h"
#include "platform/pc/framebuffer.h"
#include "platform/pc/png_writer.h"

namespace {

// Decodes PNG bytes to RGB; width and height are set, empty on failure.
std::vector<uint8_t> decodeRgb(const std::string& bytes, int& width, int& height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  std::vector<uint8_t> rgb;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return rgb;
  image.format = PNG_FORMAT_RGB;
  rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) rgb.clear();
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return rgb;
}

TEST(PngWriter, EveryPixelComesBackInItsPaletteColour) {
  pc::resizeFramebuffer(640, 350);
  auto& fb = pc::framebuffer();
  for (int y = 0; y < fb.height; ++y)
    for (int x = 0; x < fb.width; ++x) fb.at(x, y) = static_cast<uint8_t>((x / 7 + y * 3) & 15);
  int w = 0, h = 0;
  auto rgb = decodeRgb(pc::framebufferPng(fb), w, h);
  ASSERT_EQ(w, 640);
  ASSERT_EQ(h, 350);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t want = pc::paletteRgb(fb.at(x, y));
      const uint8_t* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
      ASSERT_EQ(static_cast<uint32_t>(p[0] << 16 | p[1] << 8 | p[2]), want) << x << "," << y;
    }
}

TEST(PngWriter, RectanglesAreClippedToTheFramebuffer) {
  pc::resizeFramebuffer(640, 200);
  auto& fb = pc::framebuffer();
  fb.at(637, 0) = 14;
  int w = 0, h = 0;
  auto rgb = decodeRgb(pc::framebufferPng(fb, 637, -5, 9, 8), w, h);
  ASSERT_EQ(w, 3);  // an odd width also tests the last half byte
  ASSERT_EQ(h, 3);
  EXPECT_EQ(rgb[0], 0xFF);
  EXPECT_EQ(rgb[2], 0x55);
  EXPECT_EQ(rgb[3], 0);
  EXPECT_TRUE(pc::framebufferPng(fb, 700, 0, 10, 10).empty());
}

TEST(PngWriter, WritesAFileAndReportsWhenItCannot) {
  pc::resizeFramebuffer(640, 480);
  const harness::TempDir dir("png_writer");
  const std::string path = dir.file("frame.png");
  ASSERT_EQ(pc::writeFramebufferPng(pc::framebuffer(), path), 0);
  std::FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  unsigned char sig[8] = {};
  EXPECT_EQ(std::fread(sig, 1, 8, f), 8u);
  std::fclose(f);
  EXPECT_EQ(png_sig_cmp(sig, 0, 8), 0);
  EXPECT_EQ(pc::writeFramebufferPng(pc::framebuffer(), "/nonexistent-dir/frame.png"), -1);
}

}  // namespace
