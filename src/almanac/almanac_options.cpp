// The almanac's shared options, its complaint line and JSON strings.
#include "almanac/almanac_options.h"

#include <cstring>

#include "almanac/site_day_arguments.h"

namespace almanac {
namespace {

struct OptionName {
  const char* name;
  unsigned flag;
};
// A new option needs a row here and a branch of its own in parseAlmanacOptions, whose last branch
// takes what is left as --year. If it has a value, optionTakesValue must know it too.
const OptionName OPTIONS[] = {{"--year", OPTION_YEAR},
                              {"--json", OPTION_JSON},
                              {"--hours", OPTION_HOURS},
                              {"--paper", OPTION_PAPER},
                              {"--alarm", OPTION_ALARM}};

// Whether the text is written as an option ("--" and a letter): numbers, even negative
// ones, are positional arguments.
bool looksLikeOption(const char* text) {
  // The tests run from left to right and stop at the terminating zero, so an empty text or a lone
  // "-" is not read past its end. "-5" and a bare "--" count as positional.
  return text[0] == '-' && text[1] == '-' && text[2] != '\0';
}

// The option's flag, or 0 for a text that is no option of the almanac.
unsigned optionFlag(const char* text) {
  // The whole text must match: "--year=1995" gives 0 and is reported as unknown.
  for (const OptionName& o : OPTIONS)
    if (std::strcmp(text, o.name) == 0) return o.flag;
  return 0;
}

// "1 argument", "5 arguments".
std::string argumentCount(size_t count) {
  return std::to_string(count) + (count == 1 ? " argument" : " arguments");
}

}  // namespace

bool parseAlmanacOptions(int argc, const char* const* argv, unsigned accepted,
                         AlmanacOptions& options, std::string& why) {
  for (int i = 0; i < argc; ++i) {
    const char* a = argv[i];
    if (!looksLikeOption(a)) {
      options.positional.push_back(a);
      continue;
    }
    const unsigned flag = optionFlag(a);
    // One test catches both refusals, because an unknown option has flag 0. With --year and --json
    // accepted (1 | 2 = 3), --hours gives 4 & 3 = 0 and is refused; its flag is not 0, so the
    // message says that it does not go with this mode.
    if ((flag & accepted) == 0) {
      why = std::string("option ") + a + (flag ? " does not go with this mode" : " is unknown");
      return false;
    }
    if (flag == OPTION_JSON) {
      options.json = true;
    } else if (flag == OPTION_HOURS) {
      options.decimalHours = true;
    } else if (flag == OPTION_PAPER) {
      options.paper = true;
    } else if (flag == OPTION_ALARM) {
      if (i + 1 >= argc) {
        why = "--alarm needs the minutes after it";
        return false;
      }
      // Stepping i consumes the value, so the loop does not take it for a positional argument. The
      // minutes may run from 0 to MOST_ALARM_MINUTES, a whole day.
      if (!readNumberArgument("--alarm", argv[++i], 0, MOST_ALARM_MINUTES, options.alarmMinutes,
                              why))
        return false;
    } else {
      // Only --year can get here, as the other accepted flags have branches above. The bound is
      // checked before argv is read one further on.
      if (i + 1 >= argc) {
        why = "--year needs a year after it";
        return false;
      }
      const char* problem = selection::yearProblem(argv[++i]);
      if (problem) {
        // An empty year is shown as "" so that the message does not have a gap where the value
        // belongs.
        why = std::string("--year ") + (*argv[i] ? argv[i] : "\"\"") + ": the year " + problem;
        return false;
      }
      // The result needs no check, because yearProblem has just found nothing wrong with the same
      // text. If the option is repeated, the last year counts.
      selection::parseYear(argv[i], options.year);
    }
  }
  return true;
}

bool optionTakesValue(const char* argument) {
  return (optionFlag(argument) & (OPTION_YEAR | OPTION_ALARM)) != 0;
}

bool parseModeArguments(int argc, const char* const* argv, unsigned accepted, const char* usage,
                        size_t fewest, size_t most, AlmanacOptions& options, std::string& why) {
  if (!parseAlmanacOptions(argc, argv, accepted, options, why)) return false;
  const size_t count = options.positional.size();
  // Both limits are included, so a mode with a fixed number of arguments passes the same number
  // twice.
  if (count >= fewest && count <= most) return true;
  why = std::string(usage) + ", not " + argumentCount(count);
  return false;
}

void complain(std::FILE* err, const std::string& why) {
  std::fprintf(err, "fishin-almanac: %s (see fishin-almanac --help)\n", why.c_str());
}

void printJsonString(std::FILE* out, const char* text) {
  std::fputc('"', out);
  for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c; ++c) {
    if (*c == '"' || *c == '\\')
      std::fprintf(out, "\\%c", *c);
    else if (*c < 0x20)
      std::fprintf(out, "\\u%04x", *c);
    else
      std::fputc(*c, out);
  }
  std::fputc('"', out);
}

}  // namespace almanac
