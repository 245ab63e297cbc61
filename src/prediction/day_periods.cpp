// Periods from the contributions whose events fall on the chosen day; their clock times and strengths.
#include "prediction/day_periods.h"

#include <algorithm>
#include <cstdio>

namespace prediction {
namespace {

PeriodKind kindOf(ContributionKind kind) {
  switch (kind) {
    case MOON_OVERHEAD:
    case MOON_UNDERFOOT:
      return PERIOD_MAJOR;
    case MOONRISE:
    case MOONSET:
      return PERIOD_MINOR;
    case SUNRISE:
      return PERIOD_SUNRISE;
    case SUNSET:
      break;
  }
  return PERIOD_SUNSET;
}

// Contributions are clipped to 0..639, but only columns 1..638 have clock times: a sunrise at
// column 3 covers 0..8 and is shown from 1.
int insideWindow(int x) { return std::clamp(x, FIRST_COLUMN, LAST_COLUMN); }

}  // namespace

const char* periodKindName(PeriodKind kind) {
  switch (kind) {
    case PERIOD_MAJOR:
      return "major";
    case PERIOD_MINOR:
      return "minor";
    case PERIOD_SUNRISE:
      return "sunrise";
    case PERIOD_SUNSET:
      break;
  }
  return "sunset";
}

void formatColumnTime(const DayPrediction& p, int x, char out[CLOCK_TEXT_SIZE]) {
  const ColumnClock& c = p.columns[x];
  // The remainders cap the text at five characters, so it fits the buffer with its terminator;
  // hour 6, minute 5 gives "6:05".
  std::snprintf(out, CLOCK_TEXT_SIZE, "%u:%02u", c.hour % 24u, c.minute % 60u);
}

std::vector<Period> dayPeriods(const DayPrediction& p) {
  std::vector<Period> periods;
  for (const Contribution& c : p.contributions) {
    // The range test must come first, as it guards the index into columns. Only the event's day
    // counts, so a period may begin or end in a neighbouring day.
    if (c.eventColumn < FIRST_COLUMN || c.eventColumn > LAST_COLUMN ||
        p.columns[c.eventColumn].dayIndex != SELECTED_DAY)
      continue;
    Period period;
    period.kind = kindOf(c.kind);
    period.event = c.kind;
    period.startColumn = insideWindow(c.firstColumn);
    period.eventColumn = c.eventColumn;
    period.endColumn = insideWindow(c.lastColumn);
    formatColumnTime(p, period.startColumn, period.start);
    formatColumnTime(p, period.eventColumn, period.eventTime);
    formatColumnTime(p, period.endColumn, period.end);
    // Needs smoothPrediction to have run: walkEvents leaves smoothed at zero, which would make
    // every strength 0.
    for (int x = period.startColumn; x <= period.endColumn; ++x)
      period.strength = std::max(period.strength, chartLevel(p, x));
    periods.push_back(period);
  }
  // Stable, so events sharing a column stay in the order the walk added them.
  std::stable_sort(periods.begin(), periods.end(), [](const Period& a, const Period& b) {
    return a.eventColumn < b.eventColumn;
  });
  return periods;
}

int strongestPeriod(const std::vector<Period>& periods) {
  int best = -1;
  // Levels are capped at 100, so ties can occur; the strict comparison keeps the earlier one: 40,
  // 100, 100 gives index 1.
  for (int i = 0; i < static_cast<int>(periods.size()); ++i)
    if (best < 0 || periods[i].strength > periods[best].strength) best = i;
  return best;
}

}  // namespace prediction
