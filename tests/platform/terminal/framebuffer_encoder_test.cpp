// Tests of the framebuffer encoder: what a terminal would show after our bytes, for sixel, kitty and symbols.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>

#include <map>
#include <string>
#include <vector>

#include "encoder_screens.h"
#include "harness/png_image.h"
#include "harness/temp_dir.h"
#include "platform/pc/framebuffer.h"
#include "platform/terminal/framebuffer_encoder.h"
#include "platform/pc/graphics.h"

namespace {

using encoder_screens::kittyCommands;

// A terminal that understands what our sixel bytes use: cursor save and restore, cursor
// position, and sixel images drawn at the cursor's cell in colour registers.
struct SixelScreen {
  // Members are initialised in the order they are declared, so width and height must stay above
  // pixels, whose size is computed from them.
  int cw, ch, width, height;
  std::vector<int> pixels;  // palette rgb, -1 where nothing was drawn
  // Row and column count cells from 0, while the escapes count from 1. Feed converts them.
  int row = 0, col = 0, savedRow = 0, savedCol = 0;
  // Counts the sixel images drawn. A test may set it to 0 between feeds to count those of one
  // update.
  int images = 0;

  SixelScreen(int columns, int rows, int cellW, int cellH)
      : cw(cellW), ch(cellH), width(columns * cellW), height(rows * cellH),
        pixels(static_cast<size_t>(width) * height, -1) {}

  // Leaves i on the first byte that is not a digit, for the caller to check. Without digits it
  // gives 0 and does not move i.
  static int number(const std::string& s, size_t& i) {
    int v = 0;
    while (i < s.size() && isdigit(static_cast<unsigned char>(s[i]))) v = v * 10 + (s[i++] - '0');
    return v;
  }

  // Accepts nothing but the escapes handled here, so a stray printable byte between them fails the
  // test. It returns void because the ASSERT macros leave the function with a plain return. The
  // caller runs on after such a failure.
  void feed(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
      ASSERT_EQ(s[i], '\x1b') << "unexpected byte at " << i;
      // A lone escape at the end of the string reads the terminating zero here and ends in the
      // unknown escape branch.
      char k = s[i + 1];
      i += 2;
      if (k == '7') {
        savedRow = row;
        savedCol = col;
      } else if (k == '8') {
        row = savedRow;
        col = savedCol;
      } else if (k == '[') {
        // The home sequence has no numbers and no semicolon, so it must be taken before the
        // general form is parsed.
        if (s[i] == 'H') {
          row = col = 0;
          ++i;
          continue;
        }
        int r = number(s, i);
        ASSERT_EQ(s[i], ';');
        ++i;
        int c = number(s, i);
        ASSERT_EQ(s[i], 'H');
        ++i;
        // "4;49H" becomes row 3, column 48.
        row = r - 1;
        col = c - 1;
      } else if (k == 'P') {
        ASSERT_EQ(s.compare(i, 6, "0;1;0q"), 0) << "transparent background, P2 = 1";
        i += 6;
        image(s, i);
      } else {
        FAIL() << "unknown escape " << k;
      }
    }
  }

