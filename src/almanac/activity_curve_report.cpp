// Prints the smoothed activity curve of a place and day, computed as the 640 x 480 chart does.
#include "almanac/activity_curve_report.h"

#include <memory>
#include <string>

#include "almanac/almanac_options.h"
#include "almanac/site_day_arguments.h"
#include "chart/activity_curve.h"
#include "chart/chart_layout.h"
#include "prediction/day_prediction.h"

namespace almanac {
namespace {

// The highest y of a screen 480 rows high, counted from 0. displayClassFor picks the scaling by
// it, so another value could give numbers that differ from the 640 x 480 chart.
constexpr int CURVE_MAX_Y = 479;  // the 640 x 480 layout

}  // namespace

int printActivityCurve(std::FILE* out, int latitude, int longitude, int zone, int month, int day,
                       int year, bool json) {
  // The 640 x 480 chart's curve, scaled from the same prediction the chart draws.
  auto p = std::make_unique<prediction::DayPrediction>();
  // The request counts months from 0, so March goes in as 2, and it takes the year before the
  // month, unlike the parameters of this function.
  prediction::computeDayPrediction({latitude, longitude, zone, year, month - 1, day}, *p);
  float curve[chart::CURVE_COLUMNS];
  chart::scaleCurve(*p, chart::displayClassFor(CURVE_MAX_Y), curve);
  if (json && std::fputs("[\n", out) < 0) return CURVE_REPORT_OUTPUT_FAILED;
  for (int x = 0; x < chart::CURVE_COLUMNS; ++x) {
    const double value = static_cast<double>(curve[x]);
    // JSON allows no comma after the last element, so the last column is printed without one.
    const bool last = x == chart::CURVE_COLUMNS - 1;
    const int written = json ? std::fprintf(out, "{\"x\":%d,\"value\":%.6f}%s\n", x, value,
                                            last ? "" : ",")
                             : std::fprintf(out, "%d %.6f\n", x, value);
    // The first failed line ends the report, since the rest would go to the same broken output.
    if (written < 0) return CURVE_REPORT_OUTPUT_FAILED;
  }
  if (json && std::fputs("]\n", out) < 0) return CURVE_REPORT_OUTPUT_FAILED;
  // Lines still in the buffer can fail here for the first time, so success is claimed only after
  // the flush.
  return std::fflush(out) == 0 ? 0 : CURVE_REPORT_OUTPUT_FAILED;
}

int runActivityCurve(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
  AlmanacOptions options;
  SiteDayArguments site;
  std::string why;
  // The order of the two checks matters. The first fills options and makes sure of exactly five
  // positional arguments; only then may the second read them from the bare pointer and use the
  // year. Whichever fails has set why.
  if (!parseModeArguments(argc, argv, OPTION_YEAR | OPTION_JSON,
                          "--curve takes LATITUDE LONGITUDE ZONE MONTH DAY", 5, 5, options, why) ||
      !parseSiteDayArguments(options.positional.data(), site, why, options.year)) {
    complain(err, why);
    return CURVE_REPORT_BAD_ARGUMENTS;
  }
  return printActivityCurve(out, site.latitude, site.longitude, site.zone, site.month, site.day,
                            options.year, options.json);
}

}  // namespace almanac
