// Nutation, the mean obliquity and the ecliptic to equatorial conversion.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/equatorial.h"
#include "astro/nutation.h"
#include "astro/obliquity.h"
#include "astro/time_scale.h"

namespace {

constexpr double ARCSECONDS = 180.0 / astro::PI * 3600.0;

TEST(Nutation, MatchesNewYearsDay1994AndStaysInRangeThroughThe1990s) {
  astro::Nutation n = astro::nutation(34333.5);
  EXPECT_NEAR(n.longitude * ARCSECONDS, 15.9, 0.05);
  EXPECT_NEAR(n.obliquity * ARCSECONDS, -4.9, 0.05);
  double first = astro::dayNumberFromDate(1, 1.0, 1990);
  double last = astro::dayNumberFromDate(12, 31.0, 1999);
  for (double d = first; d <= last; d += 1.0) {
    astro::Nutation v = astro::nutation(d);
    ASSERT_LE(std::fabs(v.longitude * ARCSECONDS), 20.0) << d;
    ASSERT_LE(std::fabs(v.obliquity * ARCSECONDS), 10.0) << d;
  }
}

TEST(Nutation, RepeatedDayNumberGivesIdenticalValues) {
  astro::Nutation a = astro::nutation(34333.5);
  astro::Nutation other = astro::nutation(34400.25);
  astro::Nutation b = astro::nutation(34333.5);
  EXPECT_EQ(a.longitude, b.longitude);
  EXPECT_EQ(a.obliquity, b.obliquity);
  EXPECT_NE(a.longitude, other.longitude);
}

TEST(MeanObliquity, MatchesNewYearsDay1994) {
  EXPECT_NEAR(astro::degreesFromRadians(astro::meanObliquity(34333.5)), 23.44006, 5e-6);
  EXPECT_NEAR(astro::meanObliquity(34333.5), 0.409106, 5e-7);
  // Declines by about 47 arcseconds a century.
  EXPECT_NEAR((astro::meanObliquity(0.0) - astro::meanObliquity(36525.0)) * ARCSECONDS, 46.845,
              0.01);
}

TEST(EclipticToEquatorial, RotatesByTheTrueObliquity) {
  const double d = 34333.5;
  double trueObliquity = astro::meanObliquity(d) + astro::nutation(d).obliquity;
  struct Case {
    double beta, lambda;
    double ra, dec;
  };
  const Case cases[] = {
      {0.0, 0.0, 0.0, 0.0},
      {0.0, astro::PI / 2, astro::PI / 2, trueObliquity},
      {0.0, astro::PI, astro::PI, 0.0},
      {0.0, 3 * astro::PI / 2, 3 * astro::PI / 2, -trueObliquity},
      {astro::PI / 2, 1.0, 3 * astro::PI / 2, astro::PI / 2 - trueObliquity},  // ecliptic pole
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.beta << " " << c.lambda);
    astro::Equatorial eq = astro::eclipticToEquatorial(d, c.beta, c.lambda);
    EXPECT_NEAR(eq.rightAscension, c.ra, 1e-9);
    EXPECT_NEAR(eq.declination, c.dec, 1e-9);
  }
}

TEST(EclipticToEquatorial, PutsWesternLongitudesInTheSecondAndThirdQuadrant) {
  for (double lambdaDeg = 95.0; lambdaDeg < 270.0; lambdaDeg += 10.0) {
    for (double betaDeg : {-5.0, 0.0, 5.0}) {
      double lambda = astro::radiansFromDegrees(lambdaDeg);
      astro::Equatorial eq =
          astro::eclipticToEquatorial(34333.5, astro::radiansFromDegrees(betaDeg), lambda);
      double raDeg = astro::degreesFromRadians(eq.rightAscension);
      EXPECT_GT(raDeg, 90.0) << lambdaDeg;
      EXPECT_LT(raDeg, 270.0) << lambdaDeg;
    }
  }
  for (double lambdaDeg : {-30.0, 300.0, 359.0, 1.0, 30.0}) {
    astro::Equatorial eq =
        astro::eclipticToEquatorial(34333.5, 0.0, astro::radiansFromDegrees(lambdaDeg));
    EXPECT_GE(eq.rightAscension, 0.0);
    EXPECT_LT(eq.rightAscension, astro::TWO_PI);
  }
}

}  // namespace
