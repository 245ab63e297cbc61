// The options the almanac's modes share (--year, --json, --hours, --paper, --alarm) and the one-line complaint about a bad argument.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "selection/selection.h"

namespace almanac {

// Which of the shared options a mode takes.
constexpr unsigned OPTION_YEAR = 1;
constexpr unsigned OPTION_JSON = 2;
constexpr unsigned OPTION_HOURS = 4;
constexpr unsigned OPTION_PAPER = 8;
constexpr unsigned OPTION_ALARM = 16;

constexpr int DEFAULT_ALARM_MINUTES = 30;
constexpr int MOST_ALARM_MINUTES = 1440;

struct AlmanacOptions {
  int year = selection::SELECTION_YEAR;  // --year YYYY
  bool json = false;                     // --json: the rows as JSON objects
  bool decimalHours = false;             // --hours: times as decimal hours
  bool paper = false;                    // --paper: the chart as it comes out on paper
  int alarmMinutes = DEFAULT_ALARM_MINUTES;  // --alarm MINUTES: how long before a period
  std::vector<const char*> positional;   // the other arguments, in order
};

// Splits the arguments into the options a mode takes (anywhere among them) and the rest;
// false with why set for an option the mode does not take or a bad year.
bool parseAlmanacOptions(int argc, const char* const* argv, unsigned accepted,
                         AlmanacOptions& options, std::string& why);

// Whether the argument is an option whose value is the argument after it: --year, --alarm.
bool optionTakesValue(const char* argument);

// parseAlmanacOptions, then the count of the other arguments: from fewest to most, else
// false with why "USAGE, not N arguments".
bool parseModeArguments(int argc, const char* const* argv, unsigned accepted, const char* usage,
                        size_t fewest, size_t most, AlmanacOptions& options, std::string& why);

// Writes "fishin-almanac: WHY (see fishin-almanac --help)" as one line on err.
void complain(std::FILE* err, const std::string& why);

// Writes text as a JSON string, quotes included.
void printJsonString(std::FILE* out, const char* text);

}  // namespace almanac
