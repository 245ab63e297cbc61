// Tests of the clock texts of event times: rounding of minutes, the roll-over at 59.5, and the texts on the chart.
#include "chart/hours_minutes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "chart/chart_screen.h"
#include "chart_fixture.h"
#include "platform/pc/framebuffer.h"

namespace {

TEST(FormatHoursMinutes, RoundsMinutesAndRollsOver) {
  struct Case {
    double hours;
    const char* text;
  } cases[] = {
      {23.97, "23:58"},
      {23 + 59.7 / 60, " 0:00"},
      {6.05, " 6:03"},
      {12 + 59.7 / 60, "13:00"},
      {7.0, " 7:00"},
      {0.0, " 0:00"},
      {16.75, "16:45"},
      {9 + 29.4 / 60, " 9:29"},
  };
  for (const Case& c : cases) EXPECT_EQ(std::string(chart::formatHoursMinutes(c.hours)), c.text) << c.hours;
}

// Each rise and set time beside the bands of 1 January 1994 (the table of the day run at
// 37 02' N, 88 03' W) stands on the chart as its own text, though the formatting shares
// one buffer.
TEST(FormatHoursMinutes, EveryTimeBesideTheBandsIsItsOwn) {
  chart_test::ChartPc fixture;
  chart::startChartGraphics();
  chart::drawChartDisplay();
  auto shown = [](const std::string& text) {
    const auto& texts = pc::framebuffer().texts;
    return std::any_of(texts.begin(), texts.end(),
                       [&](const pc::TextRun& run) { return run.text == text; });
  };
  for (const char* text : {"19:59", " 9:22", "21:06", " 9:56", " 7:06", "16:46", "16:47"})
    EXPECT_TRUE(shown(text)) << '"' << text << '"';
}

}  // namespace
