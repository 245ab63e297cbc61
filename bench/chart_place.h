// The place and day the benchmarks draw their chart for: 37 02' N, 88 03' W, zone 6, 1 January 1994; and that chart drawn.
#pragma once

#include "chart/activity_curve.h"
#include "chart/chart_screen.h"
#include "platform/pc/clock.h"
#include "platform/pc/graphics.h"
#include "platform/pc/presenter.h"
#include "selection/selection.h"

namespace bench_chart {

inline void setUpPlace() {
  pc::setPresenter(nullptr);
  pc::useVirtualClock(769003200);  // the chart's fixed pauses cost nothing
  pc::setTimeZone("CST6CDT");
  selection::Selection& s = selection::current();
  s.placeName = "Barkley Camp";
  s.latitude = 3702;
  s.longitude = 8803;
  s.timeZone = 6;
  s.month = 0;
  s.day = 1;
}

// The chart of that day, drawn on VGA as the chart screen draws it.
inline void drawChart() {
  setUpPlace();
  pc::setDetectedAdapter(pc::VGA);
  chart::resetChartScreen();
  chart::startChartGraphics();
  chart::setKeepCurve(false);
  chart::drawChartDisplay();
}

}  // namespace bench_chart
