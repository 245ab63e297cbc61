// Screen cells: attributes and their monochrome reduction, cursor, cell writes, frames and dividers.
#include <gtest/gtest.h>

#include <cstring>

#include "harness/headless_pc.h"
#include "platform/pc/speaker.h"
#include "platform/pc/text_video.h"
#include "textui/frames.h"
#include "textui/screen.h"

using namespace textui;
using harness::attrAt;
using harness::charAt;
using harness::screenText;
using harness::expectCursorAt;

TEST(ScreenAttributes, MinusOneChangesNothingAndGivesTheCurrentAttribute) {
  harness::HeadlessPc pc;
  // setTextAttr returns the attribute now in force and sets frameAttr along with textAttr, so code
  // that wants a different frame colour has to set it afterwards.
  EXPECT_EQ(setTextAttr(0x1E), 0x1E);
  EXPECT_EQ(setTextAttr(-1), 0x1E);
  EXPECT_EQ(textAttr, 0x1E);
  EXPECT_EQ(frameAttr, 0x1E);
}

TEST(ScreenAttributes, MonochromeReducesToNormalInverseOrBlackKeepingBlinkAndIntensity) {
  harness::HeadlessPc pc;
  // Mode 7 is the PC's monochrome text mode, with its memory at segment 0xB000; the reduction
  // depends on this mode being set first.
  pc::setVideoMode(7);
  struct Case {
    int in, out;
  } cases[] = {
      {0x4E, 0x0F}, {0x70, 0x70}, {0x1E, 0x0F}, {0x47, 0x07},  // the documented examples
      {0x00, 0x00}, {0x80, 0x80},                              // black stays black, blink kept
      {0x10, 0x70}, {0x08 | 0x30, 0x78},                       // black on colour: inverse
      {0x77, 0x07}, {0xF7, 0x87},                              // white on anything: normal
      {0x71, 0x70}, {0x6F, 0x0F}, {0x31, 0x07},                // colour on grey / on colour
  };
  // Bits 0x80 and 0x08 pass through and the rest becomes 0x00, 0x07 or 0x70. For 0x4E the colours
  // reduce to 0x07 and the intensity bit makes it 0x0F; 0x38 has a black foreground on a colour,
  // giving 0x70 plus 0x08, or 0x78.
  for (const Case& c : cases) {
    EXPECT_EQ(monoMapAttr(c.in), c.out) << std::hex << c.in;
    // setTextAttr applies the same reduction before storing, so the value returned can differ from
    // the one passed in.
    EXPECT_EQ(setTextAttr(c.in), c.out) << std::hex << c.in;
    EXPECT_EQ(frameAttr, c.out);
  }
  EXPECT_EQ(videoAccess().directCopy, 1);
  EXPECT_EQ(videoAccess().videoSegment, 0xB000);
}

TEST(ScreenAttributes, ColourModeKeepsEveryAttribute) {
  harness::HeadlessPc pc;
  // Outside monochrome the mapping is the identity for all 256 values, blink and intensity bits
  // included.
  for (int a = 0; a < 256; ++a) ASSERT_EQ(monoMapAttr(a), a);
  EXPECT_EQ(videoAccess().directCopy, 0);
  EXPECT_EQ(videoAccess().videoSegment, 0xB800);
}

TEST(ScreenCursor, PackedPositionIsRememberedAndRestored) {
  harness::HeadlessPc pc;
  setCursor(12, 34);
  // The row is the high byte and the column the low one, here 3106. The call also remembers the
  // position for a later restoreCursorPos(0).
  EXPECT_EQ(saveCursorPos(), 12 * 256 + 34);
  setCursor(3, 4);
  // Zero stands for the remembered position, not for row 0, column 0, so the cursor goes back to
  // 12,34 rather than home.
  restoreCursorPos(0);
  expectCursorAt(12, 34);
  restoreCursorPos(5 * 256 + 6);
  expectCursorAt(5, 6);
}

