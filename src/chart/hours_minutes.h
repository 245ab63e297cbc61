// The clock text of an event time given in hours, as shown beside the moon and sun bands.
#pragma once

namespace chart {

// "%2d:%02d" of hours after midnight, minutes rounded, 59.5 minutes or more rolling over
// to the next hour (24 becomes 0). The text lives in one buffer that the next call overwrites.
const char* formatHoursMinutes(double hours);

}  // namespace chart
