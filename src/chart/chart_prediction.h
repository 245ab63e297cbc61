// The one prediction the chart screen draws from: the Selection's place and day.
#pragma once

#include "astro/search_progress.h"
#include "prediction/day_prediction.h"

namespace chart {

// The stored copy that the drawing, the cursor and the period list read; computed on every
// entry into the chart, kept by the redraw of the other variant.
prediction::DayPrediction& chartPrediction();

// Computes the stored prediction for the Selection up to its smoothing (smoothCurve does
// the rest); progress is given to the astronomy's searches.
void predictSelectedDay(astro::SearchProgress progress);

}  // namespace chart
