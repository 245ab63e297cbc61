// The graphics framebuffer, the record of the texts drawn into it, and the standard 16-colour palette.
#include "platform/pc/framebuffer.h"

#include <algorithm>

namespace pc {
namespace {
bool shown = false;
}

// Built on the first call at the struct's own 640 x 480, so 307200 bytes of pixels and as many of
// ink. The per-column change arrays stay empty until takeChanges(); until then allChanged is true
// and markChanged() returns before indexing them.
Framebuffer& framebuffer() {
  static Framebuffer fb = [] {
    Framebuffer start;
    start.pixels.assign(static_cast<size_t>(start.width) * start.height, 0);
    start.textInk.assign(start.pixels.size(), 0);
    return start;
  }();
  return fb;
}

void resizeFramebuffer(int width, int height) {
  Framebuffer& fb = framebuffer();
  fb.width = width;
  fb.height = height;
  fb.pixels.assign(static_cast<size_t>(width) * height, 0);
  // The pixels need their new size first, because the text ink is sized from them.
  forgetAllTexts();
  fb.markAllChanged();
}

namespace {

// Forgets the texts with a lit pixel inside the rectangle for which covers(x, y) holds, and
// takes their pixels out of the ink.
template <typename Covers>
void forgetTexts(int left, int top, int right, int bottom, Covers covers) {
  Framebuffer& fb = framebuffer();
  std::erase_if(fb.texts, [&](const TextRun& t) {
    // Only the overlap with the ink box is searched; without one, a loop starts past its end and
    // the text stays.
    const int x0 = std::max(left, t.inkLeft), x1 = std::min(right, t.inkRight);
    const int y0 = std::max(top, t.inkTop), y1 = std::min(bottom, t.inkBottom);
    bool covered = false;
    for (int y = y0; y <= y1 && !covered; ++y)
      for (int x = x0; x <= x1 && !covered; ++x) covered = t.lit(x, y) && covers(x, y);
    if (!covered) return false;
    // The text loses all its ink, also outside the rectangle, since its record goes as a whole.
    for (int y = t.inkTop; y <= t.inkBottom; ++y)
      for (int x = t.inkLeft; x <= t.inkRight; ++x)
        if (t.lit(x, y)) {
          fb.textInk[static_cast<size_t>(y) * fb.width + x] = 0;
          fb.markChanged(x, y);
        }
    return true;
  });
}

}  // namespace

void forgetTextsIn(int left, int top, int right, int bottom) {
  forgetTexts(left, top, right, bottom, [](int, int) { return true; });
}

// Call it before the run joins the list: a run already there would match its own pixels and be
// dropped.
void forgetTextsUnder(const TextRun& run) {
  forgetTexts(run.inkLeft, run.inkTop, run.inkRight, run.inkBottom,
              [&run](int x, int y) { return run.lit(x, y); });
}

void forgetAllTexts() {
  Framebuffer& fb = framebuffer();
  fb.texts.clear();
  fb.textInk.assign(fb.pixels.size(), 0);
  fb.markAllChanged();
}

void Framebuffer::takeChanges() {
  allChanged = false;
  // These start values lie past either end, so the first write to a column sets both: row 100
  // gives top 100 and bottom 100.
  changedTop.assign(static_cast<size_t>(width), static_cast<int16_t>(height));
  changedBottom.assign(static_cast<size_t>(width), -1);
  changedLeft = width;
  changedRight = -1;
  ++takes;
}

FramebufferPicture savePicture() {
  const Framebuffer& fb = framebuffer();
  return {fb.pixels, fb.texts, fb.textInk};
}

void restorePicture(const FramebufferPicture& picture) {
  Framebuffer& fb = framebuffer();
  // A picture with another pixel count is ignored: 640 x 350 has 224000, 640 x 480 has 307200.
  if (picture.pixels.size() != fb.pixels.size()) return;
  fb.pixels = picture.pixels;
  fb.texts = picture.texts;
  fb.textInk = picture.textInk;
  fb.markAllChanged();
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
  // Only the low four bits count, so 17 gives entry 1.
  return palette[index & 15];
}

}  // namespace pc
