// Moving a latitude or longitude in degrees * 100 + minutes form by a distance in arc minutes or miles.
#pragma once
#include <cstdint>

namespace places {

constexpr double ARC_MINUTES_PER_MILE = 0.86887;  // minutes of latitude per statute mile
constexpr double DEGREES_TO_RADIANS = 0.017453292519943295;

// Moves value (degrees * 100 + minutes) by minutes arc minutes, rounded to whole minutes
// with halves upwards, northwards or westwards for sign +1 and the other way for -1,
// carrying and borrowing between minutes and degrees (38 59' + 59' is 39 58').
void adjustDegreesMinutes(int16_t& value, int sign, double minutes);

// The arc minutes of latitude that miles north or south make.
double latitudeMinutesForMiles(int miles);
// The arc minutes of longitude that miles east or west make at latitude (degrees * 100 +
// minutes).
double longitudeMinutesForMiles(int miles, int16_t latitude);

}  // namespace places
