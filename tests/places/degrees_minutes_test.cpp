// Tests of moving coordinates by arc minutes and of miles turned into arc minutes.
#include "places/degrees_minutes.h"

#include <gtest/gtest.h>

namespace {

TEST(AdjustDegreesMinutes, RoundsCarriesAndBorrows) {
  struct Case {
    int16_t value;
    int sign;
    double minutes;
    int16_t expected;
  } cases[] = {
      {3803, 1, 8.6887, 3812},    // 10 miles north of Lexington: 8.69 rounds to 9
      {3803, -1, 59.95, 3703},    // 69 miles south: 60 minutes are one whole degree
      {3855, 1, 8.6887, 3904},    // 3855 + 9 = 3864, carried to 39 04
      {3805, -1, 8.6887, 3756},   // 5 - 9 minutes: a degree borrowed
      {8430, 1, 22.1, 8452},      // west
      {8430, -1, 22.5, 8407},     // halves round upwards: 23 minutes east
      {3859, 1, 59.0, 3958},      // 59 + 59 minutes carried, although 3859 + 59 shows 18
      {3855, 1, 50.0, 3945},
      {3850, 1, 10.0, 3900},
      {3803, -1, 65.0, 3658},     // a degree, then 5 minutes borrowed
      {3803, 1, 0.0, 3803},
      {3803, 1, 0.49, 3803},
      {8430, 1, 1410.0, 10800},   // 23 degrees 30 minutes: whole degrees first, then the carry
  };
  for (const Case& c : cases) {
    int16_t value = c.value;
    places::adjustDegreesMinutes(value, c.sign, c.minutes);
    EXPECT_EQ(value, c.expected) << c.value << " " << c.sign << " " << c.minutes;
  }
}

TEST(MilesToArcMinutes, LatitudeIsConstantLongitudeWidensWithLatitude) {
  EXPECT_NEAR(places::latitudeMinutesForMiles(10), 8.6887, 1e-9);
  // 20 miles at 38 12' (38.2 degrees): 22.1 arc minutes of longitude.
  EXPECT_NEAR(places::longitudeMinutesForMiles(20, 3812), 22.1127, 1e-3);
  int16_t longitude = 8430;
  places::adjustDegreesMinutes(longitude, 1, places::longitudeMinutesForMiles(20, 3812));
  EXPECT_EQ(longitude, 8452);
  // At the equator a mile of longitude is a mile of latitude.
  EXPECT_NEAR(places::longitudeMinutesForMiles(10, 0), 8.6887, 1e-9);
}

}  // namespace
