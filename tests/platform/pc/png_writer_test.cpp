// Tests of the framebuffer's PNG images: read back with libpng, pixel for pixel in the palette's colours.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "harness/png_image.h"
#include "harness/temp_dir.h"
#include "platform/pc/framebuffer.h"
#include "platform/pc/png_writer.h"

namespace {

// Fills the shared framebuffer with known palette indices, encodes it as PNG and compares the
// decoded pixels with the colours those indices stand for. The framebuffer is one object used by
// every test here, so each test sets its size before drawing or encoding. Whole frames, enlarged
// frames and clipped rectangles are checked in memory; the last test goes through a file and
// checks only its signature.
TEST(PngWriter, EveryPixelComesBackInItsPaletteColour) {
  pc::resizeFramebuffer(640, 350);
  auto& fb = pc::framebuffer();
  for (int y = 0; y < fb.height; ++y)
    for (int x = 0; x < fb.width; ++x) fb.at(x, y) = static_cast<uint8_t>((x / 7 + y * 3) & 15);
  const harness::RgbImage image = harness::decodePng(pc::framebufferPng(fb));
  ASSERT_EQ(image.width, 640);
  ASSERT_EQ(image.height, 350);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      ASSERT_EQ(image.at(x, y), pc::paletteRgb(fb.at(x, y))) << x << "," << y;
}

TEST(PngWriter, ScaledPicturesMakeEachPixelABlockInTheGivenColours) {
  pc::resizeFramebuffer(640, 200);
  auto& fb = pc::framebuffer();
  for (int y = 0; y < fb.height; ++y)
    for (int x = 0; x < fb.width; ++x) fb.at(x, y) = static_cast<uint8_t>((x * 5 + y) & 15);
  pc::PngPalette colours;
  // The largest entry is 0x010203 * 195 = 12879945, below 2^24, so the sixteen colours stay
  // distinct 24-bit values.
  for (int c = 0; c < 16; ++c) colours[c] = 0x010203u * static_cast<uint32_t>(c * 13);
  for (int scale : {1, 3}) {
    const harness::RgbImage image = harness::decodePng(pc::framebufferPng(fb, scale, colours));
    ASSERT_EQ(image.width, 640 * scale);
    ASSERT_EQ(image.height, 200 * scale);
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x)
        ASSERT_EQ(image.at(x, y), colours[fb.at(x / scale, y / scale)]) << x << "," << y;
  }
  EXPECT_TRUE(pc::framebufferPng(fb, 0, colours).empty());
}

TEST(PngWriter, RectanglesAreClippedToTheFramebuffer) {
  pc::resizeFramebuffer(640, 200);
  auto& fb = pc::framebuffer();
  fb.at(637, 0) = 14;
  // Columns 637 to 645 are cut to 637 to 639, and rows -5 to 2 to 0 to 2, so framebuffer pixel
  // (637, 0) becomes image pixel (0, 0).
  const harness::RgbImage image = harness::decodePng(pc::framebufferPng(fb, 637, -5, 9, 8));
  ASSERT_EQ(image.width, 3);  // an odd width also tests the last half byte
  ASSERT_EQ(image.height, 3);
  EXPECT_EQ(image.at(0, 0), 0xFFFF55u);
  EXPECT_EQ(image.at(1, 0), 0u);
  // Column 700 lies wholly past the 640 columns, so nothing is left to encode.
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
