// Benchmark: a year of fishin-almanac's plain table at one place, and a year of its outlook.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "almanac/almanac_table.h"
#include "platform/pc/clock.h"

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

}  // namespace
