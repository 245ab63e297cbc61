// One location as the program uses it: a name, latitude, longitude and time zone.
#pragma once
#include <cstdint>

namespace places {

constexpr int PLACE_NAME_LENGTH = 20;
constexpr int PLACE_NAME_SIZE = PLACE_NAME_LENGTH + 1;  // with the terminator

struct Place {
  char name[PLACE_NAME_SIZE];  // town name or the user's own name for the place
  int16_t latitude;            // degrees * 100 + minutes, north
  int16_t longitude;           // degrees * 100 + minutes, west positive
  int16_t timeZone;            // whole hours behind Greenwich, 5..10
};

}  // namespace places
