// Rectangle copies, scrolling and the whole-screen copy.
#include <gtest/gtest.h>

#include <vector>

#include "harness/headless_pc.h"
#include "platform/pc/text_video.h"
#include "textui/screen.h"
#include "textui/screen_copy.h"

using namespace textui;
using harness::attrAt;
using harness::charAt;
using harness::screenText;
using harness::screenBytes;

namespace {

// Every cell gets a character and attribute of its own.
void paintPattern() {
  // Text memory holds two bytes per cell, character first. The characters run from '!' to 'z' and
  // so include no space, which lets a test tell a blanked cell from a painted one. The periods 90
  // and 251 share no factor, so no character and attribute pair repeats within the 2000 cells.
  uint8_t* m = pc::textMemory();
  for (int i = 0; i < 2000; ++i) {
    m[i * 2] = static_cast<uint8_t>('!' + i % 90);
    m[i * 2 + 1] = static_cast<uint8_t>(i % 251);
  }
}

}  // namespace

TEST(RectCopy, RowsArePackedAndRestoredExactly) {
  harness::HeadlessPc pc;
  paintPattern();
  std::vector<uint8_t> before = screenBytes();
  // Both corners are inclusive: rows 3 to 5 and columns 70 to 79 give 3 * 10 cells of two bytes,
  // 60 in all. One buffer row takes 20 bytes, whatever the width of the screen.
  std::vector<uint8_t> buffer(rectBytes(3, 70, 5, 79));
  ASSERT_EQ(buffer.size(), 3u * 10 * 2);
  saveRect(3, 70, 5, 79, buffer.data());
  // The second row of the buffer is screen row 4 from column 70.
  EXPECT_EQ(buffer[20], charAt(4, 70));
  EXPECT_EQ(buffer[21], attrAt(4, 70));
  clearScreen(0x07);
  restoreRect(3, 70, 5, 79, buffer.data());
  std::vector<uint8_t> after = screenBytes();
  for (int r = 0; r < 25; ++r)
    for (int c = 0; c < 80; ++c) {
      // Column 79 is the last on the screen, so the right edge needs no test of its own.
      bool inside = r >= 3 && r <= 5 && c >= 70;
      int i = r * 160 + c * 2;
      // The index is even, so this compares characters; outside the rectangle the blanks of
      // clearScreen must remain.
      ASSERT_EQ(after[i], inside ? before[i] : ' ') << r << "," << c;
    }
}

TEST(RectCopy, CellsBeyondTheScreenAreSkippedButKeepTheirPlace) {
  harness::HeadlessPc pc;
  paintPattern();
  // Three rows of four cells make 24 bytes, 8 per row, although only columns 78 and 79 of rows 23
  // and 24 exist. The 0xAA filling shows which places saveRect left alone.
  std::vector<uint8_t> buffer(rectBytes(23, 78, 25, 81), 0xAA);
  saveRect(23, 78, 25, 81, buffer.data());
  EXPECT_EQ(buffer[0], charAt(23, 78));
  EXPECT_EQ(buffer[8 + 2], charAt(24, 79));
  EXPECT_EQ(buffer[4], 0xAA);  // column 80 was not read
  EXPECT_EQ(buffer[16], 0xAA);  // row 25 was not read
  std::vector<uint8_t> before = screenBytes();
  // The skipped places still hold 0xAA. If restoreRect wrote them, column 80 of row 23 would land
  // on column 0 of row 24 and the comparison would fail.
  restoreRect(23, 78, 25, 81, buffer.data());
  EXPECT_EQ(screenBytes(), before);
}

TEST(RectCopy, WholeScreenCopyComesBackOnce) {
  harness::HeadlessPc pc;
  paintPattern();
  std::vector<uint8_t> before = screenBytes();
  saveScreen();
  clearScreen(0x1F);
  restoreScreen();
  EXPECT_EQ(screenBytes(), before);
  // The pattern has attribute 810 % 251 = 57 at row 10, column 10, so a second restore of the old
  // copy could not pass for 0x1F.
  clearScreen(0x1F);
  restoreScreen();  // nothing held any more
  EXPECT_EQ(attrAt(10, 10), 0x1F);
}

TEST(Scroll, UpAndDownMoveTheRectangleAndBlankTheFreedRows) {
  harness::HeadlessPc pc;
  for (int r = 0; r < 6; ++r) putStringAt(r, 0, std::string(1, static_cast<char>('a' + r)).append("xyz").c_str());
  // The rectangle covers rows 1 to 4 and columns 1 to 2; columns 0 and 3 keep their text, which is
  // why row 4 ends as "e  z".
  scrollRegion(1, 1, 4, 2, SCROLL_UP, 1, 0x4E);
  EXPECT_EQ(screenText(0, 0, 4), "axyz");
  EXPECT_EQ(screenText(1, 0, 4), "bxyz");  // rows 1-3 took the columns of rows 2-4
  EXPECT_EQ(screenText(4, 0, 4), "e  z");
  EXPECT_EQ(attrAt(4, 1), 0x4E);
  EXPECT_EQ(attrAt(4, 3), 0x07);

  // Column 0 still reads a to f here. Moving down by two puts a on row 2 and d on row 5, while e
  // and f drop out at the bottom.
  scrollRegion(0, 0, 5, 0, SCROLL_DOWN, 2, 0x30);
  EXPECT_EQ(screenText(0, 0, 1), " ");
  EXPECT_EQ(screenText(1, 0, 1), " ");
  EXPECT_EQ(screenText(2, 0, 1), "a");
  EXPECT_EQ(screenText(5, 0, 1), "d");
}

TEST(Scroll, ZeroLinesOrMoreThanTheRowsBlankTheRectangle) {
  // The rectangle has three rows, so 3 is the first count that leaves nothing to move, and 99 must
  // not reach beyond it. The remainder by 2 varies the direction as well, which may not matter
  // when everything is blanked.
  for (int lines : {0, 3, 99}) {
    harness::HeadlessPc pc;
    for (int r = 0; r < 4; ++r) putStringAt(r, 0, "abcd");
    scrollRegion(0, 1, 2, 2, lines % 2, lines, 0x12);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(screenText(r, 0, 4), "a  d") << lines;
    EXPECT_EQ(screenText(3, 0, 4), "abcd");
    EXPECT_EQ(attrAt(2, 2), 0x12);
  }
}
