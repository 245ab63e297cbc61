// Command-line arguments naming a place and a day: latitude, longitude, zone, month, day; and why one is wrong.
#pragma once
#include <string>

#include "selection/selection.h"

namespace almanac {

struct SiteDayArguments {
  int latitude = 0;   // DDMM, north, 1..9000
  int longitude = 0;  // DDDMM, west, 1..18000
  int zone = 0;       // hours west of Greenwich, 5..10
  int month = 1;      // 1..12
  int day = 1;        // a day of that month in the year asked for
};

// A whole decimal number within [low, high] and nothing else in the text.
bool parseWholeNumber(const char* text, long low, long high, int& value);

// Reads a whole number named what within [low, high]; false with why set (such as
// "month 13 is not 1 to 12") when the text is no such number.
bool readNumberArgument(const char* what, const char* text, long low, long high, int& value,
                        std::string& why);

// Reads the five texts LATITUDE LONGITUDE ZONE MONTH DAY for a day of year; false with
// why set when any is malformed or out of range (zero or negative coordinates, minutes of
// 60 or more, a day the month does not have).
bool parseSiteDayArguments(const char* const* texts, SiteDayArguments& out, std::string& why,
                           int year = selection::SELECTION_YEAR);

}  // namespace almanac
