// The numbers behind the chart: the smoothed activity curve of a place and day as text lines.
#pragma once
#include <cstdio>

namespace almanac {

constexpr int CURVE_REPORT_BAD_ARGUMENTS = 2;
constexpr int CURVE_REPORT_OUTPUT_FAILED = 1;

// Computes the curve the 640 x 480 chart would show (chart::computeDayCurve) for latitude
// DDMM north, longitude DDDMM west positive, zone hours west of Greenwich, month 1..12
// and day of 1994, and prints 640 lines "x value" (value with six decimals). Gives 0, or
// CURVE_REPORT_OUTPUT_FAILED when the output could not be written.
int printActivityCurve(std::FILE* out, int latitude, int longitude, int zone, int month, int day);

// The same for the arguments LATITUDE_DDMM LONGITUDE_DDDMM ZONE MONTH DAY as text;
// bad arguments get a one-line usage on err and CURVE_REPORT_BAD_ARGUMENTS.
int runActivityCurve(int argc, const char* const* argv, std::FILE* out, std::FILE* err);

const char* activityCurveUsage();

}  // namespace almanac
