// The almanac table: argument checks, one day run per printed day, times as clock text or hours.
#include "almanac/almanac_table.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "almanac/site_day_arguments.h"
#include "astro/day_events.h"
#include "chart/hours_minutes.h"
#include "chart/time_base.h"
#include "platform/pc/calendar.h"
#include "selection/selection.h"

namespace almanac {
namespace {

constexpr int CHOSEN_DAY = 1;  // each printed day is day 1 of its run

// "hh:mm" rounded as the chart rounds its clock texts, or decimal hours.
void printTime(std::FILE* out, bool decimalHours, bool missing, double hours) {
  if (missing) {
    std::fputs(",--:--", out);
  } else if (decimalHours) {
    std::fprintf(out, ",%.6f", hours);
  } else {
    char text[16];
    std::snprintf(text, sizeof text, "%s", chart::formatHoursMinutes(hours));
    if (text[0] == ' ') text[0] = '0';
    std::fprintf(out, ",%s", text);
  }
}

bool riseMissing(int flags) {
  return (flags & (astro::RISE_NOT_FOUND | astro::NEVER_RISES | astro::NO_RISE_SET)) != 0;
}
bool setMissing(int flags) {
  return (flags & (astro::SET_NOT_FOUND | astro::NEVER_RISES | astro::NO_RISE_SET)) != 0;
}

void printDay(std::FILE* out, const AlmanacRequest& r, int year, int month, int day) {
  // The run starts where the chart's window does: 16:00 local standard time of the day before.
  chart::prepareTimeBase(month - 1, day);
  astro::computeDayEventsFor(r.site.latitude, r.site.longitude, r.site.zone, year, month - 1, day,
                             chart::timeBase().chartStart);

  const astro::DayEvents& e = astro::dayEvents();
  const astro::DaySearchFlags& f = astro::daySearchFlags();
  const int k = CHOSEN_DAY;
  std::fprintf(out, "%04d-%02d-%02d", year, month, day);
  printTime(out, r.decimalHours, riseMissing(f.sun[k]), e.sunRise[k]);
  printTime(out, r.decimalHours, setMissing(f.sun[k]), e.sunSet[k]);
  printTime(out, r.decimalHours, riseMissing(f.moon[k]), e.moonRise[k]);
  printTime(out, r.decimalHours, setMissing(f.moon[k]), e.moonSet[k]);
  std::fprintf(out, ",%.2f,%.3f\n", e.moonPhase[k], e.moonNearness[k]);
}

}  // namespace

bool parseAlmanacRequest(int argc, const char* const* argv, AlmanacRequest& r) {
  int i = 0;
  if (i < argc && std::strcmp(argv[i], "--hours") == 0) {
    r.decimalHours = true;
    ++i;
  }
  int positional = argc - i;
  if (positional != 5 && positional != 6) return false;
  const char* const* a = argv + i;
  if (!parseSiteDayArguments(a, r.site)) return false;
  if (positional == 6 && !parseWholeNumber(a[5], 1, ALMANAC_MAX_DAYS, r.days)) return false;
  return true;
}

const char* almanacTableUsage() {
  return "usage: fishin-almanac [--hours] LATITUDE_DDMM LONGITUDE_DDDMM(west) ZONE(5-10) "
         "MONTH(1-12) DAY [DAYS(1-365)]";
}

int runAlmanacTable(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
  AlmanacRequest request;
  if (!parseAlmanacRequest(argc, argv, request)) {
    std::fprintf(err, "%s\n", almanacTableUsage());
    return ALMANAC_BAD_ARGUMENTS;
  }
  std::fputs("date,sunrise,sunset,moonrise,moonset,phase,nearness\n", out);
  int64_t first =
      pc::daysFromCivil(selection::SELECTION_YEAR, request.site.month, request.site.day);
  for (int i = 0; i < request.days; ++i) {
    int year = 0, month = 0, day = 0;
    pc::civilFromDays(first + i, year, month, day);
    if (year != selection::SELECTION_YEAR) break;  // the table ends with 31 December
    printDay(out, request, year, month, day);
  }
  if (std::fflush(out) != 0 || std::ferror(out)) {
    std::fprintf(err, "fishin-almanac: could not write the table: %s\n", std::strerror(errno));
    return ALMANAC_OUTPUT_FAILED;
  }
  return 0;
}

}  // namespace almanac
