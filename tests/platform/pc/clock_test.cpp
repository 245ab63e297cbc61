// Tests of the local-time conversion, the day shift of FISHIN_TODAY and the virtual clock.
#include "platform/pc/clock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <string>

#include "harness/child_process.h"
#include "harness/temp_dir.h"
#include "platform/pc/calendar.h"

namespace {

int64_t utc(int year, int month, int day, int hour, int minute) {
  return pc::daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60;
}

struct LocalCase {
  const char* tz;
  int64_t instant;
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
      {"America/Chicago", utc(1994, 7, 1, 12, 0), 7, 0, 1, 1},  // from the zone database
      {"Nowhere/Atlantis", utc(1994, 7, 1, 12, 0), 8, 0, 1, 1},  // no such zone: EST5EDT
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
  EXPECT_EQ(pc::zoneOffsetSeconds(pc::currentTime()), 18000);
}

// The local day (1..31 of month) on which daylight time begins in a year, by asking
// localTime for each hour of the spring; 0 when it never begins.
int daylightStartDay(int year) {
  for (int64_t t = utc(year, 1, 1, 12, 0); t < utc(year, 7, 1, 0, 0); t += 3600)
    if (pc::localTime(t).isDst) return pc::localTime(t).month * 100 + pc::localTime(t).day;
  return 0;
}

// The dates come from the US daylight-time laws (Uniform Time Act 1966, its 1986
// amendment, Energy Policy Act 2005): 3 April 1994 and 8 March 2026 were the first Sunday
// of April and the second Sunday of March. In 1950 no federal daylight time existed; the
// time-zone database's CST6CDT and EST5EDT have none that year, but newer tzdata makes
// them links to America/Chicago and America/New_York, whose cities kept daylight time
// of their own in 1950, so the year is checked in America/Phoenix (Arizona had none from
// 1945 to 1967) and on the built-in rule.
TEST(LocalTime, DaylightTimeOfEachYearFromTheZoneDatabase) {
  const struct {
    const char* tz;
    int year;
    int startMonthDay;  // month * 100 + day; 0: none that year
  } cases[] = {
      {"CST6CDT", 1994, 403},          {"CST6CDT", 2026, 308},  {"EST5EDT", 2006, 402},
      {"EST5EDT", 2007, 311},          {"America/Phoenix", 1950, 0},
      {"America/Phoenix", 2026, 0},    {"XYZ6ABC", 1950, 0},    // not in the database: built-in rule
      {"XYZ6ABC", 1994, 403},          {"XYZ6ABC", 2026, 308},  {"CST6", 2026, 0},
      {"Nowhere/Atlantis", 2026, 308},  // the fallback keeps the federal rule
  };
  for (const auto& c : cases) {
    pc::setTimeZone(c.tz);
    EXPECT_EQ(daylightStartDay(c.year), c.startMonthDay) << c.tz << " " << c.year;
  }
  // The change instant belongs to the new time in 2026 too: 2:00 CST becomes 3:00 CDT.
  pc::setTimeZone("CST6CDT");
  EXPECT_EQ(pc::localTime(utc(2026, 3, 8, 7, 59)).hour, 1);
  EXPECT_EQ(pc::localTime(utc(2026, 3, 8, 8, 0)).hour, 3);
  EXPECT_EQ(pc::localTime(utc(2026, 11, 1, 7, 0)).hour, 1);
  EXPECT_EQ(pc::localTime(utc(2026, 11, 1, 7, 0)).isDst, 0);
  EXPECT_EQ(pc::zoneOffsetSeconds(utc(2026, 7, 1, 12, 0)), 6 * 3600);
}

// A TZ that names a file which is no regular zone file (a FIFO no one writes, a device) is
// never waited on: the clock takes the zone an unknown name gives, and the C library's own
// conversion does not wait either. Run in a child, whose alarm ends a wait.
TEST(LocalTime, AZoneNamingAFifoOrADeviceFallsBackWithoutWaiting) {
  const harness::TempDir dir("clock_fifo");
  const std::string fifo = dir.file("zone");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
  const std::string settings[] = {":" + fifo, fifo, ":/dev/tty", "/dev/zero"};
  for (const std::string& setting : settings) {
    SCOPED_TRACE(setting);
    const int result = harness::inChild([&] {
      const int64_t summer = utc(1994, 7, 1, 12, 0), winter = utc(1994, 1, 1, 12, 0);
      pc::setTimeZone("Nowhere/Atlantis");
      const pc::LocalTime unknownSummer = pc::localTime(summer), unknownWinter = pc::localTime(winter);
      pc::setTimeZone(setting.c_str());
      const pc::LocalTime s = pc::localTime(summer), w = pc::localTime(winter);
      const time_t now = 0;
      struct tm library {};
      localtime_r(&now, &library);
      return s.hour == unknownSummer.hour && s.isDst == unknownSummer.isDst &&
                     w.hour == unknownWinter.hour && pc::zoneOffsetSeconds(winter) == 5 * 3600
                 ? 0
                 : 1;
    });
    EXPECT_EQ(result, 0);  // -14: the alarm ended a wait
  }
}

// The built-in federal rule, used when TZ names no zone the database knows, begins and
// ends daylight time on the days the database's CST6CDT does, every year it has one.
TEST(LocalTime, BuiltInRuleMatchesTheDatabaseSince1967) {
  for (int year = 1967; year <= 2099; ++year) {
    int64_t startDay = 0, endDay = 0;
    ASSERT_TRUE(pc::usDaylightTime(year, startDay, endDay)) << year;
    pc::setTimeZone("CST6CDT");
    const bool databaseBefore = pc::localTime(startDay * 86400 + 6 * 3600 + 7199).isDst;
    const bool databaseAfter = pc::localTime(startDay * 86400 + 6 * 3600 + 7200).isDst;
    const bool endBefore = pc::localTime(endDay * 86400 + 5 * 3600 + 7199).isDst;
    const bool endAfter = pc::localTime(endDay * 86400 + 5 * 3600 + 7200).isDst;
    EXPECT_TRUE(!databaseBefore && databaseAfter) << year;
    EXPECT_TRUE(endBefore && !endAfter) << year;
  }
  int64_t startDay = 0, endDay = 0;
  EXPECT_FALSE(pc::usDaylightTime(1966, startDay, endDay));
  EXPECT_FALSE(pc::usDaylightTime(1900, startDay, endDay));
}

// Past January 2038 the clock and its conversion go on in 64 bits.
TEST(LocalTime, InstantsPast2038) {
  pc::setTimeZone("EST5EDT");
  const pc::LocalTime t = pc::localTime(utc(2040, 7, 4, 16, 0));
  EXPECT_EQ(t.year, 2040);
  EXPECT_EQ(t.month, 7);
  EXPECT_EQ(t.day, 4);
  EXPECT_EQ(t.hour, 12);
  EXPECT_EQ(t.isDst, 1);
  EXPECT_EQ(t.weekday, 3);  // 4 July 2040 is a Wednesday
  pc::useVirtualClock(utc(2099, 12, 31, 12, 0));
  EXPECT_EQ(pc::currentTime(), utc(2099, 12, 31, 12, 0));
  pc::useSystemClock();
}

struct ShiftCase {
  const char* date;
  int64_t now;
  int year, month, day;  // the local date after the shift; 0: no shift
};

// The shift lands on the named day at the same clock time, across daylight time both ways
// and whatever the real day; anything but a real "YYYY-MM-DD" day leaves the clock alone.
TEST(DayShift, MovesTheLocalDateAndKeepsTheClockTime) {
  const int64_t christmasEve = utc(2026, 12, 24, 3, 30);  // 22:30 on 23 December, EST
  const int64_t summerNight = utc(2026, 6, 22, 3, 30);    // 23:30 on 21 June, EDT
  const int64_t winterMidnight = utc(2027, 1, 10, 5, 10);  // 0:10 on 10 January, EST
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
      {"2040-07-01", christmasEve, 2040, 7, 1},  // beyond the 32-bit clock
      {"2099-12-31", summerNight, 2099, 12, 31},
      {"1900-01-01", christmasEve, 1900, 1, 1},
      {"2100-01-01", christmasEve, 0, 0, 0},  // outside the years of the predictions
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
    const pc::LocalTime after = pc::localTime(c.now + shift);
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
