// Benchmark: one computation and drawing of the prediction chart (640 x 480), and the curve alone.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "almanac/activity_curve_report.h"
#include "chart/activity_curve.h"
#include "chart/chart_screen.h"
#include "platform/pc/clock.h"
#include "platform/pc/graphics.h"
#include "platform/pc/presenter.h"
#include "selection/selection.h"

namespace {

void setUpPlace() {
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

// Time base, astronomy, sweep with its drawing, axis, species guide, smoothing and curve.
void BM_ChartDisplay(benchmark::State& state) {
  setUpPlace();
  pc::setDetectedAdapter(pc::VGA);
  chart::startChartGraphics();
  for (auto _ : state) {
    pc::clearDevice();
    chart::keepCurve() = false;
    chart::drawChartDisplay();
    benchmark::DoNotOptimize(chart::activityCurve()[320]);
  }
  pc::closeGraphics();
}
BENCHMARK(BM_ChartDisplay)->Unit(benchmark::kMicrosecond);

// The redraw of the other variant from the kept curve ('T').
void BM_ChartRedraw(benchmark::State& state) {
  setUpPlace();
  chart::startChartGraphics();
  chart::drawChartDisplay();
  for (auto _ : state) {
    pc::clearDevice();
    chart::keepCurve() = true;
    chart::drawChartDisplay();
  }
  chart::keepCurve() = false;
  pc::closeGraphics();
}
BENCHMARK(BM_ChartRedraw)->Unit(benchmark::kMicrosecond);

// The curve without graphics, as fishin-almanac --curve prints it.
void BM_ActivityCurveReport(benchmark::State& state) {
  setUpPlace();
  std::FILE* sink = std::fopen("/dev/null", "w");
  for (auto _ : state) almanac::printActivityCurve(sink, 3702, 8803, 6, 1, 1);
  std::fclose(sink);
}
BENCHMARK(BM_ActivityCurveReport)->Unit(benchmark::kMicrosecond);

}  // namespace
