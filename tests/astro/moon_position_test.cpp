// The moon's longitude, latitude and parallax from the truncated lunar series.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/moon_position.h"
#include "astro/time_scale.h"

namespace {

using astro::degreesFromRadians;

TEST(MoonPosition, MatchesKnownPositionsOf1994) {
  struct Case {
    double dayNumber;
    double longitude, latitude, parallax;  // degrees
    double parallaxRadians;
  };
  // Day 34333.5 is 0h UT on 1 January 1994, and 34517.5 is 184 days later, 4 July. The parallax is
  // given in both units: 0.971968 degrees is 0.016964 radians.
  const Case cases[] = {{34333.5, 138.2687, -5.0152, 0.971968, 0.016964},
                        {34517.5, 46.5189, 0.5709, 0.903880, 0.015776}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dayNumber);
    astro::MoonPosition p = astro::moonPosition(c.dayNumber);
    EXPECT_NEAR(degreesFromRadians(p.longitude), c.longitude, 5e-5);
    EXPECT_NEAR(degreesFromRadians(p.latitude), c.latitude, 5e-5);
    EXPECT_NEAR(degreesFromRadians(p.parallax), c.parallax, 5e-7);
    EXPECT_NEAR(p.parallax, c.parallaxRadians, 5e-7);
  }
}

TEST(MoonPosition, AgreesToRoundingWithTheSeriesSummedTermByTerm) {
  // Each term's sine or cosine taken of its own argument, summed in table order; any term
  // with a wrong multiple, sign or factor would be off by more than 3e-7 radians.
  struct Case {
    double dayNumber;
    double longitude, latitude, parallax;  // radians
  };
  // The days lie before, at and after day zero, so the series is also checked with negative times.
  // The tolerances below leave room for a different order of rounding but stay far under the
  // smallest error a wrong term would make.
  const Case cases[] = {
      {34333.5, 2.4132443788807318, -0.08753183126658845, 0.016964039501760213},
      {34517.5, 0.81190884171829492, 0.0099633858109050202, 0.015775679616239206},
      {34424.5, 4.675921524552578, 0.049658836581311996, 0.017027760588004998},
      {-20000.25, 4.5236976714470547, 0.034472789924108543, 0.017282671640856374},
      {0.0, 4.6302436820352462, 0.0080448291689781109, 0.017216162957685854},
      {50000.7, 5.2684261974199336, 0.013293372539724657, 0.015872433628451352},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dayNumber);
    astro::MoonPosition p = astro::moonPosition(c.dayNumber);
    EXPECT_NEAR(p.longitude, c.longitude, 1e-14);
    EXPECT_NEAR(p.latitude, c.latitude, 1e-15);
    EXPECT_NEAR(p.parallax, c.parallax, 1e-16);
  }
}

TEST(MoonPosition, StaysWithinTheOrbitsBoundsBeforeAndAfter1900) {
  double lowestParallax = 1.0, highestParallax = 0.0, highestLatitude = 0.0;
  // Each base starts a span of about 1590 days, long enough for many turns of the moon. On the
  // negative span a remainder that kept its sign would give longitudes below zero.
  for (double base : {-20000.0, 34000.0}) {
    for (int i = 0; i < 3000; ++i) {
      astro::MoonPosition p = astro::moonPosition(base + i * 0.53);
      ASSERT_GE(p.longitude, 0.0);
      ASSERT_LT(p.longitude, astro::TWO_PI);
      highestLatitude = std::fmax(highestLatitude, std::fabs(degreesFromRadians(p.latitude)));
      lowestParallax = std::fmin(lowestParallax, degreesFromRadians(p.parallax));
      highestParallax = std::fmax(highestParallax, degreesFromRadians(p.parallax));
    }
  }
  // Each extreme is bounded from both sides: the outer limit catches values that are too large,
  // the inner one a series whose swing is too small.
  EXPECT_LT(highestLatitude, 5.35);
  EXPECT_GT(highestLatitude, 5.0);
  EXPECT_GT(lowestParallax, 0.89);
  EXPECT_LT(lowestParallax, 0.91);
  EXPECT_GT(highestParallax, 1.0);
  EXPECT_LT(highestParallax, 1.035);
}

TEST(MoonPosition, MovesAboutThirteenDegreesADayEvenBefore1900) {
  for (double d : {-36525.0, -0.25, 34333.5}) {
    double step = astro::moonPosition(d + 0.1).longitude - astro::moonPosition(d).longitude;
    // A step across 360 degrees gives a negative difference: from 359.5 to 0.8 is -358.7, and a
    // full turn more makes it 1.3 degrees, or 13 a day.
    if (step < 0) step += astro::TWO_PI;
    // The wide tolerance is needed because the moon moves faster near perigee and slower near
    // apogee.
    EXPECT_NEAR(degreesFromRadians(step) * 10.0, 13.2, 2.0) << d;
  }
}

}  // namespace
