// Tests of the framebuffer encoder: what a terminal would show after our bytes, for sixel, kitty and symbols.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>

#include <map>
#include <string>
#include <vector>

#include "harness/png_image.h"
#include "harness/temp_dir.h"
#include "platform/pc/framebuffer.h"
#include "platform/terminal/framebuffer_encoder.h"
#include "platform/pc/graphics.h"

namespace {

// A terminal that understands what our sixel bytes use: cursor save and restore, cursor
// position, and sixel images drawn at the cursor's cell in colour registers.
struct SixelScreen {
  int cw, ch, width, height;
  std::vector<int> pixels;  // palette rgb, -1 where nothing was drawn
  int row = 0, col = 0, savedRow = 0, savedCol = 0;
  int images = 0;

  SixelScreen(int columns, int rows, int cellW, int cellH)
      : cw(cellW), ch(cellH), width(columns * cellW), height(rows * cellH),
        pixels(static_cast<size_t>(width) * height, -1) {}

  static int number(const std::string& s, size_t& i) {
    int v = 0;
    while (i < s.size() && isdigit(static_cast<unsigned char>(s[i]))) v = v * 10 + (s[i++] - '0');
    return v;
  }

  void feed(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
      ASSERT_EQ(s[i], '\x1b') << "unexpected byte at " << i;
      char k = s[i + 1];
      i += 2;
      if (k == '7') {
        savedRow = row;
        savedCol = col;
      } else if (k == '8') {
        row = savedRow;
        col = savedCol;
      } else if (k == '[') {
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

  void image(const std::string& s, size_t& i) {
    ++images;
    std::map<int, int> regs;
    int colour = 0, x = 0, band = 0;
    const int ox = col * cw, oy = row * ch;
    while (!(s[i] == '\x1b' && s[i + 1] == '\\')) {
      char c = s[i];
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
          for (int& v : rgb) {
            ++i;
            v = number(s, i) * 255 / 100;
          }
          regs[n] = rgb[0] << 16 | rgb[1] << 8 | rgb[2];
        } else {
          colour = n;
        }
      } else if (c == '$') {
        x = 0;
        ++i;
      } else if (c == '-') {
        x = 0;
        band += 6;
        ++i;
      } else {
        int repeat = 1;
        if (c == '!') {
          ++i;
          repeat = number(s, i);
          c = s[i];
        }
        ++i;
        int bits = c - '?';
        for (int n = 0; n < repeat; ++n, ++x)
          for (int b = 0; b < 6; ++b)
            if (bits & (1 << b)) {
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
  for (int shift : {16, 8, 0}) out = out << 8 | ((((rgb >> shift) & 255) * 100 + 127) / 255) * 255 / 100;
  return out;
}

void drawPicture() {
  int driver = pc::VGA, mode = pc::VGAHI;
  pc::initGraphics(driver, mode);
  pc::setColor(15);
  pc::rectangle(0, 10, 639, 479);
  pc::setTextJustify(pc::CENTER_TEXT, pc::TOP_TEXT);
  pc::outTextXY(319, 0, "Chart of Lexington Predictions { 1994 }");
  pc::setFillStyle(pc::SOLID_FILL, 14);
  pc::bar(100, 448, 300, 457);
  pc::setColor(12);
  for (int x = 1; x < 639; x += 3) pc::line(x, 446, x, 446 - (x * 7) % 300);
}

// The picture on the screen from the cell its placement gives.
void expectScreenShows(const SixelScreen& screen, const pc::Framebuffer& fb, const terminal::EncoderPlacement& p) {
  const int x0 = p.column * screen.cw, y0 = p.row * screen.ch;
  for (int y = 0; y < fb.height; ++y)
    for (int x = 0; x < fb.width; ++x)
      ASSERT_EQ(screen.at(x0 + x, y0 + y), registerRgb(fb.at(x, y))) << x << "," << y;
}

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
  pc::line(400, 446, 400, 79);
  pc::line(401, 446, 401, 79);
  pc::setWriteMode(pc::COPY_PUT);
  pc::setFillStyle(pc::EMPTY_FILL, 0);
  pc::bar(573, 18, 637, 25);
  pc::outTextXY(605, 18, "12:34");
  screen.images = 0;
  std::string bytes = terminal::encodeChanges(encoder, pc::framebuffer(), XTERM);
  screen.feed(bytes);
  expectScreenShows(screen, pc::framebuffer(), encoder.placement);
  EXPECT_EQ(screen.images, 2) << "the cursor's band and the clock box";
  EXPECT_NE(bytes.find("\x1b[4;49H"), std::string::npos) << "the cursor band starts at its cell";
  EXPECT_LT(bytes.size() * 10, full.size());
}

TEST(SixelEncoder, ASmallTerminalGetsAScaledPictureAboveItsLastRow) {
  drawPicture();
  const terminal::EncoderTarget small{terminal::GraphicsProtocol::Sixel, 80, 25, 9, 18};
  terminal::EncoderPlacement p = terminal::placementFor(small, 640, 480);
  EXPECT_EQ(p.pixelHeight, 24 * 18);
  EXPECT_EQ(p.pixelWidth, 640 * 432 / 480);
  EXPECT_LE(p.imageRows, 24);
  terminal::FrameEncoder encoder;
  SixelScreen screen(80, 25, 9, 18);
  screen.feed(terminal::encodeFullFrame(encoder, pc::framebuffer(), small));
  EXPECT_EQ(screen.at(0, 432), -1);
  EXPECT_EQ(screen.at(p.pixelWidth - 1, p.pixelHeight - 1), registerRgb(15));  // the frame's corner
  // Without cell sizes the picture goes unscaled and every change as a whole frame.
  const terminal::EncoderTarget unknown{terminal::GraphicsProtocol::Sixel, 80, 25, 0, 0};
  terminal::FrameEncoder second;
  SixelScreen plain(80, 25, 10, 20);
  plain.feed(terminal::encodeFullFrame(second, pc::framebuffer(), unknown));
  pc::putPixel(5, 5, 9);
  std::string bytes = terminal::encodeChanges(second, pc::framebuffer(), unknown);
  EXPECT_EQ(bytes.compare(0, 5, "\x1b" "7\x1b[H"), 0) << "a whole frame";
  plain.feed(bytes);
  expectScreenShows(plain, pc::framebuffer(), terminal::EncoderPlacement{});
}

// The nearest palette colour to an rgb value (sixel's percentages lose a little).
int nearestPaletteIndex(int rgb) {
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
      row = std::stoi(bytes.substr(at + 2)) - 1;
      col = std::stoi(bytes.substr(bytes.find(';', at) + 1)) - 1;
    } else if (bytes.compare(at, 2, "\x1bP") == 0) {
      size_t end = bytes.find("\x1b\\", at) + 2;
      harness::writeFile(dir.file("in.six"), bytes.substr(at, end - at));
      std::string command = "sixel2png -i " + dir.file("in.six") + " -o " + dir.file("out.png");
      ASSERT_EQ(std::system(command.c_str()), 0) << command;
      const harness::RgbImage image = harness::decodePng(harness::readFile(dir.file("out.png")));
      const int w = image.width, h = image.height;
      ASSERT_EQ(image.rgb.size(), static_cast<size_t>(w) * h * 3);
      const int x0 = (col - p.column) * cw, y0 = (row - p.row) * ch;
      ASSERT_LE(x0 + w, fb.width);
      ASSERT_LE(y0 + h, fb.height);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          ASSERT_EQ(nearestPaletteIndex(static_cast<int>(image.at(x, y))), fb.at(x0 + x, y0 + y))
              << "image " << images << " at " << x << "," << y;
      ++images;
      at = end;
      continue;
    }
    at += 2;
  }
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
      pc::rectangle(0, 0, 639, 349);
      pc::setFillStyle(pc::SOLID_FILL, 4);
      pc::bar(20, 340, 300, 349);
    }
    terminal::FrameEncoder encoder;
    const std::string full = terminal::encodeFullFrame(encoder, pc::framebuffer(), XTERM);
    expectSixel2pngShows(full, pc::framebuffer(), 10, 20, encoder.placement);
    pc::setWriteMode(pc::XOR_PUT);
    pc::setColor(15);
    pc::line(400, 340, 400, 79);
    pc::setWriteMode(pc::COPY_PUT);
    pc::outTextXY(605, 18, "12:34");
    expectSixel2pngShows(terminal::encodeChanges(encoder, pc::framebuffer(), XTERM), pc::framebuffer(), 10,
                         20, encoder.placement);
  }
}

