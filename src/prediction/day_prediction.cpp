// One day's prediction: time base, the four astronomy days, the columns' clock, the walk and the smoothing.
#include "prediction/day_prediction.h"

#include "platform/pc/calendar.h"
#include "platform/pc/clock.h"
#include "prediction/column_clock.h"
#include "prediction/curve_walk.h"
#include "prediction/shared_astronomy.h"

namespace prediction {

int64_t selectedMidnightOf(int year, int month, int day) {
  constexpr int64_t DAY = 86400;
  const int64_t utcMidnight = pc::daysFromCivil(year, month + 1, day) * DAY;
  return utcMidnight + pc::zoneOffsetSeconds(utcMidnight + DAY / 2);
}

void computeUnsmoothed(const PredictionRequest& request, DayPrediction& out,
                       astro::SearchProgress progress, SharedAstronomy* shared) {
  SharedAstronomy own;
  SharedAstronomy& astronomy = shared ? *shared : own;
  out.request = request;
  out.selectedMidnight = selectedMidnightOf(request.year, request.month, request.day);
  out.chartStart = chartStartOf(out.selectedMidnight);
  computeFourDays(request, out.chartStart, astronomy, progress, out.events, out.flags,
                  out.moonElongation);
  walkEvents(out);
}

void walkEvents(DayPrediction& p) {
  fillColumnClocks(p.chartStart, p.columns);
  walkColumns(p);
  for (double& v : p.smoothed) v = 0.0;
}

namespace {

// One pass of the kernel 0.1 0.2 0.4 0.2 0.1 over entries 2..637, summed left to right.
// Each entry is its own sum, so the compiler runs several side by side; where the processor
// has AVX2 a copy made for it runs four at once (the same products and sums in the same
// order, with no fused multiply-add, so the same results to the bit).
__attribute__((target_clones("avx2", "default"))) void smoothingPass(
    const double* __restrict source, double* __restrict result) {
  for (int i = 2; i <= CURVE_COLUMNS - 3; ++i)
    result[i] = 0.1 * source[i - 2] + 0.2 * source[i - 1] + 0.4 * source[i] +
                0.2 * source[i + 1] + 0.1 * source[i + 2];
}

}  // namespace

void smoothPrediction(DayPrediction& p, void (*passProgress)()) {
  // Each pass reads one buffer and writes the other, which then becomes the source: as a
  // copy of the result into the source would, but without the copy. Entries 0, 1, 638 and
  // 639 of a result are never written; they are zero in both buffers from the first pass on.
  double first[CURVE_COLUMNS];
  double second[CURVE_COLUMNS] = {};
  for (int i = 0; i < CURVE_COLUMNS; ++i) first[i] = p.curve[i] / 15.0;
  double* source = first;
  double* result = second;
  for (int pass = 0; pass < 5; ++pass) {
    if (passProgress) passProgress();
    smoothingPass(source, result);
    if (pass == 0) {
      for (int i : {0, 1, CURVE_COLUMNS - 2, CURVE_COLUMNS - 1}) first[i] = 0.0;
    }
    double* written = result;
    result = source;
    source = written;
  }
  for (int i = 0; i < CURVE_COLUMNS; ++i) p.smoothed[i] = source[i] * 15.0;
}

void computeDayPrediction(const PredictionRequest& request, DayPrediction& out,
                          SharedAstronomy* shared) {
  computeUnsmoothed(request, out, nullptr, shared);
  smoothPrediction(out);
}

}  // namespace prediction
