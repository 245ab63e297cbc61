// The walk over a prediction's columns that finds the moon and sun runs and adds the curve's contributions.
#pragma once

#include "prediction/day_prediction.h"

namespace prediction {

// From the events and the columns' clock times: each column's day index and what is up,
// the runs, the contributions and the curve before smoothing (replaced in full).
void walkColumns(DayPrediction& p);

}  // namespace prediction
