// The almanac table: computed days at a place printed as comma-separated lines.
#pragma once
#include <cstdio>

#include "almanac/site_day_arguments.h"

namespace almanac {

constexpr int ALMANAC_BAD_ARGUMENTS = 2;
constexpr int ALMANAC_OUTPUT_FAILED = 1;

constexpr int ALMANAC_MAX_DAYS = 365;

// What the table's arguments ask for.
struct AlmanacRequest {
  bool decimalHours = false;  // --hours: times as decimal hours instead of hh:mm
  SiteDayArguments site;
  int days = 1;  // 1..ALMANAC_MAX_DAYS
};

// Reads [--hours] LATITUDE LONGITUDE ZONE MONTH DAY [DAYS]; false when anything is missing,
// extra, malformed or out of range.
bool parseAlmanacRequest(int argc, const char* const* argv, AlmanacRequest& request);

// The one-line usage text of the table (without a newline).
const char* almanacTableUsage();

// Runs the table for the arguments after the program name:
//   [--hours] LATITUDE_DDMM LONGITUDE_DDDMM ZONE MONTH DAY [DAYS]
// Prints the header and one line per day to out and returns 0; bad arguments get the
// usage line on err and ALMANAC_BAD_ARGUMENTS, a failed write ALMANAC_OUTPUT_FAILED.
int runAlmanacTable(int argc, const char* const* argv, std::FILE* out, std::FILE* err);

}  // namespace almanac
