// The prediction of one place and day as a value: astronomy, time base, columns, contributions, curve.
#pragma once
#include <cstdint>
#include <vector>

#include "astro/day_events.h"
#include "astro/search_progress.h"

namespace prediction {

constexpr int CURVE_COLUMNS = 640;  // one value per screen column x = 0..639
constexpr int MAX_X = 639;          // the largest x of the chart in every layout
constexpr int FIRST_COLUMN = 1;     // the columns 1..MAX_X - 1 stand for instants
constexpr int LAST_COLUMN = MAX_X - 1;
constexpr int SECONDS_PER_COLUMN = 360;
constexpr int SELECTED_DAY = 1;  // the day index of the chosen day

// A place and a day to predict for.
struct PredictionRequest {
  int latitude = 0;   // DDMM north
  int longitude = 0;  // DDDMM west, positive
  int zone = 0;       // whole hours west of Greenwich
  int year = 1994;
  int month = 0;  // 0..11
  int day = 1;    // 1..31
};

// The events that add to the curve.
enum ContributionKind { SUNRISE, SUNSET, MOONRISE, MOONSET, MOON_OVERHEAD, MOON_UNDERFOOT };

// One contribution: an amount added to every column of a range, for an event at a column.
struct Contribution {
  ContributionKind kind = SUNRISE;
  int eventColumn = 0;  // the rise, the set, or the midpoint of the run (or of the gap before it)
  int firstColumn = 0;  // the columns that received it, inside 0..639
  int lastColumn = 0;
  double amount = 0.0;  // activity units
};

// One column of the window: its local clock time, the day it belongs to, what is up.
struct ColumnClock {
  uint8_t hour = 0;  // local clock time, 0..23
  uint8_t minute = 0;
  uint8_t dayIndex = 0;  // 0..3, advanced at each local midnight
  bool moonUp = false;
  bool sunUp = false;
};

// A run of columns with the moon or the sun up, from riseColumn up to the column before
// endColumn; endColumn 0: still up at the window's end (only the sun; a moon run is always
// closed at the last column). riseDay and endDay are the day indices at both ends.
struct BodyRun {
  int riseColumn = 0;
  int endColumn = 0;
  int riseDay = 0;
  int endDay = 0;
};

struct DayPrediction {
  PredictionRequest request;
  astro::DayEvents events;  // days 0..3 around the chosen day
  astro::DaySearchFlags flags;
  double moonElongation[astro::EVENT_DAYS] = {};  // radians, at the instants of the phases

  int64_t selectedMidnight = 0;  // the chosen day's local midnight, by standard time
  int64_t chartStart = 0;        // column 1's instant: 16:00 local standard time the day before

  ColumnClock columns[CURVE_COLUMNS];  // columns 1..LAST_COLUMN
  std::vector<BodyRun> moonRuns;
  std::vector<BodyRun> sunRuns;
  std::vector<Contribution> contributions;  // in the order they were added

  float curve[CURVE_COLUMNS] = {};      // before smoothing: sums in activity units
  double smoothed[CURVE_COLUMNS] = {};  // after smoothing, activity units (10 is full scale)
};

// The instant a column stands for.
inline int64_t columnInstant(const DayPrediction& p, int x) {
  return p.chartStart + static_cast<int64_t>(SECONDS_PER_COLUMN) * (x - 1);
}

// The base level of day k: 1 at new and full moon, 0 at the quarters, plus half a unit per
// hour of daylight above ten.
float dayBase(const astro::DayEvents& events, int k);

// The time base of a day of year (month 0..11): its local midnight by the standard-time
// offset of the platform at noon UTC of that day, and the chart's start 8 hours before.
int64_t selectedMidnightOf(int year, int month, int day);
inline int64_t chartStartOf(int64_t selectedMidnight) { return selectedMidnight - 8 * 3600; }

class SharedAstronomy;

// The prediction up to its smoothing: time base, the astronomy of the four days, the
// columns' clock, the moon and sun runs, the contributions and the curve before
// smoothing. progress is passed to the astronomy's searches. With shared astronomy the
// days already computed for neighbouring days are taken from it. Draws nothing, reads no
// key and changes no state outside out and shared.
void computeUnsmoothed(const PredictionRequest& request, DayPrediction& out,
                       astro::SearchProgress progress = nullptr, SharedAstronomy* shared = nullptr);

// From p.events and p.chartStart alone: the columns' clock times and day indices, the runs,
// the contributions and the curve before smoothing (the rest of computeUnsmoothed).
void walkEvents(DayPrediction& p);

// Five smoothing passes of the curve into smoothed; passProgress (when given) runs before
// every pass.
void smoothPrediction(DayPrediction& p, void (*passProgress)() = nullptr);

// Both: the whole prediction of one day.
void computeDayPrediction(const PredictionRequest& request, DayPrediction& out,
                          SharedAstronomy* shared = nullptr);

}  // namespace prediction
