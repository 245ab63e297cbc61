// PNG images with libpng: the framebuffer in 4-bit indexed pixels and the standard palette, and truecolour pictures.
#include "platform/pc/png_writer.h"

#include <png.h>

#include <cerrno>
#include <vector>

namespace pc {
namespace {

// The io pointer is the string that encode registers with png_set_write_fn, so each chunk libpng
// produces lands at its end.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), length);
}

void noFlush(png_structp) {}

// The shared table is refilled on every call, so a palette change shows in the next picture.
const PngPalette& screenColours() {
  static PngPalette colours;
  for (int i = 0; i < 16; ++i) colours[i] = paletteRgb(i);
  return colours;
}

struct PngRegion {
  int x, y, width, height;
  int scale;
};

// A libpng writer, released on destruction.
struct PngWrite {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  ~PngWrite() {
    if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
  }
};

// Encodes a picture of width x height into out, in pixels of bitDepth bits per channel:
// palette indices when there is a palette, else red, green and blue. fill(y, row) makes
// each row's bytes. False when libpng reports an error.
template <typename FillRow>
bool encodeRows(int width, int height, int bitDepth, const std::vector<png_color>& palette,
                FillRow fill, std::string& out) {
  const size_t channels = palette.empty() ? 3 : 1;
  PngWrite w;
  if (!w.info) return false;
  // Made before the jump point: nothing after it changes what a jump back would destroy.
  std::vector<png_byte> row((static_cast<size_t>(width) * channels * bitDepth + 7) / 8);
  if (setjmp(png_jmpbuf(w.png))) return false;
  png_set_write_fn(w.png, &out, appendBytes, noFlush);
  png_set_IHDR(w.png, w.info, width, height, bitDepth,
               palette.empty() ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!palette.empty())
    png_set_PLTE(w.png, w.info, palette.data(), static_cast<int>(palette.size()));
  png_set_compression_level(w.png, 6);
  png_write_info(w.png, w.info);
  for (int y = 0; y < height; ++y) {
    fill(y, row.data());
    png_write_row(w.png, row.data());
  }
  png_write_end(w.png, nullptr);
  return true;
}

// Encodes the framebuffer's region, in 4-bit indexed pixels of the given colours, into
// out; false when libpng reports an error.
bool encode(const Framebuffer& fb, const PngRegion& r, const PngPalette& colours,
            std::string& out) {
  const int width = r.width * r.scale, height = r.height * r.scale;
  std::vector<png_color> palette(16);
  for (int i = 0; i < 16; ++i) {
    uint32_t rgb = colours[i];
    palette[i].red = static_cast<png_byte>(rgb >> 16);
    palette[i].green = static_cast<png_byte>(rgb >> 8);
    palette[i].blue = static_cast<png_byte>(rgb);
  }
  auto fill = [&](int line, png_byte* row) {
    const uint8_t* src = &fb.pixels[static_cast<size_t>(r.y + line / r.scale) * fb.width + r.x];
    auto pixel = [&](int c) { return c < width ? src[c / r.scale] & 15 : 0; };
    for (int c = 0; c < width; c += 2)
      row[c / 2] = static_cast<png_byte>(pixel(c) << 4 | pixel(c + 1));
  };
  return encodeRows(width, height, 4, palette, fill, out);
}

}  // namespace

std::string framebufferPng(const Framebuffer& fb, int x, int y, int width, int height) {
  // Cutting the left edge shortens the width too: x -10 with width 50 becomes x 0 with width 40.
  if (x < 0) {
    width += x;
    x = 0;
  }
  if (y < 0) {
    height += y;
    y = 0;
  }
  if (x + width > fb.width) width = fb.width - x;
  if (y + height > fb.height) height = fb.height - y;
  std::string out;
  // A rectangle wholly outside ends up with a size of zero or less. The pixel count is checked
  // because encode indexes the pixels without bounds checks.
  if (width <= 0 || height <= 0 || fb.pixels.size() < static_cast<size_t>(fb.width) * fb.height)
    return out;
  if (!encode(fb, {x, y, width, height, 1}, screenColours(), out)) out.clear();
  return out;
}

std::string framebufferPng(const Framebuffer& fb) {
  return framebufferPng(fb, 0, 0, fb.width, fb.height);
}

std::string framebufferPng(const Framebuffer& fb, int scale, const PngPalette& palette) {
  std::string out;
  if (scale < 1 || fb.width <= 0 || fb.height <= 0 ||
      fb.pixels.size() < static_cast<size_t>(fb.width) * fb.height)
    return out;
  if (!encode(fb, {0, 0, fb.width, fb.height, scale}, palette, out)) out.clear();
  return out;
}

std::string rgbPng(const std::vector<uint32_t>& pixels, int width, int height) {
  std::string out;
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height) return out;
  auto fill = [&](int y, png_byte* row) {
    const uint32_t* src = &pixels[static_cast<size_t>(y) * width];
    for (int x = 0; x < width; ++x) {
      row[3 * x] = static_cast<png_byte>(src[x] >> 16);
      row[3 * x + 1] = static_cast<png_byte>(src[x] >> 8);
      row[3 * x + 2] = static_cast<png_byte>(src[x]);
    }
  };
  if (!encodeRows(width, height, 8, {}, fill, out)) out.clear();
  return out;
}

int writePngFile(const std::string& png, const std::string& path, FileWriteOutcome* why) {
  const FileWriteOutcome outcome =
      png.empty() ? FileWriteOutcome{FileWriteResult::FAILED, ENOMEM} : replaceFile(path, png);
  if (why != nullptr) *why = outcome;
  return outcome.written() ? 0 : -1;
}

int writeFramebufferPng(const Framebuffer& fb, const std::string& path, FileWriteOutcome* why) {
  return writePngFile(framebufferPng(fb), path, why);
}

}  // namespace pc
