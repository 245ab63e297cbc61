// Tests of the symbols presentation: quadrant blocks in their colours and the texts as characters beside their neighbours.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "encoder_screens.h"
#include "platform/pc/framebuffer.h"
#include "platform/pc/graphics.h"
#include "platform/terminal/framebuffer_encoder.h"

namespace {

using encoder_screens::findText;
using encoder_screens::rowText;
using encoder_screens::symbolCells;
using encoder_screens::SymbolScreen;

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

TEST(SymbolEncoder, TextsShowAsCharactersInTheirColoursOverWhatIsBehindThem) {
  encoder_screens::drawTitleAndBandTime("Chart of Barkley Camp Predictions { 1994 }");
  const terminal::EncoderTarget tmux{terminal::GraphicsProtocol::Symbols, 80, 25, 0, 0};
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

}  // namespace
