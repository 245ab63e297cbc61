// fishin-almanac: prints the computed sun and moon days of a place as a table, apart from the main program.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "about/program_version.h"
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
  // Compared as a whole word with strcmp, so a form such as --curve=x does not match.
  const char* option;
  // Its return value becomes the exit status of the program.
  ModeRunner run;
};

// Printed by --help alone. The ranges and defaults in it are enforced by the parsers, so a change
// to either has to be made in both places.
const char* const HELP_TEXT =
    "Sun and moon days of a place, as the fishin' chart computes them.\n"
    "\n"
    "Usage (PLACE is LATITUDE LONGITUDE ZONE):\n"
    "  fishin-almanac [--hours] [--json] [--year YYYY] PLACE MONTH DAY [DAYS]\n"
    "      one line a day: date, sunrise, sunset, moonrise, moonset, phase, nearness\n"
    "  fishin-almanac --curve [--json] [--year YYYY] PLACE MONTH DAY\n"
    "      the 640 values 'x value' of that day's smoothed activity curve\n"
    "  fishin-almanac --chart FILE.png [--paper] [--year YYYY] PLACE MONTH DAY\n"
    "      that day's chart as the program shows it, a 640 x 480 PNG picture\n"
    "  fishin-almanac --periods [--json] [--year YYYY] PLACE MONTH DAY [DAYS]\n"
    "      the day's major, minor, sunrise and sunset periods: times and strength\n"
    "  fishin-almanac --outlook [--json] [--year YYYY] PLACE MONTH [DAY [DAYS]]\n"
    "      each day's rating, its word by rank in the year, and its best periods\n"
    "  fishin-almanac --ics FILE.ics [--alarm MINUTES] [--year YYYY] PLACE MONTH\n"
    "                 [DAY [DAYS]]\n"
    "      a calendar file of the major and strong minor periods, with alarms\n"
    "  fishin-almanac --places [--json]\n"
    "      the built-in gazetteer, one town a line, fields separated by tabs\n"
    "  fishin-almanac --help | --version\n"
    "      this text | the version, the commit it was built from, the data sources\n"
    "\n"
    "  LATITUDE   DDMM north, 1 to 9000 (3702 is 37 degrees 02 minutes north)\n"
    "  LONGITUDE  DDDMM west, 1 to 18000 (8803 is 88 degrees 03 minutes west)\n"
    "  ZONE       whole hours west of Greenwich, 5 to 10\n"
    "  MONTH DAY  the day, MONTH 1 to 12; DAYS how many days (up to 31 December;\n"
    "             default 1, for --outlook and --ics the rest of the month)\n"
    "  --year     the year, 1900 to 2099 (default 1994)\n"
    "  --hours    times as decimal hours instead of hh:mm\n"
    "  --json     the same rows as a JSON array of objects\n"
    "  --paper    the chart as it prints on white paper, 2560 x 1920 (as .PNG port)\n"
    "  --alarm    how many minutes before a period its alarm rings (0-1440, 30)\n"
    "\n"
    "Times are local clock time, in daylight time where TZ has it on that day.\n"
    "--help and --version answer wherever they stand. fishin-almanac(1) tells more.\n";

// Has the signature of a ModeRunner so that it can stand in MODES beside the library's runners.
// Returns 0 after a full listing, 1 when output failed and 2 for bad arguments.
int printPlaces(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
  almanac::AlmanacOptions options;
  std::string why;
  // The two zeros are the fewest and the most positional arguments, so a stray word is refused
  // along with every option but --json.
  if (!almanac::parseModeArguments(argc, argv, almanac::OPTION_JSON,
                                   "--places takes no other arguments", 0, 0, options, why)) {
    almanac::complain(err, why);
    return 2;
  }
  almanac::printGazetteer(out, options.json);
  // Output is buffered, so a full disk may show only when it is flushed; ferror also catches a
  // write that failed earlier, which a later successful flush would hide.
  if (std::fflush(out) != 0 || std::ferror(out)) {
    std::fprintf(err, "fishin-almanac: could not write the listing\n");
    return 1;
  }
  return 0;
}

// The order of the rows does not decide which mode runs: main walks the arguments first and this
// table second, so the first mode option on the command line wins.
const AlmanacMode MODES[] = {
    {"--places", printPlaces},
    {"--curve", almanac::runActivityCurve},
    {"--chart", almanac::runChartPicture},
    {"--periods", almanac::runPeriods},
    {"--outlook", almanac::runOutlook},
    {"--ics", almanac::runCalendarFeed},
};

}  // namespace

int main(int argc, char** argv) {
  // Holds pointers to the argv strings, without the program name, so that a mode option can be
  // taken out without touching argv.
  std::vector<const char*> args(argv + 1, argv + argc);
  // --help and --version answer before anything else, whatever the command line holds.
  for (size_t i = 0; i < args.size(); ++i) {
    if (std::strcmp(args[i], "--help") == 0)
      return about::answer(stdout, stderr, "fishin-almanac", HELP_TEXT);
    if (std::strcmp(args[i], "--version") == 0)
      return about::answerVersion(stdout, stderr, "fishin-almanac");
    // When such an option comes last, this steps past the end and the loop condition stops the
    // scan.
    if (almanac::optionTakesValue(args[i])) ++i;  // its value is no option
  }
  // Has to come before any runner, since they work out daylight time; the answers above need no
  // zone.
  pc::setTimeZone(nullptr);  // the TZ setting decides daylight time
  for (size_t i = 0; i < args.size(); ++i) {
    for (const AlmanacMode& mode : MODES) {
      if (std::strcmp(args[i], mode.option) != 0) continue;
      // Takes out the option alone and leaves its value: "--chart a.png --paper 3702" reaches the
      // runner as "a.png --paper 3702". Erasing shifts the later elements, which does no harm
      // because the loop is left at once.
      args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
      return mode.run(static_cast<int>(args.size()), args.data(), stdout, stderr);
    }
    if (almanac::optionTakesValue(args[i])) ++i;  // its value is no mode
  }
  // No mode option was found, so the arguments go on unchanged. With none at all the count is 0
  // and data() may be null.
  return almanac::runAlmanacTable(static_cast<int>(args.size()), args.data(), stdout, stderr);
}
