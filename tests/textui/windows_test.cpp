// Text windows: the stack of three, closing, printing with tabs, wraps and scrolls, borders, shadows, failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/headless_pc.h"
#include "platform/pc/text_video.h"
#include "textui/screen.h"
#include "textui/screen_copy.h"
#include "textui/windows.h"

using namespace textui;
using harness::attrAt;
using harness::charAt;
using harness::screenText;
using harness::screenBytes;
using harness::expectCursorAt;

namespace {

void paintPattern() {
  uint8_t* m = pc::textMemory();
  for (int i = 0; i < 2000; ++i) {
    // The attributes run from 0x10 to 0x16, which keeps them apart from the window colours and the
    // shadow attribute 0x07 used in the tests.
    m[i * 2] = static_cast<uint8_t>('a' + i % 26);
    m[i * 2 + 1] = static_cast<uint8_t>(0x10 + i % 7);
  }
}

}  // namespace

TEST(Windows, ThreeOverlappingWindowsRaisedAndClosed) {
  harness::HeadlessPc pc;
  paintPattern();
  std::vector<uint8_t> base = screenBytes();
  // The text colour comes first, then the frame colour. A window keeps the pair in force when it
  // is opened, so each call has to precede its openWindow.
  setWindowColours(0x17, 0x1F);
  int first = openWindow(2, 5, 10, 30, 1);
  windowPrint(first, "first");
  setWindowColours(0x27, 0x2F);
  int second = openWindow(4, 15, 12, 40, 2);
  windowPrint(second, "second");
  setWindowColours(0x37, 0x3F);
  int third = openWindow(6, 25, 14, 50, 3);
  windowPrint(third, "third");
  // This picture, taken before the first window is raised, serves twice: for the cells beside the
  // first window, and for those of the other two once it is closed.
  std::vector<uint8_t> secondAndThird = screenBytes();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(third, 2);

  // Writing into the first brings it up whole, over the other two as they were.
  windowPrint(first, "!");
  EXPECT_EQ(topWindow(), first);
  EXPECT_EQ(screenText(3, 6, 6), "first!");
  EXPECT_EQ(charAt(6, 30), 179);  // its own right border now lies over the third
  EXPECT_EQ(attrAt(6, 30), 0x1F);
  EXPECT_EQ(charAt(6, 31), 205);  // the third's top border goes on beside it
  for (int r = 0; r < 25; ++r)
    for (int c = 0; c < 80; ++c) {
      bool inFirst = r >= 2 && r <= 10 && c >= 5 && c <= 30;
      if (!inFirst) {
        ASSERT_EQ(charAt(r, c), secondAndThird[r * 160 + c * 2]) << r << "," << c;
      }
    }
  // The below links run from the top of the stack to the bottom, ending in -1. Raising window 0
  // gives 0, 2, 1: the others keep their order.
  EXPECT_EQ(windowRecord(first).below, third);
  EXPECT_EQ(windowRecord(third).below, second);
  EXPECT_EQ(windowRecord(second).below, -1);

  // Closing it leaves the third over the second on the base screen.
  closeWindow(first);
  std::vector<uint8_t> after = screenBytes();
  for (int r = 0; r < 25; ++r)
    for (int c = 0; c < 80; ++c) {
      // The two rectangles of the remaining windows; cells in neither must show the base pattern,
      // even where the first window lay.
      bool underOthers = (r >= 4 && r <= 12 && c >= 15 && c <= 40) || (r >= 6 && r <= 14 && c >= 25 && c <= 50);
      const std::vector<uint8_t>& expected = underOthers ? secondAndThird : base;
      for (int b = 0; b < 2; ++b) ASSERT_EQ(after[r * 160 + c * 2 + b], expected[r * 160 + c * 2 + b]) << r << "," << c;
    }
  EXPECT_EQ(topWindow(), third);
  // The inner area starts one row and one column inside the frame, at 7,26, and the five letters
  // of "third" bring the cursor to column 31.
  expectCursorAt(6 + 1, 25 + 1 + 5);  // back on the third's own cursor
}

TEST(Windows, ClosingTheOnlyWindowRestoresTheScreenAndHomesTheCursor) {
  harness::HeadlessPc pc;
  paintPattern();
  std::vector<uint8_t> before = screenBytes();
  int w = openWindow(3, 3, 20, 70, 4);
  windowPrint(w, "hello\nworld");
  EXPECT_EQ(closeWindow(w), 0);
  EXPECT_EQ(screenBytes(), before);
  expectCursorAt(0, 0);
  EXPECT_EQ(topWindow(), -1);
  EXPECT_EQ(openWindowCount(), 0);
}

