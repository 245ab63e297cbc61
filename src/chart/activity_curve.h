// The chart's activity curve in pixels, scaled from the prediction's smoothed curve, and the flag that keeps it.
#pragma once

#include "prediction/day_prediction.h"

namespace chart {

constexpr int CURVE_COLUMNS = prediction::CURVE_COLUMNS;

// One height in pixels above the chart's baseline per screen column, as the chart draws
// it. Kept between displays for the redraw of the other variant.
float* activityCurve();
void zeroActivityCurve();

// Whether the display about to be drawn keeps the stored prediction and curve (a redraw
// by 'T') instead of computing them (every entry into the chart). Set by 'T', cleared
// whenever the chart screen is left.
bool keepCurve();
void setKeepCurve(bool keep);

// The smoothed curve of a prediction as pixel heights for a display class: a smoothed sum
// of 10 activity units reaches the layout's full scale.
void scaleCurve(const prediction::DayPrediction& p, int displayClass, float out[CURVE_COLUMNS]);

// The chart's smoothing step: the stored prediction's five passes (progress before each
// and once after the scaling, six calls in all; it may be null), then its curve scaled
// into activityCurve() for the display class.
void smoothCurve(int displayClass, void (*progress)());

}  // namespace chart
