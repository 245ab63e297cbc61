// Arithmetic on coordinates in degrees * 100 + minutes form, and miles turned into arc minutes.
#include "places/degrees_minutes.h"

#include <cmath>

namespace places {

void adjustDegreesMinutes(int16_t& value, int sign, double minutes) {
  int v = value;
  int m = static_cast<int>(std::floor(minutes + 0.5));
  while (m > 59) {
    v += sign * 100;
    m -= 60;
  }
  int before = v % 100;
  if (sign == -1 && before < m) v -= 40;  // borrow a degree as 60 minutes
  v += sign * m;
  // Carry 60 minutes into a degree. Tested on the minutes before the move, since a sum
  // of 100 or more has already raised the degrees by one and shows small minutes.
  if (sign == 1 && before + m > 59) v += 40;
  value = static_cast<int16_t>(v);
}

double latitudeMinutesForMiles(int miles) { return miles * ARC_MINUTES_PER_MILE; }

double longitudeMinutesForMiles(int miles, int16_t latitude) {
  double phi = latitude / 100 + (latitude % 100) / 60.0;
  return miles * ARC_MINUTES_PER_MILE / std::cos(phi * DEGREES_TO_RADIANS);
}

}  // namespace places
