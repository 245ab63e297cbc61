// Prints the smoothed activity curve of a place and day, computed as the 640 x 480 chart does.
#include "almanac/activity_curve_report.h"

#include "almanac/site_day_arguments.h"
#include "chart/activity_curve.h"
#include "chart/day_curve.h"

namespace almanac {

const char* activityCurveUsage() {
  return "usage: fishin-almanac --curve LATITUDE_DDMM LONGITUDE_DDDMM(west) ZONE(5-10) "
         "MONTH(1-12) DAY";
}

int printActivityCurve(std::FILE* out, int latitude, int longitude, int zone, int month, int day) {
  const float* curve = chart::computeDayCurve(latitude, longitude, zone, month - 1, day);
  for (int x = 0; x < chart::CURVE_COLUMNS; ++x)
    if (std::fprintf(out, "%d %.6f\n", x, static_cast<double>(curve[x])) < 0)
      return CURVE_REPORT_OUTPUT_FAILED;
  return std::fflush(out) == 0 ? 0 : CURVE_REPORT_OUTPUT_FAILED;
}

int runActivityCurve(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
  SiteDayArguments site;
  if (argc != 5 || !parseSiteDayArguments(argv, site)) {
    std::fprintf(err, "%s\n", activityCurveUsage());
    return CURVE_REPORT_BAD_ARGUMENTS;
  }
  return printActivityCurve(out, site.latitude, site.longitude, site.zone, site.month, site.day);
}

}  // namespace almanac
