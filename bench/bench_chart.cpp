// Benchmark: one computation and drawing of the prediction chart (640 x 480), and the curve alone.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "almanac/activity_curve_report.h"
#include "chart/activity_curve.h"
#include "chart/chart_screen.h"
#include "chart_place.h"
#include "platform/pc/graphics.h"

namespace {

using bench_chart::setUpPlace;

// Time base, astronomy, sweep with its drawing, axis, species guide, smoothing and curve.
void BM_ChartDisplay(benchmark::State& state) {
  setUpPlace();
  pc::setDetectedAdapter(pc::VGA);
  chart::startChartGraphics();
  for (auto _ : state) {
    pc::clearDevice();
    chart::setKeepCurve(false);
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
    chart::setKeepCurve(true);
    chart::drawChartDisplay();
  }
  chart::setKeepCurve(false);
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
