// Tests of the astronomy that neighbouring days share: a year of predictions computed with it is the year of days predicted each on its own.
#include "prediction/shared_astronomy.h"

#include <gtest/gtest.h>

#include <memory>

#include "harness/headless_pc.h"
#include "prediction/day_rating.h"

namespace {

// Every day of a year at a place whose clock changes twice, and of one at another zone:
// the events, flags, phases' elongations, contributions and both curves, to the bit.
TEST(SharedAstronomy, AYearOfDaysIsTheDaysPredictedEachOnItsOwn) {
  struct Case {
    const char* tz;
    prediction::PredictionPlace place;
    int year;
  } cases[] = {{"CST6CDT", {3702, 8803, 6}, 1994}, {"EST5EDT", {3815, 8546, 5}, 2028}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tz);
    harness::HeadlessPc pc(769003200, c.tz);
    auto ratings = std::make_unique<prediction::YearRatings>();
    auto alone = std::make_unique<prediction::DayPrediction>();
    int days = 0;
    prediction::rateYear(c.place, c.year, *ratings, [&](int i, const prediction::DayPrediction& shared) {
      ++days;
      prediction::computeDayPrediction(shared.request, *alone);
      const astro::DayEvents& a = alone->events;
      const astro::DayEvents& s = shared.events;
      for (int k = 0; k < astro::EVENT_DAYS; ++k) {
        EXPECT_EQ(s.sunRise[k], a.sunRise[k]) << i << " " << k;
        EXPECT_EQ(s.sunSet[k], a.sunSet[k]) << i << " " << k;
        EXPECT_EQ(s.moonRise[k], a.moonRise[k]) << i << " " << k;
        EXPECT_EQ(s.moonSet[k], a.moonSet[k]) << i << " " << k;
        EXPECT_EQ(s.moonPhase[k], a.moonPhase[k]) << i << " " << k;
        EXPECT_EQ(s.moonNearness[k], a.moonNearness[k]) << i << " " << k;
        EXPECT_EQ(shared.flags.sun[k], alone->flags.sun[k]) << i << " " << k;
        EXPECT_EQ(shared.flags.moon[k], alone->flags.moon[k]) << i << " " << k;
        EXPECT_EQ(shared.moonElongation[k], alone->moonElongation[k]) << i << " " << k;
      }
      ASSERT_EQ(shared.contributions.size(), alone->contributions.size()) << i;
      for (size_t n = 0; n < shared.contributions.size(); ++n) {
        EXPECT_EQ(shared.contributions[n].kind, alone->contributions[n].kind) << i;
        EXPECT_EQ(shared.contributions[n].firstColumn, alone->contributions[n].firstColumn) << i;
        EXPECT_EQ(shared.contributions[n].lastColumn, alone->contributions[n].lastColumn) << i;
        EXPECT_EQ(shared.contributions[n].amount, alone->contributions[n].amount) << i;
      }
      for (int x = 0; x < prediction::CURVE_COLUMNS; ++x) {
        ASSERT_EQ(shared.curve[x], alone->curve[x]) << i << " " << x;
        ASSERT_EQ(shared.smoothed[x], alone->smoothed[x]) << i << " " << x;
      }
    });
    EXPECT_EQ(days, ratings->days);
  }
}

}  // namespace
