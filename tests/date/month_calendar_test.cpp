// Tests of the weekday of the 1st, the month calendar's drawing and the start-up default from the clock.
#include "date/month_calendar.h"

#include <gtest/gtest.h>

#include <string>

#include "date/date_from_clock.h"
#include "harness/headless_pc.h"
#include "platform/pc/calendar.h"
#include "selection/selection.h"

namespace {

using harness::attrAt;
using harness::charAt;
using harness::screenText;

TEST(MonthCalendar, FirstWeekdayOfEveryMonthOf1994) {
  const int16_t expected[12] = {6, 2, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  selection::fixFebruaryLength();
  for (int16_t m = 0; m < 12; ++m) {
    selection::current().month = m;
    selection::current().firstWeekday = -1;
    date::computeFirstWeekday();
    EXPECT_EQ(selection::current().firstWeekday, expected[m]) << selection::monthNames[m];
  }
}

struct CalendarCase {
  int16_t month;
  const char* nameRow;
  const char* weeks[6];
};

const CalendarCase CALENDARS[] = {
    // May 1994 starts on a Sunday; the 15 is the first cell of the third week.
    {4, "         May          ",
     {"  1  2  3  4  5  6  7 ", "  8  9 10 11 12 13 14 ", " 15 16 17 18 19 20 21 ",
      " 22 23 24 25 26 27 28 ", " 29 30 31             ", "                      "}},
    // January starts on a Saturday: its 1st is the cut last cell of the first week, and
    // it reaches the sixth week row.
    {0, "       January        ",
     {"                    1 ", "  2  3  4  5  6  7  8 ", "  9 10 11 12 13 14 15 ",
      " 16 17 18 19 20 21 22 ", " 23 24 25 26 27 28 29 ", " 30 31                "}},
    {8, "      September       ",
     {"              1  2  3 ", "  4  5  6  7  8  9 10 ", " 11 12 13 14 15 16 17 ",
      " 18 19 20 21 22 23 24 ", " 25 26 27 28 29 30    ", "                      "}},
};

TEST(MonthCalendar, DrawsNameHeadingAndWeekRows) {
  harness::HeadlessPc pc;
  selection::fixFebruaryLength();
  for (const CalendarCase& c : CALENDARS) {
    // Drawn over the previous month, so a shorter month must blank what it does not use.
    selection::current().month = c.month;
    date::drawCalendar();
    EXPECT_EQ(screenText(12, 49, 22), c.nameRow);
    EXPECT_EQ(screenText(13, 49, 22), " Su Mo Tu We Th Fr Sa ");
    for (int w = 0; w < 6; ++w) EXPECT_EQ(screenText(14 + w, 49, 22), c.weeks[w]) << c.nameRow << w;
  }
}

TEST(MonthCalendar, KeepsToItsInnerColumnsInTheCalendarColour) {
  harness::HeadlessPc pc;
  selection::current().month = 1;
  date::drawCalendar();
  EXPECT_EQ(selection::current().firstWeekday, 2);
  for (int row = 12; row <= 19; ++row) {
    for (int column = 49; column <= 70; ++column) ASSERT_EQ(attrAt(row, column), 0x70) << row << "," << column;
    EXPECT_EQ(attrAt(row, 48), 0x07);
    EXPECT_EQ(attrAt(row, 71), 0x07);
  }
  EXPECT_EQ(attrAt(11, 60), 0x07);
  EXPECT_EQ(attrAt(20, 60), 0x07);
}

int32_t utc(int year, int month, int day, int hour, int minute) {
  return static_cast<int32_t>(pc::daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60);
}

struct ClockCase {
  int32_t now;
  const char* tz;
  int16_t month, day, firstWeekday;
};

TEST(DateFromClock, TodaysMonthAndDayInTheFixedYear) {
  const ClockCase cases[] = {
      {utc(1993, 3, 3, 17, 0), "EST5EDT", 2, 3, 2},
      {utc(2024, 7, 4, 16, 0), "EST5EDT", 6, 4, 5},
      {utc(1994, 5, 15, 12, 0), "CST6CDT", 4, 15, 0},
      // 04:30 Greenwich on New Year's Day is still 31 December on the local clock.
      {utc(2025, 1, 1, 4, 30), "EST5EDT", 11, 31, 4},
      // Leap day: the fixed year has no 29 February, so the default is the 28th.
      {utc(2024, 2, 29, 15, 0), "EST5EDT", 1, 28, 2},
  };
  for (const ClockCase& c : cases) {
    harness::HeadlessPc pc(c.now, c.tz);
    selection::fixFebruaryLength();
    date::setDateFromClock();
    const selection::Selection& s = selection::current();
    EXPECT_EQ(s.month, c.month) << c.now;
    EXPECT_EQ(s.day, c.day) << c.now;
    EXPECT_EQ(s.firstWeekday, c.firstWeekday) << c.now;
  }
}


// February shows a 29th in a leap year only: 2028 (1 February a Tuesday) and not 2027
// (a Monday).
TEST(MonthCalendar, FebruaryOfALeapYearHasItsTwentyNinth) {
  harness::HeadlessPc pc;
  const struct {
    int16_t year;
    const char* fifthWeek;
  } cases[] = {{2028, " 27 28 29             "}, {2027, " 28                   "}};
  for (const auto& c : cases) {
    selection::current().year = c.year;
    selection::fixFebruaryLength();
    selection::current().month = 1;
    date::drawCalendar();
    EXPECT_EQ(screenText(18, 49, 22), c.fifthWeek) << c.year;
  }
}

// With a leap year chosen, 29 February from the clock stays the 29th.
TEST(DateFromClock, LeapDayStaysInALeapYear) {
  harness::HeadlessPc pc(utc(2028, 2, 29, 15, 0), "EST5EDT");
  selection::current().year = 2028;
  selection::fixFebruaryLength();
  date::setDateFromClock();
  EXPECT_EQ(selection::current().month, 1);
  EXPECT_EQ(selection::current().day, 29);
  EXPECT_EQ(selection::current().firstWeekday, 2);
}

}  // namespace
