// The chart's curve computed for a place and day: time base, day run, sweep and smoothing.
#include "chart/day_curve.h"

#include "astro/day_events.h"
#include "chart/activity_curve.h"
#include "chart/chart_layout.h"
#include "chart/chart_sweep.h"
#include "chart/time_base.h"

namespace chart {
namespace {

constexpr int CURVE_MAX_X = 639;
constexpr int CURVE_MAX_Y = 479;
constexpr int CURVE_TEXT_HEIGHT = 8;

}  // namespace

const float* computeDayCurve(int latitude, int longitude, int zone, int month, int day,
                             int year) {
  setChartGeometry(CURVE_MAX_X, CURVE_MAX_Y, CURVE_TEXT_HEIGHT);
  keepCurve() = false;
  zeroActivityCurve();
  prepareTimeBase(month, day, year);
  astro::computeDayEventsFor(latitude, longitude, zone, year, month, day, timeBase().chartStart);
  sweepColumns(astro::dayEvents(), timeBase().chartStart, CURVE_MAX_X, nullptr);
  smoothCurve(chartGeometry().displayClass, nullptr);
  return activityCurve();
}

}  // namespace chart
