// The local clock time of every column of a prediction's window.
#pragma once
#include <cstdint>

#include "prediction/day_prediction.h"

namespace prediction {

// Sets hour and minute of columns 1..LAST_COLUMN, column x standing for chartStart +
// 360 (x - 1), as the platform's local-time conversion gives them. The conversion is asked
// at the window's day boundaries and its last column; where the clock's offset differs
// between two of those instants, the column where it changes is found by halving. (A
// zone that changes its offset twice within one day of the window is not followed.)
void fillColumnClocks(int64_t chartStart, ColumnClock columns[CURVE_COLUMNS]);

}  // namespace prediction