std::string unbase64(const std::string& s) {
  std::string out;
  int bits = 0, value = 0;
  for (char c : s) {
    int v = isupper(c) ? c - 'A' : islower(c) ? c - 'a' + 26 : isdigit(c) ? c - '0' + 52 : c == '+' ? 62 : c == '/' ? 63 : -1;
    if (v < 0) continue;
    value = value << 6 | v;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((value >> bits) & 255);
    }
  }
  return out;
}

struct KittyCommand {
  std::string keys;
  std::string png;
};

// The kitty commands in the bytes, their chunks joined; checks the chunking on the way.
std::vector<KittyCommand> kittyCommands(const std::string& bytes) {
  std::vector<KittyCommand> out;
  std::string payload;
  size_t at = 0;
  while ((at = bytes.find("\x1b_G", at)) != std::string::npos) {
    size_t semi = bytes.find(';', at), end = bytes.find("\x1b\\", at);
    std::string control = bytes.substr(at + 3, semi - at - 3);
    std::string data = bytes.substr(semi + 1, end - semi - 1);
    EXPECT_LE(data.size(), 4096u);
    if (payload.empty()) out.push_back({control, ""});
    payload += data;
    if (control.find("m=0") != std::string::npos) {
      out.back().png = unbase64(payload);
      payload.clear();
    }
    at = end + 2;
  }
  EXPECT_TRUE(payload.empty()) << "the last chunk says m=0";
  return out;
}

