// The chart's time base: the instant of its first column and the captions of the days.
#pragma once
#include <cstdint>

#include "selection/selection.h"

namespace chart {

constexpr int DAY_LABEL_SIZE = 17;  // 16 characters and the terminator

struct TimeBase {
  int64_t chartStart = 0;        // instant of swept column 1: 16:00 local of the day before
  int64_t selectedMidnight = 0;  // the selected day's local (standard-time) midnight
  char dayLabels[4][DAY_LABEL_SIZE] = {};  // by day index; entries 0 and 3 stay empty
};

TimeBase& timeBase();

// Computes chartStart and the day captions for month (0..11) and day (1..31) of year,
// with the platform's standard-time offset of that day.
void prepareTimeBase(int month, int day, int year = selection::SELECTION_YEAR);

// The conventional 24-character date text of an instant's local time, such as
// "Sat Jan  1 00:00:00 1994" (out must hold 32 characters).
void formatDateText(int64_t instant, char* out);

}  // namespace chart
