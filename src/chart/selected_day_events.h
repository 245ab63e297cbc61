// The day run of the astronomy for the place and day of the Selection.
#pragma once
#include <cstdint>

namespace chart {

// Fills astro::dayEvents() for the Selection's place, day and year;
// startTime is 16:00 local on the day before (the chart's start).
void computeSelectedDayEvents(int64_t startTime);

}  // namespace chart
