// The sun's geometric longitude and the Kepler solution.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/sun_position.h"
#include "astro/time_scale.h"

namespace {

TEST(SunPosition, MatchesKnownLongitudesOf1994) {
  struct Case {
    double dayNumber;
    double degrees;
  };
  // 34333.5 is 0h of 1 January 1994, 34424.5 of 2 April and 34517.5 of 4 July. The tolerance of
  // 5e-4 is half a unit in the third decimal of the expected degrees.
  const Case cases[] = {{34333.5, 280.337}, {34424.5, 12.023}, {34517.5, 101.808}};
  for (const Case& c : cases)
    EXPECT_NEAR(astro::degreesFromRadians(astro::sunPosition(c.dayNumber)), c.degrees, 5e-4)
        << c.dayNumber;
}

TEST(SunPosition, AgreesToRoundingWithTheLibrarysSinesAndCosines) {
  // Every perturbation and every step of Kepler's equation taken with the library's sine
  // and cosine of its own argument.
  struct Case {
    double dayNumber;
    double longitude;  // radians
  };
  const Case cases[] = {{34333.5, 4.8928024790981066}, {34517.5, 1.7768924166889859},
                        {34424.5, 0.20984255634321136}, {-20000.25, 0.14700321495894175},
                        {0.0, 4.8806697960202445},      {50000.7, 4.2147236939817372}};
  // Near 4.9 radians, 1e-14 is only about eleven steps of a double, so even a tiny change to a
  // term shows up here.
  for (const Case& c : cases) EXPECT_NEAR(astro::sunPosition(c.dayNumber), c.longitude, 1e-14) << c.dayNumber;
}

TEST(SunPosition, StaysInOneTurnAndAdvancesAboutADegreeADay) {
  double previous = astro::sunPosition(34000.0);
  for (int i = 1; i < 2000; ++i) {
    double longitude = astro::sunPosition(34000.0 + i * 0.37);
    ASSERT_GE(longitude, 0.0);
    ASSERT_LT(longitude, astro::TWO_PI);
    double step = longitude - previous;
    // Passing from 6.280 to 0.003 gives -6.277; adding a turn makes it 0.0062 radians, or about
    // 0.35 degrees.
    if (step < 0) step += astro::TWO_PI;
    // The 0.03 degrees of slack cover the sun's uneven speed over the year, about 3 percent either
    // way.
    ASSERT_NEAR(astro::degreesFromRadians(step), 0.37 * 0.9856, 0.03);
    previous = longitude;
  }
}

TEST(SolveKepler, SolvesTheEquationAndKeepsTheSignOfNegativeAnomalies) {
  const double e = 0.016751;
  EXPECT_EQ(astro::solveKepler(0.0, e), 0.0);
  EXPECT_NEAR(astro::solveKepler(astro::PI, e), astro::PI, 1e-9);
  for (double m : {0.3, 1.2, 2.9, -0.8, 7.5, -40.0}) {
    double v = astro::solveKepler(m, e);
    // Back from the true anomaly to the mean anomaly by the textbook relations.
    double ecc = 2.0 * std::atan(std::sqrt((1 - e) / (1 + e)) * std::tan(v / 2));
    double mean = ecc - e * std::sin(ecc);
    // trunc keeps the sign: -40 loses six negative turns and becomes about -2.301. The range must
    // match that of ecc, which twice an arctangent confines to -PI..PI.
    double reduced = m - std::trunc(m / astro::TWO_PI) * astro::TWO_PI;
    if (reduced > astro::PI) reduced -= astro::TWO_PI;
    if (reduced < -astro::PI) reduced += astro::TWO_PI;
    EXPECT_NEAR(mean, reduced, 2e-6) << m;
  }
}

}  // namespace
