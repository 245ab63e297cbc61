// The numeric field: initial value, digits, width, Backspace, key codes, calendar mode and the range check.
#include "textui/number_field.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include "calendar_fixture.h"
#include "harness/headless_pc.h"
#include "key_script.h"
#include "platform/pc/key_codes.h"
#include "platform/pc/speaker.h"
#include "textui/windows.h"

using namespace textui;
using namespace key_script;
using harness::attrAt;
using harness::charAt;
using harness::screenText;
namespace cal = calendar_fixture;

namespace {

// A window like the date screen's prompt: the field at inner row 1, column 10 is on
// screen row 12, columns 21-22.
int promptWindow() { return openWindow(10, 10, 13, 40, 2); }

}  // namespace

// Outside calendar mode: what the keys give back, the value they leave (it is 4 before)
// and the field's cells, all in the field's colour and no further than the field.
TEST(NumberField, KeysGiveTheResultTheValueAndTheField) {
  struct Case {
    const char* what;
    Keys keys;
    int width, initial;
    int result;                    // 0 after Enter, 27 after Escape
    std::optional<int16_t> value;  // not looked at where empty
    const char* field;             // from the field's first cell
    int tones;
  };
  const Case cases[] = {
      {"Enter at once keeps the initial value", ENTER, 2, 15, 0, 15, "15", 0},
      {"the first digit blanks the field", typed("7") + ENTER, 2, 15, 0, 7, "7 ", 0},
      {"a digit beyond the width sounds the tone and is dropped", typed("739") + ENTER, 2, 15, 0,
       73, "73", 1},
      {"Backspace before the first digit does nothing, then drops the last digit only",
       typed("\b12\b\b\b5") + ENTER, 3, 99, 0, 5, "5  ", 0},
      {"Escape leaves the value", typed("12") + ESC, 2, 15, 27, 4, "12", 0},
      {"outside calendar mode letters and arrows do nothing; only the key code counts, so "
       "Alt-N, Alt-M and Alt-B are the digits 1, 2 and 0",
       typed("xH") + UP + ext(pc::SCAN_ALT_N) + ext(pc::SCAN_ALT_M) + ext(pc::SCAN_ALT_B) + ENTER,
       3, 7, 0, 120, "120", 0},
      {"a field without width takes no digit", typed("5") + ENTER, 0, 3, 0, 3, "3", 1},
      {"ten digits fit a field of ten", typed("9999999999") + ENTER, 10, 3, 0, std::nullopt,
       "9999999999", 0},
  };
  for (const Case& c : cases) {
    harness::HeadlessPc pc;
    int w = promptWindow();
    int16_t value = 4;
    const int tones = pc::toneCount();
    send(pc, c.keys);
    EXPECT_EQ(readNumber(w, 1, 10, c.width, value, c.initial, 0), c.result) << c.what;
    if (c.value) {
      EXPECT_EQ(value, *c.value) << c.what;
    }
    const int cells = static_cast<int>(std::strlen(c.field));
    EXPECT_EQ(screenText(12, 21, cells), c.field) << c.what;
    for (int i = 0; i < cells; ++i) EXPECT_EQ(attrAt(12, 21 + i), fieldAttr) << c.what << " " << i;
    EXPECT_NE(attrAt(12, 21 + cells), fieldAttr) << c.what;
    EXPECT_EQ(pc::toneCount() - tones, c.tones) << c.what;
  }
}

TEST(NumberFieldCalendar, RightAcrossTheEndOfJanuaryThenEnter) {
  harness::HeadlessPc pc;
  int w = promptWindow();
  cal::install(0, 30);
  int16_t value = cal::day;
  send(pc, RIGHT);
  EXPECT_THROW(readNumberInRange(w, 1, 10, 2, value, 1, 31, cal::day, 1), harness::ScriptExhausted);
  EXPECT_EQ(cal::day, 31);
  // Weeks start on Sunday in row 14, and the days lie three columns apart from column 50.
  // January's 1st is weekday 6, so the 31st is cell 6 + 30 = 36: five rows down, weekday 1, which
  // is row 19, column 53.
  EXPECT_EQ(attrAt(19, 53), 0x4E);  // 31 January 1994: a Monday in the sixth week row
  EXPECT_TRUE(cal::redrawnMonths.empty());

  cal::install(0, 30);
  // The first Right stays in January, the second goes on to 1 February. One redraw is expected,
  // for the change of month.
  send(pc, RIGHT + RIGHT + ENTER);
  EXPECT_EQ(readNumberInRange(w, 1, 10, 2, value, 1, 31, cal::day, 1), 1);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(cal::month, 1);
  EXPECT_EQ(cal::redrawnMonths, std::vector<int>{1});
  EXPECT_EQ(screenText(14, 56, 2), " 1");  // February 1994 starts on a Tuesday
  EXPECT_EQ(attrAt(14, 57), 0x4E);
  EXPECT_EQ(screenText(12, 21, 2), " 1");
}

