// Menus: geometry and shadow, item texts, highlight moves, hot letters, Escape, lateral and preset runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/headless_pc.h"
#include "key_script.h"
#include "platform/pc/mouse_driver.h"
#include "platform/pc/text_video.h"
#include "textui/menus.h"
#include "textui/mouse_keys.h"
#include "textui/screen.h"
#include "textui/windows.h"

using namespace textui;
using harness::attrAt;
using harness::charAt;
using harness::screenText;
using harness::screenBytes;
using namespace key_script;

namespace {

// The inner row of item i of a framed menu at row, column has attribute a all along.
bool itemDrawnIn(int row, int column, int item, int width, int attribute) {
  // The frame takes the menu's own row and column, so item i lies on row + 1 + i and its cells run
  // from column + 1 to column + width. Attributes alone are compared, not the text.
  for (int c = column + 1; c <= column + width; ++c)
    if (attrAt(row + 1 + item, c) != attribute) return false;
  return true;
}

}  // namespace

TEST(Menus, EightItemsAtRowSevenColumnEighteen) {
  harness::HeadlessPc pc;
  clearScreen(0x1E);
  // Taken before the menu is drawn, to show later that closing it puts back each cell under the
  // box and its shadow.
  std::vector<uint8_t> before = screenBytes();
  const char* items[] = {"Set the date for the predictions", "Pick a location for predictions",
                         "Graphically display the predictions", "Search DataBase for a Specific name",
                         "Five", "Six", "Seven", "Quit"};
  int slot = createMenu(7, 18, "\xb6 Main \xc7", 8, items, 1);
  ASSERT_EQ(slot, 0);
  int window = menuRecord(slot).window;
  EXPECT_EQ(windowRecord(window).top, 7);
  // Eight items between two border rows: 7 + 8 + 1 = 16.
  EXPECT_EQ(windowRecord(window).bottom, 16);
  EXPECT_EQ(windowRecord(window).left, 18);
  // The longest text has 35 characters; the " A. " prefix and one trailing blank make the items 40
  // wide, and with the borders the right edge is 18 + 40 + 1 = 59.
  EXPECT_EQ(windowRecord(window).right, 59);
  EXPECT_EQ(charAt(7, 18), 218);
  EXPECT_EQ(charAt(16, 59), 217);
  EXPECT_EQ(attrAt(7, 18), 0x71);
  // The title's eight cells are centred in the 42 columns of the box: 18 + (42 - 8) / 2 = 35.
  EXPECT_EQ(screenText(7, 35, 8), "\xb6 Main \xc7");
  EXPECT_EQ(screenText(8, 19, 40), std::string(" A. Set the date for the predictions") + "    ");
  EXPECT_EQ(screenText(15, 19, 40), " H. Quit" + std::string(32, ' '));
  EXPECT_STREQ(menuRecord(slot).texts[0], " A. Set the date for the predictions    ");
  EXPECT_TRUE(itemDrawnIn(7, 18, 0, 40, 0x1F));
  // The shadow falls one row down and two columns to the right: columns 60-61 beside the box, and
  // row 17 from column 20 on below it. The three cells checked last lie just outside it.
  for (int r = 8; r <= 17; ++r)
    for (int c = 60; c <= 61; ++c) EXPECT_EQ(attrAt(r, c), 0x07) << r << "," << c;
  for (int c = 20; c <= 59; ++c) EXPECT_EQ(attrAt(17, c), 0x07) << c;
  EXPECT_NE(attrAt(7, 60), 0x07);
  EXPECT_NE(attrAt(17, 19), 0x07);
  EXPECT_NE(attrAt(18, 60), 0x07);

  closeMenu(slot);
  EXPECT_EQ(screenBytes(), before);
  // An item count of 0 is what a closed slot shows.
  EXPECT_EQ(menuRecord(slot).itemCount, 0);
}

TEST(Menus, ShortItemsGetTheLeastWidthAndUnframedMenusHaveNoSeparators) {
  harness::HeadlessPc pc;
  const char* items[] = {"a", "-b"};
  int slot = createMenu(2, 3, "ignored", 2, items, 0);
  int window = menuRecord(slot).window;
  // Without a frame the items start on the menu's own row and column: two items fill rows 2 and 3,
  // and the least width of 20 ends at column 22.
  EXPECT_EQ(windowRecord(window).bottom, 3);
  EXPECT_EQ(windowRecord(window).right, 3 + 20 - 1);
  EXPECT_EQ(screenText(3, 3, 20), " B. -b" + std::string(14, ' '));
  // A lone "-" makes a separator in a framed menu, but "-b" is an ordinary item with a letter of
  // its own.
  EXPECT_EQ(menuRecord(slot).hotKeys[1], 'B');
  pc.input().text("b");
  EXPECT_EQ(runMenu(slot, 0), 1);
}

