// The almanac table: computed days at a place printed as comma-separated lines.
#pragma once
#include <cstdio>
#include <string>

#include "almanac/site_day_arguments.h"

namespace almanac {

constexpr int ALMANAC_BAD_ARGUMENTS = 2;
constexpr int ALMANAC_OUTPUT_FAILED = 1;

// What the table's arguments ask for.
struct AlmanacRequest {
  bool decimalHours = false;  // --hours: times as decimal hours instead of hh:mm
  bool json = false;          // --json: a JSON array of one object per day
  int year = selection::SELECTION_YEAR;  // --year
  SiteDayArguments site;
  int days = 1;  // 1 .. the days of the year
};

// Reads [--hours] [--json] [--year YYYY] LATITUDE LONGITUDE ZONE MONTH DAY [DAYS] (the
// options anywhere); false with why set when anything is missing, extra, malformed or out
// of range.
bool parseAlmanacRequest(int argc, const char* const* argv, AlmanacRequest& request,
                         std::string& why);

// Runs the table for the arguments after the program name:
//   [--hours] [--json] [--year YYYY] LATITUDE_DDMM LONGITUDE_DDDMM ZONE MONTH DAY [DAYS]
// Prints the header and one line per day to out (or the JSON array) and returns 0; bad
// arguments get a line saying which and why on err and ALMANAC_BAD_ARGUMENTS, a failed
// write ALMANAC_OUTPUT_FAILED.
int runAlmanacTable(int argc, const char* const* argv, std::FILE* out, std::FILE* err);

}  // namespace almanac
