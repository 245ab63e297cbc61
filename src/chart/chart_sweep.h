// The sweep over the chart's columns: clock texts, day index, event runs and curve contributions.
#pragma once
#include <cstdint>

#include "astro/day_events.h"

namespace chart {

constexpr int TIME_TEXT_SLOT = 6;  // "23:54" and the terminator

// The drawing done at points of the sweep; a null hook (or a null record) draws nothing.
struct SweepDrawing {
  // At a column whose local minute is 0 and hour is even. At midnight dayLabel is the
  // caption of the day just entered (the day index has advanced), otherwise null.
  void (*hourTick)(int x, int hour, const char* dayLabel);
  void (*moonBand)(int x);
  // A moon-up run from riseColumn ends at x: before and after its contributions.
  void (*moonLabelsBefore)(int riseColumn, int x, int riseDay, int day);
  void (*moonLabelsAfter)(int riseColumn, int x);
  void (*sunBand)(int x);
  // A sun-up run from riseColumn ends at x (day is the current day index).
  void (*sunLabels)(int riseColumn, int x, int day);
};

// What the sweep leaves behind for the cursor and for tests.
struct SweepRecord {
  char columnTimeTexts[640 * TIME_TEXT_SLOT] = {};  // slot x - 1 for column x
  int dayIndex = 0;
  int moonRiseColumn = 0;
  int moonRiseDay = 0;
  int lastMoonSetColumn = 0;
  int sunRiseColumn = 0;
};

SweepRecord& sweepRecord();

// The clock text of column x (1..maxX - 1) of the last sweep.
const char* columnTimeText(int x);

// The base level of day k: 1 at new and full moon, 0 at the quarters, plus half a unit
// per hour of daylight above ten.
float dayBase(const astro::DayEvents& events, int k);

// Walks columns 1..maxX - 1 from chartStart: polls the keyboard, fills the clock texts,
// follows the day index and the moon and sun runs, and (unless the curve is kept) adds
// the day base and the event contributions to the activity curve.
void sweepColumns(const astro::DayEvents& events, int64_t chartStart, int maxX,
                  const SweepDrawing* drawing);

}  // namespace chart
