// Prints the smoothed activity curve of a place and day, computed as the 640 x 480 chart does.
#include "almanac/activity_curve_report.h"

#include "almanac/site_day_arguments.h"
#include "astro/day_events.h"
#include "chart/activity_curve.h"
#include "chart/chart_layout.h"
#include "chart/chart_sweep.h"
#include "chart/time_base.h"

namespace almanac {
namespace {

constexpr int REPORT_MAX_X = 639;
constexpr int REPORT_MAX_Y = 479;
constexpr int REPORT_TEXT_HEIGHT = 8;

}  // namespace

const char* activityCurveUsage() {
  return "usage: fishin-almanac --curve LATITUDE_DDMM LONGITUDE_DDDMM(west) ZONE(5-10) "
         "MONTH(1-12) DAY";
}

int printActivityCurve(std::FILE* out, int latitude, int longitude, int zone, int month, int day) {
  chart::setChartGeometry(REPORT_MAX_X, REPORT_MAX_Y, REPORT_TEXT_HEIGHT);
  chart::keepCurve() = false;
  chart::zeroActivityCurve();
  chart::prepareTimeBase(month - 1, day);
  astro::computeDayEventsFor(latitude, longitude, zone, month - 1, day,
                             chart::timeBase().chartStart);
  chart::sweepColumns(astro::dayEvents(), chart::timeBase().chartStart, REPORT_MAX_X, nullptr);
  chart::smoothCurve(chart::chartGeometry().displayClass, nullptr);
  const float* curve = chart::activityCurve();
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