TEST(Windows, OpeningBlanksInTheTextAttributeAndFramesInTheFrameAttribute) {
  harness::HeadlessPc pc;
  paintPattern();
  setWindowColours(0x1E, 0x4F);
  int w = openWindow(5, 10, 8, 20, 1);
  EXPECT_EQ(charAt(5, 10), 218);
  EXPECT_EQ(attrAt(5, 10), 0x4F);
  EXPECT_EQ(attrAt(8, 20), 0x4F);
  EXPECT_EQ(screenText(6, 11, 9), std::string(9, ' '));
  EXPECT_EQ(attrAt(6, 11), 0x1E);
  // The first cell past the right border keeps its pattern: 421 % 26 is 5, so it holds 'f'.
  EXPECT_EQ(charAt(5, 21), 'a' + (5 * 80 + 21) % 26);
  expectCursorAt(6, 11);
  // The indexes count from zero inside the frame: 8 - 5 - 2 gives 1 and 20 - 10 - 2 gives 8.
  // Without a frame nothing is taken off, so rows 0 to 1 and columns 0 to 3 give 1 and 3.
  EXPECT_EQ(lastRowIndex(w), 1);
  EXPECT_EQ(lastColumnIndex(w), 8);
  int plain = openWindow(0, 0, 1, 3, 0);
  EXPECT_EQ(lastRowIndex(plain), 1);
  EXPECT_EQ(lastColumnIndex(plain), 3);
  expectCursorAt(0, 0);
}

TEST(Windows, MonochromeReducesTheCurrentAttributesOnOpening) {
  harness::HeadlessPc pc;
  pc::setVideoMode(7);
  // Assigning the variables directly skips the reduction of setTextAttr. openWindow has to make up
  // for it, both in the current attributes and in the window's record.
  textAttr = 0x1E;
  frameAttr = 0x4E;
  int w = openWindow(1, 1, 5, 20, 1);
  EXPECT_EQ(textAttr, 0x0F);
  EXPECT_EQ(windowRecord(w).textAttr, 0x0F);
  EXPECT_EQ(windowRecord(w).frameAttr, 0x0F);
  setWindowColours(0x71, 0x47);
  EXPECT_EQ(textAttr, 0x70);
  EXPECT_EQ(frameAttr, 0x07);
}

TEST(WindowPrint, FourthLineScrollsAThreeRowWindow) {
  harness::HeadlessPc pc;
  int w = openWindow(5, 10, 9, 30, 1);
  EXPECT_EQ(lastRowIndex(w), 2);
  // There is no line feed after "three", so all three rows are full and nothing has scrolled yet.
  // The line feed that begins the next text is what moves the rows up.
  windowPrint(w, "one\ntwo\nthree");
  EXPECT_EQ(screenText(6, 11, 5), "one  ");
  windowPrint(w, "\nfour");
  EXPECT_EQ(screenText(6, 11, 5), "two  ");
  EXPECT_EQ(screenText(7, 11, 5), "three");
  EXPECT_EQ(screenText(8, 11, 5), "four ");
  EXPECT_EQ(charAt(9, 11), 196);  // the frame did not move
  expectCursorAt(8, 15);
}

TEST(WindowPrint, TabsJumpEightOrReturnToColumnZero) {
  struct Case {
    int start, after;
  } cases[] = {{0, 8}, {12, 20}, {13, 0}, {19, 0}, {20, 0}};
  // A tab adds eight columns instead of going to a fixed stop. From 12 it reaches 20, still the
  // last column; from 13 it would be 21, so the cursor goes to column 0 of the same row.
  for (const Case& c : cases) {
    harness::HeadlessPc pc;
    int w = openWindow(2, 0, 6, 22, 1);  // lastColumnIndex 20
    ASSERT_EQ(lastColumnIndex(w), 20);
    windowGoto(w, 1, c.start);
    windowPrint(w, "\t");
    EXPECT_EQ(windowRecord(w).cursorCol, c.after) << c.start;
    EXPECT_EQ(windowRecord(w).cursorRow, 1);
    expectCursorAt(4, 1 + c.after);
  }
}

