// The moon's phase percent and nearness index.
#include <gtest/gtest.h>

#include "astro/moon_phase.h"
#include "astro/time_scale.h"

namespace {

// 14:24 UT of a day of 1994.
double afternoonOf(int month, int day) { return astro::dayNumberFromDate(month, day, 1994) + 0.6; }

// The same days and values as index 1 of the four-day runs in the day events test, to half a unit
// of the second decimal.
TEST(MoonPhasePercent, MatchesKnownDaysOfJanuary1994) {
  struct Case {
    int day;
    double percent;
  };
  const Case cases[] = {{1, 74.51}, {11, 3.23}, {27, 97.40}};
  for (const Case& c : cases)
    EXPECT_NEAR(astro::moonPhasePercent(afternoonOf(1, c.day)), c.percent, 0.005) << c.day;
}

TEST(MoonPhasePercent, RunsFromNewToFullWithinItsRange) {
  float lowest = 100.0f, highest = 0.0f;
  // 1460 quarter-day steps cover 365 days. Samples this close together come nearer to new and full
  // moon than one a day, so the limits of 2 and 98 can be asked for.
  for (int i = 0; i < 365 * 4; ++i) {
    float percent = astro::moonPhasePercent(afternoonOf(1, 1) + i * 0.25);
    ASSERT_GE(percent, 0.0f);
    ASSERT_LE(percent, 100.0f);
    lowest = std::min(lowest, percent);
    highest = std::max(highest, percent);
  }
  EXPECT_LT(lowest, 2.0f);
  EXPECT_GT(highest, 98.0f);
}

// PyEphem's illuminated fraction (Moon.moon_phase, from the sun-moon-earth angle) at
// 14:24 UT: the lit fraction of the elongation, (1 - cos e) / 2, is within 0.002 of it, while
// the phase percent (linear in e) is not a fraction of the disc: at the quarter they differ.
TEST(LitFraction, AgreesWithPyEphemsIlluminatedFraction) {
  struct Case {
    int day;
    double pyEphem;
  };
  const Case cases[] = {{1, 0.84936}, {11, 0.00261}, {19, 0.47784}, {27, 0.99838}};
  for (const Case& c : cases) {
    const double e = astro::moonElongation(afternoonOf(1, c.day));
    EXPECT_NEAR(astro::litFractionOfElongation(e), c.pyEphem, 0.002) << c.day;
    EXPECT_FLOAT_EQ(astro::moonPhasePercent(afternoonOf(1, c.day)),
                    static_cast<float>(e / astro::PI * 100.0));
  }
  EXPECT_DOUBLE_EQ(astro::litFractionOfElongation(astro::PI / 2), 0.5);
  EXPECT_DOUBLE_EQ(astro::litFractionOfElongation(astro::PI / 3), 0.25);  // 33 % of the phase
}

TEST(NearnessFromParallax, ScalesApogeeToZeroAndPerigeeToOne) {
  EXPECT_NEAR(astro::nearnessFromParallax(0.0156f), 0.0f, 1e-5f);
  EXPECT_NEAR(astro::nearnessFromParallax(0.0179f), 1.0f, 1e-5f);
  // The scale is linear in the parallax in radians: (0.016964 - 0.0156) / (0.0179 - 0.0156) =
  // 0.001364 / 0.0023 = 0.593.
  EXPECT_NEAR(astro::nearnessFromParallax(0.016964f), 0.593f, 5e-4f);
}

}  // namespace
