// The predicted days of a range at a place: periods, rating and its word, phase and lit fraction.
#pragma once
#include <cstdint>
#include <vector>

#include "almanac/site_day_arguments.h"
#include "prediction/day_periods.h"

namespace almanac {

struct PredictedDay {
  int year = 0;
  int month = 1;  // 1..12
  int day = 1;
  int64_t chartStart = 0;  // the instant of column 1 of its prediction
  double rating = 0.0;
  const char* word = nullptr;  // by its rank among the days of the year, when ranked
  float phase = 0.0f;          // the phase percent of the day
  double lit = 0.0;            // the lit fraction of the moon's disc at the same instant
  std::vector<prediction::Period> periods;  // in time order
};

// The instant of a column of a predicted day.
inline int64_t columnInstant(const PredictedDay& d, int x) {
  return d.chartStart + static_cast<int64_t>(prediction::SECONDS_PER_COLUMN) * (x - 1);
}

// The days from the site's month and day on, at most days of them and none past 31
// December, in date order, each predicted as the chosen day of its own prediction (the
// days share their astronomy). With ranked the whole year is predicted, so that each day
// gets the word of its rank.
std::vector<PredictedDay> predictDays(const SiteDayArguments& site, int year, int days, bool ranked);

// The two strongest periods of a day (the earlier of equals first), fewer when it has fewer.
std::vector<prediction::Period> strongestTwo(const PredictedDay& day);

}  // namespace almanac