TEST(WindowPrint, WrapsAtTheLastColumnAndScrollsAtTheLastRow) {
  harness::HeadlessPc pc;
  setWindowColours(0x30, 0x31);
  int w = openWindow(0, 0, 3, 5, 1);  // inner 2 rows of 4 columns
  // The text fills both rows with abcd and efgh; writing on scrolls abcd out, and ij goes on the
  // freed row, leaving the cursor at row 1, column 2.
  windowPrint(w, "abcdefghij");
  EXPECT_EQ(screenText(1, 1, 4), "efgh");
  EXPECT_EQ(screenText(2, 1, 4), "ij  ");
  EXPECT_EQ(attrAt(2, 4), 0x30);
  EXPECT_EQ(windowRecord(w).cursorRow, 1);
  EXPECT_EQ(windowRecord(w).cursorCol, 2);
  // The carriage return goes to column 0 of the same row, so X replaces i. The vertical tab has no
  // effect of its own and is written as a cell over j.
  windowPrint(w, "\rX\vY");
  EXPECT_EQ(screenText(2, 1, 4), "X\vY ");
  // The form feed clears the inner area and puts the cursor at its top left, so Z stands alone.
  windowPrint(w, "\fZ");
  EXPECT_EQ(screenText(1, 1, 4), "Z   ");
  EXPECT_EQ(screenText(2, 1, 4), "    ");
}

TEST(WindowPrint, UsesTheWindowsAttributeAndRestoresTheCurrentOne) {
  harness::HeadlessPc pc;
  setWindowColours(0x4E, 0x4F);
  int w = openWindow(1, 1, 4, 20, 1);
  // The current attribute is made different from the window's, to show that printing borrows the
  // window's own and then puts 0x12 back.
  setTextAttr(0x12);
  // Row and column count from zero inside the frame, so 1,3 in a window at 1,1 is screen cell 3,5.
  EXPECT_EQ(windowPrintAt(w, 1, 3, "ok"), 0);
  EXPECT_EQ(screenText(3, 5, 2), "ok");
  EXPECT_EQ(attrAt(3, 5), 0x4E);
  EXPECT_EQ(textAttr, 0x12);
}

TEST(WindowScroll, DownAndClearStayInsideTheFrameAndRaiseTheWindow) {
  harness::HeadlessPc pc;
  setWindowColours(0x1E, 0x1F);
  int w = openWindow(5, 10, 9, 30, 1);  // inner rows 6-8, columns 11-29
  windowPrint(w, "one\ntwo\nthree");
  setWindowColours(0x70, 0x71);
  int over = openWindow(4, 20, 10, 40, 1);
  // The window is partly covered here. Scrolling raises it first; otherwise cells of the other
  // window in columns 20 to 29 would be moved along.
  windowScroll(w, SCROLL_DOWN, 1);
  EXPECT_EQ(topWindow(), w);
  EXPECT_EQ(screenText(6, 11, 5), "     ");
  // The freed row takes the scrolled window's text attribute, although the current one is 0x70 by
  // now.
  EXPECT_EQ(attrAt(6, 11), 0x1E);
  EXPECT_EQ(screenText(7, 11, 5), "one  ");
  EXPECT_EQ(screenText(8, 11, 5), "two  ");
  EXPECT_EQ(charAt(5, 11), 196);  // the frame did not move
  EXPECT_EQ(charAt(9, 11), 196);
  EXPECT_EQ(charAt(7, 30), 179);
  EXPECT_EQ(charAt(7, 31), ' ');  // the other window goes on beside it
  EXPECT_EQ(attrAt(7, 31), 0x70);

  windowPrint(w, "\f");
  for (int r = 6; r <= 8; ++r) EXPECT_EQ(screenText(r, 11, 19), std::string(19, ' ')) << r;
  EXPECT_EQ(windowRecord(w).cursorRow, 0);
  EXPECT_EQ(windowRecord(w).cursorCol, 0);
  expectCursorAt(6, 11);
  closeWindow(over);
}

TEST(WindowGoto, ClampsBeyondTheInnerAreaOnly) {
  harness::HeadlessPc pc;
  int w = openWindow(5, 10, 9, 30, 1);
  // The last inner row is 2 and the last column 18, so the cursor stops at 6 + 2 and 11 + 18 on
  // the screen.
  windowGoto(w, 10, 100);
  expectCursorAt(8, 29);
  EXPECT_EQ(windowRecord(w).cursorRow, 2);
  EXPECT_EQ(windowRecord(w).cursorCol, 18);
  // Negative positions are not raised to zero: -1,-1 lies one cell up and left of the inner area,
  // on the frame's corner.
  windowGoto(w, -1, -1);
  expectCursorAt(5, 10);
  int plain = openWindow(12, 0, 14, 9, 0);
  // Without a frame the inner area is the whole window, so the limit is its own bottom right cell.
  windowGoto(plain, 3, 10);
  expectCursorAt(14, 9);
}

