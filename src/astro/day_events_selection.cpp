// The day run for the place and day of the global Selection.
#include "astro/day_events.h"
#include "selection/selection.h"

namespace astro {

void computeDayEvents(int32_t startTime) {
  const selection::Selection& s = selection::current();
  computeDayEventsFor(s.latitude, s.longitude, s.timeZone, s.month, s.day, startTime);
}

}  // namespace astro