TEST(KittyEncoder, FullFrameIsThePngAndChangesEditItInPlace) {
  drawPicture();
  const terminal::EncoderTarget kitty{terminal::GraphicsProtocol::Kitty, 80, 25, 9, 18};
  terminal::FrameEncoder encoder;
  const std::string frame = terminal::encodeFullFrame(encoder, pc::framebuffer(), kitty);
  EXPECT_EQ(frame.compare(0, 8, "\x1b" "7\x1b[1;8H"), 0) << "66 of 80 columns, centred";
  auto commands = kittyCommands(frame);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_NE(commands[0].keys.find("a=T,f=100"), std::string::npos);
  EXPECT_NE(commands[0].keys.find("C=1"), std::string::npos) << "the cursor stays";
  EXPECT_NE(commands[0].keys.find("c=66,r=25"), std::string::npos) << commands[0].keys;
  harness::RgbImage image = harness::decodePng(commands[0].png);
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
  EXPECT_NE(commands[0].keys.find("x=200,y=79"), std::string::npos) << commands[0].keys;
  image = harness::decodePng(commands[0].png);
  ASSERT_EQ(image.width, 1);
  ASSERT_EQ(image.height, 446 - 79 + 1);
  for (int y = 0; y < image.height; ++y) EXPECT_EQ(image.at(0, y), pc::paletteRgb(pc::getPixel(200, 79 + y)));
  EXPECT_NE(terminal::encodeRemoval(kitty).find("a=d"), std::string::npos);
  EXPECT_EQ(terminal::encodeRemoval(XTERM), "");
}

// The cells a symbol stream writes: (row, column) -> (SGR, glyph).
std::map<std::pair<int, int>, std::pair<std::string, std::string>> symbolCells(const std::string& bytes) {
  std::map<std::pair<int, int>, std::pair<std::string, std::string>> cells;
  int row = 0, col = 0;
  std::string sgr;
  size_t i = 0;
  while (i < bytes.size()) {
    if (bytes[i] == '\x1b') {
      if (bytes[i + 1] == '7' || bytes[i + 1] == '8') {
        i += 2;
        continue;
      }
      size_t end = bytes.find_first_of("Hm", i);
      std::string body = bytes.substr(i + 2, end - i - 2);
      if (bytes[end] == 'H') {
        row = std::stoi(body) - 1;
        col = std::stoi(body.substr(body.find(';') + 1)) - 1;
      } else {
        sgr = body;
      }
      i = end + 1;
      continue;
    }
    const unsigned char lead = static_cast<unsigned char>(bytes[i]);
    size_t len = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    cells[{row, col}] = {sgr, bytes.substr(i, len)};
    ++col;
    i += len;
  }
  return cells;
}

