// The period and outlook reports: arguments, one prediction per day, CSV or JSON lines.
#include "almanac/period_report.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "almanac/almanac_options.h"
#include "almanac/day_range_arguments.h"
#include "almanac/predicted_days.h"

namespace almanac {
namespace {

// The reports' arguments: the place, the first day and how many days.
struct ReportRequest {
  // Filled first: its positional texts and its year are what the site and the days are then read
  // from.
  AlmanacOptions options;
  SiteDayArguments site;
  // Overwritten by parseDayRange when it succeeds, with DAYS or the default that the RangeLength
  // gives.
  int days = 1;
};

// False after a one-line complaint on err when the arguments do not make a request.
bool parseReport(int argc, const char* const* argv, const char* usage, size_t fewest,
                 RangeLength length, ReportRequest& r, std::FILE* err) {
  std::string why;
  // The order matters: parseDayRange reads the first four texts without checking the count, so
  // parseModeArguments must have enforced the fewest before it. The 6 allows the five
  // place-and-day texts plus DAYS. Whichever call fails leaves its reason in why.
  if (parseModeArguments(argc, argv, OPTION_YEAR | OPTION_JSON, usage, fewest, 6, r.options, why) &&
      parseDayRange(r.options.positional.data(), r.options.positional.size(), r.options.year,
                    length, r.site, r.days, why))
    return true;
  complain(err, why);
  return false;
}

// Ends both reports. The rows are written without checking each call, so this is where a failed
// write turns into an exit status.
int finish(std::FILE* out, std::FILE* err) {
  if (std::fflush(out) != 0 || std::ferror(out)) {
    std::fprintf(err, "fishin-almanac: could not write the report: %s\n", std::strerror(errno));
    return REPORT_OUTPUT_FAILED;
  }
  return 0;
}

void printDate(std::FILE* out, const PredictedDay& d) {
  std::fprintf(out, "%04d-%02d-%02d", d.year, d.month, d.day);
}

// Opens a day's row of a JSON array, {"date":"YYYY-MM-DD", after a separator but for the
// first row.
void openJsonRow(std::FILE* out, const PredictedDay& d, bool& first) {
  // The separator goes before a row, not after it, so no comma trails the last one. The object
  // stays open: the caller adds its members, each led by a comma, and the closing brace.
  std::fputs(first ? "{\"date\":\"" : ",\n{\"date\":\"", out);
  first = false;
  printDate(out, d);
  std::fputc('"', out);
}

// A period's fields as JSON members, without the braces.
void printJsonPeriodFields(std::FILE* out, const prediction::Period& p) {
  // No comma comes first, because the fields follow the date in one report and open an object of
  // their own in the other. Strength is rounded to a whole number.
  std::fprintf(out,
               "\"kind\":\"%s\",\"start\":\"%s\",\"event\":\"%s\",\"end\":\"%s\","
               "\"strength\":%.0f",
               prediction::periodKindName(p.kind), p.start, p.eventTime, p.end, p.strength);
}

// The last row ends without a newline, so a filled array needs one before the bracket; an empty
// one already has it from the opening "[\n".
void closeJsonArray(std::FILE* out, bool empty) { std::fputs(empty ? "]\n" : "\n]\n", out); }

}  // namespace

int runPeriods(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
  ReportRequest r;
  // At least 5 texts, so DAY is compulsory here, and a missing DAYS means one day.
  if (!parseReport(argc, argv, "--periods takes LATITUDE LONGITUDE ZONE MONTH DAY [DAYS]", 5,
                   ONE_DAY, r, err))
    return REPORT_BAD_ARGUMENTS;
  const bool json = r.options.json;
  std::fputs(json ? "[\n" : "date,kind,start,event,end,strength\n", out);
  bool first = true;
  // Unranked, so only the days asked for are predicted. Their word stays null, and this report
  // does not print it.
  for (const PredictedDay& d : predictDays(r.site, r.options.year, r.days, false)) {
    for (const prediction::Period& p : d.periods) {
      if (json) {
        openJsonRow(out, d, first);
        std::fputc(',', out);
        printJsonPeriodFields(out, p);
        std::fputc('}', out);
      } else {
        printDate(out, d);
        std::fprintf(out, ",%s,%s,%s,%s,%.0f\n", prediction::periodKindName(p.kind), p.start,
                     p.eventTime, p.end, p.strength);
      }
    }
  }
  // If first is still true, no row was opened.
  if (json) closeJsonArray(out, first);
  return finish(out, err);
}

int runOutlook(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
  ReportRequest r;
  // 4 texts are enough here: without DAY the range starts on the 1st and runs to the end of the
  // month.
  if (!parseReport(argc, argv, "--outlook takes LATITUDE LONGITUDE ZONE MONTH [DAY [DAYS]]", 4,
                   REST_OF_MONTH, r, err))
    return REPORT_BAD_ARGUMENTS;
  const bool json = r.options.json;
  std::fputs(json ? "[\n"
                  : "date,rating,word,phase,lit,first,first_event,first_strength,second,"
                    "second_event,second_strength\n",
             out);
  bool first = true;
  // Ranked, because each row prints d.word, which stays null otherwise. The price is predicting
  // the whole year even for one day.
  for (const PredictedDay& d : predictDays(r.site, r.options.year, r.days, true)) {
    const std::vector<prediction::Period> best = strongestTwo(d);
    if (json) {
      openJsonRow(out, d, first);
      std::fprintf(out, ",\"rating\":%.1f,\"word\":\"%s\",\"phase\":%.2f,\"lit\":%.3f,\"periods\":[",
                   d.rating, d.word, d.phase, d.lit);
      // JSON lists just the periods there are, none to two, while the CSV below pads the missing
      // ones.
      for (size_t i = 0; i < best.size(); ++i) {
        std::fputs(i > 0 ? ",{" : "{", out);
        printJsonPeriodFields(out, best[i]);
        std::fputc('}', out);
      }
      std::fputs("]}", out);
      continue;
    }
    printDate(out, d);
    std::fprintf(out, ",%.1f,%s,%.2f,%.3f", d.rating, d.word, d.phase, d.lit);
    // Each row keeps the 11 columns of the header: five for the day and three for each of two
    // periods. A day with one period ends in three empty fields.
    for (size_t i = 0; i < 2; ++i) {
      if (i < best.size())
        std::fprintf(out, ",%s,%s,%.0f", prediction::periodKindName(best[i].kind),
                     best[i].eventTime, best[i].strength);
      else
        std::fputs(",,,", out);
    }
    std::fputc('\n', out);
  }
  if (json) closeJsonArray(out, first);
  return finish(out, err);
}

}  // namespace almanac
