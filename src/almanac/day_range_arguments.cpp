// Parsing a place and a range of days: the five place-and-day texts and the optional count of days.
#include "almanac/day_range_arguments.h"

#include "platform/pc/calendar.h"

namespace almanac {

bool parseDayRange(const char* const* texts, size_t count, int year, RangeLength length,
                   SiteDayArguments& site, int& days, std::string& why) {
  const char* placeAndDay[5] = {texts[0], texts[1], texts[2], texts[3], count > 4 ? texts[4] : "1"};
  if (!parseSiteDayArguments(placeAndDay, site, why, year)) return false;
  if (count > 5) {
    const int daysOfYear = pc::isLeapYear(year) ? 366 : 365;
    return readNumberArgument("days", texts[5], 1, daysOfYear, days, why);
  }
  days = length == ONE_DAY ? 1 : pc::daysInMonth(year, site.month) - site.day + 1;
  return true;
}

}  // namespace almanac