TEST(SymbolEncoder, QuartersKeepThinLinesAndColours) {
  int driver = pc::VGA, mode = pc::VGAHI;
  pc::initGraphics(driver, mode);
  const terminal::EncoderTarget tmux{terminal::GraphicsProtocol::Symbols, 80, 25, 0, 0};
  terminal::EncoderPlacement p = terminal::placementFor(tmux, 640, 480);
  EXPECT_EQ(p.imageColumns, 66);
  EXPECT_EQ(p.imageRows, 25);
  pc::setFillStyle(pc::SOLID_FILL, 4);  // red: ANSI 41 as background
  pc::bar(0, 0, 319, 479);
  pc::setColor(14);  // a one-pixel yellow line (ANSI 93) across the black half
  pc::line(320, 240, 639, 240);
  terminal::FrameEncoder encoder;
  auto cells = symbolCells(terminal::encodeFullFrame(encoder, pc::framebuffer(), tmux));
  // Every cell of the terminal: the picture, and blanks in the free columns beside it.
  EXPECT_EQ(cells.size(), 80u * 25u);
  EXPECT_EQ(cells[std::make_pair(3, 70)].second, " ");
  EXPECT_EQ(cells[std::make_pair(3, 5)], std::make_pair(std::string("31;41"), std::string(" ")));
  EXPECT_EQ(cells[std::make_pair(3, 50)].second, " ");
  EXPECT_NE(cells[std::make_pair(3, 50)].first.find(";40"), std::string::npos);
  // Row 240 of 480 lies in cell row 12, lower quarter: a lower half block in yellow on black.
  EXPECT_EQ(cells[std::make_pair(12, 50)], std::make_pair(std::string("93;40"), std::string("\xe2\x96\x84")));

  // A small change rewrites only the cells it touches.
  pc::setColor(15);
  pc::line(500, 100, 500, 120);
  auto changed = symbolCells(terminal::encodeChanges(encoder, pc::framebuffer(), tmux));
  EXPECT_GE(changed.size(), 1u);
  EXPECT_LE(changed.size(), 3u);
  for (const auto& [pos, cell] : changed) EXPECT_EQ(pos.second, 500 * 66 / 640);
}

using SymbolScreen = std::map<std::pair<int, int>, std::pair<std::string, std::string>>;

// The glyphs of a row of the symbol screen from column `from`, as one string.
std::string rowText(const SymbolScreen& cells, int row, int from = 0, int to = 200) {
  std::string text;
  for (int c = from; c < to; ++c) {
    auto it = cells.find({row, c});
    if (it != cells.end()) text += it->second.second;
  }
  return text;
}

// The row and column where a text shows on the symbol screen, (-1, -1) when nowhere.
std::pair<int, int> findText(const SymbolScreen& cells, const std::string& text) {
  for (int r = 0; r < 100; ++r) {
    std::string line;
    std::vector<int> columns;
    for (int c = 0; c < 300; ++c) {
      auto it = cells.find({r, c});
      if (it == cells.end()) continue;
      line += it->second.second;
      columns.resize(line.size(), c);
    }
    size_t at = line.find(text);
    if (at != std::string::npos) return {r, columns[at]};
  }
  return {-1, -1};
}

