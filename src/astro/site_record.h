// The place and instant that the rise and set search and the phase computation work on.
#pragma once

namespace astro {

struct SiteRecord {
  double dayNumber = 0.0;      // the instant, days since 1900 January 0.5
  double latitudeRad = 0.0;    // radians, north positive
  double eastLongitude = 0.0;  // radians, east positive (negative west of Greenwich)
  double zoneHours = 0.0;      // hours west of Greenwich, one less on daylight-time days
};

}  // namespace astro
