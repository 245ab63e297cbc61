// fishin-almanac --periods and --outlook: the day's periods, and a day's rating with its strongest periods.
#pragma once
#include <cstdio>

namespace almanac {

constexpr int REPORT_BAD_ARGUMENTS = 2;
constexpr int REPORT_OUTPUT_FAILED = 1;

// --periods [--json] [--year YYYY] LATITUDE LONGITUDE ZONE MONTH DAY [DAYS]: one line per
// period of each day, "date,kind,start,event,end,strength", in time order (or a JSON array
// of objects with those fields).
int runPeriods(int argc, const char* const* argv, std::FILE* out, std::FILE* err);

// --outlook [--json] [--year YYYY] LATITUDE LONGITUDE ZONE MONTH [DAY [DAYS]]: one line per
// day, "date,rating,word,phase,lit" and its two strongest periods (kind, event time,
// strength); without DAY the whole month, without DAYS to the end of the month.
int runOutlook(int argc, const char* const* argv, std::FILE* out, std::FILE* err);

}  // namespace almanac