TEST(Menus, ArrowsWrapAndSkipWhatCannotBeTaken) {
  struct Case {
    Keys keys;
    int chosen;
  } cases[] = {
      {ENTER, 1},              // the separator at the start is skipped downwards
      {UP + ENTER, 4},         // up from the first takeable: around to the last
      {UP + DOWN + ENTER, 1},  // down from the last: around to the first
      {DOWN + ENTER, 4},       // the disabled item and the separator are skipped
      {DOWN + UP + ENTER, 1},
  };
  for (const Case& c : cases) {
    harness::HeadlessPc pc;
    // The array is built anew for each case because createMenu strips the "#" from the caller's
    // entry; a shared one would give the second case an enabled "Two".
    const char* items[] = {"-", "One", "#Two", "-", "Three", "-"};
    int slot = createMenu(1, 1, "", 6, items, 2);
    send(pc, c.keys);
    EXPECT_EQ(runMenu(slot, 0), c.chosen);
    EXPECT_EQ(menuRecord(slot).selected, c.chosen);
    // Just the chosen item may carry the highlight 0x31. Separators are skipped here, as they are
    // drawn as lines across the frame.
    for (int i = 0; i < 6; ++i) {
      if (i == 0 || i == 3 || i == 5) continue;
      EXPECT_TRUE(itemDrawnIn(1, 1, i, 20, i == c.chosen ? 0x31 : 0x1F)) << i;
    }
    // The separators stay divider lines.
    EXPECT_EQ(screenText(2, 1, 3), "\xc6\xcd\xcd");
    EXPECT_EQ(screenText(7, 1, 3), "\xc6\xcd\xcd");
    EXPECT_TRUE(pc::cursorVisible());
  }
}

// From item 0, Down goes to 1 and Up wraps to 3, so swapped directions could not pass.
TEST(Menus, UpAndDownMoveOppositeWays) {
  struct Case {
    Keys keys;
    int chosen;
  } cases[] = {{DOWN + ENTER, 1}, {UP + ENTER, 3}, {UP + UP + ENTER, 2}, {DOWN + DOWN + UP + ENTER, 1}};
  for (const Case& c : cases) {
    harness::HeadlessPc pc;
    const char* items[] = {"One", "Two", "Three", "Four"};
    int slot = createMenu(1, 1, "", 4, items, 1);
    send(pc, c.keys);
    EXPECT_EQ(runMenu(slot, 0), c.chosen);
  }
}

TEST(Menus, HotLettersInEitherCaseAndNoneForDisabledItems) {
  harness::HeadlessPc pc;
  const char* items[] = {"One", "#Two", "Three", "Four"};
  int slot = createMenu(1, 1, "", 4, items, 1);
  EXPECT_STREQ(items[1], "Two");  // the caller's entry no longer starts with "#"
  EXPECT_EQ(screenText(3, 2, 7), " B. Two");
  // A disabled item still uses up its letter: "Two" shows B without reacting to it, and "Three"
  // stays C.
  EXPECT_EQ(menuRecord(slot).hotKeys[1], NO_HOT_KEY);
  // None of these four keys ends the run: b and B belong to the disabled item, z and \x01 to no
  // item. The "d" that follows takes item 3.
  pc.input().text("bBz\x01");
  pc.input().key('d');
  EXPECT_EQ(runMenu(slot, 0), 3);
  pc.input().text("C");
  EXPECT_EQ(runMenu(slot, 0), 2);
  EXPECT_TRUE(itemDrawnIn(1, 1, 2, 20, 0x31));
  // Item 3 was highlighted by the run before; the new run has to draw it plain again.
  EXPECT_TRUE(itemDrawnIn(1, 1, 3, 20, 0x1F));
}

