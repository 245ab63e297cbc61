// The almanac table: argument checks, one day run per printed day, times as clock text or hours.
#include "almanac/almanac_table.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include "almanac/almanac_options.h"
#include "almanac/day_range_arguments.h"
#include "almanac/site_day_arguments.h"
#include "astro/day_events.h"
#include "chart/hours_minutes.h"
#include "platform/pc/calendar.h"
#include "prediction/day_prediction.h"
#include "prediction/shared_astronomy.h"

namespace almanac {
namespace {

constexpr int CHOSEN_DAY = 1;  // each printed day is day 1 of its run

// "hh:mm" rounded as the chart rounds its clock texts.
std::string clockText(double hours) {
  char text[16];
  // The text is copied first, so that the change below touches only this buffer and not what the
  // chart's function returned.
  std::snprintf(text, sizeof text, "%s", chart::formatHoursMinutes(hours));
  // A one-digit hour with a blank before it gets a zero, " 7:05" becoming "07:05", which keeps the
  // column at one width.
  if (text[0] == ' ') text[0] = '0';
  return text;
}

// One time field: ",hh:mm" or ",hours", ",--:--" when missing; in JSON a string, a number
// or null.
void printTime(std::FILE* out, const AlmanacRequest& r, const char* name, bool missing,
               double hours) {
  // Each field brings its own leading comma, which works because printDay has already written the
  // date. missing is tested before the hours are used, so their value does not matter when there
  // was no such event.
  if (r.json) {
    std::fprintf(out, ",\"%s\":", name);
    if (missing)
      std::fputs("null", out);
    else if (r.decimalHours)
      std::fprintf(out, "%.6f", hours);
    else
      std::fprintf(out, "\"%s\"", clockText(hours).c_str());
  } else if (missing) {
    std::fputs(",--:--", out);
  } else if (r.decimalHours) {
    std::fprintf(out, ",%.6f", hours);
  } else {
    std::fprintf(out, ",%s", clockText(hours).c_str());
  }
}

bool riseMissing(int flags) {
  // A body that never rises, or has no rise and set, loses both times, so those two flags are in
  // this test and in setMissing. RISE_NOT_FOUND alone blanks only the rise, and the day's set is
  // still printed.
  return (flags & (astro::RISE_NOT_FOUND | astro::NEVER_RISES | astro::NO_RISE_SET)) != 0;
}
bool setMissing(int flags) {
  return (flags & (astro::SET_NOT_FOUND | astro::NEVER_RISES | astro::NO_RISE_SET)) != 0;
}

void printDay(std::FILE* out, const AlmanacRequest& r, int year, int month, int day, bool first,
              prediction::SharedAstronomy& shared) {
  // The run starts where the chart's window does: 16:00 local standard time of the day
  // before. Neighbouring days share their astronomy days.
  const prediction::PredictionRequest request{r.site.latitude, r.site.longitude, r.site.zone,
                                              year,           month - 1,       day};
  astro::DayEvents e;
  astro::DaySearchFlags f;
  double elongation[astro::EVENT_DAYS];
  // The call fills arrays with one entry per day of the run, and the printing below reads entry
  // CHOSEN_DAY of each. elongation is only there because the call needs somewhere to put it; the
  // table does not print it.
  prediction::computeFourDays(
      request, prediction::chartStartOf(prediction::selectedMidnightOf(year, month - 1, day)),
      shared, nullptr, e, f, elongation);
  const int k = CHOSEN_DAY;
  // The separator stands before every object but the first, so no object has to know whether
  // another follows. That matters because the caller's loop can stop early at the end of the year.
  if (r.json)
    std::fprintf(out, "%s{\"date\":\"%04d-%02d-%02d\"", first ? "" : ",\n", year, month, day);
  else
    std::fprintf(out, "%04d-%02d-%02d", year, month, day);
  printTime(out, r, "sunrise", riseMissing(f.sun[k]), e.sunRise[k]);
  printTime(out, r, "sunset", setMissing(f.sun[k]), e.sunSet[k]);
  printTime(out, r, "moonrise", riseMissing(f.moon[k]), e.moonRise[k]);
  printTime(out, r, "moonset", setMissing(f.moon[k]), e.moonSet[k]);
  if (r.json)
    std::fprintf(out, ",\"phase\":%.2f,\"nearness\":%.3f}", e.moonPhase[k], e.moonNearness[k]);
  else
    std::fprintf(out, ",%.2f,%.3f\n", e.moonPhase[k], e.moonNearness[k]);
}

}  // namespace

bool parseAlmanacRequest(int argc, const char* const* argv, AlmanacRequest& r, std::string& why) {
  AlmanacOptions options;
  if (!parseModeArguments(argc, argv, OPTION_YEAR | OPTION_JSON | OPTION_HOURS,
                          "the table takes LATITUDE LONGITUDE ZONE MONTH DAY [DAYS]", 5, 6, options,
                          why))
    return false;
  r.decimalHours = options.decimalHours;
  r.json = options.json;
  r.year = options.year;
  // r.year must be set by now, since the day range is checked against it. The count check above
  // has made sure of five or six arguments.
  return parseDayRange(options.positional.data(), options.positional.size(), r.year, ONE_DAY,
                       r.site, r.days, why);
}

int runAlmanacTable(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
  AlmanacRequest request;
  std::string why;
  if (!parseAlmanacRequest(argc, argv, request, why)) {
    complain(err, why);
    return ALMANAC_BAD_ARGUMENTS;
  }
  std::fputs(request.json ? "[\n" : "date,sunrise,sunset,moonrise,moonset,phase,nearness\n", out);
  // Counting in day numbers leaves month ends and leap days to civilFromDays: the day after 28
  // February comes out as 29 February or 1 March by itself.
  int64_t first = pc::daysFromCivil(request.year, request.site.month, request.site.day);
  // Declared outside the loop so that the astronomy worked out for one printed day is still there
  // for the next; inside it, every day would start from nothing.
  prediction::SharedAstronomy shared;
  for (int i = 0; i < request.days; ++i) {
    int year = 0, month = 0, day = 0;
    pc::civilFromDays(first + i, year, month, day);
    if (year != request.year) break;  // the table ends with 31 December
    printDay(out, request, year, month, day, i == 0, shared);
  }
  // The last object ends without a line break, so one is written before the closing bracket.
  if (request.json) std::fputs("\n]\n", out);
  // The prints above go unchecked. ferror finds a write that failed along the way, and the flush
  // finds one that fails only now.
  if (std::fflush(out) != 0 || std::ferror(out)) {
    std::fprintf(err, "fishin-almanac: could not write the table: %s\n", std::strerror(errno));
    return ALMANAC_OUTPUT_FAILED;
  }
  return 0;
}

}  // namespace almanac
