// The sweep over the chart's columns: clock texts, day index, and the drawing of the moon and sun runs.
#pragma once

#include "prediction/day_prediction.h"

namespace chart {

constexpr int TIME_TEXT_SLOT = 6;  // "23:54" and the terminator

// The drawing done at points of the sweep; a null hook (or a null record) draws nothing.
struct SweepDrawing {
  // At a column whose local minute is 0 and hour is even. At midnight dayLabel is the
  // caption of the day just entered (the day index has advanced), otherwise null.
  void (*hourTick)(int x, int hour, const char* dayLabel);
  void (*moonBand)(int x);
  // A moon-up run from riseColumn ends at x: its times inside the band, then the words
  // beside it.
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
};

SweepRecord& sweepRecord();

// The clock text of column x (1..maxX - 1) of the last sweep.
const char* columnTimeText(int x);

// Walks columns 1..maxX - 1 of a prediction in order: polls the keyboard at each (so that
// a Ctrl-Break can end a long drawing), fills the clock texts, follows the day index and
// calls the drawing hooks for the ticks and for the moon and sun runs the prediction found.
void sweepColumns(const prediction::DayPrediction& p, int maxX, const SweepDrawing* drawing);

}  // namespace chart
