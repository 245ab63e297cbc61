// The day run: sun and moon events, phase and nearness for four days, with daylight-time bookkeeping.
#include "astro/day_events.h"

#include "astro/moon_phase.h"
#include "astro/rise_set.h"
#include "astro/time_scale.h"
#include "platform/pc/clock.h"

namespace astro {
namespace {

constexpr int64_t SECONDS_PER_DAY = 86400;

}  // namespace

DayEvents& dayEvents() {
  static DayEvents events;
  return events;
}

DaySearchFlags& daySearchFlags() {
  static DaySearchFlags flags;
  return flags;
}

SiteRecord& siteRecord() {
  static SiteRecord site;
  return site;
}

void computeDayEventsFor(int latitude, int longitude, int timeZone, int year, int month, int day,
                         int64_t startTime) {
  SiteRecord& site = siteRecord();
  DayEvents& events = dayEvents();
  DaySearchFlags& flags = daySearchFlags();
  SearchState& search = searchState();

  site.zoneHours = static_cast<double>(timeZone);
  // The input is west positive, so the sign flips to east positive: 7430, or 74 degrees 30 minutes
  // west, becomes -74.5 degrees, about -1.300 radians.
  site.eastLongitude = -degreesFromDegMin(longitude) * PI / 180.0;
  site.latitudeRad = degreesFromDegMin(latitude) * PI / 180.0;
  // The month arrives as 0..11. Taking 0.4 day (9.6 hours) off the chosen day's midnight gives
  // 14:24 UT of the day before, which is day 0.
  site.dayNumber = dayNumberFromDate(month + 1, day, year) - 0.4;

  // These let the zone shift at most once each way in a run. zoneHours counts hours west, so
  // daylight time lowers it: zone 5 with daylight time from day 2 on gives 5, 5, 4, 4.
  bool entered = false;
  bool left = false;
  for (int k = 0; k < EVENT_DAYS; ++k) {
    events.moonPhase[k] = moonPhasePercent(site.dayNumber);

    bool daylight = pc::localTime(startTime + SECONDS_PER_DAY * k).isDst != 0;
    if (daylight && !entered && !left) {
      entered = true;
      site.zoneHours -= 1.0;
    } else if (entered && !daylight && !left) {
      left = true;
      site.zoneHours += 1.0;
    }

    findRiseAndSet(BODY_SUN, site);
    flags.sun[k] = search.searchFlags;
    events.sunRise[k] = search.riseHours;
    events.sunSet[k] = search.setHours;

    // This search overwrites the shared search state, so the sun's flags and times must be copied
    // out before it.
    findRiseAndSet(BODY_MOON, site);
    flags.moon[k] = search.searchFlags;
    events.moonNearness[k] = nearnessFromParallax(search.moonParallax);
    events.moonRise[k] = search.riseHours;
    events.moonSet[k] = search.setHours;

    site.dayNumber += 1.0;
  }
}

}  // namespace astro
