// The one-value cache of the astronomy: computed once per run of equal arguments, again on a change.
#include "astro/last_value_cache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

std::vector<double> asked;

double square(double x) {
  asked.push_back(x);
  return x * x;
}

TEST(LastValueCache, ComputesOnlyWhenTheArgumentChanges) {
  asked.clear();
  astro::LastValueCache<double> cache;
  const double arguments[] = {0.0, 0.0, 2.5, 2.5, 2.5, -1.0, 2.5, -0.0};
  for (double a : arguments) EXPECT_EQ(cache.get(a, square), a * a) << a;
  // Only the last argument is kept: going back to an earlier one computes again. A NaN
  // never equals itself, so it is computed every time.
  EXPECT_EQ(asked, (std::vector<double>{0.0, 2.5, -1.0, 2.5, -0.0}));
  cache.get(NAN, square);
  cache.get(NAN, square);
  EXPECT_EQ(asked.size(), 7u);
}

}  // namespace
