// The numbers behind the chart: the smoothed activity curve of a place and day as text lines.
#pragma once
#include <cstdio>

#include "selection/selection.h"

namespace almanac {

constexpr int CURVE_REPORT_BAD_ARGUMENTS = 2;
constexpr int CURVE_REPORT_OUTPUT_FAILED = 1;

// Computes the curve the 640 x 480 chart would show (the prediction of the day, scaled as the chart scales it) for latitude
// DDMM north, longitude DDDMM west positive, zone hours west of Greenwich, month 1..12
// and day of year, and prints 640 lines "x value" (value with six decimals), or with json
// a JSON array of objects {"x":..,"value":..}. Gives 0, or CURVE_REPORT_OUTPUT_FAILED when
// the output could not be written.
int printActivityCurve(std::FILE* out, int latitude, int longitude, int zone, int month, int day,
                       int year = selection::SELECTION_YEAR, bool json = false);

// The same for the arguments [--json] [--year YYYY] LATITUDE_DDMM LONGITUDE_DDDMM ZONE
// MONTH DAY as text; a bad argument gets a line saying which and why on err and
// CURVE_REPORT_BAD_ARGUMENTS.
int runActivityCurve(int argc, const char* const* argv, std::FILE* out, std::FILE* err);

}  // namespace almanac
