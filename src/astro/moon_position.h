// The moon's geocentric ecliptic longitude, latitude and horizontal parallax.
#pragma once

namespace astro {

struct MoonPosition {
  double longitude = 0.0;  // radians, [0, 2 pi)
  double latitude = 0.0;   // radians
  double parallax = 0.0;   // equatorial horizontal parallax, radians
};

// The truncated lunar series (50 longitude, 45 latitude, 30 parallax terms) at a day number.
MoonPosition moonPosition(double dayNumber);

}  // namespace astro
