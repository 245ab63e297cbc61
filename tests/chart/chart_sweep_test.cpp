// Tests of the column sweep: clock texts, midnights, and the drawing of the moon and sun runs.
#include "chart/chart_sweep.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "chart/chart_prediction.h"
#include "chart/time_base.h"
#include "harness/headless_pc.h"
#include "harness/new_year_events.h"
#include "prediction/day_prediction.h"

namespace {

using harness::hoursMinutes;
using harness::newYearEvents;

struct Recorded {
  std::vector<std::pair<int, int>> ticks;  // column, hour
  std::vector<std::pair<int, std::string>> midnights;
  std::vector<int> moonColumns, sunColumns;
  // The end is the first column after the run, so its length is end minus rise: a sun run {1, 9}
  // covers columns 1 to 8, which is 16:00 to 16:42.
  std::vector<std::pair<int, int>> moonRuns, sunRuns;  // rise column, end column
  std::vector<int> moonRunDays;                        // day of the rise
};
// The callbacks are lambdas without captures, so they can't carry a target of their own and write
// through this pointer. It has to be set before a sweep starts.
Recorded* rec;

const chart::SweepDrawing RECORDING = {
    [](int x, int hour, const char* label) {
      rec->ticks.push_back({x, hour});
      // The label is null at an ordinary hour. At a midnight it is non-null even when the caption
      // is empty, as at column 561, so the pointer is tested and not the text.
      if (label) rec->midnights.push_back({x, label});
    },
    [](int x) { rec->moonColumns.push_back(x); },
    [](int r, int x, int riseDay, int) {
      rec->moonRuns.push_back({r, x});
      rec->moonRunDays.push_back(riseDay);
    },
    nullptr,
    [](int x) { rec->sunColumns.push_back(x); },
    [](int r, int x, int) { rec->sunRuns.push_back({r, x}); },
};

// The chart's prediction of the events over the prepared time base.
const prediction::DayPrediction& predictionOf(const astro::DayEvents& events) {
  prediction::DayPrediction& p = chart::chartPrediction();
  p.events = events;
  p.chartStart = chart::timeBase().chartStart;
  prediction::walkEvents(p);
  return p;
}

// Runs one sweep over the prediction of the events and records its drawing.
Recorded recordSweep(const astro::DayEvents& events) {
  static Recorded recorded;
  recorded = Recorded{};
  rec = &recorded;
  chart::sweepColumns(predictionOf(events), 639, &RECORDING);
  return recorded;
}

// Runs one sweep of 1 January 1994 in central time and records its drawing.
Recorded sweepFirstOfJanuary(const astro::DayEvents& events) {
  chart::prepareTimeBase(0, 1);
  return recordSweep(events);
}

TEST(ChartSweep, MidnightsAndClockTextsInStandardTime) {
  harness::HeadlessPc pc(769003200, "CST6CDT");
  Recorded r = sweepFirstOfJanuary(newYearEvents());
  using Midnight = std::pair<int, std::string>;
  EXPECT_EQ(r.midnights, (std::vector<Midnight>{
                             {81, "am Sat Jan  1 pm"}, {321, "am Sun Jan  2 pm"}, {561, ""}}));
  EXPECT_EQ(chart::sweepRecord().dayIndex, 3);
  struct Case {
    int x;
    const char* text;
  } texts[] = {{1, "16:00"}, {2, "16:06"}, {80, "23:54"}, {81, "0:00"}, {91, "1:00"},
               {321, "0:00"}, {561, "0:00"}, {638, "7:42"}};
  for (const Case& c : texts) EXPECT_EQ(std::string(chart::columnTimeText(c.x)), c.text) << c.x;
  // Even hours only: 16:00 at column 1, then every 20 columns.
  ASSERT_FALSE(r.ticks.empty());
  EXPECT_EQ(r.ticks.front(), std::make_pair(1, 16));
  EXPECT_EQ(r.ticks[1], std::make_pair(21, 18));
  EXPECT_EQ(r.ticks.back(), std::make_pair(621, 6));
  EXPECT_EQ(r.ticks.size(), 32u);
}

TEST(ChartSweep, DaylightTimeStartPutsTheFirstMidnightAtColumn71) {
  harness::HeadlessPc pc(769003200, "CST6CDT");
  chart::prepareTimeBase(6, 4);  // 4 July: the whole window is in daylight time
  Recorded recorded = recordSweep(newYearEvents());
  EXPECT_EQ(std::string(chart::columnTimeText(1)), "17:00");
  ASSERT_EQ(recorded.midnights.size(), 3u);
  EXPECT_EQ(recorded.midnights[0].first, 71);
  EXPECT_EQ(recorded.midnights[1].first, 311);
  EXPECT_EQ(recorded.midnights[2].first, 551);
}

TEST(ChartSweep, MoonAndSunRunsFollowTheEvents) {
  harness::HeadlessPc pc(769003200, "CST6CDT");
  Recorded r = sweepFirstOfJanuary(newYearEvents());
  using Run = std::pair<int, int>;
  // Day 0's sun is up from column 1 (16:00) to 16:42; the last day's run is still open.
  EXPECT_EQ(r.sunRuns, (std::vector<Run>{{1, 9}, {152, 249}, {392, 489}}));
  EXPECT_EQ(r.sunColumns.back(), 638);
  // Day 0's moon rises after 19:59 and sets before 9:22 of day 1; the last run is closed
  // at column 638 although the moon is still up there.
  EXPECT_EQ(r.moonRuns, (std::vector<Run>{{41, 175}, {293, 421}, {544, 638}}));
  EXPECT_EQ(r.moonRunDays, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(r.moonColumns.back(), 637);
  size_t moonUp = (175 - 41) + (421 - 293) + (638 - 544);
  EXPECT_EQ(r.moonColumns.size(), moonUp);
}

TEST(ChartSweep, ASecondSweepOfTheSamePredictionRebuildsTheTextsAndTheDrawing) {
  harness::HeadlessPc pc(769003200, "CST6CDT");
  const Recorded first = sweepFirstOfJanuary(newYearEvents());
  std::memset(chart::sweepRecord().columnTimeTexts, 0, sizeof chart::sweepRecord().columnTimeTexts);
  static Recorded again;
  again = Recorded{};
  rec = &again;
  chart::sweepColumns(chart::chartPrediction(), 639, &RECORDING);
  EXPECT_EQ(std::string(chart::columnTimeText(81)), "0:00");
  EXPECT_EQ(again.moonRuns, first.moonRuns);
  EXPECT_EQ(again.sunRuns, first.sunRuns);
  EXPECT_EQ(again.midnights, first.midnights);
}

}  // namespace
