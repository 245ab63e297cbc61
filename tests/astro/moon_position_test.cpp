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

TEST(MoonPosition, StaysWithinTheOrbitsBoundsBeforeAndAfter1900) {
  double lowestParallax = 1.0, highestParallax = 0.0, highestLatitude = 0.0;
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
    if (step < 0) step += astro::TWO_PI;
    EXPECT_NEAR(degreesFromRadians(step) * 10.0, 13.2, 2.0) << d;
  }
}

}  // namespace
