// Reading the program's command line before anything starts, and the text of --help.
#include "shell/program_arguments.h"

#include <cstring>

#include "selection/selection.h"

namespace shell {

// Supplies the help text and reads the arguments in two passes. The first only looks for help and
// version requests, so these win over a bad year elsewhere on the line. The second validates each
// year and stores it in the shared Selection, which therefore stays untouched when help or version
// is answered.
const char* const HELP_TEXT =
    "Usage: fishin [--year YYYY]\n"
    "Predicts the daily activity of fish and game for one place and one day, from the\n"
    "sun and the moon, on a chart in the terminal (at least 80 x 25 cells).\n"
    "\n"
    "  --year YYYY  predict for the year YYYY, 1900 to 2099 (default 1994)\n"
    "  --help       show this text and exit\n"
    "  --version    show the version, the commit and the data sources, and exit\n"
    "\n"
    "The program starts on today's month and day (FISHIN_TODAY=YYYY-MM-DD names\n"
    "another) and keeps its place, printer and special places in userpro.fil in the\n"
    "current directory. TZ decides daylight time; PRINTER or LPDEST name the CUPS\n"
    "printer; NO_COLOR asks for monochrome. The READ.ME and fishin(1) tell the rest.\n";

int readProgramArguments(int argc, const char* const* argv, std::FILE* err) {
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) return ARGUMENTS_HELP;
    if (std::strcmp(argv[i], "--version") == 0) return ARGUMENTS_VERSION;
    if (std::strcmp(argv[i], "--year") == 0) ++i;  // its value is no option
  }
  // With "--year 1800 --help" this loop is never reached, so the bad year goes unreported.
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--year") != 0) continue;
    if (i + 1 >= argc) {
      std::fprintf(err, "fishin: --year needs a year after it, 1900 to 2099\n");
      return ARGUMENTS_BAD;
    }
    // Stepping over the value here keeps it from being read as an option on the next round.
    const char* text = argv[++i];
    int year = 0;
    if (!selection::parseYear(text, year)) {
      // An empty argument is shown as a pair of quotes, so the message still names something
      // visible.
      std::fprintf(err, "fishin: --year %s: the year %s\n", *text ? text : "\"\"",
                   selection::yearProblem(text));
      return ARGUMENTS_BAD;
    }
    // When --year is repeated, the last one wins.
    selection::current().year = static_cast<int16_t>(year);
  }
  return ARGUMENTS_OK;
}

}  // namespace shell
