// Tests of the day rating, its ranks over a year and the words of the ranks with their cut-offs.
#include "prediction/day_rating.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "harness/headless_pc.h"

namespace {

TEST(WordOfRank, CutOffsOfAYear) {
  struct Case {
    int days, rank;
    prediction::RatingWord word;
  } cases[] = {
      {365, 0, prediction::WORD_BEST},   {365, 36, prediction::WORD_BEST},
      {365, 37, prediction::WORD_GOOD},  {365, 182, prediction::WORD_GOOD},
      {365, 183, prediction::WORD_FAIR}, {365, 273, prediction::WORD_FAIR},
      {365, 274, prediction::WORD_POOR}, {365, 364, prediction::WORD_POOR},
      {366, 36, prediction::WORD_BEST},  {366, 37, prediction::WORD_GOOD},
      {366, 182, prediction::WORD_GOOD}, {366, 183, prediction::WORD_FAIR},
      {366, 274, prediction::WORD_FAIR}, {366, 275, prediction::WORD_POOR},
  };
  for (const Case& c : cases)
    EXPECT_EQ(prediction::wordOfRank(c.rank, c.days), c.word) << c.days << " " << c.rank;
  EXPECT_STREQ(prediction::ratingWordName(prediction::WORD_BEST), "Best");
  EXPECT_STREQ(prediction::ratingWordName(prediction::WORD_POOR), "Poor");
}

TEST(RateYear, RanksAreAPermutationInTheOrderOfTheRatings) {
  struct Case {
    int year, days, best, good, fair, poor;
  } cases[] = {{1994, 365, 37, 146, 91, 91}, {2028, 366, 37, 146, 92, 91}};
  for (const Case& c : cases) {
    harness::HeadlessPc pc(769003200, "CST6CDT");
    auto r = std::make_unique<prediction::YearRatings>();
    int seen = 0;
    prediction::rateYear({3702, 8803, 6}, c.year, *r, [&](int i, const prediction::DayPrediction& p) {
      EXPECT_EQ(i, seen++);
      EXPECT_EQ(prediction::dayOfYear(p.request.year, p.request.month, p.request.day), i);
    });
    ASSERT_EQ(r->days, c.days);
    EXPECT_EQ(seen, c.days);
    std::vector<int> ranks(r->rank, r->rank + r->days);
    std::sort(ranks.begin(), ranks.end());
    for (int i = 0; i < r->days; ++i) ASSERT_EQ(ranks[i], i) << c.year;
    int counts[prediction::RATING_WORDS] = {};
    for (int i = 0; i < r->days; ++i) {
      EXPECT_GE(r->rating[i], 0.0);
      EXPECT_LE(r->rating[i], 100.0);
      EXPECT_EQ(r->word[i], prediction::wordOfRank(r->rank[i], r->days));
      ++counts[r->word[i]];
      for (int j = 0; j < r->days; ++j) {
        if (r->rank[j] == r->rank[i] + 1) {
          // The next rank's day is rated no higher, and an equal rating ranks the earlier day first.
          EXPECT_LE(r->rating[j], r->rating[i]);
          if (r->rating[j] == r->rating[i]) {
            EXPECT_GT(j, i);
          }
        }
      }
    }
    EXPECT_EQ(counts[prediction::WORD_BEST], c.best) << c.year;
    EXPECT_EQ(counts[prediction::WORD_GOOD], c.good) << c.year;
    EXPECT_EQ(counts[prediction::WORD_FAIR], c.fair) << c.year;
    EXPECT_EQ(counts[prediction::WORD_POOR], c.poor) << c.year;
  }
}

// A prediction whose smoothed curve stands at level units on every column of the chosen
// day (240 columns from 81 in standard time) and at other units elsewhere.
prediction::DayPrediction flatDay(double level, double other) {
  prediction::DayPrediction p;
  for (int x = 0; x < prediction::CURVE_COLUMNS; ++x) {
    p.columns[x].dayIndex = x < 81 ? 0 : x < 321 ? 1 : x < 561 ? 2 : 3;
    p.smoothed[x] = p.columns[x].dayIndex == 1 ? level : other;
  }
  return p;
}

TEST(DayRating, TheMeanOfTheChosenDayOnTheChartsScale) {
  EXPECT_DOUBLE_EQ(prediction::dayRating(flatDay(5.0, 9.0)), 50.0);  // half of full scale
  EXPECT_DOUBLE_EQ(prediction::dayRating(flatDay(0.0, 9.0)), 0.0);
  EXPECT_DOUBLE_EQ(prediction::dayRating(flatDay(14.0, 0.0)), 100.0);  // above full scale counts as it
  // A higher curve at any column of the day never rates lower.
  prediction::DayPrediction p = flatDay(3.0, 3.0);
  const double before = prediction::dayRating(p);
  p.smoothed[200] = 7.0;
  EXPECT_GT(prediction::dayRating(p), before);
  p.smoothed[400] = 9.0;  // the next day's column does not count
  EXPECT_DOUBLE_EQ(prediction::dayRating(p), before + 40.0 / 240);
}

}  // namespace