TEST(WindowBorders, TitlesAndFootersInTheirThreePositions) {
  harness::HeadlessPc pc;
  setWindowColours(0x17, 0x1B);
  int w = openWindow(3, 18, 10, 59, 3);
  std::string title(36, 'T');
  windowTitle(w, title.c_str(), BORDER_CENTRE);
  // The 40 inner columns leave 4 spare around 36 letters, two on each side, so one border
  // character shows on either side within the 38 cells read.
  EXPECT_EQ(screenText(3, 20, 38), "\xcd" + title + "\xcd");
  EXPECT_EQ(attrAt(3, 21), 0x1B);
  // Row 30 is below the 25 rows of the screen, so the cursor is out of sight after border text is
  // written.
  expectCursorAt(30, 0);
  // Left text starts two columns in from the edge. Right text ends three columns before it, so RR
  // takes 55 and 56 with two border characters left before the corner at 59.
  windowTitle(w, "L", BORDER_LEFT);
  EXPECT_EQ(charAt(3, 20), 'L');
  windowFooter(w, "RR", BORDER_RIGHT);
  EXPECT_EQ(screenText(10, 55, 5), "RR\xcd\xcd\xbc");
  windowFooter(w, " Out of Range, Rekey ", BORDER_CENTRE);
  EXPECT_EQ(screenText(10, 28, 21), " Out of Range, Rekey ");
  expectCursorAt(30, 0);

  // The new frame is drawn whole, so titles and footers are lost and have to be written again by
  // the caller.
  EXPECT_EQ(reframeWindow(w, 1), 1);
  EXPECT_EQ(screenText(3, 18, 3), "\xda\xc4\xc4");
  EXPECT_EQ(screenText(10, 28, 21), std::string(21, '\xc4'));
  EXPECT_EQ(windowRecord(w).style, 1);

  // A window opened with style 0 has no border to write on: the title is dropped, reframing
  // returns -1, and the screen stays as it was.
  int plain = openWindow(12, 0, 14, 9, 0);
  std::vector<uint8_t> before = screenBytes();
  windowTitle(plain, "none", BORDER_CENTRE);
  EXPECT_EQ(reframeWindow(plain, 1), -1);
  EXPECT_EQ(screenBytes(), before);
}

TEST(WindowBorders, TooLongATitleStopsAtTheCorners) {
  harness::HeadlessPc pc;
  int w = openWindow(0, 70, 3, 79, 1);
  // Only eight columns lie between the corners, so the text is cut whichever end it is aligned to.
  windowTitle(w, "a title far too long for this", BORDER_CENTRE);
  EXPECT_EQ(charAt(0, 70), 218);
  EXPECT_EQ(charAt(0, 79), 191);
  windowFooter(w, "another long footer", BORDER_RIGHT);
  EXPECT_EQ(charAt(3, 70), 192);
}

TEST(WindowBorders, RowDividerJoinsTheSideBorders) {
  harness::HeadlessPc pc;
  setWindowColours(0x17, 0x71);
  int w = openWindow(2, 10, 8, 20, 2);
  setTextAttr(0x07);
  // Inner row 1 is screen row 4. The line covers the side borders with the tees 0xC6 and 0xB5 of
  // the window's style 2.
  windowRowDivider(w, 1);
  EXPECT_EQ(screenText(4, 10, 11), std::string("\xc6").append(9, '\xcd').append("\xb5"));
  EXPECT_EQ(attrAt(4, 15), 0x71);
  // setTextAttr put 0x07 into frameAttr as well; the divider uses the window's 0x71 and then puts
  // the current value back.
  EXPECT_EQ(frameAttr, 0x07);
}

