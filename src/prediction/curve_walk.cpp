// The column walk: day index at each midnight, moon and sun runs, the daily base and the event contributions.
#include "prediction/curve_walk.h"

#include <cmath>

namespace prediction {
namespace {

// minute / 60.0 for every minute of an hour, as the clock of a column adds it to the hour.
struct MinuteFractions {
  double of[60];
  MinuteFractions() {
    for (int m = 0; m < 60; ++m) of[m] = m / 60.0;
  }
};
const MinuteFractions MINUTE_FRACTIONS;

bool moonUp(const astro::DayEvents& events, int k, double clock) {
  const double rise = events.moonRise[k];
  const double set = events.moonSet[k];
  if (rise < set) return rise <= clock && clock <= set;
  return clock < set || clock > rise;
}

// Adds amount to columns first..last, skipping those outside lowest..639; the sum is
// formed in extended precision and kept in single precision.
void contribute(DayPrediction& p, ContributionKind kind, int eventColumn, int first, int last,
                int lowest, long double amount) {
  Contribution c;
  c.kind = kind;
  c.eventColumn = eventColumn;
  c.firstColumn = first < lowest ? lowest : first;
  c.lastColumn = last > CURVE_COLUMNS - 1 ? CURVE_COLUMNS - 1 : last;
  c.amount = static_cast<double>(amount);
  for (int j = c.firstColumn; j <= c.lastColumn; ++j)
    p.curve[j] = static_cast<float>(p.curve[j] + amount);
  p.contributions.push_back(c);
}

void addSunrise(DayPrediction& p, int rise) {
  contribute(p, SUNRISE, rise, rise - 5, rise + 5, 0, 5.0L);
}

void addSunset(DayPrediction& p, int set) { contribute(p, SUNSET, set, set - 5, set + 5, 0, 2.0L); }

// The four contributions of a moon run from rise to set, in their order.
void addMoonRun(DayPrediction& p, const BodyRun& run, int lastSetColumn) {
  const float riseNearness = p.events.moonNearness[run.riseDay];
  const int r = run.riseColumn;
  const int x = run.endColumn;
  contribute(p, MOONRISE, r, r - 8, r + 7, 1, 6 * (riseNearness / 2.0L + 0.25L));
  contribute(p, MOONSET, x, x - 8, x + 7, 1, 5 * (p.events.moonNearness[run.endDay] / 2.0L + 0.5L));
  const int overhead = (r + x) / 2;
  contribute(p, MOON_OVERHEAD, overhead, overhead - 8, overhead + 7, 1,
             6 * (1 - riseNearness / 2.0L));
  if (lastSetColumn != 0) {
    const int underfoot = (r + lastSetColumn) / 2;
    contribute(p, MOON_UNDERFOOT, underfoot, underfoot - 8, underfoot + 7, 1,
               5 * (1 - riseNearness / 2.0L));
  }
}

}  // namespace

float dayBase(const astro::DayEvents& events, int k) {
  double phaseTerm = 2 * std::fabs(events.moonPhase[k] / 100.0 - 0.5);
  double daylight = (events.sunSet[k] - events.sunRise[k] - 10) / 2;
  return static_cast<float>(phaseTerm + (daylight > 0 ? daylight : 0));
}

void walkColumns(DayPrediction& p) {
  const astro::DayEvents& e = p.events;
  for (float& v : p.curve) v = 0.0f;
  p.moonRuns.clear();
  p.sunRuns.clear();
  p.contributions.clear();

  int dayIndex = 0;
  BodyRun moon, sun;  // the open runs; riseColumn 0 while none is open
  int lastMoonSetColumn = 0;
  float base = dayBase(e, 0);
  for (int x = FIRST_COLUMN; x <= LAST_COLUMN; ++x) {
    p.curve[x] += base;
    ColumnClock& c = p.columns[x];
    // The window holds three midnights; the bound keeps the day index inside the events.
    if (c.minute == 0 && c.hour == 0 && dayIndex < astro::EVENT_DAYS - 1) {
      dayIndex += 1;
      base = dayBase(e, dayIndex);
    }
    c.dayIndex = static_cast<uint8_t>(dayIndex);
    const double clock = c.hour + MINUTE_FRACTIONS.of[c.minute % 60];
    const int k = dayIndex;

    // At the last column the moon counts as set, so that every run is closed.
    c.moonUp = x < LAST_COLUMN && moonUp(e, k, clock);
    if (c.moonUp) {
      if (moon.riseColumn == 0) moon = {x, 0, k, 0};
    } else if (moon.riseColumn != 0) {
      moon.endColumn = x;
      moon.endDay = k;
      addMoonRun(p, moon, lastMoonSetColumn);
      p.moonRuns.push_back(moon);
      lastMoonSetColumn = x;
      moon = BodyRun{};
    }

    c.sunUp = e.sunRise[k] <= clock && clock <= e.sunSet[k];
    if (c.sunUp) {
      if (sun.riseColumn == 0) sun = {x, 0, k, 0};
    } else if (sun.riseColumn != 0) {
      // A sun up since column 1 rose before the window: its run gets no sunrise.
      if (sun.riseColumn > FIRST_COLUMN) addSunrise(p, sun.riseColumn);
      addSunset(p, x);
      sun.endColumn = x;
      sun.endDay = k;
      p.sunRuns.push_back(sun);
      sun = BodyRun{};
    }
  }
  // A sun still up at the right edge: its sunrise, wherever the run began.
  if (sun.riseColumn != 0) {
    addSunrise(p, sun.riseColumn);
    sun.endDay = dayIndex;
    p.sunRuns.push_back(sun);
  }
}

}  // namespace prediction
