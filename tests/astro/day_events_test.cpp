// The four-day run: events, phases, nearness and daylight time.
#include "astro/day_events.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "astro/time_scale.h"
#include "platform/pc/calendar.h"
#include "platform/pc/clock.h"

namespace {

// Computes runs of four consecutive days and compares times, phases, flags and zones with expected
// figures. runAt asks the platform about daylight time on each day, then passes the same answers
// to computeDayEvents and runSites, so index k means the same day in events, flags and sites.
// Index 0 is the day before the one asked for and index 1 that day itself. The platform's zone has
// to be set before runAt. Months count from 0.
constexpr int LATITUDE = 3702;
constexpr int LONGITUDE = 8803;

// 16:00 local standard time on the day before month (0..11) / day of 1994.
int32_t chartStartOf(int month, int day) {
  // By the standard offset of that day (at its noon UTC), not of the day the test runs.
  const int64_t utcMidnight = pc::daysFromCivil(1994, month + 1, day) * 86400;
  // The offset counts westward as positive: in CST6 local midnight is 06:00 UTC, 21600 seconds
  // later. Noon UTC lies on the wanted local date there, while midnight UTC is still the evening
  // before.
  const int64_t midnight = utcMidnight + pc::zoneOffsetSeconds(utcMidnight + 12 * 3600);
  // For 1 January in CST6 this gives 22:00 UTC on 31 December, which is 16:00 Central standard
  // time.
  return static_cast<int32_t>(midnight - 8 * 3600);
}

// One run and its sites, daylight time for day k asked of the platform at 16:00 standard
// time of that day, as the chart asks.
struct DayRun {
  astro::DayEvents events;
  astro::DaySearchFlags flags;
  astro::SiteRecord sites[astro::EVENT_DAYS];
};

DayRun runAt(int latitude, int longitude, int zone, int month, int day) {
  bool daylight[astro::EVENT_DAYS];
  for (int k = 0; k < astro::EVENT_DAYS; ++k)
    daylight[k] = pc::localTime(chartStartOf(month, day) + 86400 * k).isDst != 0;
  DayRun run;
  astro::computeDayEvents(latitude, longitude, zone, 1994, month, day, daylight, run.events,
                          run.flags);
  astro::runSites(latitude, longitude, zone, 1994, month, day, daylight, run.sites);
  return run;
}

DayRun runAtTestPlace(int month, int day) { return runAt(LATITUDE, LONGITUDE, 6, month, day); }

std::string clock(double hours) {
  // Rounds to whole minutes before splitting off the hours, so the minutes cannot read 60: 7.1038
  // hours is 426.2 minutes, shown as 07:06.
  long minutes = std::lround(hours * 60.0);
  char text[48];
  std::snprintf(text, sizeof text, "%02ld:%02ld", minutes / 60, minutes % 60);
  return text;
}

std::string twoDecimals(float v) {
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

std::string threeDecimals(float v) {
  char text[16];
  std::snprintf(text, sizeof text, "%.3f", v);
  return text;
}

TEST(ComputeDayEvents, FillsTheFourDaysAroundNewYear1994) {
  pc::setTimeZone("CST6");
  const DayRun run = runAtTestPlace(0, 1);
  struct Row {
    const char *sunRise, *sunSet, *moonRise, *moonSet, *phase, *nearness;
  };
  // 31 December to 3 January; the second row matches the almanac table's line for 1 January 1994.
  const Row rows[astro::EVENT_DAYS] = {
      {"07:06", "16:45", "19:59", "08:46", "81.59", "0.574"},
      {"07:06", "16:46", "21:06", "09:22", "74.51", "0.621"},
      {"07:06", "16:47", "22:12", "09:56", "67.36", "0.657"},
      {"07:06", "16:48", "23:19", "10:30", "60.16", "0.684"},
  };
  const astro::DayEvents& e = run.events;
  for (int k = 0; k < astro::EVENT_DAYS; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(clock(e.sunRise[k]), rows[k].sunRise);
    EXPECT_EQ(clock(e.sunSet[k]), rows[k].sunSet);
    EXPECT_EQ(clock(e.moonRise[k]), rows[k].moonRise);
    EXPECT_EQ(clock(e.moonSet[k]), rows[k].moonSet);
    EXPECT_EQ(twoDecimals(e.moonPhase[k]), rows[k].phase);
    EXPECT_EQ(threeDecimals(e.moonNearness[k]), rows[k].nearness);
    EXPECT_EQ(run.flags.sun[k], 0);
    EXPECT_EQ(run.flags.moon[k], 0);
  }
}

TEST(ComputeDayEvents, ADayWithoutMoonriseStartsAtMidnight) {
  pc::setTimeZone("CST6");
  const DayRun run = runAtTestPlace(0, 4);
  const astro::DayEvents& e = run.events;
  EXPECT_EQ(clock(e.moonRise[0]), "23:19");
  // 0.0 by itself could be a moonrise at midnight; the flag tells that there was none. The moon
  // rises at 23:19 and next about 25 hours later, which skips this date.
  EXPECT_EQ(e.moonRise[1], 0.0);
  EXPECT_EQ(run.flags.moon[1], astro::RISE_NOT_FOUND);
  EXPECT_EQ(clock(e.moonSet[1]), "11:04");
  EXPECT_EQ(clock(e.moonRise[2]), "00:27");
}

TEST(ComputeDayEvents, MoonPhaseDipsAtNewMoonAndPeaksAtFullMoon) {
  pc::setTimeZone("CST6");
  struct Series {
    int day;
    const char* phases[astro::EVENT_DAYS];
  };
  // Day 11 runs from the 10th to the 13th, so the low of 3.23 is on the 11th itself; the high of
  // 97.40 falls on the 27th in the same way.
  const Series series[] = {{11, {"9.66", "3.23", "4.97", "11.38"}},
                           {27, {"92.82", "97.40", "91.93", "84.78"}}};
  for (const Series& s : series) {
    const DayRun run = runAtTestPlace(0, s.day);
    for (int k = 0; k < astro::EVENT_DAYS; ++k)
      EXPECT_EQ(twoDecimals(run.events.moonPhase[k]), s.phases[k]) << s.day << " " << k;
  }
}

TEST(ComputeDayEvents, EntersDaylightTimeOnTheDayThePlatformMarks) {
  pc::setTimeZone("CST6CDT");
  for (int again = 0; again < 2; ++again) {  // a second run starts from the standard zone again
    SCOPED_TRACE(again);
    const DayRun run = runAtTestPlace(3, 3);
    EXPECT_EQ(clock(run.events.sunRise[0]), "05:37");
    EXPECT_EQ(clock(run.events.sunRise[1]), "06:35");
    // zoneHours is hours west of Greenwich, so daylight time takes one off: 6 becomes 5.
    EXPECT_EQ(run.sites[0].zoneHours, 6.0);
    EXPECT_EQ(run.sites[3].zoneHours, 5.0);
  }
}

TEST(ComputeDayEvents, LeavesDaylightTimeOnTheLastSundayOfOctober) {
  pc::setTimeZone("CST6CDT");
  const DayRun run = runAtTestPlace(9, 30);  // day 0 is Saturday 29 October, still daylight time
  const astro::DayEvents& e = run.events;
  // The clock goes back an hour while the sun rises about a minute later, which leaves 59 minutes.
  // The tolerance is one minute.
  EXPECT_NEAR(e.sunRise[0] - e.sunRise[1], 1.0 - 1.0 / 60, 1.0 / 60);
  EXPECT_NEAR(e.sunRise[1] - e.sunRise[2], -1.0 / 60, 1.0 / 60);
  EXPECT_EQ(run.sites[0].zoneHours, 5.0);
  EXPECT_EQ(run.sites[3].zoneHours, 6.0);
}

TEST(ComputeDayEvents, KeepsDaylightTimeThroughASummerRun) {
  pc::setTimeZone("CST6CDT");
  const DayRun summer = runAtTestPlace(6, 4);
  EXPECT_EQ(summer.sites[3].zoneHours, 5.0);
  pc::setTimeZone("CST6");
  const DayRun standard = runAtTestPlace(6, 4);
  // Both runs cover the same dates and place and differ in the zone setting. 1e-4 hours is 0.36
  // seconds.
  EXPECT_NEAR(summer.events.sunRise[1] - standard.events.sunRise[1], 1.0, 1e-4);
}

TEST(ComputeDayEvents, TurnsWestLongitudeIntoNegativeEastLongitude) {
  pc::setTimeZone("CST6");
  const DayRun run = runAt(3803, 8430, 5, 0, 1);
  // 8430 is 84 degrees 30 minutes, hence 84.5; dividing by 100 would give 84.3.
  EXPECT_NEAR(run.sites[0].eastLongitude, -84.5 * astro::PI / 180.0, 1e-12);
  EXPECT_NEAR(run.sites[0].latitudeRad, (38.0 + 3.0 / 60) * astro::PI / 180.0, 1e-12);
}

TEST(ComputeDayEvents, ReportsNoStaleTimesForAPolarSummer) {
  pc::setTimeZone("CST6");
  const DayRun run = runAt(8900, LONGITUDE, 6, 5, 21);
  for (int k = 0; k < astro::EVENT_DAYS; ++k) {
    EXPECT_EQ(run.flags.sun[k], astro::NO_RISE_SET);
    // With the sun up all day the times are set to 0 and 24, which span the whole day, and not
    // left from an earlier run.
    EXPECT_EQ(run.events.sunRise[k], 0.0);
    EXPECT_EQ(run.events.sunSet[k], 24.0);
  }
}

TEST(ComputeDayEvents, KeepsASunriseThatFallsAtTheDaysEdge) {
  pc::setTimeZone("CST6");
  // At Greenwich longitude on Central time the sun of 7 October rises 12 s after midnight.
  const DayRun run = runAt(LATITUDE, 0, 6, 9, 7);
  EXPECT_EQ(run.flags.sun[1], astro::RISE_OUTSIDE_DAY);
  // Unlike a rise that was not found, this one keeps its time although it is flagged.
  EXPECT_NEAR(run.events.sunRise[1], 0.003356, 1e-6);
  EXPECT_NEAR(run.events.sunSet[1], 11.583813, 1e-6);
}

TEST(RunSites, TheZoneMovesAtMostOnceIntoDaylightTimeAndOnceBack) {
  struct Case {
    bool daylight[astro::EVENT_DAYS];
    double zones[astro::EVENT_DAYS];
  } cases[] = {
      {{false, false, false, false}, {6, 6, 6, 6}}, {{true, true, true, true}, {5, 5, 5, 5}},
      {{false, true, true, true}, {6, 5, 5, 5}},    {{true, false, false, false}, {5, 6, 6, 6}},
      {{false, true, false, true}, {6, 5, 6, 6}},  // a second entry within the run is not made
  };
  for (const Case& c : cases) {
    astro::SiteRecord sites[astro::EVENT_DAYS];
    astro::runSites(LATITUDE, LONGITUDE, 6, 1994, 3, 3, c.daylight, sites);
    for (int k = 0; k < astro::EVENT_DAYS; ++k) {
      EXPECT_EQ(sites[k].zoneHours, c.zones[k]) << k;
      // runSites takes April as 3, dayNumberFromDate takes it as 4. Index 0 lies 0.4 day, or 9.6
      // hours, before that number, and the others follow at whole days.
      EXPECT_EQ(sites[k].dayNumber, astro::dayNumberFromDate(4, 3, 1994) - 0.4 + k) << k;
    }
  }
}

TEST(ComputeAstronomyDay, DependsOnTheSiteAlone) {
  // Another place's day between two computations of the same day gives the same answer.
  pc::setTimeZone("CST6");
  const DayRun first = runAtTestPlace(0, 1);
  // The polar run sits in between so that state kept from one computation to the next would show
  // in the exact comparisons below.
  runAt(8900, LONGITUDE, 6, 5, 21);
  const astro::AstronomyDay again = astro::computeAstronomyDay(first.sites[1]);
  EXPECT_EQ(again.sunRise, first.events.sunRise[1]);
  EXPECT_EQ(again.moonSet, first.events.moonSet[1]);
  EXPECT_EQ(again.moonNearness, first.events.moonNearness[1]);
  EXPECT_EQ(again.moonPhase, first.events.moonPhase[1]);
}

}  // namespace
