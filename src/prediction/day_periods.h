// The periods of a day: one per contribution whose event falls on the chosen day, with its times and strength.
#pragma once
#include <cstdint>
#include <vector>

#include "prediction/day_prediction.h"

namespace prediction {

enum PeriodKind { PERIOD_MAJOR, PERIOD_MINOR, PERIOD_SUNRISE, PERIOD_SUNSET };

// "major" (the moon overhead or underfoot), "minor" (moonrise, moonset), "sunrise", "sunset".
const char* periodKindName(PeriodKind kind);

constexpr int CLOCK_TEXT_SIZE = 6;  // "23:54" and the terminator

struct Period {
  PeriodKind kind = PERIOD_MINOR;
  ContributionKind event = MOONRISE;  // the contribution it comes from
  int startColumn = 0;  // the columns its contribution covers, inside the window
  int eventColumn = 0;  // the event's own column
  int endColumn = 0;
  char start[CLOCK_TEXT_SIZE] = {};  // local clock times "H:MM" of those columns
  char eventTime[CLOCK_TEXT_SIZE] = {};
  char end[CLOCK_TEXT_SIZE] = {};
  double strength = 0.0;  // the smoothed curve's highest point inside it, 0 to 100
};

// The smoothed curve at column x on the chart's scale: 100 at the chart's full scale (a
// smoothed sum of 10 activity units), never below 0 nor above 100.
inline double chartLevel(const DayPrediction& p, int x) {
  const double level = p.smoothed[x] * 10.0;
  return level < 0.0 ? 0.0 : level > 100.0 ? 100.0 : level;
}

// "H:MM" of column x's local clock time (the cursor's clock text of that column).
void formatColumnTime(const DayPrediction& p, int x, char out[CLOCK_TEXT_SIZE]);

// The chosen day's periods (from its local midnight to the next), in the order of their
// events' columns.
std::vector<Period> dayPeriods(const DayPrediction& p);

// The index of the strongest period (the first of equals), -1 when there is none.
int strongestPeriod(const std::vector<Period>& periods);

}  // namespace prediction