TEST(SymbolEncoder, TextsShowAsCharactersInTheirColoursOverWhatIsBehindThem) {
  int driver = pc::VGA, mode = pc::VGAHI;
  pc::initGraphics(driver, mode);
  const terminal::EncoderTarget tmux{terminal::GraphicsProtocol::Symbols, 80, 25, 0, 0};
  pc::setTextJustify(pc::CENTER_TEXT, pc::TOP_TEXT);
  pc::setColor(15);
  pc::outTextXY(320, 0, "Chart of Barkley Camp Predictions { 1994 }");
  // A time in black inside a yellow band, as the chart writes the moon's times.
  pc::setFillStyle(pc::SOLID_FILL, 14);
  pc::bar(100, 448, 300, 457);
  pc::setColor(0);
  pc::outTextXY(200, 449, " 6:43");
  pc::setColor(15);
  pc::outTextXY(605, 18, "12:34");
  terminal::FrameEncoder encoder;
  SymbolScreen cells = symbolCells(terminal::encodeFullFrame(encoder, pc::framebuffer(), tmux));

  EXPECT_EQ(findText(cells, "Chart of Barkley Camp Predictions { 1994 }").first, 0);
  EXPECT_EQ(cells[findText(cells, "Chart of")].first, "97;40");  // bright white on black
  // Row 449..455 of 480 lies in cell row 23; 200 of 640 in column 20 of 66.
  const auto time = findText(cells, " 6:43");
  EXPECT_EQ(time.first, 23);
  EXPECT_NEAR(time.second + 2.5, 200 * 66 / 640.0, 1.0);
  EXPECT_EQ(cells[time].first, "30;103");  // black on bright yellow
  // The band around the time is whole: its letters leave no holes in the blocks.
  EXPECT_EQ(cells[std::make_pair(23, time.second - 2)], std::make_pair(std::string("93;103"), std::string(" ")));
  // On 200 x 60 (4 x 8 pixels a cell, the picture from column 20) the characters take half
  // the width of the letters' pixels; the rest of the band row is whole band, no blocks of
  // letters.
  {
    const terminal::EncoderTarget large{terminal::GraphicsProtocol::Symbols, 200, 60, 0, 0};
    terminal::FrameEncoder other;
    SymbolScreen big = symbolCells(terminal::encodeFullFrame(other, pc::framebuffer(), large));
    const auto at = findText(big, " 6:43");
    ASSERT_EQ(at.first, 56);
    for (int c = 20 + 100 / 4 + 1; c < 20 + 300 / 4; ++c)
      if (c < at.second || c >= at.second + 5) {
        EXPECT_EQ(big[std::make_pair(56, c)], std::make_pair(std::string("93;103"), std::string(" "))) << c;
      }
  }

  // The clock text changes: only its characters are written.
  pc::setFillStyle(pc::EMPTY_FILL, 0);
  pc::bar(573, 18, 637, 25);
  pc::outTextXY(605, 18, "12:40");
  SymbolScreen changed = symbolCells(terminal::encodeChanges(encoder, pc::framebuffer(), tmux));
  ASSERT_FALSE(changed.empty());
  for (const auto& [pos, cell] : changed) cells[pos] = cell;
  EXPECT_EQ(findText(cells, "12:40").first, 1);
  EXPECT_EQ(findText(cells, "12:34").first, -1);
  EXPECT_LE(changed.size(), 2u);
}

TEST(SymbolEncoder, ATextCoveredInOneRowLeavesTheScreenInAllItsRows) {
  int driver = pc::VGA, mode = pc::VGAHI;
  pc::initGraphics(driver, mode);
  const terminal::EncoderTarget tmux{terminal::GraphicsProtocol::Symbols, 80, 25, 0, 0};
  pc::setColor(15);
  // Solid blocks on rows 210 to 217: the top row in cell row 10, the rest in cell row 11
  // (480 rows in 25 cells, from row 211).
  pc::outTextXY(100, 210, "HELLO \xdb\xdb\xdb\xdb\xdb\xdb");
  terminal::FrameEncoder encoder;
  SymbolScreen cells = symbolCells(terminal::encodeFullFrame(encoder, pc::framebuffer(), tmux));
  ASSERT_NE(findText(cells, "HELLO").first, -1);
  // A one-pixel white line over the text's top row: the text is gone, and its letters,
  // plain pixels now in every row they cover, must show as blocks.
  const pc::TextRun text = pc::framebuffer().texts.at(0);
  pc::setFillStyle(pc::SOLID_FILL, 15);
  pc::bar(text.inkLeft, text.inkTop, text.inkRight, text.inkTop);
  for (const auto& [pos, cell] : symbolCells(terminal::encodeChanges(encoder, pc::framebuffer(), tmux)))
    cells[pos] = cell;
  EXPECT_EQ(findText(cells, "HELLO").first, -1);
  terminal::FrameEncoder fresh;
  EXPECT_EQ(cells, symbolCells(terminal::encodeFullFrame(fresh, pc::framebuffer(), tmux)));
}

