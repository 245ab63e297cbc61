// Tests of the chart in years other than 1994: captions, weekday, moon and a day past 32-bit time.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "astro/day_events.h"
#include "chart/chart_prediction.h"
#include "chart/activity_curve.h"
#include "chart/chart_drawing.h"
#include "chart/chart_layout.h"
#include "chart/chart_screen.h"
#include "chart/time_base.h"
#include "chart_fixture.h"
#include "platform/pc/calendar.h"
#include "platform/pc/clock.h"
#include "platform/pc/framebuffer.h"

namespace {

using chart_test::ChartPc;
using chart_test::countColour;

void drawChartOf(int year) {
  selection::current().year = static_cast<int16_t>(year);
  chart::startChartGraphics();
  chart::drawChartDisplay();
}

// 24 December 2026 was a Thursday, and the moon was full at 01:28 UT that day (USNO).
TEST(ChartYear, ChristmasEve2026IsAThursdayUnderAFullMoon) {
  ChartPc fixture(pc::VGA, 11, 24);
  drawChartOf(2026);
  EXPECT_EQ(std::string(chart::timeBase().dayLabels[1]), "am Thu Dec 24 pm");
  EXPECT_EQ(std::string(chart::timeBase().dayLabels[2]), "am Fri Dec 25 pm");
  EXPECT_GT(chart::chartPrediction().events.moonPhase[1], 90.0f);
  char line[128];
  chart::formatMoonPhaseLine(line, sizeof line);
  const std::string text = line;
  EXPECT_LT(text.find("95% illuminated"), text.find("\xb3")) << text;
}

// 15 January 2040 (a Sunday: 1 January 2040 was one) lies past the 32-bit clock's end in
// January 2038; its chart has the same shape as any winter day's: midnight rules at
// columns 81, 321 and 561 of standard time, the day captions, the sun band where the day
// run puts the sun, and a curve.
TEST(ChartYear, ADayIn2040DrawsAsItShould) {
  ChartPc fixture(pc::VGA, 0, 15);
  drawChartOf(2040);
  const chart::TimeBase& base = chart::timeBase();
  EXPECT_EQ(base.selectedMidnight, pc::daysFromCivil(2040, 1, 15) * 86400 + 6 * 3600);
  EXPECT_GT(base.chartStart, int64_t{INT32_MAX});
  EXPECT_EQ(std::string(base.dayLabels[1]), "am Sun Jan 15 pm");
  EXPECT_EQ(std::string(base.dayLabels[2]), "am Mon Jan 16 pm");

  const chart::ChartLayout& l = *chart::chartGeometry().layout;
  for (int x : {81, 321, 561}) EXPECT_NE(pc::framebuffer().at(x, l.midnightTop + 2), 0) << x;
  EXPECT_GT(countColour(116, l.statusBottom, 240, l.statusBottom + 12, 14), 30);

  const astro::DayEvents& e = chart::chartPrediction().events;
  EXPECT_NEAR(e.sunRise[1], 7.1, 0.2);  // about 07:06 CST at 37 N, 88 W in mid-January
  EXPECT_NEAR(e.sunSet[1], 17.0, 0.2);
  for (int x = 321; x <= 560; ++x) {
    const double clock = 6 * (x - 321) / 60.0;
    const bool sun = e.sunRise[1] <= clock && clock <= e.sunSet[1];
    EXPECT_EQ(pc::framebuffer().at(x, l.sunBandBottom), sun ? 12 : 0) << x;
  }
  EXPECT_GT(chart::activityCurve()[300], 10.0f);
}

// The species guide reads its days as dates: 1 March is the same day of the season in a
// leap year and in a common one (month 2 is March).
TEST(ChartYear, SeasonDayFollowsTheDateInLeapYears) {
  const struct {
    int year, month, day, seasonDay;
  } cases[] = {
      // The last swept column is two days after the selected day: 1 March for 27 February
      // of a common year and for 28 February of a leap year.
      {1994, 2, 1, 63}, {2027, 2, 1, 63}, {2028, 2, 1, 63}, {2027, 1, 27, 61},
      {2028, 1, 28, 61}, {2028, 1, 29, 62}, {2028, 11, 29, 366}, {1994, 11, 29, 366},
  };
  for (const auto& c : cases) {
    ChartPc fixture(pc::VGA, c.month, c.day);
    chart::prepareTimeBase(c.month, c.day, c.year);
    EXPECT_EQ(chart::seasonDay(), c.seasonDay) << c.year << " " << c.month << " " << c.day;
  }
}

}  // namespace
