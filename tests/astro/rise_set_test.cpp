// The rise and set search: horizon geometry, iteration, flags and the progress signal.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "astro/day_events.h"
#include "astro/rise_set.h"
#include "astro/time_scale.h"

namespace {

using astro::PI;
using astro::radiansFromDegrees;

// 37 deg 02' N, 88 deg 03' W, Central standard time; dayNumber at 14:24 UT of the day.
astro::SiteRecord testSite(int month, int day, double latitudeDegrees = 37.0 + 2.0 / 60) {
  astro::SiteRecord site;
  site.latitudeRad = radiansFromDegrees(latitudeDegrees);
  // The field counts longitude eastward, so a western place is negative, while zoneHours is
  // positive west of Greenwich: 14:24 UT is 8:24 in zone 6.
  site.eastLongitude = -radiansFromDegrees(88.0 + 3.0 / 60);
  site.zoneHours = 6.0;
  site.dayNumber = astro::dayNumberFromDate(month, day, 1994) + 0.6;
  return site;
}

// Rounds to the nearest minute, so expected times can be written as hours * 60 + minutes: 7:06
// compares as 426.
long minutesOf(double hours) { return std::lround(hours * 60.0); }

// The search reports its progress through a plain function, which has nowhere of its own to keep
// results, so they gather here and the test must clear them first.
std::vector<int> signalledIterations;
void recordIteration(int iteration) { signalledIterations.push_back(iteration); }

TEST(RiseSetSiderealTimes, ReportsTheGeometryOfTheHorizon) {
  struct Case {
    double phiDeg, deltaDeg;
    int status;
  };
  // The cosine of the hour angle at the horizon is -tan(phi) * tan(delta). At 37 and 20 degrees it
  // is about -0.27, so the body rises and sets; at 89 and 23 it is about -24, beyond -1, so the
  // body stays up, and a change of either sign keeps it down. At 90 degrees of either angle the
  // tangent has no usable value, hence the undefined status even where the body would plainly stay
  // up.
  const Case cases[] = {
      {37.0, 20.0, astro::POSITION_NORMAL},        {37.0, -20.0, astro::POSITION_NORMAL},
      {89.0, 23.0, astro::POSITION_ALWAYS_ABOVE},  {89.0, -23.0, astro::POSITION_ALWAYS_BELOW},
      {-89.0, 23.0, astro::POSITION_ALWAYS_BELOW}, {90.0, 10.0, astro::POSITION_UNDEFINED},
      {37.0, 90.0, astro::POSITION_UNDEFINED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.phiDeg << " " << c.deltaDeg);
    // Declination goes in before latitude, the reverse of their order in Case.
    astro::RiseSetTimes t = astro::riseSetSiderealTimes(
        1.0, radiansFromDegrees(c.deltaDeg), radiansFromDegrees(c.phiDeg), 0.0);
    EXPECT_EQ(t.status, c.status);
  }
}

TEST(RiseSetSiderealTimes, CentresTheDayOnTheRightAscension) {
  const double alpha = radiansFromDegrees(30.0);  // 2 hours
  astro::RiseSetTimes equator = astro::riseSetSiderealTimes(alpha, 0.0, 0.0, 0.0);
  ASSERT_EQ(equator.status, astro::POSITION_NORMAL);
  EXPECT_NEAR(equator.lstRise, 20.0, 1e-9);  // 2 - 6 hours, wrapped
  EXPECT_NEAR(equator.lstSet, 8.0, 1e-9);

  // North of the equator a northern body is up longer; a depression lengthens it more.
  double phi = radiansFromDegrees(37.0);
  double delta = radiansFromDegrees(20.0);
  astro::RiseSetTimes plain = astro::riseSetSiderealTimes(alpha, delta, phi, 0.0);
  astro::RiseSetTimes lowered =
      astro::riseSetSiderealTimes(alpha, delta, phi, astro::SUN_DEPRESSION);
  // Half the time above the horizon, in hours: the set minus the right ascension of 2 hours, here
  // about 9.06 - 2 = 7.06.
  double plainHalf = plain.lstSet - 2.0;
  // The rise falls before 0h and is wrapped to about 18.94, so 24 is added back before comparing:
  // 26 - 18.94 = 7.06, the same arc on both sides.
  EXPECT_NEAR(2.0 + 24.0 - plain.lstRise, plainHalf, 1e-9);
  EXPECT_NEAR(plainHalf, std::acos(-std::tan(phi) * std::tan(delta)) * 12.0 / PI, 1e-9);
  EXPECT_GT(lowered.lstSet - plain.lstSet, 4.0 / 60.0);
  EXPECT_LT(lowered.lstSet - plain.lstSet, 8.0 / 60.0);
}

TEST(FindRiseAndSet, FindsNewYearsSunriseAndSunsetAtTheThirdIteration) {
  signalledIterations.clear();
  const astro::SearchState s =
      astro::findRiseAndSet(astro::BODY_SUN, testSite(1, 1), recordIteration);
  EXPECT_EQ(s.searchFlags, 0);
  EXPECT_EQ(minutesOf(s.riseHours), 7 * 60 + 6);
  EXPECT_EQ(minutesOf(s.setHours), 16 * 60 + 46);
  // Two signals per iteration; each event settles at its third.
  EXPECT_EQ(signalledIterations, (std::vector<int>{1, 1, 2, 2, 3, 3, 1, 1, 2, 2, 3, 3}));
}

int sunSignals = 0;
void countSignal(int) { ++sunSignals; }

TEST(FindRiseAndSet, CountsTheMoonsMissingEventsOf1994) {
  int riseMissing = 0, setMissing = 0;
  for (int i = 0; i < 365; ++i) {
    astro::SiteRecord site = testSite(1, 1);
    // Whole days are added, so each search starts from 14:24 UT; i = 0 to 364 covers 1 January to
    // 31 December.
    site.dayNumber += i;
    sunSignals = 0;
    ASSERT_EQ(astro::findRiseAndSet(astro::BODY_SUN, site, countSignal).searchFlags, 0)
        << "sun, day " << i;
    // Two events of three iterations with two signals each make 12, so this fails if any day of
    // the year needs more or fewer iterations.
    ASSERT_EQ(sunSignals, 12) << "sun, day " << i;

    int flags = astro::findRiseAndSet(astro::BODY_MOON, site).searchFlags;
    // Compared as whole values, not as bits: a day with both flags set would be counted by neither
    // line and is stopped by the assertion below.
    if (flags == astro::RISE_NOT_FOUND) ++riseMissing;
    if (flags == astro::SET_NOT_FOUND) ++setMissing;
    ASSERT_TRUE(flags == 0 || flags == astro::RISE_NOT_FOUND || flags == astro::SET_NOT_FOUND)
        << "moon, day " << i << " flags " << flags;
  }
  // The moon's events come roughly 50 minutes later each day, so about once a lunation a calendar
  // day passes without one; 365 / 29.5 is a little over 12.
  EXPECT_EQ(riseMissing, 13);
  EXPECT_EQ(setMissing, 12);
}

TEST(FindRiseAndSet, PolarDaysEndTheSearchWithOneFlagAndNoStaleTimes) {
  struct Case {
    double latitude;
    int month;
    astro::Body body;
    int flags;
  };
  // At 89 degrees the season decides between the two flags. At the pole itself the geometry is
  // undefined, so even December gives NO_RISE_SET rather than NEVER_RISES.
  const Case cases[] = {
      {89.0, 6, astro::BODY_SUN, astro::NO_RISE_SET},
      {89.0, 12, astro::BODY_SUN, astro::NEVER_RISES},
      {-89.0, 6, astro::BODY_SUN, astro::NEVER_RISES},
      {90.0, 6, astro::BODY_SUN, astro::NO_RISE_SET},
      {90.0, 12, astro::BODY_SUN, astro::NO_RISE_SET},
      {90.0, 3, astro::BODY_MOON, astro::NO_RISE_SET},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.latitude << " month " << c.month);
    // An ordinary search of the same date comes first and finds both events, so times left over
    // from it would show up in the checks below.
    ASSERT_EQ(astro::findRiseAndSet(c.body, testSite(c.month, 21)).searchFlags, 0);
    const astro::SearchState s = astro::findRiseAndSet(c.body, testSite(c.month, 21, c.latitude));
    EXPECT_EQ(s.searchFlags, c.flags);
    // Without events the times are the ends of the day, 0 and 24, even for a body that never
    // rises; only the flag tells the cases apart.
    EXPECT_EQ(s.riseHours, 0.0);
    EXPECT_EQ(s.setHours, 24.0);
  }
}

