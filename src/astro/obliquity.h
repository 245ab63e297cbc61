// The mean obliquity of the ecliptic, with a one-entry cache keyed on the day number.
#pragma once

namespace astro {

// Mean obliquity at a day number, radians.
double meanObliquity(double dayNumber);

}  // namespace astro
