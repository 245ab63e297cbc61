// The calendar-mode day highlight: its cell, its moves across months and the year's edges.
#include <gtest/gtest.h>

#include "calendar_fixture.h"
#include "harness/headless_pc.h"
#include "textui/calendar_day.h"
#include "textui/windows.h"

using namespace textui;
using harness::attrAt;
using harness::expectCursorAt;
using harness::screenText;
namespace cal = calendar_fixture;

TEST(CalendarDay, MovesAcrossMonthsAndStopsAtTheYearsEdges) {
  struct Case {
    int month, day, direction, newMonth, newDay;
  } cases[] = {
      {0, 30, DAY_FORWARD, 0, 31},      {0, 31, DAY_FORWARD, 1, 1},
      {11, 3, DAY_WEEK_FORWARD, 11, 10}, {11, 24, DAY_WEEK_FORWARD, 11, 31},
      {11, 31, DAY_WEEK_FORWARD, 11, 31}, {11, 27, DAY_WEEK_FORWARD, 11, 31},
      {11, 31, DAY_FORWARD, 11, 31},    {0, 5, DAY_WEEK_BACK, 0, 1},
      {0, 1, DAY_BACK, 0, 1},           {2, 5, DAY_WEEK_BACK, 1, 26},
      {2, 3, DAY_WEEK_BACK, 1, 24},     {0, 28, DAY_WEEK_FORWARD, 1, 4},
      {2, 1, DAY_BACK, 1, 28},          {4, 15, DAY_STAY, 4, 15},
      {3, 30, DAY_WEEK_FORWARD, 4, 7},  {3, 23, DAY_WEEK_FORWARD, 3, 30},
  };
  for (const Case& c : cases) {
    harness::HeadlessPc pc;
    cal::install(c.month, c.day);
    moveDayCursor(c.direction);
    EXPECT_EQ(cal::month, c.newMonth) << c.month << "/" << c.day << " dir " << c.direction;
    EXPECT_EQ(cal::day, c.newDay) << c.month << "/" << c.day << " dir " << c.direction;
    EXPECT_EQ(cal::redrawnMonths.size(), c.month != c.newMonth ? 1u : 0u);
  }
}

TEST(CalendarDay, HighlightLeavesThePlainColourBehindAndFillsTheDayField) {
  harness::HeadlessPc pc;
  int prompt = openWindow(11, 12, 13, 44, 2);
  setDayField(prompt, 1, 28);
  cal::install(4, 15);  // May 1994 starts on a Sunday: the 15th is first in the third week
  moveDayCursor(DAY_STAY);
  EXPECT_EQ(screenText(16, 50, 2), "15");
  EXPECT_EQ(attrAt(16, 50), DAY_HIGHLIGHT_ATTR);
  moveDayCursor(DAY_BACK);
  EXPECT_EQ(screenText(16, 50, 2), "15");
  EXPECT_EQ(attrAt(16, 50), CALENDAR_ATTR);
  EXPECT_EQ(screenText(15, 68, 2), "14");  // Saturday of the second week
  EXPECT_EQ(attrAt(15, 69), DAY_HIGHLIGHT_ATTR);
  // The field is inner row 1 of a one-row window: clamped to its last inner row.
  EXPECT_EQ(screenText(12, 12 + 1 + 28, 2), "14");
  EXPECT_EQ(attrAt(12, 41), 0x6F);
  expectCursorAt(12, 41);

  char text[3];
  cal::day = 3;
  drawDayCell(0x70, text);
  EXPECT_STREQ(text, " 3");
  EXPECT_EQ(screenText(14, 56, 2), " 3");
}
