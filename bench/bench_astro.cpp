// Speed of the four-day astronomy run per event, beside libnova computing the same sixteen events.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

#include "astro/day_events.h"
#include "median_reporter.h"
#include "platform/pc/calendar.h"
#include "platform/pc/clock.h"

#ifdef FISHIN_HAVE_LIBNOVA
#include <libnova/julian_day.h>
#include <libnova/lunar.h>
#include <libnova/solar.h>
#endif

namespace {

// 37 deg 02' N, 88 deg 03' W, Central standard time, the four days around 1994 January 1.
constexpr int LATITUDE = 3702;
constexpr int LONGITUDE = 8803;
constexpr int ZONE = 6;
constexpr int DAYS = astro::EVENT_DAYS;
constexpr int EVENTS = 4 * DAYS;  // sunrise, sunset, moonrise, moonset of each day

// Time per event beside the time per run of four days.
void countEvents(benchmark::State& state) {
  state.counters["per_event"] = benchmark::Counter(
      EVENTS, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

int64_t civilDay(int month, int day) { return pc::daysFromCivil(1994, month, day); }

int32_t chartStart(int64_t selectedDay) {
  // By the standard offset of that day (at its noon UTC), as the chart takes it.
  const int64_t noon = selectedDay * 86400 + 12 * 3600;
  return static_cast<int32_t>((selectedDay - 1) * 86400 + 16 * 3600 + pc::zoneOffsetSeconds(noon));
}

// The last run's days, as the chart would hold them.
astro::DayEvents ourEvents;
astro::DaySearchFlags ourFlags;

void runOurs(int64_t selectedDay) {
  int year, month, day;
  pc::civilFromDays(selectedDay, year, month, day);
  bool daylight[astro::EVENT_DAYS];
  for (int k = 0; k < astro::EVENT_DAYS; ++k)
    daylight[k] = pc::localTime(chartStart(selectedDay) + 86400 * k).isDst != 0;
  astro::computeDayEvents(LATITUDE, LONGITUDE, ZONE, 1994, month - 1, day, daylight, ourEvents,
                          ourFlags);
}

void BM_ComputeDayEvents(benchmark::State& state) {
  pc::setTimeZone("CST6");
  int64_t first = civilDay(1, 1);
  for (auto _ : state) {
    runOurs(first);
    benchmark::DoNotOptimize(ourEvents);
  }
  countEvents(state);
}
BENCHMARK(BM_ComputeDayEvents);

// The same run on every day of 1994 in turn, so that no cache carries over between calls.
void BM_ComputeDayEventsThroughTheYear(benchmark::State& state) {
  pc::setTimeZone("CST6");
  int64_t first = civilDay(1, 1);
  int i = 0;
  for (auto _ : state) {
    runOurs(first + i);
    i = (i + 1) % 365;
    benchmark::DoNotOptimize(ourEvents);
  }
  countEvents(state);
}
BENCHMARK(BM_ComputeDayEventsThroughTheYear);

#ifdef FISHIN_HAVE_LIBNOVA

struct NovaDay {
  double sunRise, sunSet, moonRise, moonSet;  // hours after local standard midnight; >= 24: none
};

ln_lnlat_posn novaObserver() {
  ln_lnlat_posn observer;
  observer.lng = -(88.0 + 3.0 / 60.0);  // east positive
  observer.lat = 37.0 + 2.0 / 60.0;
  return observer;
}

double localMidnightJd(int64_t civil) {
  int year, month, day;
  pc::civilFromDays(civil, year, month, day);
  ln_date date{};
  date.years = year;
  date.months = month;
  date.days = day;
  return ln_get_julian_day(&date) + ZONE / 24.0;
}

// libnova gives the next events after the instant passed; from local midnight these are
// the day's events when they fall within 24 hours.
NovaDay novaDay(int64_t civil) {
  ln_lnlat_posn observer = novaObserver();
  double midnight = localMidnightJd(civil);
  ln_rst_time rst;
  NovaDay d;
  ln_get_solar_rst(midnight, &observer, &rst);
  d.sunRise = (rst.rise - midnight) * 24.0;
  d.sunSet = (rst.set - midnight) * 24.0;
  ln_get_lunar_rst(midnight, &observer, &rst);
  d.moonRise = (rst.rise - midnight) * 24.0;
  d.moonSet = (rst.set - midnight) * 24.0;
  return d;
}

void BM_LibnovaSixteenEvents(benchmark::State& state) {
  int64_t dayZero = civilDay(1, 1) - 1;
  for (auto _ : state)
    for (int k = 0; k < DAYS; ++k) benchmark::DoNotOptimize(novaDay(dayZero + k));
  countEvents(state);
}
BENCHMARK(BM_LibnovaSixteenEvents);

void BM_LibnovaSixteenEventsThroughTheYear(benchmark::State& state) {
  int64_t dayZero = civilDay(1, 1) - 1;
  int i = 0;
  for (auto _ : state) {
    for (int k = 0; k < DAYS; ++k) benchmark::DoNotOptimize(novaDay(dayZero + i + k));
    i = (i + 1) % 365;
  }
  countEvents(state);
}
BENCHMARK(BM_LibnovaSixteenEventsThroughTheYear);

struct Difference {
  double largestMinutes = 0.0;
  int compared = 0;
  int presenceDiffers = 0;  // one side has the event on the day, the other not
};

void compare(Difference& diff, bool oursPresent, double ours, double nova) {
  bool novaPresent = nova >= 0.0 && nova < 24.0;
  if (oursPresent != novaPresent) {
    ++diff.presenceDiffers;
    return;
  }
  if (!oursPresent) return;
  ++diff.compared;
  diff.largestMinutes = std::fmax(diff.largestMinutes, std::fabs(ours - nova) * 60.0);
}

void printDifferences(const char* title, int64_t firstSelected, int runs) {
  Difference sunRise, sunSet, moonRise, moonSet;
  for (int i = 0; i < runs; ++i) {
    runOurs(firstSelected + i);
    const astro::DayEvents& e = ourEvents;
    const astro::DaySearchFlags& f = ourFlags;
    // Four days of one run, or day 1 of each run through the year.
    int firstK = runs == 1 ? 0 : 1;
    int lastK = runs == 1 ? DAYS - 1 : 1;
    for (int k = firstK; k <= lastK; ++k) {
      NovaDay n = novaDay(firstSelected + i - 1 + k);
      compare(sunRise, (f.sun[k] & astro::RISE_NOT_FOUND) == 0, e.sunRise[k], n.sunRise);
      compare(sunSet, (f.sun[k] & astro::SET_NOT_FOUND) == 0, e.sunSet[k], n.sunSet);
      compare(moonRise, (f.moon[k] & astro::RISE_NOT_FOUND) == 0, e.moonRise[k], n.moonRise);
      compare(moonSet, (f.moon[k] & astro::SET_NOT_FOUND) == 0, e.moonSet[k], n.moonSet);
    }
  }
  std::printf("%s\n", title);
  const struct {
    const char* name;
    const Difference* d;
  } rows[] = {{"sunrise", &sunRise}, {"sunset", &sunSet}, {"moonrise", &moonRise},
              {"moonset", &moonSet}};
  for (const auto& row : rows)
    std::printf("  %-8s largest difference %6.2f min over %3d events; on the day in one only: %d\n",
                row.name, row.d->largestMinutes, row.d->compared, row.d->presenceDiffers);
}

#endif  // FISHIN_HAVE_LIBNOVA

// Our time per event and, when the peer ran too, how many times faster than the peer.
void printRatio(const bench_summary::MedianReporter& r, const char* ours, const char* theirs) {
  auto a = r.seconds.find(ours);
  if (a == r.seconds.end() || a->second <= 0.0) return;
  std::printf("%s: %.2f us per event", ours, a->second / EVENTS * 1e6);
  auto b = r.seconds.find(theirs);
  if (b != r.seconds.end())
    std::printf(", %.0f times faster than %s (%.0f us per event)", b->second / a->second, theirs,
                b->second / EVENTS * 1e6);
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  bench_summary::MedianReporter reporter;
  if (!bench_summary::runWithMedians(argc, argv, reporter)) return 1;
  std::printf("\nPer event (target: at most 2 us, or at least 700 times faster than libnova):\n");
  printRatio(reporter, "BM_ComputeDayEvents", "BM_LibnovaSixteenEvents");
  printRatio(reporter, "BM_ComputeDayEventsThroughTheYear", "BM_LibnovaSixteenEventsThroughTheYear");
#ifdef FISHIN_HAVE_LIBNOVA
  pc::setTimeZone("CST6");
  printDifferences("Against libnova, 1993-12-31 to 1994-01-03:", civilDay(1, 1), 1);
  printDifferences("Against libnova, every day of 1994 (standard time):", civilDay(1, 1), 365);
#else
  std::printf("libnova not found: no comparison\n");
#endif
  return 0;
}
