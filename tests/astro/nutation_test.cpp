// Nutation, the mean obliquity and the ecliptic to equatorial conversion.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/equatorial.h"
#include "astro/nutation.h"
#include "astro/obliquity.h"
#include "astro/time_scale.h"

namespace {

// Arcseconds in a radian, about 206265.
constexpr double ARCSECONDS = 180.0 / astro::PI * 3600.0;

TEST(Nutation, MatchesNewYearsDay1994AndStaysInRangeThroughThe1990s) {
  astro::Nutation n = astro::nutation(34333.5);
  // 7.69e-5 radians times 206265 is 15.87 arcseconds, inside the tolerance around 15.9.
  EXPECT_NEAR(n.longitude * ARCSECONDS, 15.9, 0.05);
  EXPECT_NEAR(n.obliquity * ARCSECONDS, -4.9, 0.05);
  double first = astro::dayNumberFromDate(1, 1.0, 1990);
  double last = astro::dayNumberFromDate(12, 31.0, 1999);
  // Steps through the decade one day at a time. The largest terms are about 17 arcseconds in
  // longitude and 9 in obliquity, so the limits of 20 and 10 sit just above what the sums can
  // reach.
  for (double d = first; d <= last; d += 1.0) {
    astro::Nutation v = astro::nutation(d);
    ASSERT_LE(std::fabs(v.longitude * ARCSECONDS), 20.0) << d;
    ASSERT_LE(std::fabs(v.obliquity * ARCSECONDS), 10.0) << d;
  }
}

TEST(Nutation, AgreesToRoundingWithTheTermByTermSums) {
  // Each term's sine or cosine taken of its own argument.
  struct Case {
    double dayNumber;
    double longitude, obliquity;  // radians
  };
  const Case cases[] = {{34333.5, 7.6917535018807952e-05, -2.3802109314933546e-05},
                        {34517.5, 6.7915847931525588e-05, -3.0301842729587316e-05},
                        {34424.5, 6.8988482269584996e-05, -2.2568168723494775e-05},
                        {-20000.25, 7.0603595131042376e-05, -2.1111332508484293e-05},
                        {0.0, 8.4225220924076546e-05, -1.1006732676477083e-05},
                        {50000.7, -6.8588007030218734e-05, -3.1244051567513857e-05}};
  for (const Case& c : cases) {
    astro::Nutation n = astro::nutation(c.dayNumber);
    // For the largest of these values 1e-19 is only about seven units in the last place, so the
    // sums may differ in rounding and in nothing else.
    EXPECT_NEAR(n.longitude, c.longitude, 1e-19) << c.dayNumber;
    EXPECT_NEAR(n.obliquity, c.obliquity, 1e-19) << c.dayNumber;
  }
}

TEST(Nutation, RepeatedDayNumberGivesIdenticalValues) {
  astro::Nutation a = astro::nutation(34333.5);
  // A different day in between replaces any value kept from the first call. The first day must
  // then give exactly the same bits again, and the other day must not be answered with the first
  // day's value.
  astro::Nutation other = astro::nutation(34400.25);
  astro::Nutation b = astro::nutation(34333.5);
  EXPECT_EQ(a.longitude, b.longitude);
  EXPECT_EQ(a.obliquity, b.obliquity);
  EXPECT_NE(a.longitude, other.longitude);
}

TEST(MeanObliquity, MatchesNewYearsDay1994) {
  EXPECT_NEAR(astro::degreesFromRadians(astro::meanObliquity(34333.5)), 23.44006, 5e-6);
  // The same angle in radians: 23.44006 degrees is 0.409106.
  EXPECT_NEAR(astro::meanObliquity(34333.5), 0.409106, 5e-7);
  // Declines by about 47 arcseconds a century.
  EXPECT_NEAR((astro::meanObliquity(0.0) - astro::meanObliquity(36525.0)) * ARCSECONDS, 46.845,
              0.01);
}

TEST(EclipticToEquatorial, RotatesByTheTrueObliquity) {
  const double d = 34333.5;
  // The nutation of about -2.4e-5 radians is far above the 1e-9 tolerance below, so a conversion
  // using the mean obliquity alone would fail.
  double trueObliquity = astro::meanObliquity(d) + astro::nutation(d).obliquity;
  struct Case {
    double beta, lambda;
    double ra, dec;
  };
  // Points whose answers follow from the geometry: on the equator at longitudes 0 and 180 degrees,
  // farthest north and south of it at 90 and 270, and the ecliptic pole as far from the celestial
  // pole as the obliquity.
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
  // The cosine of each of these longitudes is negative. An arctangent of the plain quotient
  // reaches only from -90 to 90 degrees and would put them half a turn away.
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
  // Longitudes on the other side, where a negative angle must be brought into range: -30 degrees
  // has to give a right ascension of about 332 degrees, not -28.
  for (double lambdaDeg : {-30.0, 300.0, 359.0, 1.0, 30.0}) {
    astro::Equatorial eq =
        astro::eclipticToEquatorial(34333.5, 0.0, astro::radiansFromDegrees(lambdaDeg));
    EXPECT_GE(eq.rightAscension, 0.0);
    EXPECT_LT(eq.rightAscension, astro::TWO_PI);
  }
}

}  // namespace
