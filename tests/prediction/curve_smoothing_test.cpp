// Tests of the prediction's smoothing: the five passes against the kernel's fifth power, the ends, the mass.
#include "prediction/day_prediction.h"

#include <gtest/gtest.h>

namespace {

// The coefficients of (0.1 + 0.2 z + 0.4 z^2 + 0.2 z^3 + 0.1 z^4)^5, reckoned in exact
// fractions outside the program: what five passes of the kernel make of a single unit.
const double FIFTH_POWER[21] = {1e-05,  0.0001, 0.0006,  0.0025, 0.00805, 0.02072, 0.044,
                                0.078,  0.1169, 0.1486,  0.16104, 0.1486, 0.1169, 0.078,
                                0.044,  0.02072, 0.00805, 0.0025, 0.0006, 0.0001, 1e-05};

TEST(SmoothPrediction, AnImpulseSpreadsAsTheKernelsFifthPower) {
  prediction::DayPrediction p;
  p.curve[320] = 15.0f;
  prediction::smoothPrediction(p);
  for (int i = 0; i < 21; ++i)
    EXPECT_NEAR(p.smoothed[310 + i], 15.0 * FIFTH_POWER[i], 1e-12) << i;
  EXPECT_EQ(p.smoothed[309], 0.0);
  EXPECT_EQ(p.smoothed[331], 0.0);
}

TEST(SmoothPrediction, LeavesTheEndsZeroAndKeepsALevelAndTheMass) {
  prediction::DayPrediction p;
  for (float& v : p.curve) v = 3.0f;
  p.curve[320] += 15.0f;
  int passes = 0;
  static int* counter;
  counter = &passes;
  prediction::smoothPrediction(p, [] { ++*counter; });
  EXPECT_EQ(passes, 5);
  for (int j : {0, 1, 638, 639}) EXPECT_EQ(p.smoothed[j], 0.0) << j;
  EXPECT_NEAR(p.smoothed[100], 3.0, 1e-9);  // a flat level stays where it is
  // Near the ends it falls off, as five passes with zeros beyond the two end entries make it
  // (1063/2500, 1649/2500, 4211/5000 and 4679/5000 of the level, reckoned in exact fractions).
  const double fallOff[] = {0.4252, 0.6596, 0.8422, 0.9358};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(p.smoothed[2 + i], 3.0 * fallOff[i], 1e-9) << 2 + i;
    EXPECT_NEAR(p.smoothed[637 - i], 3.0 * fallOff[i], 1e-9) << 637 - i;
  }
  double peak = 0;
  for (int j = 300; j <= 340; ++j) peak += p.smoothed[j] - 3.0;
  EXPECT_NEAR(peak, 15.0, 1e-9);  // the kernel sums to 1
  EXPECT_DOUBLE_EQ(p.smoothed[318], p.smoothed[322]);
}

}  // namespace