// The chart's cursor step: an XOR line moved a column, a clock text rewritten far to its
// right, in one frame. The changes sent bring the terminal to what a fresh full frame
// shows, step after step.
TEST(SymbolEncoder, ChangesFarApartInOneFrameMatchAFreshFrame) {
  int driver = pc::VGA, mode = pc::VGAHI;
  pc::initGraphics(driver, mode);
  const terminal::EncoderTarget tmux{terminal::GraphicsProtocol::Symbols, 80, 25, 0, 0};
  pc::setColor(14);
  pc::rectangle(0, 10, 639, 479);
  pc::outTextXY(600, 18, "12:34");
  terminal::FrameEncoder encoder;
  SymbolScreen cells = symbolCells(terminal::encodeFullFrame(encoder, pc::framebuffer(), tmux));
  pc::setColor(15);
  const char* clocks[] = {"12:40", "1:05", "23:59"};
  for (int step = 0; step < 3; ++step) {
    SCOPED_TRACE(step);
    pc::setWriteMode(pc::XOR_PUT);
    pc::line(100 + step, 40, 100 + step, 400);
    pc::setWriteMode(pc::COPY_PUT);
    pc::setFillStyle(pc::SOLID_FILL, 0);
    pc::bar(590, 18, 639, 26);
    pc::outTextXY(600, 18, clocks[step]);
    for (const auto& [pos, cell] : symbolCells(terminal::encodeChanges(encoder, pc::framebuffer(), tmux)))
      cells[pos] = cell;
    EXPECT_NE(findText(cells, clocks[step]).first, -1);
    terminal::FrameEncoder fresh;
    EXPECT_EQ(cells, symbolCells(terminal::encodeFullFrame(fresh, pc::framebuffer(), tmux)));
  }
}

TEST(SymbolEncoder, CloseLinesKeepTheirOrderAndWhatFindsNoRoomGoesToTheSidePanel) {
  int driver = pc::VGA, mode = pc::VGAHI;
  pc::initGraphics(driver, mode);
  const terminal::EncoderTarget tmux{terminal::GraphicsProtocol::Symbols, 80, 25, 0, 0};
  // Eight names 12 pixels apart, where a cell row is 19.2 pixels: a legend.
  const char* const names[8] = {"Catfish", "Crappie", "Largemouth Bass", "Striped Bass",
                                "Sunfish", "Trout",   "Walleye",         "White Bass"};
  pc::setColor(10);
  for (int i = 0; i < 8; ++i) pc::outTextXY(516, 104 + 12 * i, names[i]);
  // A line longer than the picture is wide (66 columns).
  pc::setColor(13);
  pc::setTextJustify(pc::CENTER_TEXT, pc::TOP_TEXT);
  pc::outTextXY(320, 300, "Moon is FULL and nearest and 99% illuminated   \xb3   Moon is 97% illuminated");
  terminal::FrameEncoder encoder;
  SymbolScreen cells = symbolCells(terminal::encodeFullFrame(encoder, pc::framebuffer(), tmux));
  int lastRow = -1;
  for (const char* name : names) {
    const auto at = findText(cells, name);
    EXPECT_GT(at.first, lastRow) << name;
    EXPECT_LE(at.second + static_cast<int>(std::string(name).size()), 66) << name;
    lastRow = at.first;
  }
  // The panel: the columns right of the picture and a blank one, the words wrapped to them.
  const std::string panel[7] = {"Moon is FULL ", "and nearest  ", "and 99%      ", "illuminated \u2502",
                                "Moon is 97%  ", "illuminated  ", "             "};
  for (int r = 0; r < 7; ++r) {
    EXPECT_EQ(rowText(cells, r, 66, 67), " ") << r;
    EXPECT_EQ(rowText(cells, r, 67, 80), panel[r]) << r;
  }
}

