// fishin-almanac: prints the computed sun and moon days of a place as a table, apart from the main program.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "almanac/activity_curve_report.h"
#include "almanac/almanac_options.h"
#include "almanac/almanac_table.h"
#include "almanac/calendar_feed.h"
#include "almanac/chart_picture.h"
#include "almanac/gazetteer_listing.h"
#include "almanac/period_report.h"
#include "platform/pc/clock.h"

namespace {

using ModeRunner = int (*)(int argc, const char* const* argv, std::FILE* out, std::FILE* err);

// Modes chosen by their option, wherever it stands among the arguments; the runner gets
// the other arguments in order. Without one of these options the table runs.
struct AlmanacMode {
  const char* option;
  ModeRunner run;
};

const char* const HELP_TEXT =
    "Sun and moon days of a place, as the fishin' chart computes them.\n"
    "\n"
    "  fishin-almanac [--hours] [--json] [--year YYYY] LATITUDE LONGITUDE ZONE MONTH DAY [DAYS]\n"
    "      one line per day: date, sunrise, sunset, moonrise, moonset, phase, nearness\n"
    "  fishin-almanac --curve [--json] [--year YYYY] LATITUDE LONGITUDE ZONE MONTH DAY\n"
    "      the 640 values 'x value' of that day's smoothed activity curve\n"
    "  fishin-almanac --chart FILE.png [--year YYYY] LATITUDE LONGITUDE ZONE MONTH DAY\n"
    "      that day's chart as the program shows it, a 640 x 480 PNG picture\n"
    "  fishin-almanac --periods [--json] [--year YYYY] LATITUDE LONGITUDE ZONE MONTH DAY [DAYS]\n"
    "      one line per major, minor, sunrise and sunset period: date, kind, start, event, end,\n"
    "      strength (0 to 100, the chart's scale)\n"
    "  fishin-almanac --outlook [--json] [--year YYYY] LATITUDE LONGITUDE ZONE MONTH [DAY [DAYS]]\n"
    "      one line per day: date, rating (0 to 100), its word by rank in the year (Best: top\n"
    "      tenth, Good: rest of the top half, Fair: third quarter, Poor: bottom quarter), phase,\n"
    "      lit fraction, the two strongest periods; a month, or from DAY to the month's end\n"
    "  fishin-almanac --ics FILE.ics [--alarm MINUTES] [--year YYYY] LATITUDE LONGITUDE ZONE\n"
    "                 MONTH [DAY [DAYS]]\n"
    "      an iCalendar file of the major periods and the minor ones stronger than 50, each\n"
    "      with an alarm before it, for a phone or desktop calendar\n"
    "  fishin-almanac --places [--json]\n"
    "      the built-in gazetteer, one town a line, fields separated by tabs\n"
    "  fishin-almanac --help\n"
    "      this text\n"
    "\n"
    "  LATITUDE   DDMM north, 1 to 9000 (3702 is 37 degrees 02 minutes north)\n"
    "  LONGITUDE  DDDMM west, 1 to 18000 (8803 is 88 degrees 03 minutes west)\n"
    "  ZONE       whole hours west of Greenwich, 5 to 10\n"
    "  MONTH DAY  the day, MONTH 1 to 12; DAYS how many days (default 1, up to 31 December)\n"
    "  --year     the year, 1900 to 2099 (default 1994)\n"
    "  --hours    times as decimal hours instead of hh:mm\n"
    "  --json     the same rows as a JSON array of objects\n"
    "  --alarm    minutes before a period that its alarm rings, 0 to 1440 (default 30)\n"
    "\n"
    "Times are local clock time, in daylight time where the TZ setting has it on that day.\n";

int printHelp(int argc, const char* const*, std::FILE* out, std::FILE* err) {
  if (argc != 0) {
    almanac::complain(err, "--help takes no other arguments");
    return 2;
  }
  std::fputs(HELP_TEXT, out);
  return 0;
}

int printPlaces(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
  almanac::AlmanacOptions options;
  std::string why;
  if (!almanac::parseModeArguments(argc, argv, almanac::OPTION_JSON,
                                   "--places takes no other arguments", 0, 0, options, why)) {
    almanac::complain(err, why);
    return 2;
  }
  almanac::printGazetteer(out, options.json);
  if (std::fflush(out) != 0 || std::ferror(out)) {
    std::fprintf(err, "fishin-almanac: could not write the listing\n");
    return 1;
  }
  return 0;
}

const AlmanacMode MODES[] = {
    {"--help", printHelp},
    {"--places", printPlaces},
    {"--curve", almanac::runActivityCurve},
    {"--chart", almanac::runChartPicture},
    {"--periods", almanac::runPeriods},
    {"--outlook", almanac::runOutlook},
    {"--ics", almanac::runCalendarFeed},
};

}  // namespace

int main(int argc, char** argv) {
  pc::setTimeZone(nullptr);  // the TZ setting decides daylight time
  std::vector<const char*> args(argv + 1, argv + argc);
  for (size_t i = 0; i < args.size(); ++i) {
    for (const AlmanacMode& mode : MODES) {
      if (std::strcmp(args[i], mode.option) != 0) continue;
      args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
      return mode.run(static_cast<int>(args.size()), args.data(), stdout, stderr);
    }
    // The values of --year and --alarm are no modes.
    if (std::strcmp(args[i], "--year") == 0 || std::strcmp(args[i], "--alarm") == 0) ++i;
  }
  return almanac::runAlmanacTable(static_cast<int>(args.size()), args.data(), stdout, stderr);
}