TEST(WindowShadow, GreysTheCellsRightAndBelowAndGivesThemBack) {
  harness::HeadlessPc pc;
  paintPattern();
  std::vector<uint8_t> before = screenBytes();
  int w = openShadowWindow(5, 10, 9, 30, 1);
  // The shadow is the window's rectangle moved one row down and two columns right. It shows as
  // columns 31 and 32 of rows 6 to 10 and as row 10 from column 12. Only the attributes change;
  // the text underneath stays readable.
  for (int r = 6; r <= 10; ++r)
    for (int c = 31; c <= 32; ++c) {
      EXPECT_EQ(attrAt(r, c), 0x07) << r << "," << c;
      EXPECT_EQ(charAt(r, c), before[r * 160 + c * 2]);
    }
  for (int c = 12; c <= 30; ++c) EXPECT_EQ(attrAt(10, c), 0x07) << c;
  // These three cells lie just outside the shadow: left of its bottom row, above its right strip
  // and below its last row.
  EXPECT_NE(attrAt(10, 11), 0x07);
  EXPECT_NE(attrAt(5, 31), 0x07);
  EXPECT_NE(attrAt(11, 31), 0x07);
  EXPECT_EQ(closeShadowWindow(w), 0);
  EXPECT_EQ(screenBytes(), before);
}

TEST(WindowShadow, AtTheScreenEdgeIsCutOff) {
  harness::HeadlessPc pc;
  paintPattern();
  std::vector<uint8_t> before = screenBytes();
  // The window touches the bottom right corner, so its entire shadow would fall off the screen.
  // Wrongly written cells would wrap or run past text memory, and closing must still bring back
  // the exact picture.
  int w = openShadowWindow(20, 70, 24, 79, 1);
  EXPECT_GE(w, 0);
  closeShadowWindow(w);
  EXPECT_EQ(screenBytes(), before);
}

TEST(WindowFailures, TwentySixthWindowIsRefusedAndChangesNothing) {
  harness::HeadlessPc pc;
  // One-row windows without a frame are enough to use up the numbers 0 to 24, handed out in order.
  for (int i = 0; i < MAX_WINDOWS; ++i) ASSERT_EQ(openWindow(i, i, i, i + 10, 0), i);
  std::vector<uint8_t> before = screenBytes();
  EXPECT_EQ(openWindow(0, 0, 24, 79, 1), -1);
  EXPECT_EQ(openShadowWindow(0, 0, 10, 10, 1), -1);
  EXPECT_EQ(screenBytes(), before);
  EXPECT_EQ(topWindow(), 24);
  EXPECT_EQ(openWindowCount(), 25);
  // A freed number is the next one taken.
  closeWindow(7);
  // Number 7 goes to the newest window, so a number says nothing about the position in the stack.
  EXPECT_EQ(openWindow(3, 3, 4, 4, 0), 7);
}

TEST(WindowFailures, NoWindowOrNoSuchWindow) {
  harness::HeadlessPc pc;
  EXPECT_EQ(raiseWindow(0), -1);
  EXPECT_EQ(closeWindow(0), -1);
  EXPECT_EQ(windowPrint(0, "x"), -1);
  int w = openWindow(1, 1, 3, 10, 1);
  std::vector<uint8_t> before = screenBytes();
  // The values cover a negative number, the one just above the open window, unused ones within the
  // range, the first beyond MAX_WINDOWS and one far outside.
  for (int bad : {-1, w + 1, 5, 25, 1000}) {
    EXPECT_EQ(windowPrint(bad, "x"), -1) << bad;
    EXPECT_EQ(raiseWindow(bad), -1) << bad;
    EXPECT_EQ(closeWindow(bad), -1) << bad;
    // These calls return nothing to check here; the comparison of the screen after the loop shows
    // that they did nothing.
    windowGoto(bad, 0, 0);
    windowClear(bad);
    windowTitle(bad, "t", 0);
    windowRowDivider(bad, 0);
    EXPECT_EQ(reframeWindow(bad, 2), -1);
  }
  EXPECT_EQ(screenBytes(), before);
  EXPECT_EQ(topWindow(), w);
  EXPECT_EQ(openWindow(5, 5, 4, 9, 1), -1);  // upside down
}

TEST(WindowFailures, PrintingIntoAnOpenWindowNumberedAboveTheTopOne) {
  harness::HeadlessPc pc;
  int low = openWindow(1, 1, 5, 20, 1);
  int high = openWindow(3, 10, 8, 30, 1);
  raiseWindow(low);
  // The stack order now differs from the numbering: window 0 is on top of window 1. A check that
  // took numbers above the top one for closed windows would refuse this print, so openness has to
  // be judged per window.
  ASSERT_GT(high, topWindow());
  EXPECT_EQ(windowPrint(high, "seen"), 0);
  EXPECT_EQ(topWindow(), high);
  EXPECT_EQ(screenText(4, 11, 4), "seen");
}
