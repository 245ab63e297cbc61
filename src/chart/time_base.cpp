// The chart's time base: the selected day's local midnight, the chart start and the day captions.
#include "chart/time_base.h"

#include <cstdio>

#include "platform/pc/clock.h"
#include "prediction/day_prediction.h"
#include "selection/selection.h"

namespace chart {
namespace {

constexpr int64_t SECONDS_PER_DAY = 86400;

// Keeps the first 10 characters of the date text, as in "am Sat Jan  1 pm": 16 characters, which
// with the terminator exactly fill DAY_LABEL_SIZE.
void buildDayLabel(int64_t instant, char* out) {
  char dateText[32];
  formatDateText(instant, dateText);
  std::snprintf(out, DAY_LABEL_SIZE, "am %10.10s pm", dateText);
}

}  // namespace

TimeBase& timeBase() {
  static TimeBase base;
  return base;
}

void formatDateText(int64_t instant, char* out) {
  static const char* const WEEKDAYS[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  pc::LocalTime t = pc::localTime(instant);
  // Precisions and remainders hold every field to its width, since callers cut the text at fixed
  // offsets. The month counts from 1 here but from 0 in monthNames.
  std::snprintf(out, 32, "%.3s %.3s %2d %02d:%02d:%02d %4d", WEEKDAYS[t.weekday % 7],
                selection::monthNames[(t.month - 1) % 12], t.day % 100, t.hour % 100,
                t.minute % 100, t.second % 100, t.year % 10000);
}

void prepareTimeBase(int month, int day, int year) {
  TimeBase& base = timeBase();
  const int64_t midnight = prediction::selectedMidnightOf(year, month, day);
  base.selectedMidnight = midnight;

  // The sweep begins at day index 0, the evening before, so the selected day's caption is entry 1
  // and the next day's entry 2.
  base.dayLabels[0][0] = '\0';
  buildDayLabel(midnight, base.dayLabels[1]);
  buildDayLabel(midnight + SECONDS_PER_DAY, base.dayLabels[2]);
  base.dayLabels[3][0] = '\0';
  base.chartStart = prediction::chartStartOf(midnight);
}

}  // namespace chart
