// The day run for the place and day of the global Selection.
#include "chart/selected_day_events.h"

#include "astro/day_events.h"
#include "selection/selection.h"

namespace chart {

void computeSelectedDayEvents(int64_t startTime) {
  const selection::Selection& s = selection::current();
  astro::computeDayEventsFor(s.latitude, s.longitude, s.timeZone, s.year, s.month, s.day,
                             startTime);
}

}  // namespace chart
