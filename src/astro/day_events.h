// The sun and moon events of four consecutive days at a place, and the run that computes them.
#pragma once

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

// The astronomy of one local civil day, as the run records it for one of its days.
struct AstronomyDay {
  double sunRise = 0.0;  // hours after local midnight, 0.0 / 24.0 when not found
  double sunSet = 24.0;
  double moonRise = 0.0;
  double moonSet = 24.0;
  float moonPhase = 0.0f;
  float moonNearness = 0.0f;
  double moonElongation = 0.0;  // radians, at the instant of the phase
  int sunFlags = 0;
  int moonFlags = 0;
};

// The day of site.dayNumber (the run puts it at 14:24 UT of the day) with the zone of
// that day, site.zoneHours. Depends on the site alone; progress, when given, is called
// twice per iteration of the searches.
AstronomyDay computeAstronomyDay(const SiteRecord& site, SearchProgress progress = nullptr);

// The sites of the four days of the run for a place and a day: latitude DDMM north,
// longitude DDDMM west positive, timeZone whole hours west of Greenwich, month 0..11 and
// day 1..31 of year. Day 0's instant is 14:24 UT of the day before, each next day's one
// day later. daylight[k] tells whether daylight time is in force on day k (the chart asks
// the platform at 16:00 local standard time of that day); the zone moves at most once
// into daylight time and once back within the run.
void runSites(int latitude, int longitude, int timeZone, int year, int month, int day,
              const bool daylight[EVENT_DAYS], SiteRecord sites[EVENT_DAYS]);

// Records one day's astronomy as day k of the run.
void storeAstronomyDay(const AstronomyDay& day, int k, DayEvents& events, DaySearchFlags& flags);

// The whole run: the four days' astronomy, each computed from runSites.
void computeDayEvents(int latitude, int longitude, int timeZone, int year, int month, int day,
                      const bool daylight[EVENT_DAYS], DayEvents& events, DaySearchFlags& flags,
                      SearchProgress progress = nullptr);

}  // namespace astro
