// Tests of the graphics layer's text: the code page 437 bitmap font, stroked fonts, sizes and justification.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "platform/pc/framebuffer.h"
#include "platform/pc/graphics.h"

namespace {

// Draws text and compares the pixels it leaves with what textWidth and textHeight promise. Bitmap
// glyphs are read back as rows of bits through cellRows, while stroked text is judged by the
// smallest box around its non-zero pixels, found by inkBox. As inkBox scans the whole screen, the
// drawing to be measured must be the only ink on it, so the screen is reopened or cleared between
// measurements. Font, size, justification and write mode persist from call to call, and the tests
// set them before they draw.
struct Box {
  // The limits start inside out, so the first inked pixel replaces all four. A right edge still at
  // -1 means that no pixel was found.
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool empty() const { return right < 0; }
};

void openVga() {
  int driver = pc::VGA, mode = pc::VGAHI;
  pc::initGraphics(driver, mode);
  ASSERT_EQ(pc::graphResult(), pc::grOk);
}

Box inkBox() {
  Box b;
  const auto& fb = pc::framebuffer();
  for (int y = 0; y < fb.height; ++y)
    for (int x = 0; x < fb.width; ++x)
      if (fb.at(x, y)) {
        b.left = std::min(b.left, x);
        b.right = std::max(b.right, x);
        b.top = std::min(b.top, y);
        b.bottom = std::max(b.bottom, y);
      }
  return b;
}

// The rows of an 8 x 8 cell drawn at (x, y), bit 7 the leftmost pixel.
std::string cellRows(int x, int y) {
  std::string rows;
  for (int r = 0; r < 8; ++r) {
    int bits = 0;
    // Any non-zero colour counts as ink. Column 0 gives 0x80 and column 7 gives 0x01, so columns 3
    // and 4 together give 0x18.
    for (int c = 0; c < 8; ++c) bits |= pc::getPixel(x + c, y + r) ? 0x80 >> c : 0;
    rows += static_cast<char>(bits);
  }
  return rows;
}

TEST(GraphicsBitmapFont, DrawsCodePage437Glyphs) {
  openVga();
  pc::setColor(13);
  pc::outTextXY(100, 40, "\xb3\xf8%H");
  EXPECT_EQ(cellRows(100, 40), std::string("\x18\x18\x18\x18\x18\x18\x18\x18", 8));  // vertical line
  // The explicit length 8 is needed because the rows hold zero bytes, at which a plain C string
  // would end.
  EXPECT_EQ(cellRows(108, 40), std::string("\x38\x6c\x6c\x38\x00\x00\x00\x00", 8));  // degree sign
  EXPECT_EQ(cellRows(116, 40), std::string("\x00\xc6\xcc\x18\x30\x66\xc6\x00", 8));  // per cent
  EXPECT_EQ(cellRows(124, 40), std::string("\xcc\xcc\xcc\xfc\xcc\xcc\xcc\x00", 8));  // H
  // The first row of the vertical line is 0x18, so its leftmost pixel is 3 columns in. This checks
  // the colour, which cellRows ignores.
  EXPECT_EQ(pc::getPixel(103, 40), 13);
  EXPECT_EQ(pc::textWidth("\xb3\xf8%H"), 32);
  EXPECT_EQ(pc::textHeight("H"), 8);
}

TEST(GraphicsText, OnlyTheStrokedFontsFollowTheXorMode) {
  openVga();
  pc::setColor(14);
  pc::bar(0, 0, 639, 479);  // bars clear to the background
  pc::setFillStyle(pc::SOLID_FILL, 14);
  pc::bar(90, 30, 200, 120);
  pc::setWriteMode(pc::XOR_PUT);
  pc::setColor(10);
  // The bitmap font sets its pixels in the colour over whatever lies there.
  pc::outTextXY(100, 40, "H");
  // The top row of H is 0xcc, whose highest bit puts ink at the cell's corner. Had XOR applied,
  // the pixel would be 14 ^ 10 = 4.
  EXPECT_EQ(pc::getPixel(100, 40), 10);
  // A stroked font is drawn as lines, so XOR mixes it with the yellow below (14 ^ 10 = 4).
  pc::setTextStyle(pc::SANS_SERIF_FONT, pc::HORIZ_DIR, 4);
  pc::outTextXY(100, 60, "H");
  bool mixed = false;
  // The searched area lies wholly inside the yellow bar, so a 4 can come only from mixing. One
  // such pixel is enough.
  for (int y = 60; y < 120 && !mixed; ++y)
    for (int x = 100; x < 200 && !mixed; ++x) mixed = pc::getPixel(x, y) == 4;
  EXPECT_TRUE(mixed);
}

TEST(GraphicsBitmapFont, SizesScaleTheCell) {
  openVga();
  pc::setTextStyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, 3);
  EXPECT_EQ(pc::textWidth("ab"), 48);
  EXPECT_EQ(pc::textHeight("ab"), 24);
  pc::setColor(15);
  pc::outTextXY(0, 0, "\xdb");  // full block
  // A full block at size 3 fills 8 * 3 = 24 pixels each way, hence the inclusive edges 0 and 23.
  Box b = inkBox();
  EXPECT_EQ(b.left, 0);
  EXPECT_EQ(b.top, 0);
  EXPECT_EQ(b.right, 23);
  EXPECT_EQ(b.bottom, 23);
}

