// Tests of the column sweep: clock texts, midnights, the moon and sun runs and their contributions.
#include "chart/chart_sweep.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "chart/activity_curve.h"
#include "chart/time_base.h"
#include "harness/headless_pc.h"

namespace {

// Runs the column sweep with callbacks that record instead of draw, then compares the record, the
// clock texts and the activity curve with values worked out from one fixed set of event times. The
// callbacks fill a Recorded through a file-wide pointer; texts, day index and curve are read back
// from the chart's own shared state after the sweep. The order matters: time zone, time base,
// curve settings, then sweep. Column 1 is the chart start and a column lasts six minutes, so in
// standard time column 81 is 16:00 plus 480 minutes, the first midnight.
double hm(int hours, int minutes) { return hours + minutes / 60.0; }

// The events of 31 December 1993 to 3 January 1994 at 37 02' N, 88 03' W, zone 6.
astro::DayEvents firstOfJanuary() {
  // Index 0 is 31 December, the day the chart starts on, and index 1 is the selected day. A moon
  // run can therefore pair a rise from one index with a set from the next.
  astro::DayEvents e;
  const double sunRise[4] = {hm(7, 6), hm(7, 6), hm(7, 6), hm(7, 6)};
  const double sunSet[4] = {hm(16, 45), hm(16, 46), hm(16, 47), hm(16, 48)};
  const double moonRise[4] = {hm(19, 59), hm(21, 6), hm(22, 12), hm(23, 19)};
  const double moonSet[4] = {hm(8, 46), hm(9, 22), hm(9, 56), hm(10, 30)};
  const float phase[4] = {81.59f, 74.51f, 67.36f, 60.16f};
  const float nearness[4] = {0.574f, 0.621f, 0.657f, 0.684f};
  for (int k = 0; k < 4; ++k) {
    e.sunRise[k] = sunRise[k];
    e.sunSet[k] = sunSet[k];
    e.moonRise[k] = moonRise[k];
    e.moonSet[k] = moonSet[k];
    e.moonPhase[k] = phase[k];
    e.moonNearness[k] = nearness[k];
  }
  return e;
}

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

// Runs one sweep over the prepared time base and records its drawing.
Recorded recordSweep(const astro::DayEvents& events) {
  // Static, so that rec still points at a live object after the return. It is emptied before each
  // sweep, and the caller gets a copy that a later sweep can't change.
  static Recorded recorded;
  recorded = Recorded{};
  rec = &recorded;
  chart::sweepColumns(events, chart::timeBase().chartStart, 639, &RECORDING);
  return recorded;
}

// Runs one computing sweep of 1 January 1994 in central time and records its drawing.
Recorded sweepFirstOfJanuary(const astro::DayEvents& events) {
  chart::prepareTimeBase(0, 1);
  // The kept-curve test leaves this flag true, so a sweep that should compute must set it to false
  // itself. The curve is zeroed too, because columns 0 and 639 get no base from the sweep and
  // would otherwise show old values.
  chart::keepCurve() = false;
  chart::zeroActivityCurve();
  return recordSweep(events);
}

TEST(ChartSweep, MidnightsAndClockTextsInStandardTime) {
  harness::HeadlessPc pc(769003200, "CST6CDT");
  Recorded r = sweepFirstOfJanuary(firstOfJanuary());
  using Midnight = std::pair<int, std::string>;
  EXPECT_EQ(r.midnights, (std::vector<Midnight>{
                             {81, "am Sat Jan  1 pm"}, {321, "am Sun Jan  2 pm"}, {561, ""}}));
  // The index starts at day 0 and has moved on once at each of the three midnights.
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
  // The chart still starts at 16:00 standard time, which the clock shows as 17:00. Midnight is
  // then seven hours away, 70 columns after column 1.
  chart::prepareTimeBase(6, 4);  // 4 July: the whole window is in daylight time
  chart::keepCurve() = false;
  Recorded recorded = recordSweep(firstOfJanuary());
  EXPECT_EQ(std::string(chart::columnTimeText(1)), "17:00");
  ASSERT_EQ(recorded.midnights.size(), 3u);
  EXPECT_EQ(recorded.midnights[0].first, 71);
  EXPECT_EQ(recorded.midnights[1].first, 311);
  EXPECT_EQ(recorded.midnights[2].first, 551);
}

TEST(ChartSweep, MoonAndSunRunsFollowTheEvents) {
  harness::HeadlessPc pc(769003200, "CST6CDT");
  Recorded r = sweepFirstOfJanuary(firstOfJanuary());
  using Run = std::pair<int, int>;
  // Day 0's sun is up from column 1 (16:00) to 16:42; the last day's run is still open.
  EXPECT_EQ(r.sunRuns, (std::vector<Run>{{1, 9}, {152, 249}, {392, 489}}));
  EXPECT_EQ(r.sunColumns.back(), 638);
  // Day 0's moon rises after 19:59 and sets before 9:22 of day 1; the last run is closed
  // at column 638 although the moon is still up there.
  EXPECT_EQ(r.moonRuns, (std::vector<Run>{{41, 175}, {293, 421}, {544, 638}}));
  EXPECT_EQ(r.moonRunDays, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(r.moonColumns.back(), 637);
  // The end columns are not painted, so the lengths add up without a correction: 134 + 128 + 94 =
  // 356.
  size_t moonUp = (175 - 41) + (421 - 293) + (638 - 544);
  EXPECT_EQ(r.moonColumns.size(), moonUp);
}

TEST(ChartSweep, ContributionsLandOnTheirColumns) {
  harness::HeadlessPc pc(769003200, "CST6CDT");
  astro::DayEvents e = firstOfJanuary();
  sweepFirstOfJanuary(e);
  const float* c = chart::activityCurve();
  float base[4];
  for (int k = 0; k < 4; ++k) base[k] = chart::dayBase(e, k);
  // These restate the expected peak heights. With day 0's nearness of 0.574, moonrise gives 6 *
  // (0.287 + 0.25) = 3.222 and overhead gives 6 * (1 - 0.287) = 4.278.
  auto moonrise = [&](int d) { return 6 * (e.moonNearness[d] / 2.0 + 0.25); };
  auto moonset = [&](int d) { return 5 * (e.moonNearness[d] / 2.0 + 0.5); };
  auto overhead = [&](int d) { return 6 * (1 - e.moonNearness[d] / 2.0); };
  auto underfoot = [&](int d) { return 5 * (1 - e.moonNearness[d] / 2.0); };
  struct Case {
    int x;
    double expected;
    const char* why;
  } cases[] = {
      {0, 0, "column 0 is never swept"},
      {1, base[0], "a sun up from column 1 gets no sunrise"},
      {9, base[0] + 2.0, "day 0 sunset"},
      {33, base[0] + moonrise(0), "moonrise at 41 reaches back 8 columns"},
      {49, base[0], "and forward 7"},
      {81, base[0], "the midnight column still has the day before's base"},
      {82, base[1], "the next column has the new day's base"},
      {108, base[1] + overhead(0), "overhead half-way between 41 and 175"},
      {175, base[1] + moonset(1), "moonset with the set day's nearness"},
      {234, base[1] + underfoot(1), "underfoot half-way between 175 and the rise at 293"},
      {152, base[1] + 5.0, "day 1 sunrise"},
      {632, base[3] + 5.0 + moonset(3), "sunrise of the run open at the end, moonset closed at 638"},
      {639, moonset(3), "column 639 gets only contributions"},
  };
  // The expected values are computed in double while the curve holds floats, hence the tolerance.
  for (const Case& k : cases) EXPECT_NEAR(c[k.x], k.expected, 1e-5) << k.x << ": " << k.why;
}

TEST(ChartSweep, MoonAlreadyUpAtColumnOneGetsARiseThere) {
  harness::HeadlessPc pc(769003200, "CST6CDT");
  astro::DayEvents e = firstOfJanuary();
  // With the rise at 10:00, the moon is up before the 16:00 start, so the run has to begin at
  // column 1 without a rise being seen.
  e.moonRise[0] = hm(10, 0);
  e.moonSet[0] = hm(20, 0);
  Recorded r = sweepFirstOfJanuary(e);
  ASSERT_FALSE(r.moonRuns.empty());
  EXPECT_EQ(r.moonRuns[0], std::make_pair(1, 42));  // 20:00 at column 41 is still up
  const float* c = chart::activityCurve();
  float base0 = chart::dayBase(e, 0);
  double rise = 6 * (e.moonNearness[0] / 2.0 + 0.25);
  double over = 6 * (1 - e.moonNearness[0] / 2.0);  // centred on (1 + 42) div 2 = 21
  // The rise at column 1 is cut off at the left edge and leaves column 0 untouched, whereas a
  // sunrise placed at column 1 does reach column 0.
  EXPECT_EQ(c[0], 0.0f);
  EXPECT_NEAR(c[1], base0 + rise, 1e-5);
  EXPECT_NEAR(c[3], base0 + rise, 1e-5);  // columns 4..14 also hold the sunset at 9
  EXPECT_NEAR(c[15], base0 + over, 1e-5);
  EXPECT_NEAR(c[29], base0, 1e-5);
  // The overhead contribution centred on 21 reaches forward 7 columns, so 28 is its last column
  // and 29 is back to the base.
  EXPECT_NEAR(c[28], base0 + over, 1e-5);
}

TEST(ChartSweep, SunUpOverTheWholeWindowGetsOnlyASunriseAtColumnOne) {
  harness::HeadlessPc pc(769003200, "CST6CDT");
  astro::DayEvents e = firstOfJanuary();
  for (int k = 0; k < 4; ++k) {
    // Limits of 0 and 24 keep the sun up across the midnights too, so no run ever ends and no sun
    // label is asked for.
    e.sunRise[k] = 0.0;
    e.sunSet[k] = 24.0;
  }
  Recorded r = sweepFirstOfJanuary(e);
  EXPECT_TRUE(r.sunRuns.empty());
  EXPECT_EQ(r.sunColumns.size(), 638u);
  const float* c = chart::activityCurve();
  EXPECT_NEAR(c[0], 5.0, 1e-6);
  // The sunrise reaches 5 columns forward from column 1, so column 6 has it and column 7 does not.
  // A run from column 1 that does end gets no such sunrise.
  EXPECT_NEAR(c[6], chart::dayBase(e, 0) + 5.0, 1e-5);
  EXPECT_NEAR(c[7], chart::dayBase(e, 0), 1e-5);
}

TEST(ChartSweep, DayBase) {
  struct Case {
    float phase;
    double rise, set;
    float base;
  } cases[] = {
      {50, 7, 17, 0.0f},   // quarter moon, 10 hours of daylight
      {50, 7, 16, 0.0f},   // shorter days never go below 0
      {0, 6, 18, 2.0f},    // new moon and 12 hours
      {100, 7, 17, 1.0f},  // full moon
      {25, 5, 19, 2.5f},   // half-way and 14 hours
      {81.59f, hm(7, 6), hm(16, 45), 0.6318f},
  };
  // The cases fit a sum of two parts: the distance of the phase from 50, divided by 50, and half
  // of the daylight hours above 10. Phase 25 with 14 hours gives 0.5 + 2 = 2.5.
  for (const Case& c : cases) {
    astro::DayEvents e;
    e.moonPhase[2] = c.phase;
    e.sunRise[2] = c.rise;
    e.sunSet[2] = c.set;
    EXPECT_NEAR(chart::dayBase(e, 2), c.base, 1e-5) << c.phase << " " << c.rise << " " << c.set;
  }
}

TEST(ChartSweep, KeptCurveIsLeftAloneWhileTheTextsAreRebuilt) {
  harness::HeadlessPc pc(769003200, "CST6CDT");
  sweepFirstOfJanuary(firstOfJanuary());
  // Copied because activityCurve() points into the buffer that the second sweep could change.
  std::vector<float> before(chart::activityCurve(), chart::activityCurve() + 640);
  chart::keepCurve() = true;
  // Wiping the texts proves that the "0:00" found below was written by the second sweep and not
  // left over from the first.
  std::memset(chart::sweepRecord().columnTimeTexts, 0, sizeof chart::sweepRecord().columnTimeTexts);
  Recorded recorded = recordSweep(firstOfJanuary());
  std::vector<float> after(chart::activityCurve(), chart::activityCurve() + 640);
  EXPECT_EQ(before, after);
  EXPECT_EQ(std::string(chart::columnTimeText(81)), "0:00");
  EXPECT_EQ(recorded.moonRuns.size(), 3u);
  EXPECT_EQ(recorded.midnights.size(), 3u);
}

}  // namespace
