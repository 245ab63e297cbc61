// The sun and moon events of four consecutive days at a place, and the run that fills them.
#pragma once
#include <cstdint>

#include "astro/search_flags.h"
#include "astro/search_progress.h"
#include "astro/site_record.h"

namespace astro {

constexpr int EVENT_DAYS = 4;  // day 0 is the day before the chosen day, 1 the chosen day

// Times are hours of local clock time after midnight of day k (daylight time on the
// days the platform marks so). A rise that was not found reads 0.0, a set 24.0.
struct DayEvents {
  double sunRise[EVENT_DAYS] = {};
  double sunSet[EVENT_DAYS] = {};
  double moonRise[EVENT_DAYS] = {};
  double moonSet[EVENT_DAYS] = {};
  float moonPhase[EVENT_DAYS] = {};     // percent, 0 new .. 100 full, at 14:24 UT of day k
  float moonNearness[EVENT_DAYS] = {};  // about 0 farthest .. about 1 nearest
};

// The flags each day's sun and moon search left, so that a reader can tell a missing
// event from one at midnight.
struct DaySearchFlags {
  int sun[EVENT_DAYS] = {};
  int moon[EVENT_DAYS] = {};
};

// The one record of each, overwritten by every run.
DayEvents& dayEvents();
DaySearchFlags& daySearchFlags();

// The run's site: the instant of the day being searched, the place and the zone.
SiteRecord& siteRecord();

// Fills dayEvents() for a place and a day: latitude DDMM north, longitude DDDMM west
// positive, timeZone whole hours west of Greenwich, month 0..11 and day 1..31 of year.
// startTime is 16:00 local on day 0; daylight time for day k is asked of the
// platform's local-time conversion at startTime + 86400 * k.
void computeDayEventsFor(int latitude, int longitude, int timeZone, int year, int month, int day,
                         int64_t startTime);

}  // namespace astro
