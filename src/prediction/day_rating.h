// The rating of a day (the mean of its smoothed curve) and its word by rank among the days of its year.
#pragma once
#include <functional>

#include "prediction/day_prediction.h"

namespace prediction {

// The chosen day's rating, 0 to 100: the mean, over the columns from its local midnight to
// the next (240 of them, 230 or 250 on a day the clock changes), of the smoothed curve on
// the chart's scale (chartLevel). It grows with the curve at every column of the day.
double dayRating(const DayPrediction& p);

// Words by rank among the N days of a year, rank 0 the best (ties in the order of the
// days): "Best" for the ranks below N / 10 (the top tenth), "Good" below N / 2 (the rest
// of the top half), "Fair" below 3N / 4, and "Poor" from there on (the bottom quarter).
// For 365 days: ranks 0-36 Best, 37-182 Good, 183-273 Fair, 274-364 Poor.
enum RatingWord { WORD_BEST, WORD_GOOD, WORD_FAIR, WORD_POOR };
constexpr int RATING_WORDS = 4;

RatingWord wordOfRank(int rank, int days);
const char* ratingWordName(RatingWord word);

constexpr int MAX_YEAR_DAYS = 366;

// The ratings of every day of a year at a place, index 0 for 1 January.
struct YearRatings {
  int year = 0;
  int days = 0;
  double rating[MAX_YEAR_DAYS] = {};
  int rank[MAX_YEAR_DAYS] = {};  // a permutation of 0..days - 1
  RatingWord word[MAX_YEAR_DAYS] = {};
};

// A place for a whole year of predictions.
struct PredictionPlace {
  int latitude = 0;  // DDMM north
  int longitude = 0;  // DDDMM west positive
  int zone = 0;       // whole hours west of Greenwich
};

// Predicts every day of the year at the place (sharing the astronomy of neighbouring days),
// rates them and ranks them. each, when given, sees every day's prediction in date order
// (index 0 for 1 January) before it is let go.
void rateYear(const PredictionPlace& place, int year, YearRatings& out,
              const std::function<void(int dayOfYear, const DayPrediction&)>& each = nullptr);

// The day of the year (0 for 1 January) of month 0..11 and day.
int dayOfYear(int year, int month, int day);

}  // namespace prediction