TEST(SymbolEncoder, ACentredLineMovesAtMostARowWhereASidePanelCanTakeIt) {
  int driver = pc::VGA, mode = pc::VGAHI;
  pc::initGraphics(driver, mode);
  pc::setTextJustify(pc::CENTER_TEXT, pc::TOP_TEXT);
  pc::setColor(13);
  pc::outTextXY(320, 470, "Moon is 45% illuminated");  // the bottom row, under two rows of labels
  pc::setColor(12);
  for (int y : {459, 449}) pc::outTextXY(300, y, "Rise");
  struct Case {
    int columns, rows;
    std::pair<int, int> at;
  };
  // 80 x 25: the labels take its row and the one above, the panel has it. 80 x 30 (the
  // picture 80 wide, no panel, 16 pixels a row): the labels take rows 28 and 29, and the
  // line goes two rows up from its own, over the picture.
  const Case cases[] = {{80, 25, {0, 67}}, {80, 30, {27, 29}}};
  for (const Case& c : cases) {
    const terminal::EncoderTarget target{terminal::GraphicsProtocol::Symbols, c.columns, c.rows, 0, 0};
    terminal::FrameEncoder encoder;
    SymbolScreen cells = symbolCells(terminal::encodeFullFrame(encoder, pc::framebuffer(), target));
    EXPECT_EQ(findText(cells, c.columns == 80 && c.rows == 25 ? "Moon is 45%" : "Moon is 45% illuminated"), c.at)
        << c.columns << "x" << c.rows;
  }
}

// The chart's band lines: the moon's times in its band at y 449 with "Rise" and "Set" beside
// them, the sun's 10 pixels lower, and their captions. On any terminal each word stays on
// its time's row, beside it, and the moon's line stays above the sun's, even where the two
// lines fall into one row of cells (80 x 30) or crowd the captions (80 x 25).
TEST(SymbolEncoder, NeighboursStayTogetherAndLinesKeepTheirOrder) {
  int driver = pc::VGA, mode = pc::VGAHI;
  pc::initGraphics(driver, mode);
  pc::setTextJustify(pc::CENTER_TEXT, pc::TOP_TEXT);
  pc::setColor(14);
  pc::outTextXY(58, 439, "MOON");
  pc::setColor(12);
  pc::outTextXY(54, 459, "SUN");
  struct Label {
    int y, x;
    const char* text;
  };
  // A run rising at column r and setting at x: "Rise" at r - 22 (moon) or r - 26 (sun), the
  // rise time at r + 22 or r + 16, the set time at x - 24, "Set" at x + 16.
  const Label labels[] = {{449, 23, "13:58"}, {449, 74, " 2:37"}, {449, 114, "Set"},
                          {459, 139, " 5:34"}, {459, 111, "Rise"}, {459, 248, "19:42"}, {459, 288, "Set"},
                          {449, 244, "15:05"}, {449, 200, "Rise"}, {449, 318, " 3:03"}, {449, 358, "Set"}};
  for (const Label& l : labels) {
    pc::setColor(l.text[0] == 'R' || l.text[0] == 'S' ? 14 : 0);
    pc::outTextXY(l.x, l.y, l.text);
  }
  const std::pair<const char*, const char*> moon[] = {{"2:37", "Set"}, {"Rise", "15:05"}, {"3:03", "Set"}};
  const std::pair<const char*, const char*> sun[] = {{"Rise", "5:34"}, {"19:42", "Set"}};
  for (const auto& [columns, rows] : {std::pair{80, 25}, std::pair{80, 30}, std::pair{200, 60}}) {
    SCOPED_TRACE(std::to_string(columns) + "x" + std::to_string(rows));
    const terminal::EncoderTarget target{terminal::GraphicsProtocol::Symbols, columns, rows, 0, 0};
    terminal::FrameEncoder encoder;
    SymbolScreen cells = symbolCells(terminal::encodeFullFrame(encoder, pc::framebuffer(), target));
    auto rowOfPair = [&](const char* first, const char* second) {
      for (const char* gap : {" ", "  "}) {
        const int row = findText(cells, std::string(first) + gap + second).first;
        if (row >= 0) return row;
      }
      return -1;
    };
    int moonRow = -1;
    for (const auto& [first, second] : moon) {
      const int row = rowOfPair(first, second);
      EXPECT_GE(row, 0) << first << " " << second;
      if (moonRow >= 0) {
        EXPECT_EQ(row, moonRow) << first << " " << second << ": the moon's line is one";
      }
      moonRow = row;
    }
    for (const auto& [first, second] : sun) EXPECT_GT(rowOfPair(first, second), moonRow) << first << " " << second;
  }
}

