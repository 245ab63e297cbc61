// Benchmark: a year of fishin-almanac's plain table at one place, the same year computed as before
// its days shared their astronomy, and a year of its outlook.
#include <benchmark/benchmark.h>

#include <cstdio>

#include <string>
#include <vector>

#include "almanac/almanac_table.h"
#include "almanac/period_report.h"
#include "astro/day_events.h"
#include "platform/pc/calendar.h"
#include "platform/pc/clock.h"
#include "median_reporter.h"
#include "prediction/day_prediction.h"

namespace {

// 37 02' N, 88 03' W, zone 6, from 1 January for the 365 days of 1994, in central time.
const char* const YEAR_OF_DAYS[] = {"3702", "8803", "6", "1", "1", "365"};
constexpr int YEAR_ARGUMENTS = 6;

std::FILE* nullOutput() {
  static std::FILE* sink = std::fopen("/dev/null", "w");
  return sink;
}

void BM_YearTable(benchmark::State& state) {
  pc::setTimeZone("CST6CDT");
  for (auto _ : state)
    benchmark::DoNotOptimize(
        almanac::runAlmanacTable(YEAR_ARGUMENTS, YEAR_OF_DAYS, nullOutput(), stderr));
}
BENCHMARK(BM_YearTable)->Unit(benchmark::kMillisecond);

// The table's days as they were computed before: a whole four-day run for every printed day,
// nothing shared (the printing left out).
void BM_YearTableUnshared(benchmark::State& state) {
  pc::setTimeZone("CST6CDT");
  for (auto _ : state) {
    const int64_t january1 = pc::daysFromCivil(1994, 1, 1);
    for (int i = 0; i < 365; ++i) {
      int y = 0, m = 0, d = 0;
      pc::civilFromDays(january1 + i, y, m, d);
      const int64_t start = prediction::chartStartOf(prediction::selectedMidnightOf(y, m - 1, d));
      bool daylight[astro::EVENT_DAYS];
      for (int k = 0; k < astro::EVENT_DAYS; ++k)
        daylight[k] = pc::localTime(start + 86400 * k).isDst != 0;
      astro::DayEvents events;
      astro::DaySearchFlags flags;
      astro::computeDayEvents(3702, 8803, 6, y, m - 1, d, daylight, events, flags);
      benchmark::DoNotOptimize(events);
    }
  }
}
BENCHMARK(BM_YearTableUnshared)->Unit(benchmark::kMillisecond);

// A year of the outlook: every day predicted, rated and ranked, with its strongest periods.
void BM_YearOutlook(benchmark::State& state) {
  pc::setTimeZone("CST6CDT");
  const char* const arguments[] = {"3702", "8803", "6", "1", "1", "365"};
  for (auto _ : state)
    benchmark::DoNotOptimize(almanac::runOutlook(6, arguments, nullOutput(), stderr));
}
BENCHMARK(BM_YearOutlook)->Unit(benchmark::kMillisecond);

// CPU of a over that of b, 0 when either did not run.
double cpuRatio(const bench_summary::MedianReporter& r, const char* a, const char* b) {
  auto x = r.cpuSeconds.find(a);
  auto y = r.cpuSeconds.find(b);
  if (x == r.cpuSeconds.end() || y == r.cpuSeconds.end() || y->second <= 0.0) return 0.0;
  return x->second / y->second;
}

}  // namespace

int main(int argc, char** argv) {
  bench_summary::MedianReporter reporter;
  if (!bench_summary::runWithMedians(argc, argv, reporter)) return 1;
  std::printf("\nCPU of the medians:\n");
  std::printf("  a year of the outlook / a year of the table: %.2f (target: at most 2)\n",
              cpuRatio(reporter, "BM_YearOutlook", "BM_YearTable"));
  std::printf("  a year of the table / the same days unshared: %.2f (target: at most 0.33)\n",
              cpuRatio(reporter, "BM_YearTable", "BM_YearTableUnshared"));
  return 0;
}
