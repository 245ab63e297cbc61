// The chart's curve in pixels: its storage, the keep flag, and the scaling of the prediction's curve.
#include "chart/activity_curve.h"

#include "chart/chart_layout.h"
#include "chart/chart_prediction.h"

namespace chart {
namespace {

// Event contributions add up here until smoothCurve replaces them in place with pixel heights. The
// order is therefore zeroActivityCurve, the add calls, then smoothCurve once: a second call would
// smooth and scale the heights again.
float curve[CURVE_COLUMNS];
bool keep = false;

}  // namespace

float* activityCurve() { return curve; }

void zeroActivityCurve() {
  for (float& value : curve) value = 0.0f;
}

bool keepCurve() { return keep; }
void setKeepCurve(bool value) { keep = value; }

void scaleCurve(const prediction::DayPrediction& p, int displayClass, float out[CURVE_COLUMNS]) {
  const double scale = 1.5 * CHART_LAYOUTS[displayClass].curveFullScale;
  for (int i = 0; i < CURVE_COLUMNS; ++i)
    out[i] = static_cast<float>(p.smoothed[i] / 15.0 * scale);
}

void smoothCurve(int displayClass, void (*progress)()) {
  prediction::smoothPrediction(chartPrediction(), progress);
  scaleCurve(chartPrediction(), displayClass, curve);
  if (progress) progress();
}

}  // namespace chart
