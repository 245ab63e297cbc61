// Rotation of ecliptic coordinates of date into right ascension and declination.
#pragma once

namespace astro {

struct Equatorial {
  double rightAscension = 0.0;  // radians, [0, 2 pi)
  double declination = 0.0;     // radians
  double sinDeclination = 0.0;  // its sine and cosine, as the conversion finds them
  double cosDeclination = 1.0;
};

// Equatorial coordinates of ecliptic latitude beta and longitude lambda (radians) with
// the true obliquity at the day number (cached for one day number).
Equatorial eclipticToEquatorial(double dayNumber, double beta, double lambda);

}  // namespace astro