TEST(Menus, EscapeLeavesNothingHighlighted) {
  harness::HeadlessPc pc;
  const char* items[] = {"One", "Two", "Three"};
  int slot = createMenu(1, 1, "", 3, items, 1);
  send(pc, DOWN + ESC);
  EXPECT_EQ(runMenu(slot, 0), MENU_ESCAPE);
  // After Escape the record holds no selection, unlike a run ended by Left or Right, which keeps
  // its item.
  EXPECT_EQ(menuRecord(slot).selected, -1);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(itemDrawnIn(1, 1, i, 20, 0x1F)) << i;
  EXPECT_TRUE(pc::cursorVisible());
}

TEST(Menus, LeftAndRightOnlyEndALateralRun) {
  harness::HeadlessPc pc;
  const char* items[] = {"One", "Two", "Three", "Four"};
  int slot = createMenu(1, 1, "", 4, items, 1);
  send(pc, LEFT + RIGHT + ENTER);
  // With a start of 0 or more, Left and Right are passed over and Enter takes the starting item 2.
  EXPECT_EQ(runMenu(slot, 2), 2);

  send(pc, RIGHT);
  // A negative start asks for a lateral run and names its item as -(item + 1), since item 0 has no
  // negative: -3 starts on item 2, -1 on item 0.
  EXPECT_EQ(runMenu(slot, -3), MENU_RIGHT);
  EXPECT_EQ(menuRecord(slot).selected, 2);
  EXPECT_TRUE(itemDrawnIn(1, 1, 2, 20, 0x31));
  // A lateral run leaves the cursor hidden and the item highlighted; runs ended by Enter or Escape
  // show the cursor again.
  EXPECT_FALSE(pc::cursorVisible());

  send(pc, DOWN + LEFT);
  EXPECT_EQ(runMenu(slot, -1), MENU_LEFT);
  EXPECT_EQ(menuRecord(slot).selected, 1);
  EXPECT_FALSE(pc::cursorVisible());
}

// A start of 25 or more means item start - 25, taken at once: 28 gives item 3. From a disabled
// item the choice moves on, so 27 gives 3 instead of 2, and 65, which would be item 40 of five,
// gives 0. No key is queued, so a read would throw.
TEST(Menus, PresetRunsTakeTheirItemWithoutAKey) {
  struct Case {
    int start;
    bool thirdDisabled;
    int chosen;
  } cases[] = {{28, false, 3}, {27, true, 3}, {25, false, 0}, {29, false, 4}, {25 + 40, false, 0}};
  for (const Case& c : cases) {
    harness::HeadlessPc pc;
    const char* items[] = {"One", "Two", c.thirdDisabled ? "#Three" : "Three", "Four", "Five"};
    int slot = createMenu(1, 1, "", 5, items, 1);
    EXPECT_EQ(runMenu(slot, c.start), c.chosen) << c.start;
    EXPECT_TRUE(itemDrawnIn(1, 1, c.chosen, 20, 0x31));
    EXPECT_TRUE(pc::cursorVisible());
  }
}

TEST(Menus, AMenuWithNothingToTakeNeverHangs) {
  harness::HeadlessPc pc;
  const char* items[] = {"-", "#Gone", "-"};
  int slot = createMenu(1, 1, "", 3, items, 1);
  // The search for an item that can be taken has to give up after finding none, or this preset run
  // would loop for good. The run after it still reads keys, and Escape ends it.
  EXPECT_EQ(runMenu(slot, 25), MENU_ESCAPE);
  send(pc, typed("b") + DOWN + ESC);
  EXPECT_EQ(runMenu(slot, 0), MENU_ESCAPE);
}

TEST(Menus, MouseMovesTheHighlightAndItsButtonsTakeOrCancel) {
  harness::HeadlessPc pc;
  pc.setMouse(true);
  mouseSetup(MOUSE_EVENT_MASK);
  const char* items[] = {"One", "Two", "Three"};
  int slot = createMenu(1, 1, "", 3, items, 1);
  // A release left over from before the run does not count.
  mouseEvent.conditions = 0x04;
  // A motion of 40 passes the threshold and moves down to item 1, where the left release takes it.
  // The empty events let the reader see each event before the next replaces it.
  pc.input().mouseEvent(0x01, 0, 40);
  pc.input().mouseEvent(0, 0, 0);
  pc.input().mouseEvent(0x04, 0, 0);
  pc.input().mouseEvent(0, 0, 0);
  EXPECT_EQ(runMenu(slot, 0), 1);
  pc.input().mouseEvent(0x10, 0, 0);
  pc.input().mouseEvent(0, 0, 0);
  EXPECT_EQ(runMenu(slot, 0), MENU_ESCAPE);
}

