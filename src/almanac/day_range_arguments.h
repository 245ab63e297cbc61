// The place and range of days that the table, --periods, --outlook and --ics take, with the reason for a refusal.
#pragma once
#include <cstddef>
#include <string>

#include "almanac/site_day_arguments.h"

namespace almanac {

// How many days a range without DAYS holds: one, or the rest of its month.
enum RangeLength { ONE_DAY, REST_OF_MONTH };

// Reads LATITUDE LONGITUDE ZONE MONTH DAY [DAYS] (count texts) for a day of year; DAYS is
// 1 to the days of the year and defaults as length says. With REST_OF_MONTH, DAY may be
// left out too and is then the 1st. False with why set when anything is malformed or out
// of range; the count itself is the caller's to check.
bool parseDayRange(const char* const* texts, size_t count, int year, RangeLength length,
                   SiteDayArguments& site, int& days, std::string& why);

}  // namespace almanac
