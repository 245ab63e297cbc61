// The day run of the chart: the astronomy for the place and day of the Selection.
#include "chart/selected_day_events.h"

#include <gtest/gtest.h>

#include "astro/day_events.h"
#include "platform/pc/calendar.h"
#include "platform/pc/clock.h"
#include "selection/selection.h"

namespace {

TEST(SelectedDayEvents, RunTheDayAndPlaceOfTheSelection) {
  pc::setTimeZone("CST6");
  // 16:00 standard time on 3 January 1994, the start of the chart of the 4th.
  const int32_t start =
      static_cast<int32_t>(pc::daysFromCivil(1994, 1, 4) * 86400 + 6 * 3600 - 8 * 3600);
  astro::computeDayEventsFor(3702, 8803, 6, 1994, 0, 4, start);
  const astro::DayEvents expected = astro::dayEvents();
  const astro::DaySearchFlags expectedFlags = astro::daySearchFlags();

  astro::computeDayEventsFor(3815, 8545, 5, 1994, 6, 1, start);  // another place and day first
  selection::Selection& s = selection::current();
  s.latitude = 3702;
  s.longitude = 8803;
  s.timeZone = 6;
  s.month = 0;
  s.day = 4;
  chart::computeSelectedDayEvents(start);
  const astro::DayEvents& e = astro::dayEvents();
  for (int k = 0; k < astro::EVENT_DAYS; ++k) {
    EXPECT_EQ(e.sunRise[k], expected.sunRise[k]) << k;
    EXPECT_EQ(e.sunSet[k], expected.sunSet[k]) << k;
    EXPECT_EQ(e.moonRise[k], expected.moonRise[k]) << k;
    EXPECT_EQ(e.moonSet[k], expected.moonSet[k]) << k;
    EXPECT_EQ(e.moonPhase[k], expected.moonPhase[k]) << k;
    EXPECT_EQ(e.moonNearness[k], expected.moonNearness[k]) << k;
    EXPECT_EQ(astro::daySearchFlags().sun[k], expectedFlags.sun[k]) << k;
    EXPECT_EQ(astro::daySearchFlags().moon[k], expectedFlags.moon[k]) << k;
  }
  EXPECT_EQ(e.moonRise[1], 0.0);  // no moonrise on the 4th: the search flags tell so
}

}  // namespace
