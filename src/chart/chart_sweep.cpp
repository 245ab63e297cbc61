// The column sweep of the chart: the prediction's columns and runs drawn in column order, with the clock texts.
#include "chart/chart_sweep.h"

#include <vector>

#include "chart/time_base.h"
#include "platform/pc/keyboard.h"
#include "prediction/day_periods.h"

namespace chart {
namespace {

// A column's slot holds the text the periods give that column's clock time.
static_assert(TIME_TEXT_SLOT == prediction::CLOCK_TEXT_SIZE);

// The run of runs that ends at column x, if the next one does.
const prediction::BodyRun* runEndingAt(const std::vector<prediction::BodyRun>& runs, size_t& next,
                                       int x) {
  if (next >= runs.size() || runs[next].endColumn != x) return nullptr;
  return &runs[next++];
}

}  // namespace

SweepRecord& sweepRecord() {
  static SweepRecord record;
  return record;
}

const char* columnTimeText(int x) {
  return &sweepRecord().columnTimeTexts[(x - 1) * TIME_TEXT_SLOT];
}

void sweepColumns(const prediction::DayPrediction& p, int maxX, const SweepDrawing* drawing) {
  static const SweepDrawing NO_DRAWING = {};
  const SweepDrawing& draw = drawing ? *drawing : NO_DRAWING;
  SweepRecord& s = sweepRecord();
  s.dayIndex = 0;
  size_t nextMoonRun = 0, nextSunRun = 0;
  const int last = maxX - 1 < prediction::LAST_COLUMN ? maxX - 1 : prediction::LAST_COLUMN;

  for (int x = 1; x <= last; ++x) {
    pc::keyWaiting();
    const prediction::ColumnClock& c = p.columns[x];
    prediction::formatColumnTime(p, x, &s.columnTimeTexts[(x - 1) * TIME_TEXT_SLOT]);

    if (c.minute == 0 && c.hour % 2 == 0) {
      const char* dayLabel = nullptr;
      if (c.dayIndex != s.dayIndex) {
        s.dayIndex = c.dayIndex;
        dayLabel = timeBase().dayLabels[s.dayIndex];
      }
      if (draw.hourTick) draw.hourTick(x, c.hour, dayLabel);
    }

    if (c.moonUp) {
      if (draw.moonBand) draw.moonBand(x);
    } else if (const prediction::BodyRun* run = runEndingAt(p.moonRuns, nextMoonRun, x)) {
      if (draw.moonLabelsBefore) draw.moonLabelsBefore(run->riseColumn, x, run->riseDay, run->endDay);
      if (draw.moonLabelsAfter) draw.moonLabelsAfter(run->riseColumn, x);
    }

    if (c.sunUp) {
      if (draw.sunBand) draw.sunBand(x);
    } else if (const prediction::BodyRun* run = runEndingAt(p.sunRuns, nextSunRun, x)) {
      if (draw.sunLabels) draw.sunLabels(run->riseColumn, x, run->endDay);
    }
  }
}

}  // namespace chart
