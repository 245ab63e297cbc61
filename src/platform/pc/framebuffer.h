// The graphics framebuffer of our PC: 16-colour indexed pixels, shown instead of the text screen while on.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pc {

// A text drawn into the framebuffer, kept so that a presenter without pixels can show it as
// characters. It lasts until a bar or another text covers one of its lit pixels, or the
// screen is cleared; so no two texts kept share a lit pixel.
struct TextRun {
  int left = 0, top = 0, width = 0, height = 0;  // the text's box
  int inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;  // its lit pixels, inclusive
  int justify = 0;  // the horizontal justification it was drawn with (LEFT_TEXT, ...)
  uint8_t color = 15;
  uint8_t background = 0;    // what it was drawn on: the commonest other colour in its ink box
  std::string text;          // code page 437: the characters on the screen
  std::vector<uint8_t> ink;  // 1 for each lit pixel of the ink box, row by row
  bool lit(int x, int y) const {
    return x >= inkLeft && x <= inkRight && y >= inkTop && y <= inkBottom &&
           ink[static_cast<size_t>(y - inkTop) * (inkRight - inkLeft + 1) + (x - inkLeft)];
  }
};

struct Framebuffer {
  int width = 640;
  int height = 480;
  std::vector<uint8_t> pixels;  // palette indices 0-15, row by row
  std::vector<TextRun> texts;   // in the order drawn
  std::vector<uint8_t> textInk; // 1 where a pixel belongs to one of the texts, row by row
  uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  // Writing through at() marks the pixel as changed; a write to `pixels` itself must call
  // markAllChanged().
  uint8_t& at(int x, int y) {
    markChanged(x, y);
    return pixels[static_cast<size_t>(y) * width + x];
  }

  // What was written since the last takeChanges(), pixels and text ink alike, for a reader
  // that keeps a copy of them (the terminal's encoder): per column the first and last row written (top above
  // bottom where none was), the columns between changedLeft and changedRight, or all.
  bool allChanged = true;
  int changedLeft = 0;
  int changedRight = -1;
  std::vector<int16_t> changedTop, changedBottom;
  // Counts the takes, so that a reader can tell whether another one took the changes.
  uint64_t takes = 0;

  void markChanged(int x, int y) {
    if (allChanged) return;
    int16_t row = static_cast<int16_t>(y);
    if (row < changedTop[x]) changedTop[x] = row;
    if (row > changedBottom[x]) changedBottom[x] = row;
    if (x < changedLeft) changedLeft = x;
    if (x > changedRight) changedRight = x;
  }
  void markAllChanged() { allChanged = true; }
  // Forgets the changes: from now on only new writes count.
  void takeChanges();
};

Framebuffer& framebuffer();

// Gives the framebuffer a size (640 x 480, 640 x 350 or 640 x 200) and clears it to 0.
void resizeFramebuffer(int width, int height);

// Forgets the texts with a lit pixel inside the rectangle (corners inclusive), and their ink.
void forgetTextsIn(int left, int top, int right, int bottom);
// Forgets the texts that share a lit pixel with the run.
void forgetTextsUnder(const TextRun& run);
// Forgets every text (the screen was cleared).
void forgetAllTexts();

// What the framebuffer shows: its pixels and the texts kept on them.
struct FramebufferPicture {
  std::vector<uint8_t> pixels;
  std::vector<TextRun> texts;
  std::vector<uint8_t> textInk;
};
// A copy of the picture, and the picture put back (the same size), every pixel changed.
FramebufferPicture savePicture();
void restorePicture(const FramebufferPicture& picture);

// While true the presenter shows the framebuffer instead of the text screen.
void setGraphicsShown(bool shown);
bool graphicsShown();

// Back to the start of the program: 640 x 480, all pixels 0, the text screen shown.
void resetFramebuffer();

// The standard 16-colour palette as 0xRRGGBB.
uint32_t paletteRgb(int index);

}  // namespace pc