  // Draws one image with its top left corner at the cursor's cell and leaves i after the
  // terminator. The registers last for one image only: a pixel drawn on the screen in a register
  // this image has not defined makes regs.at throw.
  void image(const std::string& s, size_t& i) {
    ++images;
    std::map<int, int> regs;
    int colour = 0, x = 0, band = 0;
    const int ox = col * cw, oy = row * ch;
    while (!(s[i] == '\x1b' && s[i + 1] == '\\')) {
      char c = s[i];
      // The four raster attributes are read past and not used: what counts here is the pixels the
      // data really draws.
      if (c == '"') {
        ++i;
        for (int k = 0; k < 4; ++k) {
          number(s, i);
          if (s[i] == ';') ++i;
        }
      } else if (c == '#') {
        ++i;
        int n = number(s, i);
        if (s[i] == ';') {
          ++i;
          int kind = number(s, i);
          EXPECT_EQ(kind, 2);
          int rgb[3];
          // Each round first steps over the semicolon before its number. Components are
          // percentages, so 67 gives 67 * 255 / 100 = 170.
          for (int& v : rgb) {
            ++i;
            v = number(s, i) * 255 / 100;
          }
          regs[n] = rgb[0] << 16 | rgb[1] << 8 | rgb[2];
        } else {
          // A number without a definition selects the register for the sixels that follow.
          colour = n;
        }
      } else if (c == '$') {
        // Back to the left edge of the same six rows, so that another colour can be added to them.
        // The minus sign moves on to the next six rows.
        x = 0;
        ++i;
      } else if (c == '-') {
        x = 0;
        band += 6;
        ++i;
      } else {
        int repeat = 1;
        // "!5~" stands for five "~" in a row. The character to repeat comes after the count.
        if (c == '!') {
          ++i;
          repeat = number(s, i);
          c = s[i];
        }
        ++i;
        // '?' is 63 and carries no bits, '@' sets only the top row, and '~' (126) sets all six.
        // The lowest bit is the uppermost row.
        int bits = c - '?';
        for (int n = 0; n < repeat; ++n, ++x)
          for (int b = 0; b < 6; ++b)
            if (bits & (1 << b)) {
              // A clear bit leaves the old pixel in place, as the transparent background asks, so
              // a pixel missing from an update still shows its former colour and the comparison
              // finds it. Pixels past the right or bottom edge are dropped.
              int px = ox + x, py = oy + band + b;
              if (px < width && py < height) pixels[static_cast<size_t>(py) * width + px] = regs.at(colour);
            }
      }
    }
    i += 2;
  }

