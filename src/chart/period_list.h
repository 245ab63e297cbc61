// 'L' on the chart: the chosen day's rating and its periods, framed over the chart until a key.
#pragma once
#include <string>
#include <vector>

#include "prediction/day_prediction.h"
#include "prediction/day_rating.h"

namespace chart {

struct PeriodListLine {
  std::string text;  // code page 437
  int colour = 15;
};

// The list's lines for a prediction, its day's rating and the rating's word: the date with
// the rating and the word, a heading, then one line per period in time order ("\x10" before
// the strongest, in yellow), or "No periods" when the day has none.
std::vector<PeriodListLine> periodListLines(const prediction::DayPrediction& p, double rating,
                                            prediction::RatingWord word);

// Rates the year of the chart's prediction at its place, frames the list over the chart in
// the 8 x 8 font, waits for any key or mouse button, and puts the chart back as it was
// (with the key loop's write mode, colour, font and justification).
void showPeriodList();

}  // namespace chart