// A pointer whose position the terminal reports, in driver units at a cell's centre.
void pointAt(harness::HeadlessPc& pc, int row, int column) { pc.input().mousePosition(column * 8 + 4, row * 8 + 4); }

TEST(Menus, ThePointerHighlightsTheItemUnderItAndAClickTakesThatItem) {
  harness::HeadlessPc pc;
  pc.setMouse(true);
  mouseSetup(MOUSE_EVENT_MASK);
  const char* items[] = {"One", "-", "Two", "Three"};
  int slot = createMenu(1, 1, "", 4, items, 1);  // items on rows 2-5, columns 2-21
  // Over "Three": Enter takes the item the pointer highlighted.
  pointAt(pc, 5, 6);
  pc.input().mouseEvent(0, 0, 0);
  pc.input().key(pc::KEY_ENTER);
  // Item 3 is on row 5, below the top border on row 1. The run starts at item 0, so the result 3
  // comes from the pointer alone.
  EXPECT_EQ(runMenu(slot, 0), 3);
  // Over the separator the highlight stays; a click on "Two" takes it, wherever the
  // highlight was.
  pointAt(pc, 3, 20);
  pc.input().mouseEvent(0, 0, 0);
  pointAt(pc, 4, 2);
  // Button 0 released is a left click, button 1 released a right one.
  pc.input().mouseButton(0, false);
  EXPECT_EQ(runMenu(slot, 0), 2);
  EXPECT_EQ(menuRecord(slot).highlighted, 2);
  // A click off the items takes the highlighted item, as Enter does; the right button is Escape.
  pointAt(pc, 12, 40);
  pc.input().mouseButton(0, false);
  pc.input().mouseEvent(0, 0, 0);
  EXPECT_EQ(runMenu(slot, 3), 3);
  pointAt(pc, 2, 5);
  pc.input().mouseButton(1, false);
  pc.input().mouseEvent(0, 0, 0);
  // The pointer is on "One", which could be taken, but the right button cancels wherever it
  // points.
  EXPECT_EQ(runMenu(slot, 3), MENU_ESCAPE);
}

TEST(Menus, ConfineMouseToTheItems) {
  harness::HeadlessPc pc;
  pc.setMouse(true);
  mouseSetup(MOUSE_EVENT_MASK);
  const char* items[] = {"abc", "abcdefg", "ab", "a much longer text not counted"};
  // A count of 3 leaves the long fourth text unmeasured. The longest of the others has 7
  // characters, giving a right limit at column 10 + 7 + 2 = 19; the rows run from 5 + 1 to 5 + 3.
  // Each cell is 8 driver units wide and high.
  confineMouseToMenu(5, 10, 3, items);
  pc::MouseDriverState s = pc::mouseDriverState();
  EXPECT_EQ(s.minX, 11 * 8);
  EXPECT_EQ(s.maxX, (10 + 9) * 8);
  EXPECT_EQ(s.minY, 6 * 8);
  EXPECT_EQ(s.maxY, 8 * 8);
}

TEST(Menus, TenSlotsThenRefusedAndBadArgumentsHarmless) {
  harness::HeadlessPc pc;
  const char* items[] = {"One", "Two"};
  for (int i = 0; i < MAX_MENUS; ++i) ASSERT_EQ(createMenu(i, i, "", 2, items, 1), i);
  EXPECT_EQ(createMenu(0, 0, "", 2, items, 1), -1);
  closeMenu(4);
  // A closed slot is given out again under its old number, so a slot kept after closeMenu may come
  // to mean another menu.
  EXPECT_EQ(createMenu(0, 0, "", 2, items, 1), 4);
  EXPECT_EQ(createMenu(0, 0, "", 0, items, 1), -1);
  EXPECT_EQ(createMenu(0, 0, "", 25, items, 1), -1);
  // Slot numbers outside the table end a run as Escape does, without reading a key; the script is
  // empty here, and a read would throw.
  EXPECT_EQ(runMenu(-1, 0), MENU_ESCAPE);
  EXPECT_EQ(runMenu(MAX_MENUS, 0), MENU_ESCAPE);
  // Nothing is compared after these two calls: the test is that they return for slots that do not
  // exist.
  closeMenu(99);
  moveHighlight(42, 0, 1);
}