  int at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The sixel register value of a palette colour (percentages lose a little).
int registerRgb(int index) {
  uint32_t rgb = pc::paletteRgb(index);
  int out = 0;
  // The value is rounded to a percentage and then expanded with the same truncation as in image().
  // 170 becomes 67 and returns as 170, but 85 becomes 33 and returns as 84.
  for (int shift : {16, 8, 0}) out = out << 8 | ((((rgb >> shift) & 255) * 100 + 127) / 255) * 255 / 100;
  return out;
}

// A title, a frame, a band with a time in it and many thin red lines.
void drawPicture() {
  encoder_screens::drawTitleAndBandTime("Chart of Lexington Predictions { 1994 }");
  pc::rectangle(0, 10, 639, 479);
  pc::setColor(12);
  // The tops differ from line to line: x = 1 ends at row 439, x = 4 at 418. The height wraps at
  // 300, so the lines stay below row 146.
  for (int x = 1; x < 639; x += 3) pc::line(x, 446, x, 446 - (x * 7) % 300);
}

// The picture on the screen from the cell its placement gives.
void expectScreenShows(const SixelScreen& screen, const pc::Framebuffer& fb, const terminal::EncoderPlacement& p) {
  const int x0 = p.column * screen.cw, y0 = p.row * screen.ch;
  for (int y = 0; y < fb.height; ++y)
    for (int x = 0; x < fb.width; ++x)
      ASSERT_EQ(screen.at(x0 + x, y0 + y), registerRgb(fb.at(x, y))) << x << "," << y;
}

// The screen is 800 x 500 pixels. The 640 x 480 picture takes 64 x 24 cells of it, which leaves 16
// columns to share between the sides and one row below.
const terminal::EncoderTarget XTERM{terminal::GraphicsProtocol::Sixel, 80, 25, 10, 20};

TEST(SixelEncoder, FullFrameShowsEveryPixel) {
  drawPicture();
  terminal::FrameEncoder encoder;
  std::string bytes = terminal::encodeFullFrame(encoder, pc::framebuffer(), XTERM);
  SixelScreen screen(80, 25, 10, 20);
  screen.feed(bytes);
  EXPECT_EQ(encoder.placement.column, 8) << "centred on the 80 columns";
  EXPECT_EQ(encoder.placement.row, 0);
  expectScreenShows(screen, pc::framebuffer(), encoder.placement);
  EXPECT_EQ(screen.at(80, 480), -1) << "nothing below the picture";
  EXPECT_EQ(screen.at(79, 0), -1) << "nothing left of it";
  EXPECT_EQ(screen.row, 0) << "the cursor is restored";
  // The encoder remembers what it sent, so the same picture gives no bytes the second time.
  EXPECT_EQ(terminal::encodeChanges(encoder, pc::framebuffer(), XTERM), "")
      << "nothing changed, nothing sent";
}

TEST(SixelEncoder, CursorMoveSendsOnlyItsBandsAndTheScreenFollows) {
  drawPicture();
  terminal::FrameEncoder encoder;
  SixelScreen screen(80, 25, 10, 20);
  const std::string full = terminal::encodeFullFrame(encoder, pc::framebuffer(), XTERM);
  screen.feed(full);
  // The chart's cursor: an XOR line that moves one column, and the clock box at the top right.
  pc::setWriteMode(pc::XOR_PUT);
  pc::setColor(15);
  // Both columns lie in the cell that starts at x = 400, so they are expected to travel in one
  // image.
  pc::line(400, 446, 400, 79);
  pc::line(401, 446, 401, 79);
  pc::setWriteMode(pc::COPY_PUT);
  pc::setFillStyle(pc::EMPTY_FILL, 0);
  pc::bar(573, 18, 637, 25);
  pc::outTextXY(605, 18, "12:34");
  // Forget the full frame's image, so that the count below is the update's alone.
  screen.images = 0;
  std::string bytes = terminal::encodeChanges(encoder, pc::framebuffer(), XTERM);
  screen.feed(bytes);
  expectScreenShows(screen, pc::framebuffer(), encoder.placement);
  EXPECT_EQ(screen.images, 2) << "the cursor's band and the clock box";
  // Row 79 / 20 is cell 3 and column 400 / 10 is cell 40, plus 8 for the centring. Counted from 1
  // that is 4;49.
  EXPECT_NE(bytes.find("\x1b[4;49H"), std::string::npos) << "the cursor band starts at its cell";
  EXPECT_LT(bytes.size() * 10, full.size());
}

TEST(SixelEncoder, WithoutCellSizesThePictureGoesWholeAndEveryChangeAsAFrame) {
  drawPicture();
  const terminal::EncoderTarget unknown{terminal::GraphicsProtocol::Sixel, 80, 25, 0, 0};
  terminal::FrameEncoder second;
  // The test screen needs a cell size of its own, but the choice does not matter: the picture
  // starts at the home cell.
  SixelScreen plain(80, 25, 10, 20);
  plain.feed(terminal::encodeFullFrame(second, pc::framebuffer(), unknown));
  pc::putPixel(5, 5, 9);
  std::string bytes = terminal::encodeChanges(second, pc::framebuffer(), unknown);
  // The literal is split because a hex escape takes as many hex digits as follow, and would
  // swallow the 7.
  EXPECT_EQ(bytes.compare(0, 5, "\x1b" "7\x1b[H"), 0) << "a whole frame";
  plain.feed(bytes);
  expectScreenShows(plain, pc::framebuffer(), terminal::EncoderPlacement{});
}

// The nearest palette colour to an rgb value (sixel's percentages lose a little).
int nearestPaletteIndex(int rgb) {
  // The start value exceeds the largest possible distance, 3 * 255 * 255 = 195075. On a tie the
  // lower index wins.
  int best = 0, bestDistance = 1 << 30;
  for (int i = 0; i < 16; ++i) {
    int p = static_cast<int>(pc::paletteRgb(i)), d = 0;
    for (int shift : {16, 8, 0}) {
      int delta = ((rgb >> shift) & 255) - ((p >> shift) & 255);
      d += delta * delta;
    }
    if (d < bestDistance) best = i, bestDistance = d;
  }
  return best;
}

// Every sixel image in the bytes decoded by libsixel's sixel2png, each checked pixel for
// pixel against the framebuffer at the cell its cursor position gives (the picture unscaled).
void expectSixel2pngShows(const std::string& bytes, const pc::Framebuffer& fb, int cw, int ch,
                          const terminal::EncoderPlacement& p) {
  harness::TempDir dir("fishin_sixel");
  size_t at = 0;
  int row = p.row, col = p.column, images = 0;
  while ((at = bytes.find("\x1b", at)) != std::string::npos) {
    if (bytes.compare(at, 3, "\x1b[H") == 0) {
      row = col = 0;
    } else if (bytes.compare(at, 2, "\x1b[") == 0 && bytes.find('H', at) < bytes.find("\x1bP", at)) {
      // stoi stops at the first character that is not a digit, so the rest of the bytes can stay
      // in the string.
      row = std::stoi(bytes.substr(at + 2)) - 1;
      col = std::stoi(bytes.substr(bytes.find(';', at) + 1)) - 1;
    } else if (bytes.compare(at, 2, "\x1bP") == 0) {
      size_t end = bytes.find("\x1b\\", at) + 2;
      harness::writeFile(dir.file("in.six"), bytes.substr(at, end - at));
      std::string command = "sixel2png -i " + dir.file("in.six") + " -o " + dir.file("out.png");
      // sixel2png must be on the path. Without it the test fails and is not skipped.
      ASSERT_EQ(std::system(command.c_str()), 0) << command;
      const harness::RgbImage image = harness::decodePng(harness::readFile(dir.file("out.png")));
      const int w = image.width, h = image.height;
      ASSERT_EQ(image.rgb.size(), static_cast<size_t>(w) * h * 3);
      // Taking the placement away turns the terminal's cell into a position in the framebuffer.
      const int x0 = (col - p.column) * cw, y0 = (row - p.row) * ch;
      ASSERT_LE(x0 + w, fb.width);
      // An image may not reach below the picture, so a last band padded to six rows would fail
      // here.
      ASSERT_LE(y0 + h, fb.height);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          ASSERT_EQ(nearestPaletteIndex(static_cast<int>(image.at(x, y))), fb.at(x0 + x, y0 + y))
              << "image " << images << " at " << x << "," << y;
      ++images;
      // Go on behind the whole image, so that its terminator is not taken for another escape.
      at = end;
      continue;
    }
    at += 2;
  }
  // Without this, empty bytes would pass with nothing compared.
  EXPECT_GT(images, 0);
}

TEST(SixelEncoder, Sixel2pngDecodesFramesAndBandsPixelForPixel) {
  // 480 rows fill whole six-row bands; 350 end in a band of two rows.
  for (int mode : {pc::VGAHI, pc::EGAHI}) {
    drawPicture();
    int driver = pc::VGA;
    if (mode == pc::EGAHI) {
      driver = pc::EGA;
      pc::initGraphics(driver, mode);
      pc::setColor(14);
      // 58 bands cover 348 rows, so the bottom edge of this frame and the bar below put pixels in
      // rows 348 and 349, the short band.
      pc::rectangle(0, 0, 639, 349);
      pc::setFillStyle(pc::SOLID_FILL, 4);
      pc::bar(20, 340, 300, 349);
    }
    terminal::FrameEncoder encoder;
    const std::string full = terminal::encodeFullFrame(encoder, pc::framebuffer(), XTERM);
    expectSixel2pngShows(full, pc::framebuffer(), 10, 20, encoder.placement);
    pc::setWriteMode(pc::XOR_PUT);
    pc::setColor(15);
    // Starts at row 340, not 446, to fit the 350 rows of the second mode as well.
    pc::line(400, 340, 400, 79);
    pc::setWriteMode(pc::COPY_PUT);
    pc::outTextXY(605, 18, "12:34");
    expectSixel2pngShows(terminal::encodeChanges(encoder, pc::framebuffer(), XTERM), pc::framebuffer(), 10,
                         20, encoder.placement);
  }
}


TEST(KittyEncoder, FullFrameIsThePngAndChangesEditItInPlace) {
  drawPicture();
  // 800 x 500 pixels: room for the picture, which the terminal scales to 66 x 25 cells.
  const terminal::EncoderTarget kitty{terminal::GraphicsProtocol::Kitty, 80, 25, 10, 20};
  terminal::FrameEncoder encoder;
  const std::string frame = terminal::encodeFullFrame(encoder, pc::framebuffer(), kitty);
  // The 14 free columns are halved, which gives column 7, or 8 counted from 1.
  EXPECT_EQ(frame.compare(0, 8, "\x1b" "7\x1b[1;8H"), 0) << "66 of 80 columns, centred";
  auto commands = kittyCommands(frame);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_NE(commands[0].keys.find("a=T,f=100"), std::string::npos);
  EXPECT_NE(commands[0].keys.find("C=1"), std::string::npos) << "the cursor stays";
  EXPECT_NE(commands[0].keys.find("c=66,r=25"), std::string::npos) << commands[0].keys;
  harness::RgbImage image = harness::decodePng(commands[0].png);
  // The PNG keeps the framebuffer's own size, as the scaling is left to the terminal, so pixels
  // can be compared one to one.
  ASSERT_EQ(image.width, 640);
  ASSERT_EQ(image.height, 480);
  for (int y = 0; y < image.height; y += 7)
    for (int x = 0; x < image.width; ++x) ASSERT_EQ(image.at(x, y), pc::paletteRgb(pc::getPixel(x, y)));

  pc::setWriteMode(pc::XOR_PUT);
  pc::setColor(15);
  pc::line(200, 446, 200, 79);
  commands = kittyCommands(terminal::encodeChanges(encoder, pc::framebuffer(), kitty));
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_NE(commands[0].keys.find("a=f,r=1"), std::string::npos);
  // The edit is cut to the changed pixels: one column wide and 368 rows high, with its corner at
  // the line's upper end.
  EXPECT_NE(commands[0].keys.find("x=200,y=79"), std::string::npos) << commands[0].keys;
  image = harness::decodePng(commands[0].png);
  ASSERT_EQ(image.width, 1);
  ASSERT_EQ(image.height, 446 - 79 + 1);
  for (int y = 0; y < image.height; ++y) EXPECT_EQ(image.at(0, y), pc::paletteRgb(pc::getPixel(200, 79 + y)));
  // A kitty image is deleted by a command of its own, while the sixel target gets no bytes for
  // removal.
  EXPECT_NE(terminal::encodeRemoval(kitty).find("a=d"), std::string::npos);
  EXPECT_EQ(terminal::encodeRemoval(XTERM), "");
}


TEST(FrameEncoder, ANewTargetOrAnInvalidatedEncoderGetsAFullFrame) {
  drawPicture();
  terminal::FrameEncoder encoder;
  const std::string full = terminal::encodeFullFrame(encoder, pc::framebuffer(), XTERM);
  // Only the column count differs, and the framebuffer is untouched, so the full frame below comes
  // from the new target alone.
  terminal::EncoderTarget wider = XTERM;
  wider.columns = 100;
  // The same picture, centred on the wider terminal: column 19 instead of 9.
  const std::string wide = terminal::encodeChanges(encoder, pc::framebuffer(), wider);
  EXPECT_EQ(wide.compare(0, 9, "\x1b" "7\x1b[1;19H"), 0);
  // The prefix is one byte longer with a two-digit column. After it the image bytes must be
  // identical.
  EXPECT_EQ(wide.substr(9), full.substr(8));
  EXPECT_EQ(terminal::encodeChanges(encoder, pc::framebuffer(), wider), "");
  terminal::invalidateEncoder(encoder);
  EXPECT_EQ(terminal::encodeChanges(encoder, pc::framebuffer(), wider), wide);
  // Much changed at once: one frame rather than many bands.
  pc::setFillStyle(pc::SOLID_FILL, 1);
  // Changes 301 of the 480 rows across the full width.
  pc::bar(0, 0, 639, 300);
  std::string bytes = terminal::encodeChanges(encoder, pc::framebuffer(), wider);
  EXPECT_EQ(bytes.compare(0, 9, "\x1b" "7\x1b[1;19H"), 0);
  EXPECT_NE(bytes.find("\"1;1;640;480"), std::string::npos);
  // The two full-size repeats for the wider terminal count separately, and the empty update
  // between them adds nothing.
  EXPECT_EQ(encoder.bytesSent, full.size() + 2 * wide.size() + bytes.size());
}

// A change drawn behind the encoder's back (past the framebuffer's marks) is still found
// once another reader has taken the marks; with the marks, only marked pixels are compared.
TEST(FrameEncoder, ChangesAreFoundThroughTheMarksAndWithoutThem) {
  drawPicture();
  pc::Framebuffer& fb = pc::framebuffer();
  terminal::FrameEncoder encoder;
  SixelScreen screen(80, 25, 10, 20);
  screen.feed(terminal::encodeFullFrame(encoder, fb, XTERM));
  // Writes into the vector directly, which leaves no mark.
  fb.pixels[static_cast<size_t>(200) * fb.width + 100] = 9;  // not marked
  EXPECT_EQ(terminal::encodeChanges(encoder, fb, XTERM), "") << "the marks say nothing was written";
  fb.at(300, 300) = 10;
  // The marks are gone for the encoder, so it has to compare the pixels themselves. That must also
  // bring up the pixel at 100,200 which the call above passed over.
  fb.takeChanges();  // another reader
  std::string bytes = terminal::encodeChanges(encoder, fb, XTERM);
  screen.feed(bytes);
  // Compares the whole picture, so both pixels must have arrived.
  expectScreenShows(screen, fb, encoder.placement);
  EXPECT_EQ(terminal::encodeChanges(encoder, fb, XTERM), "");
}

}  // namespace
