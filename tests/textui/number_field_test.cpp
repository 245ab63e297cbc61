// The numeric field: initial value, digits, width, Backspace, key codes, calendar mode and the range check.
#include "textui/number_field.h"

#include <gtest/gtest.h>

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

TEST(NumberField, EnterAtOnceKeepsTheInitialValue) {
  harness::HeadlessPc pc;
  int w = promptWindow();
  int16_t value = 0;
  send(pc, ENTER);
  EXPECT_EQ(readNumber(w, 1, 10, 2, value, 15, 0), 0);
  // The initial value is an argument of its own; value is written on Enter and need not be set
  // beforehand.
  EXPECT_EQ(value, 15);
  EXPECT_EQ(screenText(12, 21, 2), "15");
  EXPECT_EQ(attrAt(12, 22), fieldAttr);
}

TEST(NumberField, FirstDigitBlanksTheFieldAndATooWideNumberSoundsTheTone) {
  harness::HeadlessPc pc;
  int w = promptWindow();
  int16_t value = 0;
  pc.input().text("7");
  EXPECT_THROW(readNumber(w, 1, 10, 2, value, 15, 0), harness::ScriptExhausted);
  // The 7 clears both digits of "15". Column 23 is outside the two-cell field, which the
  // attributes confirm.
  EXPECT_EQ(screenText(12, 21, 3), "7  ");
  EXPECT_NE(attrAt(12, 23), fieldAttr);
  EXPECT_EQ(attrAt(12, 22), fieldAttr);

  int tones = pc::toneCount();
  send(pc, typed("739") + ENTER);
  EXPECT_EQ(readNumber(w, 1, 10, 2, value, 15, 0), 0);
  // The third digit is refused with one tone, and 73 stands.
  EXPECT_EQ(value, 73);
  EXPECT_EQ(pc::toneCount(), tones + 1);
  EXPECT_EQ(screenText(12, 21, 2), "73");
}

// In "\b12\b\b\b5" the second and third Backspace remove 2 and 1, the fourth finds the field empty
// and does nothing, and 5 is left. The initial 99 does not come back once a digit has been typed.
TEST(NumberField, BackspaceDropsTheLastDigitOnly) {
  harness::HeadlessPc pc;
  int w = promptWindow();
  int16_t value = 0;
  // The first Backspace comes before anything is typed: nothing happens.
  send(pc, typed("\b12\b\b\b5") + ENTER);
  EXPECT_EQ(readNumber(w, 1, 10, 3, value, 99, 0), 0);
  EXPECT_EQ(value, 5);
  EXPECT_EQ(screenText(12, 21, 3), "5  ");
}

TEST(NumberField, EscapeLeavesTheValue) {
  harness::HeadlessPc pc;
  int w = promptWindow();
  int16_t value = 4;
  send(pc, typed("12") + ESC);
  EXPECT_EQ(readNumber(w, 1, 10, 2, value, 15, 0), 27);
  // Escape writes neither the typed 12 nor the initial 15.
  EXPECT_EQ(value, 4);
}

TEST(NumberField, OnlyTheKeyCodeCounts) {
  harness::HeadlessPc pc;
  int w = promptWindow();
  int16_t value = 0;
  // Outside calendar mode letters and arrows do nothing; Alt-N and Alt-M are 1 and 2.
  send(pc,
       typed("xH") + UP + ext(pc::SCAN_ALT_N) + ext(pc::SCAN_ALT_M) + ext(pc::SCAN_ALT_B) + ENTER);
  EXPECT_EQ(readNumber(w, 1, 10, 3, value, 7, 0), 0);
  // The field looks at the code without asking whether the key was extended. The scan codes of
  // Alt-N, Alt-M and Alt-B are 49, 50 and 48, the same as the characters 1, 2 and 0, hence 120.
  EXPECT_EQ(value, 120);
}

TEST(NumberField, WideOrEmptyFieldsDoNotBreak) {
  harness::HeadlessPc pc;
  int w = promptWindow();
  int16_t value = 0;
  int tones = pc::toneCount();
  send(pc, typed("5") + ENTER);
  // In a field of width 0 no digit fits: the 5 sounds the tone and Enter gives the initial 3.
  EXPECT_EQ(readNumber(w, 1, 10, 0, value, 3, 0), 0);
  EXPECT_EQ(value, 3);
  EXPECT_EQ(pc::toneCount(), tones + 1);
  // Ten nines do not fit an int16_t, so the test asks for a normal end and leaves the value open.
  send(pc, typed("9999999999") + ENTER);
  EXPECT_EQ(readNumber(w, 1, 10, 10, value, 3, 0), 0);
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
