// Tests of the walk over a prediction's columns: day indices, moon and sun runs, contributions, base.
#include "prediction/day_prediction.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "harness/headless_pc.h"
#include "harness/new_year_events.h"

namespace {

using harness::hoursMinutes;
using harness::newYearEvents;

// The walk of the events over the window of month (0..11) / day of 1994.
prediction::DayPrediction walked(const astro::DayEvents& events, int month = 0, int day = 1) {
  // walkEvents works from the events and the chart's start, so both go in before it runs. The
  // chart starts at 16:00 standard time of the day before the given one and has a column every 6
  // minutes, so t minutes after the start is column 1 + t / 6.
  prediction::DayPrediction p;
  p.events = events;
  p.chartStart = prediction::chartStartOf(prediction::selectedMidnightOf(1994, month, day));
  prediction::walkEvents(p);
  return p;
}

// Plain pairs let one comparison check the number of runs, their order and both columns. The end
// is the first column with the body down again: a sunset at 16:42 is on column 8, so that run ends
// at 9. An end of 0 marks a run still open.
std::vector<std::pair<int, int>> runsOf(const std::vector<prediction::BodyRun>& runs) {
  std::vector<std::pair<int, int>> out;
  for (const prediction::BodyRun& r : runs) out.push_back({r.riseColumn, r.endColumn});
  return out;
}

TEST(CurveWalk, DayIndicesAdvanceAtEachLocalMidnight) {
  // The time zone must be in place before walked reckons the chart's start.
  harness::HeadlessPc pc(769003200, "CST6CDT");
  struct Case {
    int month, day;
    int firstMidnight;
  } cases[] = {{0, 1, 81}, {6, 4, 71}};  // standard time; daylight time starts at 17:00
  for (const Case& c : cases) {
    const prediction::DayPrediction p = walked(newYearEvents(), c.month, c.day);
    for (int k = 0; k < 3; ++k) {
      // A day is 240 columns of 6 minutes. From 16:00 to midnight are 80 columns, hence 81; from
      // 17:00 they are 70, hence 71. A fourth midnight would lie past the last column, 639.
      const int midnight = c.firstMidnight + 240 * k;
      EXPECT_EQ(p.columns[midnight - 1].dayIndex, k) << c.month;
      EXPECT_EQ(p.columns[midnight].dayIndex, k + 1) << c.month;
      EXPECT_EQ(p.columns[midnight].hour, 0);
      EXPECT_EQ(p.columns[midnight].minute, 0);
    }
  }
}

TEST(CurveWalk, RunsOfTheMoonAndTheSun) {
  harness::HeadlessPc pc(769003200, "CST6CDT");
  const prediction::DayPrediction p = walked(newYearEvents());
  using Runs = std::vector<std::pair<int, int>>;
  // Day 0's sun is up from column 1 (16:00) to 16:42; the last day's run is still open.
  EXPECT_EQ(runsOf(p.sunRuns), (Runs{{1, 9}, {152, 249}, {392, 489}, {632, 0}}));
  // The moon's last run is closed at column 638 although the moon is still up there.
  EXPECT_EQ(runsOf(p.moonRuns), (Runs{{41, 175}, {293, 421}, {544, 638}}));
  // The columns' flag agrees with the forced end of the run: 637 is the last column with the moon
  // up.
  EXPECT_TRUE(p.columns[637].moonUp);
  EXPECT_FALSE(p.columns[638].moonUp);
}

TEST(CurveWalk, ContributionsLandOnTheirColumns) {
  harness::HeadlessPc pc(769003200, "CST6CDT");
  const astro::DayEvents e = newYearEvents();
  const prediction::DayPrediction p = walked(e);
  const float* c = p.curve;
  float base[4];
  for (int k = 0; k < 4; ++k) base[k] = prediction::dayBase(e, k);
  // Nearness raises the amounts at rise and set and lowers the other two: from nearness 0 to 1 a
  // rise goes from 1.5 to 4.5, a set from 2.5 to 5, overhead from 6 to 3 and underfoot from 5 to
  // 2.5.
  auto moonrise = [&](int d) { return 6 * (e.moonNearness[d] / 2.0 + 0.25); };
  auto moonset = [&](int d) { return 5 * (e.moonNearness[d] / 2.0 + 0.5); };
  auto overhead = [&](int d) { return 6 * (1 - e.moonNearness[d] / 2.0); };
  auto underfoot = [&](int d) { return 5 * (1 - e.moonNearness[d] / 2.0); };
  // Column 632 lies in two spreads, the sunrise's 627 to 637 and the moonset's from 630 on, and
  // past the third midnight at 561, hence the base and nearness of day 3.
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
  for (const Case& k : cases) EXPECT_NEAR(c[k.x], k.expected, 1e-5) << k.x << ": " << k.why;
}

TEST(CurveWalk, EachContributionKeepsItsEventColumnsAndAmount) {
  harness::HeadlessPc pc(769003200, "CST6CDT");
  const astro::DayEvents e = newYearEvents();
  const prediction::DayPrediction p = walked(e);
  auto moonrise = [&](int d) { return 6 * (e.moonNearness[d] / 2.0 + 0.25); };
  auto moonset = [&](int d) { return 5 * (e.moonNearness[d] / 2.0 + 0.5); };
  auto overhead = [&](int d) { return 6 * (1 - e.moonNearness[d] / 2.0); };
  auto underfoot = [&](int d) { return 5 * (1 - e.moonNearness[d] / 2.0); };
  // Sun events spread 5 columns to either side, moon events 8 back and 7 forward. The overhead at
  // 357 is past the midnight at 321 but takes day 1's nearness, because that moon rose at 293.
  struct Expected {
    prediction::ContributionKind kind;
    int event, first, last;
    double amount;  // with the nearness of the day the moon rose, or set
  };
  // The first moon runs (41..175, 293..421) and the first sun runs, in the order they were
  // added; midnights at 81 and 321.
  const Expected expected[] = {
      {prediction::SUNSET, 9, 4, 14, 2.0},
      {prediction::MOONRISE, 41, 33, 48, moonrise(0)},
      {prediction::MOONSET, 175, 167, 182, moonset(1)},
      {prediction::MOON_OVERHEAD, 108, 100, 115, overhead(0)},
      {prediction::SUNRISE, 152, 147, 157, 5.0},
      {prediction::SUNSET, 249, 244, 254, 2.0},
      {prediction::MOONRISE, 293, 285, 300, moonrise(1)},
      {prediction::MOONSET, 421, 413, 428, moonset(2)},
      {prediction::MOON_OVERHEAD, 357, 349, 364, overhead(1)},
      {prediction::MOON_UNDERFOOT, 234, 226, 241, underfoot(1)},
  };
  // The list goes on after these ten; the size is asserted first so that the loop cannot index
  // past its end.
  ASSERT_GE(p.contributions.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const prediction::Contribution& c = p.contributions[i];
    EXPECT_EQ(c.kind, expected[i].kind) << i;
    EXPECT_EQ(c.eventColumn, expected[i].event) << i;
    EXPECT_EQ(c.firstColumn, expected[i].first) << i;
    EXPECT_EQ(c.lastColumn, expected[i].last) << i;
    EXPECT_NEAR(c.amount, expected[i].amount, 1e-9) << i;
  }
  // Clipped at the right edge: the moonset closed at 638 covers 630..639.
  const prediction::Contribution& lastMoonset = p.contributions[p.contributions.size() - 4];
  // Three contributions follow this one: the last moon run's overhead and underfoot, and the
  // sunrise at 632, whose open run adds no sunset.
  EXPECT_EQ(lastMoonset.kind, prediction::MOONSET);
  EXPECT_EQ(lastMoonset.lastColumn, 639);
}

TEST(CurveWalk, MoonAlreadyUpAtColumnOneGetsARiseThere) {
  harness::HeadlessPc pc(769003200, "CST6CDT");
  astro::DayEvents e = newYearEvents();
  // 10:00 is before the chart's start, so the run begins at column 1 instead.
  e.moonRise[0] = hoursMinutes(10, 0);
  e.moonSet[0] = hoursMinutes(20, 0);
  const prediction::DayPrediction p = walked(e);
  ASSERT_FALSE(p.moonRuns.empty());
  EXPECT_EQ(p.moonRuns[0].riseColumn, 1);
  EXPECT_EQ(p.moonRuns[0].endColumn, 42);  // 20:00 at column 41 is still up
  const float* c = p.curve;
  float base0 = prediction::dayBase(e, 0);
  double rise = 6 * (e.moonNearness[0] / 2.0 + 0.25);
  double over = 6 * (1 - e.moonNearness[0] / 2.0);  // centred on (1 + 42) div 2 = 21
  // The rise adds nothing to column 0, unlike a sunrise at column 1, which does reach it.
  EXPECT_EQ(c[0], 0.0f);
  EXPECT_NEAR(c[1], base0 + rise, 1e-5);
  EXPECT_NEAR(c[3], base0 + rise, 1e-5);  // columns 4..14 also hold the sunset at 9
  // The overhead covers 13 to 28; 15 is its first column clear of the sunset's spread.
  EXPECT_NEAR(c[15], base0 + over, 1e-5);
  EXPECT_NEAR(c[29], base0, 1e-5);
  EXPECT_NEAR(c[28], base0 + over, 1e-5);
}

TEST(CurveWalk, SunUpOverTheWholeWindowGetsOnlyASunriseAtColumnOne) {
  harness::HeadlessPc pc(769003200, "CST6CDT");
  astro::DayEvents e = newYearEvents();
  // Setting at 24:00 and rising at 0:00 leaves no gap between days, so all four join into one run.
  for (int k = 0; k < 4; ++k) {
    e.sunRise[k] = 0.0;
    e.sunSet[k] = 24.0;
  }
  const prediction::DayPrediction p = walked(e);
  ASSERT_EQ(p.sunRuns.size(), 1u);
  EXPECT_EQ(p.sunRuns[0].endColumn, 0);
  // Column 0 holds the sunrise's amount alone, as no base is added there; the spread ends at
  // column 6.
  EXPECT_NEAR(p.curve[0], 5.0, 1e-6);
  EXPECT_NEAR(p.curve[6], prediction::dayBase(e, 0) + 5.0, 1e-5);
  EXPECT_NEAR(p.curve[7], prediction::dayBase(e, 0), 1e-5);
}

// The base is the phase's distance from 50, divided by 50, plus half of each daylight hour above
// ten. Phase 25 with 14 hours gives 0.5 + 2 = 2.5; phase 81.59 with 9 hours 39 minutes gives
// 0.6318 + 0.
TEST(DayBase, PhaseAndDaylightAboveTenHours) {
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
      {81.59f, hoursMinutes(7, 6), hoursMinutes(16, 45), 0.6318f},
  };
  for (const Case& c : cases) {
    astro::DayEvents e;
    e.moonPhase[2] = c.phase;
    e.sunRise[2] = c.rise;
    e.sunSet[2] = c.set;
    EXPECT_NEAR(prediction::dayBase(e, 2), c.base, 1e-5) << c.phase << " " << c.rise << " " << c.set;
  }
}

}  // namespace
