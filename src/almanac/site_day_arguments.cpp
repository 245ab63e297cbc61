// Parsing of the place-and-day arguments shared by the command-line reports.
#include "almanac/site_day_arguments.h"

#include <cerrno>
#include <cstdlib>

#include "platform/pc/calendar.h"
#include "selection/selection.h"

namespace almanac {
namespace {

bool validMinutes(int degMin) { return std::abs(degMin) % 100 < 60; }

}  // namespace

bool parseWholeNumber(const char* text, long low, long high, int& value) {
  if (text == nullptr || *text == '\0') return false;
  errno = 0;
  char* end = nullptr;
  long parsed = std::strtol(text, &end, 10);
  if (errno != 0 || *end != '\0' || parsed < low || parsed > high) return false;
  value = static_cast<int>(parsed);
  return true;
}

bool parseSiteDayArguments(const char* const* texts, SiteDayArguments& out) {
  return parseWholeNumber(texts[0], -9000, 9000, out.latitude) && validMinutes(out.latitude) &&
         parseWholeNumber(texts[1], -18000, 18000, out.longitude) && validMinutes(out.longitude) &&
         parseWholeNumber(texts[2], 5, 10, out.zone) &&
         parseWholeNumber(texts[3], 1, 12, out.month) &&
         parseWholeNumber(texts[4], 1, pc::daysInMonth(selection::SELECTION_YEAR, out.month),
                          out.day);
}

}  // namespace almanac
