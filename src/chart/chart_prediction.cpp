// The chart's stored prediction, computed for the Selection.
#include "chart/chart_prediction.h"

#include "selection/selection.h"

namespace chart {
namespace {

// The request for the Selection's place, day and year.
prediction::PredictionRequest selectedDayRequest() {
  const selection::Selection& s = selection::current();
  return {s.latitude, s.longitude, s.timeZone, s.year, s.month, s.day};
}

}  // namespace

prediction::DayPrediction& chartPrediction() {
  static prediction::DayPrediction stored;
  return stored;
}

void predictSelectedDay(astro::SearchProgress progress) {
  prediction::computeUnsmoothed(selectedDayRequest(), chartPrediction(), progress);
}

}  // namespace chart
