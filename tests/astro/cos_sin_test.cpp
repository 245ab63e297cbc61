// The small-angle series and the angle sums and multiples, against the library.
#include "astro/cos_sin.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/time_scale.h"

namespace {

using astro::CosSin;

// Within a few units in the last place of the library's own values.
void expectCloseToLibrary(const CosSin& got, double angle, double tolerance = 4e-16) {
  EXPECT_NEAR(got.c, std::cos(angle), tolerance) << angle;
  EXPECT_NEAR(got.s, std::sin(angle), tolerance) << angle;
}

TEST(SmallCosSin, MatchesTheLibraryAcrossItsWholeRange) {
  for (int i = -1000; i <= 1000; ++i) {
    double x = astro::SMALL_ANGLE * i / 1000.0;
    CosSin v = astro::smallCosSinOf(x);
    EXPECT_NEAR(v.c, std::cos(x), 2.3e-16) << x;
    // Relative to the angle: tiny angles keep every digit.
    EXPECT_NEAR(v.s, std::sin(x), 1.2e-16 * std::fabs(x) + 1e-300) << x;
  }
  EXPECT_EQ(astro::cosSinOf(0.0).s, 0.0);
  EXPECT_EQ(astro::cosSinOf(0.0).c, 1.0);
}

TEST(CosSinOf, TakesTheLibraryBeyondTheSmallAngles) {
  for (double x : {0.1000001, -0.5, 1.0, 3.0, -7.0, 40.0, 1e6})
    expectCloseToLibrary(astro::cosSinOf(x), x, 0.0);
}

TEST(AngleSums, GiveSumsDifferencesAndMultiples) {
  const double a = 2.3, b = -0.7;
  expectCloseToLibrary(astro::angleSum(astro::cosSinOf(a), astro::cosSinOf(b)), a + b);
  expectCloseToLibrary(astro::angleDifference(astro::cosSinOf(a), astro::cosSinOf(b)), a - b);
  expectCloseToLibrary(astro::negated(astro::cosSinOf(a)), -a);
  astro::AngleMultiples<4> multiples(a);
  for (int k = -4; k <= 4; ++k) expectCloseToLibrary(multiples(k), k * a, 2e-15);
}

TEST(CosSinNear, SumsASmallDifferenceOrAsksTheLibrary) {
  const double reference = 1.25;
  const CosSin atReference = astro::cosSinOf(reference);
  for (double angle : {1.25, 1.2, 1.34, 1.16, 0.5, 1.25 + astro::TWO_PI})
    expectCloseToLibrary(astro::cosSinNear(angle, reference, atReference), angle);
}

}  // namespace
