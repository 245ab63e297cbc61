// The activity curve of a place and day as the 640 x 480 chart computes it, without drawing.
#pragma once

#include "selection/selection.h"

namespace chart {

// Computes the curve the 640 x 480 chart would show for latitude DDMM north, longitude
// DDDMM west positive, zone hours west of Greenwich and day (month 0..11) of year, with
// the chart's own time base, astronomy, sweep and smoothing. Gives the CURVE_COLUMNS
// values of activityCurve().
const float* computeDayCurve(int latitude, int longitude, int zone, int month, int day,
                             int year = selection::SELECTION_YEAR);

}  // namespace chart
