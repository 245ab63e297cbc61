// Tests of the local-time conversion, the day shift of FISHIN_TODAY and the virtual clock.
#include "platform/pc/clock.h"

#include <gtest/gtest.h>

#include "platform/pc/calendar.h"

namespace {

int32_t utc(int year, int month, int day, int hour, int minute) {
  return static_cast<int32_t>(pc::daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60);
}

struct LocalCase {
  const char* tz;
  int32_t instant;
  int hour, minute, day, isDst;
};

TEST(LocalTime, ZoneRuleAndDaylightChanges) {
  const LocalCase cases[] = {
      // 1994: daylight from Sunday 3 April 2:00 standard to Sunday 30 October 2:00 daylight.
      {"CST6CDT", utc(1994, 1, 1, 6, 0), 0, 0, 1, 0},
      {"CST6CDT", utc(1994, 4, 3, 7, 59), 1, 59, 3, 0},   // 1:59 standard
      {"CST6CDT", utc(1994, 4, 3, 8, 0), 3, 0, 3, 1},     // the change instant is daylight time
      {"CST6CDT", utc(1994, 10, 30, 6, 59), 1, 59, 30, 1},
      {"CST6CDT", utc(1994, 10, 30, 7, 0), 1, 0, 30, 0},  // 2:00 daylight becomes 1:00 standard
      {"CST6", utc(1994, 7, 1, 12, 0), 6, 0, 1, 0},       // no daylight zone named
      {"EST5EDT", utc(1994, 7, 1, 12, 0), 8, 0, 1, 1},
      {"America/Chicago", utc(1994, 7, 1, 12, 0), 8, 0, 1, 1},  // invalid: EST5EDT
      {"", utc(1994, 1, 1, 12, 0), 7, 0, 1, 0},
      {"PST8PDT", utc(1994, 1, 1, 4, 0), 20, 0, 31, 0},
  };
  for (const LocalCase& c : cases) {
    pc::setTimeZone(c.tz);
    pc::LocalTime t = pc::localTime(c.instant);
    EXPECT_EQ(t.hour, c.hour) << c.tz << " " << c.instant;
    EXPECT_EQ(t.minute, c.minute) << c.tz;
    EXPECT_EQ(t.day, c.day) << c.tz;
    EXPECT_EQ(t.isDst, c.isDst) << c.tz << " " << c.instant;
  }
}

TEST(LocalTime, CalendarFields) {
  pc::setTimeZone("EST5EDT");
  pc::LocalTime t = pc::localTime(utc(1994, 5, 15, 17, 30));
  EXPECT_EQ(t.year, 1994);
  EXPECT_EQ(t.month, 5);
  EXPECT_EQ(t.day, 15);
  EXPECT_EQ(t.hour, 13);
  EXPECT_EQ(t.weekday, 0);  // Sunday
  EXPECT_EQ(t.yearDay, 134);
  EXPECT_EQ(pc::zoneOffsetSeconds(), 18000);
}

struct ShiftCase {
  const char* date;
  int32_t now;
  int year, month, day;  // the local date after the shift; 0: no shift
};

// The shift lands on the named day at the same clock time, across daylight time both ways
// and whatever the real day; anything but a real "YYYY-MM-DD" day leaves the clock alone.
TEST(DayShift, MovesTheLocalDateAndKeepsTheClockTime) {
  const int32_t christmasEve = utc(2026, 12, 24, 3, 30);  // 22:30 on 23 December, EST
  const int32_t summerNight = utc(2026, 6, 22, 3, 30);    // 23:30 on 21 June, EDT
  const int32_t winterMidnight = utc(2027, 1, 10, 5, 10);  // 0:10 on 10 January, EST
  const ShiftCase cases[] = {
      {"1994-05-15", christmasEve, 1994, 5, 15},
      {"1994-12-25", summerNight, 1994, 12, 25},
      {"1994-07-04", winterMidnight, 1994, 7, 4},
      {"2028-02-29", christmasEve, 2028, 2, 29},
      {"2026-12-23", christmasEve, 2026, 12, 23},  // the real day: no change
      {"1994-04-03", christmasEve, 1994, 4, 3},    // daylight time begins at 2:00 that day
      {"1994-10-30", summerNight, 1994, 10, 30},   // and ends at 2:00 daylight time
      {"2037-12-31", winterMidnight, 2037, 12, 31},
      {"2027-02-29", christmasEve, 0, 0, 0},  // no such day
      {"1994-04-31", christmasEve, 0, 0, 0},
      {"1994-13-01", christmasEve, 0, 0, 0},
      {"1994-00-10", christmasEve, 0, 0, 0},
      {"1994-05-00", christmasEve, 0, 0, 0},
      {"1994-5-15", christmasEve, 0, 0, 0},
      {"1994-05-15 ", christmasEve, 0, 0, 0},
      {" 1994-05-15", christmasEve, 0, 0, 0},
      {"1994/05/15", christmasEve, 0, 0, 0},
      {"15-05-1994", christmasEve, 0, 0, 0},
      {"tomorrow", christmasEve, 0, 0, 0},
      {"", christmasEve, 0, 0, 0},
      {nullptr, christmasEve, 0, 0, 0},
      {"2040-01-01", christmasEve, 0, 0, 0},  // beyond the 32-bit clock
      {"1800-01-01", christmasEve, 0, 0, 0},
  };
  pc::setTimeZone("EST5EDT");
  for (const ShiftCase& c : cases) {
    SCOPED_TRACE(c.date ? c.date : "(none)");
    const int64_t shift = pc::dayShift(c.date, c.now);
    if (c.year == 0) {
      EXPECT_EQ(shift, 0);
      continue;
    }
    const pc::LocalTime before = pc::localTime(c.now);
    const pc::LocalTime after = pc::localTime(static_cast<int32_t>(c.now + shift));
    EXPECT_EQ(after.year, c.year);
    EXPECT_EQ(after.month, c.month);
    EXPECT_EQ(after.day, c.day);
    EXPECT_EQ(after.hour, before.hour);
    EXPECT_EQ(after.minute, before.minute);
    EXPECT_EQ(after.second, before.second);
  }
}

TEST(VirtualClock, PausesMoveOnlyTheVirtualTime) {
  pc::useVirtualClock(1000);
  int64_t before = pc::monotonicMs();
  pc::pauseMs(2500);
  EXPECT_EQ(pc::monotonicMs() - before, 2500);
  EXPECT_EQ(pc::currentTime(), 1002);
  pc::useSystemClock();
}

}  // namespace