TEST(SymbolEncoder, ThePictureIsCentredUnlessTheFreeColumnsMakeOnePanel) {
  struct Case {
    int columns, rows, left, top;
  };
  // 80 x 25: 66 columns of picture, 14 free for the panel on the right. 200 x 60: 160 and
  // 20 free on each side. 100 x 50: the picture as wide as the terminal, rows to spare.
  const Case cases[] = {{80, 25, 0, 0}, {200, 60, 20, 0}, {120, 25, 27, 0}, {100, 50, 0, 6}};
  for (const Case& c : cases) {
    int driver = pc::VGA, mode = pc::VGAHI;
    pc::initGraphics(driver, mode);
    pc::setColor(15);
    pc::rectangle(0, 0, 639, 479);
    const terminal::EncoderTarget target{terminal::GraphicsProtocol::Symbols, c.columns, c.rows, 0, 0};
    terminal::FrameEncoder encoder;
    SymbolScreen cells = symbolCells(terminal::encodeFullFrame(encoder, pc::framebuffer(), target));
    EXPECT_EQ(cells.size(), static_cast<size_t>(c.columns * c.rows)) << c.columns << "x" << c.rows;
    int left = -1, top = -1;
    for (const auto& [pos, cell] : cells)
      if (cell.second != " ") {
        if (left < 0 || pos.second < left) left = pos.second;
        if (top < 0 || pos.first < top) top = pos.first;
      }
    EXPECT_EQ(left, c.left) << c.columns << "x" << c.rows;
    EXPECT_EQ(top, c.top) << c.columns << "x" << c.rows;
    // The pointer is mapped onto the picture through the placement: it must be where the
    // picture is drawn.
    EXPECT_EQ(encoder.placement.column, c.left) << c.columns << "x" << c.rows;
    EXPECT_EQ(encoder.placement.row, c.top) << c.columns << "x" << c.rows;
  }
}

TEST(FrameEncoder, ANewTargetOrAnInvalidatedEncoderGetsAFullFrame) {
  drawPicture();
  terminal::FrameEncoder encoder;
  const std::string full = terminal::encodeFullFrame(encoder, pc::framebuffer(), XTERM);
  terminal::EncoderTarget wider = XTERM;
  wider.columns = 100;
  // The same picture, centred on the wider terminal: column 19 instead of 9.
  const std::string wide = terminal::encodeChanges(encoder, pc::framebuffer(), wider);
  EXPECT_EQ(wide.compare(0, 9, "\x1b" "7\x1b[1;19H"), 0);
  EXPECT_EQ(wide.substr(9), full.substr(8));
  EXPECT_EQ(terminal::encodeChanges(encoder, pc::framebuffer(), wider), "");
  terminal::invalidateEncoder(encoder);
  EXPECT_EQ(terminal::encodeChanges(encoder, pc::framebuffer(), wider), wide);
  // Much changed at once: one frame rather than many bands.
  pc::setFillStyle(pc::SOLID_FILL, 1);
  pc::bar(0, 0, 639, 300);
  std::string bytes = terminal::encodeChanges(encoder, pc::framebuffer(), wider);
  EXPECT_EQ(bytes.compare(0, 9, "\x1b" "7\x1b[1;19H"), 0);
  EXPECT_NE(bytes.find("\"1;1;640;480"), std::string::npos);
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
  fb.pixels[static_cast<size_t>(200) * fb.width + 100] = 9;  // not marked
  EXPECT_EQ(terminal::encodeChanges(encoder, fb, XTERM), "") << "the marks say nothing was written";
  fb.at(300, 300) = 10;
  fb.takeChanges();  // another reader
  std::string bytes = terminal::encodeChanges(encoder, fb, XTERM);
  screen.feed(bytes);
  expectScreenShows(screen, fb, encoder.placement);
  EXPECT_EQ(terminal::encodeChanges(encoder, fb, XTERM), "");
}

}  // namespace