// Every font and justification puts the text's ink inside the box the metrics describe,
// with the box at the point as the justification says.
TEST(GraphicsText, JustificationPlacesTheTextBox) {
  struct Style {
    int font, size, multX, divX, multY, divY;
  };
  // The four factors matter just for USER_CHAR_SIZE, where 3/2 widens the small font and 3/4
  // flattens it; the fixed sizes carry 1/1.
  const Style styles[] = {{pc::DEFAULT_FONT, 1, 1, 1, 1, 1},
                          {pc::TRIPLEX_FONT, 4, 1, 1, 1, 1},
                          {pc::SANS_SERIF_FONT, 1, 1, 1, 1, 1},
                          {pc::SMALL_FONT, pc::USER_CHAR_SIZE, 3, 2, 3, 4},
                          {pc::TRIPLEX_FONT, pc::USER_CHAR_SIZE, 1, 1, 1, 4}};
  // Mixes tall letters, a bar and descenders, so that the ink comes near both the top and the
  // bottom of the box.
  const std::string text = "Hxq|Ey";
  for (const Style& st : styles)
    for (int h = pc::LEFT_TEXT; h <= pc::RIGHT_TEXT; ++h)
      for (int v = pc::BOTTOM_TEXT; v <= pc::TOP_TEXT; ++v) {
        // Clears the ink of the previous combination, which would otherwise widen the box measured
        // next.
        openVga();
        pc::setUserCharSize(st.multX, st.divX, st.multY, st.divY);
        pc::setTextStyle(st.font, pc::HORIZ_DIR, st.size);
        pc::setTextJustify(h, v);
        pc::setColor(15);
        const int x = 320, y = 240;
        pc::outTextXY(x, y, text);
        const int w = pc::textWidth(text), ht = pc::textHeight(text);
        // The point itself belongs to the box. In the bitmap font the text is 6 * 8 = 48 wide:
        // right justified it covers 273 to 320, centred 296 to 343.
        int left = h == pc::LEFT_TEXT ? x : h == pc::CENTER_TEXT ? x - w / 2 : x - w + 1;
        // The same holds upwards: with a height of 8, bottom justified text covers rows 233 to
        // 240.
        int top = v == pc::TOP_TEXT ? y : v == pc::CENTER_TEXT ? y - ht / 2 : y - ht + 1;
        Box ink = inkBox();
        SCOPED_TRACE(testing::Message() << "font " << st.font << " size " << st.size << " justify " << h << "/" << v);
        ASSERT_FALSE(ink.empty());
        EXPECT_GE(ink.left, left);
        EXPECT_LE(ink.right, left + w - 1);
        EXPECT_GE(ink.top, top);
        EXPECT_LE(ink.bottom, top + ht - 1);
        // The metrics are those of what is drawn: the ink fills most of the box.
        EXPECT_LE(left + w - 1 - ink.right + ink.left - left, w / 5);
        // Integer division makes this 5 rows of 8 for the bitmap font, which leaves space for
        // blank rows in the cell.
        EXPECT_GE(ink.bottom - ink.top + 1, ht * 2 / 3);
      }
}

TEST(GraphicsText, UserSizesScaleStrokedFonts) {
  openVga();
  pc::setTextStyle(pc::SMALL_FONT, pc::HORIZ_DIR, pc::USER_CHAR_SIZE);
  pc::setUserCharSize(1, 1, 1, 1);
  const int w1 = pc::textWidth("Catfish"), h1 = pc::textHeight("Catfish");
  // Changing the factors alone must take effect, as the style is not set again after this call.
  pc::setUserCharSize(2, 1, 3, 4);
  const int w2 = pc::textWidth("Catfish"), h2 = pc::textHeight("Catfish");
  EXPECT_NEAR(w2, 2 * w1, 1);
  // The height counts rows inclusively, so the distance between the first and last row, one less,
  // is what scales by 3/4. The tolerance of 1 allows for rounding.
  EXPECT_NEAR(h2 - 1, (h1 - 1) * 3 / 4.0, 1);
  pc::setColor(11);
  pc::outTextXY(10, 10, "Catfish");
  Box big = inkBox();
  // The smaller text starts at the same point, so the larger one must be gone before it is
  // measured.
  pc::clearDevice();
  pc::setUserCharSize(1, 1, 1, 1);
  pc::outTextXY(10, 10, "Catfish");
  Box small = inkBox();
  EXPECT_NEAR(big.right - big.left, 2 * (small.right - small.left), 3);
  EXPECT_LT(big.bottom - big.top, small.bottom - small.top);

  // Sizes grow the stroked fonts; a larger size is never smaller.
  int last = 0;
  for (int size = 1; size <= 10; ++size) {
    pc::setTextStyle(pc::TRIPLEX_FONT, pc::HORIZ_DIR, size);
    // Each size must be strictly wider than the one before; starting from 0, size 1 need only have
    // some width.
    EXPECT_GT(pc::textWidth("Best"), last) << size;
    last = pc::textWidth("Best");
  }
}

