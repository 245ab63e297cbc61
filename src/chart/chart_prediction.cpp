// The chart's stored prediction, computed for the Selection.
#include "chart/chart_prediction.h"

#include "selection/selection.h"

namespace chart {

prediction::DayPrediction& chartPrediction() {
  static prediction::DayPrediction stored;
  return stored;
}

prediction::PredictionRequest selectedDayRequest() {
  const selection::Selection& s = selection::current();
  return {s.latitude, s.longitude, s.timeZone, s.year, s.month, s.day};
}

void predictSelectedDay(astro::SearchProgress progress) {
  prediction::computeUnsmoothed(selectedDayRequest(), chartPrediction(), progress);
}

}  // namespace chart
