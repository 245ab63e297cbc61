// Command-line arguments naming a place and a day of 1994: latitude, longitude, zone, month, day.
#pragma once

namespace almanac {

struct SiteDayArguments {
  int latitude = 0;   // DDMM, north positive
  int longitude = 0;  // DDDMM, west positive
  int zone = 0;       // hours west of Greenwich, 5..10
  int month = 1;      // 1..12
  int day = 1;        // a day of that month in 1994
};

// A whole decimal number within [low, high] and nothing else in the text.
bool parseWholeNumber(const char* text, long low, long high, int& value);

// Reads the five texts LATITUDE LONGITUDE ZONE MONTH DAY; false when any is malformed or
// out of range (minutes of 60 or more, a day the month does not have).
bool parseSiteDayArguments(const char* const* texts, SiteDayArguments& out);

}  // namespace almanac
