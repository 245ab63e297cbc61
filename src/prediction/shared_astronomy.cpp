// Astronomy days remembered by their site, and the four days of one prediction taken from them.
#include "prediction/shared_astronomy.h"

#include "platform/pc/clock.h"

namespace prediction {
namespace {

// Keeps recently computed astronomy days in a ring of slots and fills one prediction's events from
// them. computeFourDays first settles the daylight flag of each day, because runSites needs all
// the flags to build the sites, and then fetches each site's day and stores it under its index. A
// slot matches only when all four site fields are equal, without tolerance.
bool sameSite(const astro::SiteRecord& a, const astro::SiteRecord& b) {
  return a.dayNumber == b.dayNumber && a.latitudeRad == b.latitudeRad &&
         a.eastLongitude == b.eastLongitude && a.zoneHours == b.zoneHours;
}

}  // namespace

astro::AstronomyDay SharedAstronomy::day(const astro::SiteRecord& site,
                                         astro::SearchProgress progress) {
  for (const Slot& s : slots_)
    if (s.filled && sameSite(s.site, site)) return s.day;
  // Slots are replaced in the order they were filled, and a hit does not renew one: the ninth
  // different site takes the place of the first.
  Slot& s = slots_[next_];
  next_ = (next_ + 1) % SLOTS;
  s.day = astro::computeAstronomyDay(site, progress);
  s.site = site;
  s.filled = true;
  return s.day;
}

void computeFourDays(const PredictionRequest& request, int64_t chartStart, SharedAstronomy& shared,
                     astro::SearchProgress progress, astro::DayEvents& events,
                     astro::DaySearchFlags& flags, double moonElongation[astro::EVENT_DAYS]) {
  constexpr int64_t DAY = 86400;
  bool daylight[astro::EVENT_DAYS];
  for (int k = 0; k < astro::EVENT_DAYS; ++k)
    daylight[k] = pc::localTime(chartStart + DAY * k).isDst != 0;
  astro::SiteRecord sites[astro::EVENT_DAYS];
  astro::runSites(request.latitude, request.longitude, request.zone, request.year, request.month,
                  request.day, daylight, sites);
  for (int k = 0; k < astro::EVENT_DAYS; ++k) {
    const astro::AstronomyDay day = shared.day(sites[k], progress);
    astro::storeAstronomyDay(day, k, events, flags);
    moonElongation[k] = day.moonElongation;
  }
}

}  // namespace prediction
