// Nutation in obliquity and in longitude, with a one-entry cache keyed on the day number.
#pragma once

namespace astro {

struct Nutation {
  double obliquity = 0.0;  // nutation in obliquity, radians
  double longitude = 0.0;  // nutation in longitude, radians
};

// The short series of 9 obliquity and 13 longitude terms at a day number.
Nutation nutation(double dayNumber);

}  // namespace astro