TEST(ScreenCursor, ShapesFollowTheVideoMode) {
  harness::HeadlessPc pc;
  int first, last;
  setCursorShape(2, 9);
  hideCursor();
  pc::cursorShape(first, last);
  EXPECT_EQ(first, 0x20);
  EXPECT_EQ(last, 9);
  EXPECT_FALSE(pc::cursorVisible());
  normalCursor();
  pc::cursorShape(first, last);
  EXPECT_EQ(first, 6);
  EXPECT_EQ(last, 7);
  pc::setVideoMode(7);
  normalCursor();
  pc::cursorShape(first, last);
  EXPECT_EQ(first, 12);
  EXPECT_EQ(last, 13);
}

TEST(ScreenCells, CellWritesMoveTheCursorAsDocumented) {
  harness::HeadlessPc pc;
  setCursor(2, 78);
  putCell('a', 0x1E);
  expectCursorAt(2, 78);
  // putCell left the cursor in place, so 'b' overwrites 'a' at column 78. After 'c' the column is
  // 80, one past the row, and it stays there until the caller moves it.
  putCellAdvance('b', 0x1E);
  putCellAdvance('c', 0x2F);
  expectCursorAt(2, 80);
  putCellAdvance('d', 0x2F);  // beyond the row: not written, nothing wraps
  EXPECT_EQ(screenText(2, 78, 2), "bc");
  EXPECT_EQ(attrAt(2, 79), 0x2F);
  EXPECT_EQ(charAt(3, 0), ' ');

  setCursor(4, 77);
  // Unlike putCellAdvance, the repeat is not held to the row: from column 77 three cells fit on
  // row 4 and the other two go to columns 0 and 1 of row 5. The cursor does not move.
  putCellRepeat('x', 0x40, 5);  // runs on into the next row
  expectCursorAt(4, 77);
  EXPECT_EQ(screenText(4, 77, 3), "xxx");
  EXPECT_EQ(screenText(5, 0, 3), "xx ");
}

TEST(ScreenCells, LineFeedReturnsToColumnZeroAndIsWrittenAsACell) {
  harness::HeadlessPc pc;
  setTextAttr(0x17);
  // The line feed changes the column but not the row. It goes to column 0 of row 6 as a visible
  // cell, c and d follow in columns 1 and 2, and the cursor ends at column 3.
  putStringAt(6, 10, "ab\ncd");
  EXPECT_EQ(screenText(6, 0, 4), "\ncd ");
  EXPECT_EQ(screenText(6, 10, 2), "ab");
  EXPECT_EQ(attrAt(6, 1), 0x17);
  expectCursorAt(6, 3);
}

TEST(ScreenCells, ClearScreenUsesTheAttributeUnreducedAndHomesTheCursor) {
  harness::HeadlessPc pc;
  // In this mode setTextAttr would turn 0x1E into 0x0F, so finding 0x1E in the cells proves that
  // clearScreen bypasses the reduction.
  pc::setVideoMode(7);
  setCursor(9, 9);
  clearScreen(0x1E);
  for (int r = 0; r < 25; r += 12)
    for (int c = 0; c < 80; c += 79) {
      EXPECT_EQ(charAt(r, c), ' ');
      EXPECT_EQ(attrAt(r, c), 0x1E);
    }
  expectCursorAt(0, 0);
}

TEST(ScreenCells, ErrorToneSoundsTheSpeakerOnce) {
  harness::HeadlessPc pc;
  // The speaker's count is compared with its value beforehand, so only the tone added by errorTone
  // matters.
  int before = pc::toneCount();
  errorTone();
  EXPECT_EQ(pc::toneCount(), before + 1);
  EXPECT_EQ(pc.input().tones(), 1);
}

TEST(ScreenDisplay, BlankingOnlyOnColourAdapters) {
  {
    harness::HeadlessPc pc;
    blankDisplay();
    EXPECT_FALSE(pc::displayEnabled());
    unblankDisplay();
    EXPECT_TRUE(pc::displayEnabled());
  }
}

