// Day ratings, their ranks over a year and the words of the ranks.
#include "prediction/day_rating.h"

#include <algorithm>
#include <memory>

#include "platform/pc/calendar.h"
#include "prediction/day_periods.h"
#include "prediction/shared_astronomy.h"

namespace prediction {

// Averages the chart level over the selected day's columns, and turns a year of such averages into
// ranks and words. rateYear predicts the dates in order, stores each rating, and sorts only after
// the last one, because a rank depends on all the year's ratings. Its result arrays are indexed by
// day from 1 January.
double dayRating(const DayPrediction& p) {
  // The day's columns follow each other: from its midnight to the column before the next.
  int first = FIRST_COLUMN;
  while (first <= LAST_COLUMN && p.columns[first].dayIndex < SELECTED_DAY) ++first;
  double sum = 0.0;
  int columns = 0;
  for (int x = first; x <= LAST_COLUMN && p.columns[x].dayIndex == SELECTED_DAY; ++x) {
    sum += chartLevel(p, x);
    ++columns;
  }
  return columns > 0 ? sum / columns : 0.0;
}

RatingWord wordOfRank(int rank, int days) {
  // The limits are compared by multiplying, so no fraction of a day is rounded away: with 366 days
  // rank 274 is still Fair, as 1096 < 1098.
  if (10 * rank < days) return WORD_BEST;
  if (2 * rank < days) return WORD_GOOD;
  if (4 * rank < 3 * days) return WORD_FAIR;
  return WORD_POOR;
}

const char* ratingWordName(RatingWord word) {
  static const char* const NAMES[RATING_WORDS] = {"Best", "Good", "Fair", "Poor"};
  return NAMES[word];
}

int dayOfYear(int year, int month, int day) {
  // month counts from 0 but daysFromCivil takes 1 to 12. Month 2, day 1 gives 59, or 60 in a leap
  // year.
  return static_cast<int>(pc::daysFromCivil(year, month + 1, day) - pc::daysFromCivil(year, 1, 1));
}

void rateYear(const PredictionPlace& place, int year, YearRatings& out,
              const std::function<void(int dayOfYear, const DayPrediction&)>& each) {
  out.year = year;
  out.days = pc::isLeapYear(year) ? 366 : 365;
  SharedAstronomy shared;
  // The next date overwrites this one buffer, so each must copy whatever it wants to keep.
  auto day = std::make_unique<DayPrediction>();
  const int64_t january1 = pc::daysFromCivil(year, 1, 1);
  for (int i = 0; i < out.days; ++i) {
    int y = 0, m = 0, d = 0;
    pc::civilFromDays(january1 + i, y, m, d);
    PredictionRequest request{place.latitude, place.longitude, place.zone, year, m - 1, d};
    computeDayPrediction(request, *day, &shared);
    out.rating[i] = dayRating(*day);
    if (each) each(i, *day);
  }
  int order[MAX_YEAR_DAYS];
  for (int i = 0; i < out.days; ++i) order[i] = i;
  // Afterwards order[r] is the day at rank r, and the loop below inverts it: ratings 40, 70, 70
  // give order 1, 2, 0 and ranks 2, 0, 1.
  std::stable_sort(order, order + out.days,
                   [&](int a, int b) { return out.rating[a] > out.rating[b]; });
  for (int r = 0; r < out.days; ++r) {
    out.rank[order[r]] = r;
    out.word[order[r]] = wordOfRank(r, out.days);
  }
}

}  // namespace prediction
