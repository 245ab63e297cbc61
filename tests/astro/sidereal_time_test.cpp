// Greenwich and local sidereal time and the cache of the value at 0h UT.
#include <gtest/gtest.h>

#include "astro/sidereal_time.h"
#include "astro/time_scale.h"

namespace {

TEST(GreenwichSiderealTime, MatchesKnownValuesOnNewYearsDay1994) {
  EXPECT_NEAR(astro::greenwichSiderealTime(34333.5, 0.0), 6.69427, 5e-6);
  EXPECT_NEAR(astro::greenwichSiderealTime(34333.5, 12.0), 18.72713, 5e-6);
}

TEST(GreenwichSiderealTime, FollowsTheDayAskedForAfterAnotherDayWasCached) {
  double newYear = astro::greenwichSiderealTime(34333.5, 0.0);
  double nextDay = astro::greenwichSiderealTime(34334.5, 0.0);
  // One solar day later the sidereal clock is about 3 min 56 s ahead.
  EXPECT_NEAR(nextDay - newYear, 0.0657098, 1e-6);
  EXPECT_DOUBLE_EQ(astro::greenwichSiderealTime(34333.5, 0.0), newYear);
}

TEST(GreenwichSiderealTime, StaysWithinADay) {
  for (int day = 0; day < 800; day += 7)
    for (double ut = 0.0; ut < 24.0; ut += 1.7) {
      double gst = astro::greenwichSiderealTime(34000.5 + day, ut);
      ASSERT_GE(gst, 0.0);
      ASSERT_LT(gst, 24.0);
    }
}

TEST(LocalSiderealTime, AddsTheEastLongitudeInHours) {
  astro::SiteRecord site;
  site.dayNumber = 34333.5 + 0.5;  // 12h UT
  site.eastLongitude = -84.5 * astro::PI / 180.0;
  double lst = astro::localSiderealTime(site);
  EXPECT_NEAR(lst, 18.72713 - 84.5 / 15.0, 5e-6);
  site.eastLongitude = -150.0 * astro::PI / 180.0;
  EXPECT_NEAR(astro::localSiderealTime(site), 18.72713 - 10.0, 5e-6);
  site.dayNumber = 34333.5;  // below zero before the reduction
  EXPECT_NEAR(astro::localSiderealTime(site), 6.69427 - 10.0 + 24.0, 5e-6);
}

}  // namespace
