// Tests of the picture in a window smaller than its pixels: kitty scaled with filtering under its texts as characters, sixel as symbols, and the size to ask for.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "encoder_screens.h"
#include "harness/png_image.h"
#include "platform/pc/framebuffer.h"
#include "platform/pc/graphics.h"
#include "platform/terminal/framebuffer_encoder.h"

namespace {

using encoder_screens::findText;
using encoder_screens::kittyCommands;
using encoder_screens::symbolCells;
using encoder_screens::SymbolScreen;

// Kitty's default window: 80 x 25 cells of 9 x 18 pixels, 720 x 450 in all.
const terminal::EncoderTarget SMALL_KITTY{terminal::GraphicsProtocol::Kitty, 80, 25, 9, 18};

// The bytes without the kitty commands: the characters written to the cells.
std::string cellsOnly(const std::string& bytes) {
  std::string out;
  for (size_t at = 0; at < bytes.size();) {
    size_t start = bytes.find("\x1b_G", at);
    out.append(bytes, at, start == std::string::npos ? std::string::npos : start - at);
    if (start == std::string::npos) break;
    at = bytes.find("\x1b\\", start) + 2;
  }
  return out;
}

// What kitty shows of our image: the first command's picture with the later edits pasted in.
struct KittyImage {
  harness::RgbImage image;
  void apply(const std::string& bytes) {
    for (const encoder_screens::KittyCommand& c : kittyCommands(bytes)) {
      const harness::RgbImage part = harness::decodePng(c.png);
      if (c.keys.find("a=T") != std::string::npos) {
        image = part;
        continue;
      }
      const int x = std::stoi(c.keys.substr(c.keys.find(",x=") + 3));
      const int y = std::stoi(c.keys.substr(c.keys.find(",y=") + 3));
      ASSERT_LE(x + part.width, image.width) << c.keys;
      ASSERT_LE(y + part.height, image.height) << c.keys;
      for (int j = 0; j < part.height; ++j)
        for (int i = 0; i < part.width; ++i)
          for (int k = 0; k < 3; ++k)
            image.rgb[(static_cast<size_t>(y + j) * image.width + x + i) * 3 + k] =
                part.rgb[(static_cast<size_t>(j) * part.width + i) * 3 + k];
    }
  }
};

// The chart's kinds of texts: a title in white, a time in black in a yellow band; and
// sixteen one-pixel lines on sixteen rows in a row, each in its own columns.
void drawSmallWindowPicture() {
  encoder_screens::drawTitleAndBandTime("Chart of Lexington Predictions { 1994 }");
  pc::rectangle(0, 10, 639, 479);
  for (int k = 0; k < 16; ++k) pc::line(100 + 30 * k, 200 + k, 120 + 30 * k, 200 + k);
}

TEST(KittyFitting, ASmallWindowGetsAFilteredPictureWithItsTextsAsCharacters) {
  drawSmallWindowPicture();
  const terminal::EncoderPlacement p = terminal::placementFor(SMALL_KITTY, 640, 480);
  EXPECT_TRUE(p.textsAsCharacters);
  EXPECT_EQ(p.imageColumns, 66);
  EXPECT_EQ(p.imageRows, 25);
  EXPECT_EQ(p.pixelWidth, 66 * 9) << "the image fills its cells exactly: the terminal scales no more";
  EXPECT_EQ(p.pixelHeight, 25 * 18);
  EXPECT_EQ(p.column, 0) << "the free columns make a side panel";

  terminal::FrameEncoder encoder;
  const std::string bytes = terminal::encodeFullFrame(encoder, pc::framebuffer(), SMALL_KITTY);
  const auto commands = kittyCommands(bytes);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_NE(commands[0].keys.find("c=66,r=25"), std::string::npos) << commands[0].keys;
  EXPECT_NE(commands[0].keys.find("z=-1"), std::string::npos) << "under the text: " << commands[0].keys;
  const harness::RgbImage image = harness::decodePng(commands[0].png);
  ASSERT_EQ(image.width, p.pixelWidth);
  ASSERT_EQ(image.height, p.pixelHeight);
  const double sx = 594.0 / 640, sy = 450.0 / 480;

  // Every one-pixel line leaves its trace: no source row is dropped.
  for (int k = 0; k < 16; ++k) {
    uint32_t brightest = 0;
    for (int y = static_cast<int>((200 + k) * sy); y <= static_cast<int>((201 + k) * sy); ++y)
      for (int x = static_cast<int>((102 + 30 * k) * sx); x <= static_cast<int>((118 + 30 * k) * sx); ++x)
        brightest = std::max(brightest, image.at(x, y) & 0xFF);
    EXPECT_GT(brightest, 0x40u) << "line " << k << " at row " << 200 + k;
  }
  // The texts are not in the picture: black where the title was, yellow around the time.
  for (int y = 0; y <= 6; ++y)
    for (int x = static_cast<int>(160 * sx); x <= static_cast<int>(480 * sx); ++x)
      ASSERT_EQ(image.at(x, y), 0u) << x << "," << y;
  for (int y = static_cast<int>(449 * sy) + 1; y <= static_cast<int>(456 * sy); ++y)
    for (int x = static_cast<int>(180 * sx); x <= static_cast<int>(220 * sx); ++x)
      ASSERT_EQ(image.at(x, y), pc::paletteRgb(14)) << x << "," << y;
  // They are characters over it, in their colours, near their places.
  SymbolScreen cells = symbolCells(cellsOnly(bytes));
  EXPECT_EQ(findText(cells, "Chart of Lexington Predictions { 1994 }").first, 0);
  const auto time = findText(cells, " 6:43");
  EXPECT_EQ(time.first, 23);
  EXPECT_NEAR(time.second + 2.5, 200 * 66 / 640.0, 1.0);
  EXPECT_EQ(cells[time].first, "30;103") << "black on bright yellow";
}

// Cursor steps (an XOR line moved a column, a clock text rewritten) in the small window: the
// edits of the image and the characters bring kitty to what a fresh frame shows.
TEST(KittyFitting, ChangesBringTheTerminalToAFreshFrame) {
  drawSmallWindowPicture();
  terminal::FrameEncoder encoder;
  const std::string full = terminal::encodeFullFrame(encoder, pc::framebuffer(), SMALL_KITTY);
  KittyImage shown;
  shown.apply(full);
  SymbolScreen cells = symbolCells(cellsOnly(full));
  pc::setColor(15);
  const char* clocks[] = {"12:40", "1:05", "23:59"};
  for (int step = 0; step < 3; ++step) {
    SCOPED_TRACE(step);
    pc::setWriteMode(pc::XOR_PUT);
    pc::line(300 + step, 446, 300 + step, 79);
    pc::line(299 + step, 446, 299 + step, 79);
    pc::setWriteMode(pc::COPY_PUT);
    pc::setFillStyle(pc::EMPTY_FILL, 0);
    pc::bar(573, 18, 637, 25);
    pc::outTextXY(605, 18, clocks[step]);
    const std::string bytes = terminal::encodeChanges(encoder, pc::framebuffer(), SMALL_KITTY);
    EXPECT_LT(bytes.size() * 4, full.size()) << "edits, not a frame";
    shown.apply(bytes);
    for (const auto& [at, cell] : symbolCells(cellsOnly(bytes))) cells[at] = cell;
    terminal::FrameEncoder fresh;
    const std::string frame = terminal::encodeFullFrame(fresh, pc::framebuffer(), SMALL_KITTY);
    KittyImage expected;
    expected.apply(frame);
    EXPECT_TRUE(shown.image.rgb == expected.image.rgb);
    EXPECT_EQ(cells, symbolCells(cellsOnly(frame)));
    EXPECT_EQ(findText(cells, clocks[step]).first, 1);
  }
}

TEST(SixelFitting, ATooSmallWindowGetsTheSymbolsPresentation) {
  drawSmallWindowPicture();
  // 24 free rows of 18 pixels hold 432 of the 480.
  const terminal::EncoderTarget small{terminal::GraphicsProtocol::Sixel, 80, 25, 9, 18};
  terminal::FrameEncoder encoder;
  const std::string bytes = terminal::encodeFullFrame(encoder, pc::framebuffer(), small);
  EXPECT_EQ(encoder.placement.shownAs, terminal::GraphicsProtocol::Symbols);
  EXPECT_EQ(bytes.find("\x1bP"), std::string::npos) << "no sixel image";
  SymbolScreen cells = symbolCells(bytes);
  EXPECT_EQ(cells.size(), 80u * 25u);
  EXPECT_EQ(findText(cells, "Chart of Lexington Predictions { 1994 }").first, 0);
  pc::outTextXY(605, 18, "12:34");
  const std::string change = terminal::encodeChanges(encoder, pc::framebuffer(), small);
  EXPECT_EQ(change.find("\x1bP"), std::string::npos);
  for (const auto& [at, cell] : symbolCells(change)) cells[at] = cell;
  EXPECT_EQ(findText(cells, "12:34").first, 1);
}

TEST(EncoderFitting, TheSizeToAskForShowsThePictureWhole) {
  using P = terminal::GraphicsProtocol;
  struct Case {
    terminal::EncoderTarget target;
    bool asks;
    int columns, rows;
  };
  const Case cases[] = {
      {{P::Kitty, 80, 25, 9, 18}, true, 80, 27},    // 72 x 27 cells of 9 x 18 hold 640 x 480
      {{P::Kitty, 80, 25, 10, 20}, false, 0, 0},    // 66 x 25 cells of 10 x 20 do
      {{P::Sixel, 80, 25, 9, 18}, true, 80, 28},    // 27 rows and the free last one
      {{P::Sixel, 80, 25, 10, 20}, false, 0, 0},
      {{P::Sixel, 60, 24, 10, 20}, true, 64, 25},   // both ways
      {{P::Sixel, 80, 25, 0, 0}, false, 0, 0},      // cells of unknown size
      {{P::Symbols, 80, 25, 9, 18}, false, 0, 0}};  // characters need no pixels
  for (const Case& c : cases) {
    const terminal::EncoderTarget& t = c.target;
    SCOPED_TRACE(std::to_string(static_cast<int>(t.protocol)) + " " + std::to_string(t.columns) + "x" +
                 std::to_string(t.rows) + " cells of " + std::to_string(t.cellWidthPx) + "x" +
                 std::to_string(t.cellHeightPx));
    int columns = 0, rows = 0;
    EXPECT_EQ(terminal::sizeToShowWhole(t, 640, 480, columns, rows), c.asks);
    EXPECT_EQ(columns, c.columns);
    EXPECT_EQ(rows, c.rows);
    if (!c.asks) continue;
    terminal::EncoderTarget grown = t;
    grown.columns = columns;
    grown.rows = rows;
    const terminal::EncoderPlacement p = terminal::placementFor(grown, 640, 480);
    EXPECT_EQ(p.shownAs, t.protocol);
    EXPECT_FALSE(p.textsAsCharacters);
    EXPECT_EQ(p.pixelWidth, 640);
  }
}

}  // namespace