TEST(FindRiseAndSet, FlagsASunEventAtTheDaysEdgesButKeepsItsTime) {
  // Places far from their zone's meridian put the sun's events near local midnight.
  struct Case {
    double eastLongitudeDeg;
    int month, day;
    int flags;
    double riseHours, setHours;
  };
  // At longitude 0 a sunrise near 6:00 UT reads about 0:00 in zone 6; at -180 a sunset near 18:00
  // solar time is also about 6:00 UT. The rows take both sides of midnight: 0.003356 hours is 12
  // seconds after it, 23.970296 under two minutes before it.
  const Case cases[] = {
      {0.0, 10, 7, astro::RISE_OUTSIDE_DAY, 0.003356, 11.583813},
      {0.0, 3, 23, astro::RISE_OUTSIDE_DAY, 23.970296, 12.237101},
      {-180.0, 3, 8, astro::SET_OUTSIDE_DAY, 12.350350, 0.001248},
      {-180.0, 9, 22, astro::SET_OUTSIDE_DAY, 11.798406, 23.945227},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.eastLongitudeDeg << " " << c.month << "-" << c.day);
    astro::SiteRecord site = testSite(c.month, c.day);
    // Only the longitude moves; the zone stays at 6 hours, which is what pushes the events towards
    // midnight.
    site.eastLongitude = radiansFromDegrees(c.eastLongitudeDeg);
    const astro::SearchState s = astro::findRiseAndSet(astro::BODY_SUN, site);
    EXPECT_EQ(s.searchFlags, c.flags);
    EXPECT_NEAR(s.riseHours, c.riseHours, 1e-6);
    EXPECT_NEAR(s.setHours, c.setHours, 1e-6);
  }
  // The moon's times get no such test: a moonset at 23:57 leaves no flag.
  const astro::SearchState moon = astro::findRiseAndSet(astro::BODY_MOON, testSite(6, 16));
  EXPECT_EQ(moon.searchFlags, 0);
  // Almost the same clock time as the sunset of 23.945227 above, which is flagged.
  EXPECT_NEAR(moon.setHours, 23.946552, 1e-6);
}

TEST(FindRiseAndSet, AnUnsettledRiseLeavesNoTimeOfAnEarlierSearch) {
  // 1994 January 4 has no moonrise at the test place.
  ASSERT_EQ(astro::findRiseAndSet(astro::BODY_MOON, testSite(1, 3)).searchFlags, 0);
  const astro::SearchState s = astro::findRiseAndSet(astro::BODY_MOON, testSite(1, 4));
  EXPECT_EQ(s.searchFlags, astro::RISE_NOT_FOUND);
  // Zero here means no rise was found, not a rise at midnight, so the flag has to be read before
  // the time.
  EXPECT_EQ(s.riseHours, 0.0);
  // The set is still searched for and found after the rise has failed.
  EXPECT_EQ(minutesOf(s.setHours), 11 * 60 + 4);
}

}  // namespace
