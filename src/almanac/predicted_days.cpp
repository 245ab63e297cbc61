// Predicting a range of days (or the whole year, for the ranks) and keeping what the reports print.
#include "almanac/predicted_days.h"

#include <algorithm>
#include <memory>

#include "astro/moon_phase.h"
#include "platform/pc/calendar.h"
#include "prediction/day_rating.h"
#include "prediction/shared_astronomy.h"

namespace almanac {
namespace {

// Copies out what the reports need, so the large prediction can be reused for the next day. The
// word is left null, since a rank needs the ratings of the whole year.
PredictedDay keep(const prediction::DayPrediction& p) {
  PredictedDay d;
  d.year = p.request.year;
  // Predictions count months from 0, PredictedDay from 1.
  d.month = p.request.month + 1;
  d.day = p.request.day;
  d.chartStart = p.chartStart;
  d.rating = prediction::dayRating(p);
  d.phase = p.events.moonPhase[prediction::SELECTED_DAY];
  d.lit = astro::litFractionOfElongation(p.moonElongation[prediction::SELECTED_DAY]);
  d.periods = prediction::dayPeriods(p);
  return d;
}

}  // namespace

std::vector<PredictedDay> predictDays(const SiteDayArguments& site, int year, int days,
                                      bool ranked) {
  // Counted from 0 for 1 January, so it can be added to january1 and can index the year's words.
  const int first = prediction::dayOfYear(year, site.month - 1, site.day);
  const int daysOfYear = pc::isLeapYear(year) ? 366 : 365;
  // The last day included, cut off at 31 December: 30 December 1994 is day 363, and 5 days from it
  // give min(368, 365) - 1 = 364.
  const int last = std::min(first + days, daysOfYear) - 1;
  std::vector<PredictedDay> out;
  if (ranked) {
    auto ratings = std::make_unique<prediction::YearRatings>();
    // Every day has to be rated for the ranks, but only those in the range are kept.
    prediction::rateYear({site.latitude, site.longitude, site.zone}, year, *ratings,
                         [&](int i, const prediction::DayPrediction& p) {
                           if (i >= first && i <= last) out.push_back(keep(p));
                         });
    // The words are looked up after rateYear returns, when all ratings are in.
    for (PredictedDay& d : out)
      d.word = prediction::ratingWordName(ratings->word[prediction::dayOfYear(year, d.month - 1, d.day)]);
    return out;
  }
  prediction::SharedAstronomy shared;
  // One prediction is overwritten on each pass; keep copies from it before the next.
  auto p = std::make_unique<prediction::DayPrediction>();
  const int64_t january1 = pc::daysFromCivil(year, 1, 1);
  for (int i = first; i <= last; ++i) {
    int y = 0, m = 0, d = 0;
    pc::civilFromDays(january1 + i, y, m, d);
    prediction::computeDayPrediction({site.latitude, site.longitude, site.zone, year, m - 1, d}, *p,
                                     &shared);
    out.push_back(keep(*p));
  }
  return out;
}

std::vector<prediction::Period> strongestTwo(const PredictedDay& day) {
  std::vector<prediction::Period> sorted = day.periods;
  // The input is in time order and a stable sort keeps it among equals: strengths 40, 70, 70 give
  // the two 70s, earlier first.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const prediction::Period& a, const prediction::Period& b) {
                     return a.strength > b.strength;
                   });
  // Without the test, resize would pad a shorter list with empty periods.
  if (sorted.size() > 2) sorted.resize(2);
  return sorted;
}

}  // namespace almanac
