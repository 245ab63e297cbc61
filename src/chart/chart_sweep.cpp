// The column sweep of the chart: one local-time conversion per column, runs of the moon and sun.
#include "chart/chart_sweep.h"

#include <cmath>
#include <cstdio>

#include "chart/activity_curve.h"
#include "chart/time_base.h"
#include "platform/pc/clock.h"
#include "platform/pc/keyboard.h"

namespace chart {
namespace {

// Walks the chart left to right in one pass, six minutes a column, turning day events into clock
// texts, hook calls and additions to the activity curve. A moon or sun run opens at its first
// column up and is settled at the first column down, when both ends are known. The run state and
// texts stay in the shared sweepRecord, so columnTimeText needs a sweep before it. Contributions
// are added in place, so the curve must be zeroed before a computing sweep.
constexpr int64_t SECONDS_PER_COLUMN = 360;

bool moonUp(const astro::DayEvents& events, int k, double clock) {
  double rise = events.moonRise[k];
  double set = events.moonSet[k];
  if (rise < set) return rise <= clock && clock <= set;
  // The moon is up across midnight: a rise at 20 and a set at 6 give up at 3 and 22, down at 12.
  return clock < set || clock > rise;
}

}  // namespace

SweepRecord& sweepRecord() {
  static SweepRecord record;
  return record;
}

const char* columnTimeText(int x) {
  return &sweepRecord().columnTimeTexts[(x - 1) * TIME_TEXT_SLOT];
}

float dayBase(const astro::DayEvents& events, int k) {
  double phaseTerm = 2 * std::fabs(events.moonPhase[k] / 100.0 - 0.5);
  // Days under ten hours add nothing; sunrise 6, sunset 20 and moonPhase 75 give 0.5 + 2 = 2.5.
  double daylight = (events.sunSet[k] - events.sunRise[k] - 10) / 2;
  return static_cast<float>(phaseTerm + (daylight > 0 ? daylight : 0));
}

void sweepColumns(const astro::DayEvents& events, int64_t chartStart, int maxX,
                  const SweepDrawing* drawing) {
  static const SweepDrawing NO_DRAWING = {};
  const SweepDrawing& draw = drawing ? *drawing : NO_DRAWING;
  const bool computing = !keepCurve();
  float* curve = activityCurve();
  SweepRecord& s = sweepRecord();
  s.dayIndex = 0;
  s.moonRiseColumn = 0;
  s.moonRiseDay = 0;
  s.lastMoonSetColumn = 0;
  s.sunRiseColumn = 0;
  float base = dayBase(events, 0);
  int64_t t = chartStart;

  for (int x = 1; x <= maxX - 1; ++x) {
    pc::keyWaiting();
    // Added before the midnight check, so the midnight column still carries the old day's base.
    if (computing) curve[x] += base;

    pc::LocalTime local = pc::localTime(t);
    std::snprintf(&s.columnTimeTexts[(x - 1) * TIME_TEXT_SLOT], TIME_TEXT_SLOT, "%u:%2.2u",
                  static_cast<unsigned>(local.hour) % 24u, static_cast<unsigned>(local.minute) % 60u);

    if (local.minute == 0 && local.hour % 2 == 0) {
      const char* dayLabel = nullptr;
      // The window holds three midnights; the bound keeps the day index inside DayEvents.
      if (local.hour == 0 && s.dayIndex < astro::EVENT_DAYS - 1) {
        s.dayIndex += 1;
        dayLabel = timeBase().dayLabels[s.dayIndex];
        base = dayBase(events, s.dayIndex);
      }
      if (draw.hourTick) draw.hourTick(x, local.hour, dayLabel);
    }

    double clock = local.hour + local.minute / 60.0;
    int k = s.dayIndex;

    // The last column counts as moon down, which closes a run still open there with its labels and
    // contributions.
    if (x < maxX - 1 && moonUp(events, k, clock)) {
      if (draw.moonBand) draw.moonBand(x);
      if (s.moonRiseColumn == 0) {
        s.moonRiseColumn = x;
        s.moonRiseDay = k;
      }
    } else if (s.moonRiseColumn != 0) {
      int r = s.moonRiseColumn;
      if (draw.moonLabelsBefore) draw.moonLabelsBefore(r, x, s.moonRiseDay, k);
      if (computing) {
        float riseNearness = events.moonNearness[s.moonRiseDay];
        addMoonrise(r, riseNearness);
        addMoonset(x, events.moonNearness[k]);
        addMoonOverhead(r, x, riseNearness);
        if (s.lastMoonSetColumn != 0) addMoonUnderfoot(r, s.lastMoonSetColumn, riseNearness);
      }
      if (draw.moonLabelsAfter) draw.moonLabelsAfter(r, x);
      // Stored only after addMoonUnderfoot, which needs the set of the previous run.
      s.lastMoonSetColumn = x;
      s.moonRiseColumn = 0;
    }

    if (events.sunRise[k] <= clock && clock <= events.sunSet[k]) {
      if (draw.sunBand) draw.sunBand(x);
      if (s.sunRiseColumn == 0) s.sunRiseColumn = x;
    } else if (s.sunRiseColumn != 0) {
      if (draw.sunLabels) draw.sunLabels(s.sunRiseColumn, x, k);
      if (computing) {
        // A run from column 1 was already up when the chart began, so it has no sunrise to add.
        if (s.sunRiseColumn > 1) addSunrise(s.sunRiseColumn);
        addSunset(x);
      }
      s.sunRiseColumn = 0;
    }

    t += SECONDS_PER_COLUMN;
  }

  // A sun run still open after the last column gets its sunrise, but no sunset or labels.
  if (computing && s.sunRiseColumn != 0) addSunrise(s.sunRiseColumn);
}

}  // namespace chart