TEST(GraphicsText, EveryStrokedCharacterTakesRoomAndShowsInIt) {
  openVga();
  pc::setColor(15);
  for (int font : {pc::TRIPLEX_FONT, pc::SANS_SERIF_FONT, pc::SMALL_FONT}) {
    pc::setTextStyle(font, pc::HORIZ_DIR, 4);
    // Starts after the space, which takes room but has no ink and would fail the second check.
    for (int c = '!'; c <= '~'; ++c) {
      const std::string text(1, static_cast<char>(c));
      pc::clearDevice();
      pc::outTextXY(100, 100, text);
      EXPECT_GT(pc::textWidth(text), 0) << "font " << font << " '" << text << "'";
      EXPECT_FALSE(inkBox().empty()) << "font " << font << " '" << text << "'";
    }
  }
}

TEST(GraphicsText, ChartTextsFitTheirScreens) {
  openVga();
  pc::setTextStyle(pc::TRIPLEX_FONT, pc::HORIZ_DIR, 4);
  EXPECT_LE(pc::textWidth("Brindlemar's Fishin' Prediction"), 620);
  // The limits are differences of screen rows: 49 - 16 leaves 33 for the heading here, and 41 - 16
  // + 2 gives 27 for the smaller size below.
  EXPECT_LE(pc::textHeight("H"), 49 - 16);  // heading above the status band
  pc::setTextStyle(pc::TRIPLEX_FONT, pc::HORIZ_DIR, 3);
  EXPECT_LE(pc::textHeight("H"), 41 - 16 + 2);
  pc::setTextStyle(pc::SMALL_FONT, pc::HORIZ_DIR, pc::USER_CHAR_SIZE);
  pc::setUserCharSize(1, 1, 3, 4);
  EXPECT_LE(pc::textHeight("H"), 8);  // the 640 x 200 status band
}

TEST(GraphicsText, VerticalTextReadsUpwardsInATurnedBox) {
  openVga();
  pc::setTextStyle(pc::DEFAULT_FONT, pc::VERT_DIR, 1);
  // Turned text swaps its measures: the width is one cell, 8, and the height is the length of two
  // cells, 16.
  EXPECT_EQ(pc::textWidth("AB"), 8);
  EXPECT_EQ(pc::textHeight("AB"), 16);
  pc::setColor(15);
  pc::outTextXY(100, 100, "\xdb ");  // block first, blank second: the block is at the bottom
  Box b = inkBox();
  EXPECT_EQ(b.left, 100);
  EXPECT_EQ(b.right, 107);
  // The box runs from row 100 to 115. The blank, second in the string, takes 100 to 107 and the
  // block 108 to 115.
  EXPECT_EQ(b.top, 108);
  EXPECT_EQ(b.bottom, 115);
}

TEST(GraphicsText, OutTextAdvancesOnlyLeftJustifiedHorizontalText) {
  openVga();
  pc::moveTo(10, 20);
  pc::outText("abc");
  // Three bitmap characters of 8 pixels move the position from 10 to 34; the centred text below
  // must leave it there.
  EXPECT_EQ(pc::getX(), 34);
  pc::setTextJustify(pc::CENTER_TEXT, pc::TOP_TEXT);
  pc::outText("abc");
  EXPECT_EQ(pc::getX(), 34);
  EXPECT_EQ(pc::getY(), 20);
}

TEST(GraphicsText, UnknownFontsAndBadSettingsAreReported) {
  openVga();
  pc::setTextStyle(4, pc::HORIZ_DIR, 1);
  // Each graphResult call also resets the code, so every check sees the failure of its own call.
  // Fonts 4 and 11 are both refused, but with different codes.
  EXPECT_EQ(pc::graphResult(), pc::grFontNotFound);
  pc::setTextStyle(11, pc::HORIZ_DIR, 1);
  EXPECT_EQ(pc::graphResult(), pc::grInvalidFontNum);
  // A zero divisor is refused. The height of 8 read afterwards shows that none of the rejected
  // calls replaced the bitmap font.
  pc::setUserCharSize(1, 0, 1, 1);
  EXPECT_EQ(pc::graphResult(), pc::grError);
  EXPECT_EQ(pc::textHeight("H"), 8);
  pc::setTextStyle(pc::SANS_SERIF_FONT, pc::HORIZ_DIR, 1);
  EXPECT_EQ(pc::graphResult(), pc::grOk);
}

}  // namespace
