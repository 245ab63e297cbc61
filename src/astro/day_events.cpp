// The day run: sun and moon events, phase and nearness for four days, with daylight-time bookkeeping.
#include "astro/day_events.h"

#include "astro/moon_phase.h"
#include "astro/rise_set.h"
#include "astro/time_scale.h"

namespace astro {

// The phase comes straight from the day's instant, while nearness is a by-product of the moon
// search.
AstronomyDay computeAstronomyDay(const SiteRecord& site, SearchProgress progress) {
  AstronomyDay day;
  day.moonElongation = moonElongation(site.dayNumber);
  day.moonPhase = phasePercentOfElongation(day.moonElongation);

  SearchState sun = findRiseAndSet(BODY_SUN, site, progress);
  day.sunFlags = sun.searchFlags;
  day.sunRise = sun.riseHours;
  day.sunSet = sun.setHours;

  SearchState moon = findRiseAndSet(BODY_MOON, site, progress);
  day.moonFlags = moon.searchFlags;
  // Uses the parallax the moon search left behind, so it cannot be moved above that search.
  day.moonNearness = nearnessFromParallax(moon.moonParallax);
  day.moonRise = moon.riseHours;
  day.moonSet = moon.setHours;
  return day;
}

void runSites(int latitude, int longitude, int timeZone, int year, int month, int day,
              const bool daylight[EVENT_DAYS], SiteRecord sites[EVENT_DAYS]) {
  SiteRecord site;
  site.zoneHours = static_cast<double>(timeZone);
  // The argument counts west as positive, hence the sign: 8803 is 88.05 degrees west, about -1.537
  // radians.
  site.eastLongitude = -degreesFromDegMin(longitude) * PI / 180.0;
  site.latitudeRad = degreesFromDegMin(latitude) * PI / 180.0;
  // Taking 0.4 of a day from the date's midnight gives 14:24 on the day before, which is day 0 of
  // the run.
  site.dayNumber = dayNumberFromDate(month + 1, day, year) - 0.4;

  bool entered = false;
  bool left = false;
  for (int k = 0; k < EVENT_DAYS; ++k) {
    // The zone changes at the first daylight day and at the first standard day after it. In zone
    // 6, days marked no, yes, yes, yes get 6, 5, 5, 5, and yes, yes, no, no get 5, 5, 6, 6. Once
    // left, daylight time is not entered again.
    if (daylight[k] && !entered && !left) {
      entered = true;
      site.zoneHours -= 1.0;
    } else if (entered && !daylight[k] && !left) {
      left = true;
      site.zoneHours += 1.0;
    }
    // Copied after the zone change and before the step to the next day, so each site has its own
    // day's zone.
    sites[k] = site;
    site.dayNumber += 1.0;
  }
}

// k must be 0 to EVENT_DAYS - 1; it is not checked. The elongation is not carried over, as
// DayEvents has no place for it.
void storeAstronomyDay(const AstronomyDay& day, int k, DayEvents& events, DaySearchFlags& flags) {
  events.sunRise[k] = day.sunRise;
  events.sunSet[k] = day.sunSet;
  events.moonRise[k] = day.moonRise;
  events.moonSet[k] = day.moonSet;
  events.moonPhase[k] = day.moonPhase;
  events.moonNearness[k] = day.moonNearness;
  flags.sun[k] = day.sunFlags;
  flags.moon[k] = day.moonFlags;
}

void computeDayEvents(int latitude, int longitude, int timeZone, int year, int month, int day,
                      const bool daylight[EVENT_DAYS], DayEvents& events, DaySearchFlags& flags,
                      SearchProgress progress) {
  SiteRecord sites[EVENT_DAYS];
  runSites(latitude, longitude, timeZone, year, month, day, daylight, sites);
  // Each day depends on its own site alone, so the order of the days does not affect the results.
  for (int k = 0; k < EVENT_DAYS; ++k)
    storeAstronomyDay(computeAstronomyDay(sites[k], progress), k, events, flags);
}

}  // namespace astro
