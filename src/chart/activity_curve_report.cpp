// Prints the smoothed activity curve of a place and day, computed as the 640 x 480 chart does.
#include "chart/activity_curve_report.h"

#include <cerrno>
#include <cstdlib>

#include "astro/day_events.h"
#include "chart/activity_curve.h"
#include "chart/chart_layout.h"
#include "chart/chart_sweep.h"
#include "chart/time_base.h"
#include "shell/selection.h"

namespace chart {
namespace {

constexpr int REPORT_MAX_X = 639;
constexpr int REPORT_MAX_Y = 479;
constexpr int REPORT_TEXT_HEIGHT = 8;

// Accepts a whole decimal number only: "12x" fails because end stops at the x, and "0830" reads as
// 830, not octal. errno is cleared first because strtol sets it on overflow but never resets it.
// value is written only on success.
bool parseInteger(const char* text, long low, long high, int& value) {
  if (!text || !*text) return false;
  errno = 0;
  char* end = nullptr;
  long parsed = std::strtol(text, &end, 10);
  if (errno != 0 || *end != '\0' || parsed < low || parsed > high) return false;
  value = static_cast<int>(parsed);
  return true;
}

// Degrees and minutes: the last two digits are minutes below 60.
bool validMinutes(int degMin) { return std::abs(degMin) % 100 < 60; }

// month is 1 to 12 and indexes the table unchecked, so the caller must have tested it.
int monthDays(int month) {
  static const int DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int days = DAYS[month - 1];
  if (month == 2 && shell::isLeapYear(shell::SELECTION_YEAR)) ++days;
  return days;
}

}  // namespace

const char* activityCurveUsage() {
  return "usage: fishin-almanac --curve LATITUDE_DDMM LONGITUDE_DDDMM(west) ZONE(5-10) "
         "MONTH(1-12) DAY";
}

// The steps depend on each other: the geometry supplies the display class for smoothCurve, the
// curve must be zero before contributions are added, and prepareTimeBase sets the chartStart that
// the event computation and the sweep both use. Months are counted from 0 past this point, hence
// month - 1.
int printActivityCurve(std::FILE* out, int latitude, int longitude, int zone, int month, int day) {
  setChartGeometry(REPORT_MAX_X, REPORT_MAX_Y, REPORT_TEXT_HEIGHT);
  keepCurve() = false;
  zeroActivityCurve();
  prepareTimeBase(month - 1, day);
  astro::computeDayEventsFor(latitude, longitude, zone, month - 1, day, timeBase().chartStart);
  sweepColumns(astro::dayEvents(), timeBase().chartStart, REPORT_MAX_X, nullptr);
  smoothCurve(chartGeometry().displayClass, nullptr);
  const float* curve = activityCurve();
  for (int x = 0; x < CURVE_COLUMNS; ++x)
    if (std::fprintf(out, "%d %.6f\n", x, static_cast<double>(curve[x])) < 0)
      return CURVE_REPORT_OUTPUT_FAILED;
  // Output is buffered, so a write error may show only at the flush.
  return std::fflush(out) == 0 ? 0 : CURVE_REPORT_OUTPUT_FAILED;
}

// argv[0] is the latitude, not the program name. The checks run left to right and stop at the
// first failure, so monthDays sees only a month already found to be 1 to 12. A longitude of 16075
// is within range but fails on its 75 minutes.
int runActivityCurve(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
  int latitude, longitude, zone, month, day;
  bool ok = argc == 5 && parseInteger(argv[0], -9000, 9000, latitude) && validMinutes(latitude) &&
            parseInteger(argv[1], -18000, 18000, longitude) && validMinutes(longitude) &&
            parseInteger(argv[2], 5, 10, zone) && parseInteger(argv[3], 1, 12, month) &&
            parseInteger(argv[4], 1, monthDays(month), day);
  if (!ok) {
    std::fprintf(err, "%s\n", activityCurveUsage());
    return CURVE_REPORT_BAD_ARGUMENTS;
  }
  return printActivityCurve(out, latitude, longitude, zone, month, day);
}

}  // namespace chart
