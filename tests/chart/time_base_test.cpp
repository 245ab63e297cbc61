// Tests of the chart's time base: the selected day's midnight, the chart start and the captions.
#include "chart/time_base.h"

#include <gtest/gtest.h>

#include <string>

#include "harness/headless_pc.h"
#include "platform/pc/clock.h"

namespace {

// Prepares the time base for a zone and a selected day, then checks the shared result: the day's
// midnight as UTC seconds, the chart start eight hours earlier, and the captions. Months count
// from 0, and the zone must be set before the time base is prepared.
TEST(TimeBase, FirstOfJanuaryInCentralTime) {
  harness::HeadlessPc pc(769003200, "CST6CDT");
  chart::prepareTimeBase(0, 1);
  const chart::TimeBase& base = chart::timeBase();
  EXPECT_EQ(base.selectedMidnight, 757382400 + 6 * 3600);
  EXPECT_EQ(base.chartStart, base.selectedMidnight - 28800);
  pc::LocalTime start = pc::localTime(base.chartStart);
  EXPECT_EQ(start.day, 31);
  EXPECT_EQ(start.hour, 16);
  EXPECT_EQ(std::string(base.dayLabels[1]), "am Sat Jan  1 pm");
  EXPECT_EQ(std::string(base.dayLabels[2]), "am Sun Jan  2 pm");
  // The partly shown first and last days have empty captions, not missing ones.
  EXPECT_EQ(std::string(base.dayLabels[0]), "");
  EXPECT_EQ(std::string(base.dayLabels[3]), "");
}

TEST(TimeBase, MidnightsOfOtherDaysAndZones) {
  struct Case {
    const char* tz;
    int month, day;
    int32_t midnight;
    const char* label1;
  } cases[] = {
      {"EST5EDT", 0, 1, 757382400 + 5 * 3600, "am Sat Jan  1 pm"},
      {"CST6CDT", 2, 1, 757382400 + 6 * 3600 + 59 * 86400, "am Tue Mar  1 pm"},
      {"CST6CDT", 11, 31, 757382400 + 6 * 3600 + 364 * 86400, "am Sat Dec 31 pm"},
      // In daylight time the standard-time midnight shows as 1:00; the caption keeps its date.
      {"CST6CDT", 6, 4, 757382400 + 6 * 3600 + 184 * 86400, "am Mon Jul  4 pm"},
  };
  // Midnights are counted from 1 January 1994 UTC plus the standard offset: 4 July is 184 days on
  // and still uses 6 hours, not the 5 of daylight time.
  for (const Case& c : cases) {
    harness::HeadlessPc pc(769003200, c.tz);
    chart::prepareTimeBase(c.month, c.day);
    EXPECT_EQ(chart::timeBase().selectedMidnight, c.midnight) << c.tz << " " << c.month;
    EXPECT_EQ(std::string(chart::timeBase().dayLabels[1]), c.label1);
  }
}

TEST(TimeBase, DateTextHasTheConventionalForm) {
  harness::HeadlessPc pc(769003200, "CST6CDT");
  char text[32];
  // 3723 seconds is 1 hour, 2 minutes and 3 seconds past local midnight.
  chart::formatDateText(757382400 + 6 * 3600 + 3723, text);
  EXPECT_EQ(std::string(text), "Sat Jan  1 01:02:03 1994");
}

}  // namespace
