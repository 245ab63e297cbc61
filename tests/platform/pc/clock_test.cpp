// Tests of the local-time conversion and the virtual clock.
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

TEST(VirtualClock, PausesMoveOnlyTheVirtualTime) {
  pc::useVirtualClock(1000);
  int64_t before = pc::monotonicMs();
  pc::pauseMs(2500);
  EXPECT_EQ(pc::monotonicMs() - before, 2500);
  EXPECT_EQ(pc::currentTime(), 1002);
  pc::useSystemClock();
}

}  // namespace