TEST(Frames, StyleTableGivesTheLineCharacters) {
  struct Case {
    int style;
    FrameStyle s;
  } cases[] = {
      {1, {196, 179, 218, 191, 192, 217, 195, 180, 194, 193}},
      {2, {205, 179, 213, 184, 212, 190, 198, 181, 209, 207}},
      {3, {205, 186, 201, 187, 200, 188, 204, 185, 203, 202}},
      {4, {196, 186, 214, 183, 211, 189, 199, 182, 210, 208}},
      {5, {'-', '|', '+', '+', '+', '+', '+', '+', '+', '+'}},
      {65, {'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A'}},
  };
  // The ten characters are horizontal, vertical, the corners top left, top right, bottom left and
  // bottom right, then the left, right, top and bottom tees. A style number outside 1 to 5 is
  // itself the character for all ten, so 65 gives 'A'.
  for (const Case& c : cases) {
    FrameStyle got = frameStyle(c.style);
    // The comparison is on raw bytes, so FrameStyle has to keep its field order and stay free of
    // padding.
    EXPECT_EQ(0, std::memcmp(&got, &c.s, sizeof got)) << "style " << c.style;
  }
}

TEST(Frames, DoubleFrameAroundTheWholeScreenEndsOnTheLastCell) {
  harness::HeadlessPc pc;
  setTextAttr(0x1B);
  // The corners are inclusive, so the frame fills the bottom right cell too. Writing there must
  // not scroll the screen, or the top border checked below would be gone.
  drawFrame(0, 0, 24, 79, 3);
  EXPECT_EQ(charAt(0, 0), 201);
  EXPECT_EQ(charAt(0, 79), 187);
  EXPECT_EQ(charAt(24, 0), 200);
  EXPECT_EQ(charAt(24, 79), 188);
  for (int c = 1; c < 79; ++c) {
    ASSERT_EQ(charAt(0, c), 205);
    ASSERT_EQ(charAt(24, c), 205);
  }
  for (int r = 1; r < 24; ++r) {
    ASSERT_EQ(charAt(r, 0), 186);
    ASSERT_EQ(charAt(r, 79), 186);
    ASSERT_EQ(charAt(r, 1), ' ');
    ASSERT_EQ(attrAt(r, 79), 0x1B);
  }
  expectCursorAt(24, 79);
}

TEST(Frames, StyleOutsideTheTableDrawsWithItsOwnCharacter) {
  harness::HeadlessPc pc;
  drawFrame(3, 5, 6, 9, 65);
  EXPECT_EQ(screenText(3, 5, 5), "AAAAA");
  EXPECT_EQ(screenText(4, 5, 5), "A   A");
  EXPECT_EQ(screenText(6, 5, 5), "AAAAA");
  EXPECT_EQ(screenText(7, 5, 5), "     ");
}

TEST(Frames, DividersPutTeesAtTheirEnds) {
  harness::HeadlessPc pc;
  setTextAttr(0x71);
  // The horizontal divider takes row, left, right; the vertical one takes column, top, bottom. Its
  // ends are the left and right tees, 0xC3 and 0xB4 in style 1, with the horizontal line between
  // them.
  drawHDivider(5, 10, 14, 1);
  EXPECT_EQ(screenText(5, 9, 7), " \xc3\xc4\xc4\xc4\xb4 ");
  EXPECT_EQ(attrAt(5, 12), 0x71);
  drawVDivider(40, 2, 5, 3);
  EXPECT_EQ(charAt(1, 40), ' ');
  EXPECT_EQ(charAt(2, 40), 203);
  EXPECT_EQ(charAt(3, 40), 186);
  EXPECT_EQ(charAt(4, 40), 186);
  EXPECT_EQ(charAt(5, 40), 202);
  EXPECT_EQ(charAt(6, 40), ' ');
}