// Letters work here for the same reason that Alt keys act as digits: H, K, M and P have the codes
// 72, 75, 77 and 80 of Up, Left, Right and Down. In "PP3" the calendar moves to the 29th but the
// typed 3 is the result; in "Px" it stays on the 22nd while Enter gives the initial 15.
TEST(NumberFieldCalendar, LettersActAsArrowsAndDigitsStillWin) {
  struct Case {
    const char* keys;
    int month, day, value;
  } cases[] = {
      {"P\r", 4, 22, 22}, {"H\r", 4, 8, 8}, {"M\r", 4, 16, 16}, {"K\r", 4, 14, 14},
      {"PP3\r", 4, 29, 3}, {"Px\r", 4, 22, 15},  // another key forgets the arrow
  };
  for (const Case& c : cases) {
    harness::HeadlessPc pc;
    int w = promptWindow();
    cal::install(4, 15);
    int16_t value = 0;
    pc.input().text(c.keys);
    EXPECT_EQ(readNumber(w, 1, 10, 2, value, 15, 1), 0) << c.keys;
    EXPECT_EQ(cal::month, c.month) << c.keys;
    EXPECT_EQ(cal::day, c.day) << c.keys;
    EXPECT_EQ(value, c.value) << c.keys;
  }
}

TEST(NumberFieldRange, RejectsWithTheFooterUntilAValueFits) {
  harness::HeadlessPc pc;
  int w = promptWindow();
  int16_t value = 9;
  // 0 is below the limit 1, so the field starts over with the initial 9 and waits; the throw stops
  // it with the message on the screen.
  pc.input().text("0\r");
  EXPECT_THROW(readNumberInRange(w, 1, 10, 2, value, 1, 21, 9, 0), harness::ScriptExhausted);
  // While the user rekeys the message stands in the bottom border, centred.
  EXPECT_EQ(screenText(13, 15, 21), " Out of Range, Rekey ");
  EXPECT_EQ(charAt(10, 10), 213);  // still the first frame
  EXPECT_EQ(screenText(12, 21, 2), "9 ");
  EXPECT_EQ(value, 9);

  pc.input().text("0\r22\r21\r");
  // 0 and 22 are refused, 21 is accepted: the limits belong to the range.
  EXPECT_EQ(readNumberInRange(w, 1, 10, 2, value, 1, 21, 9, 0), 21);
  EXPECT_EQ(value, 21);
  EXPECT_EQ(screenText(13, 15, 21), std::string(21, '\xc4'));
  // Once a value fits, the message gives way to a plain border, and the frame is left in style 1
  // instead of the 2 it was opened with.
  EXPECT_EQ(charAt(10, 10), 218);
  EXPECT_EQ(windowRecord(w).style, 1);
}

TEST(NumberFieldRange, EscapeGives127AndEqualLimitsReadNothing) {
  harness::HeadlessPc pc;
  int w = promptWindow();
  int16_t value = 9;
  pc.input().text("22\r\x1b");
  // Escape after a refusal gives its own result, and value keeps the 9 it had.
  EXPECT_EQ(readNumberInRange(w, 1, 10, 2, value, 1, 21, 9, 0), RANGE_ESCAPE);
  EXPECT_EQ(value, 9);
  // Equal limits mean there is nothing to choose: the initial 17 is passed on without a range
  // check, though it is not 4, and no key is read.
  EXPECT_EQ(readNumberInRange(w, 1, 10, 2, value, 4, 4, 17, 0), 17);
  EXPECT_EQ(value, 17);
}

TEST(NumberFieldRange, CalendarModeChecksTheMonthsLength) {
  harness::HeadlessPc pc;
  int w = promptWindow();
  // Month 3 is April, counted from 0, with 30 days. 31 lies within the limits 1 to 99 but is
  // refused by the month's length.
  cal::install(3, 10);
  int16_t value = 10;
  pc.input().text("31\r30\r");
  EXPECT_EQ(readNumberInRange(w, 1, 10, 2, value, 1, 99, 10, 1), 30);
  EXPECT_EQ(windowRecord(w).style, 1);  // the 31 was refused
}
