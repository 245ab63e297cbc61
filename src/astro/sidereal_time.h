// Greenwich and local sidereal time, with a one-entry cache of the value at 0h UT.
#pragma once
#include "astro/site_record.h"

namespace astro {

// Greenwich sidereal time at the 0h UT of dayStart, hours, not reduced.
double siderealTimeAtDayStart(double dayStart);

// Greenwich sidereal time, hours in [0, 24), at ut hours after the 0h UT dayStart.
double greenwichSiderealTime(double dayStart, double ut);

// Local sidereal time at site.dayNumber and site.eastLongitude, hours in [0, 24).
double localSiderealTime(const SiteRecord& site);

}  // namespace astro
