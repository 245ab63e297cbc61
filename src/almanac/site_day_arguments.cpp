// Parsing of the place-and-day arguments shared by the command-line reports, with the reason for a refusal.
#include "almanac/site_day_arguments.h"

#include <cerrno>
#include <cstdlib>

#include "platform/pc/calendar.h"

namespace almanac {
namespace {

// Degrees and minutes written DDMM or DDDMM, above zero, minutes below 60.
bool readDegreesMinutes(const char* what, const char* text, long high, int& value,
                        std::string& why) {
  // The range check alone is not enough: 3760 lies within 1 to 9000 but has 60 minutes. In that
  // case value has already been overwritten when false is returned.
  if (!readNumberArgument(what, text, 1, high, value, why)) return false;
  if (value % 100 < 60) return true;
  why = std::string(what) + " " + text + ": minutes " + std::to_string(value % 100) +
        " are not 0 to 59";
  return false;
}

}  // namespace

// On failure value stays as it was, so a caller's default survives a refused text.
bool parseWholeNumber(const char* text, long low, long high, int& value) {
  if (text == nullptr || *text == '\0') return false;
  // strtol reports overflow through errno and does not clear it on success, so an old error would
  // otherwise refuse a good number.
  errno = 0;
  char* end = nullptr;
  long parsed = std::strtol(text, &end, 10);
  // The character at end must be the terminator, which refuses "12x" as well as "abc", where
  // nothing was converted. The bounds must fit in an int for the cast below to keep the value.
  if (errno != 0 || *end != '\0' || parsed < low || parsed > high) return false;
  value = static_cast<int>(parsed);
  return true;
}

bool readNumberArgument(const char* what, const char* text, long low, long high, int& value,
                        std::string& why) {
  if (parseWholeNumber(text, low, high, value)) return true;
  const std::string shown = std::string(what) + " \"" + (text ? text : "") + "\"";
  int outside = 0;
  // The second parse, with a far wider range, only chooses the message: for a month, "13" is a
  // number outside 1 to 12, while "1x" is no whole number. A null text fails here too, so it is
  // not appended in the first branch.
  if (parseWholeNumber(text, -2147483647L, 2147483647L, outside))
    why = std::string(what) + " " + text + " is not " + std::to_string(low) + " to " +
          std::to_string(high);
  else
    why = shown + " is not a whole number";
  return false;
}

bool parseSiteDayArguments(const char* const* texts, SiteDayArguments& out, std::string& why,
                           int year) {
  if (!readDegreesMinutes("latitude", texts[0], 9000, out.latitude, why) ||
      !readDegreesMinutes("longitude", texts[1], 18000, out.longitude, why) ||
      !readNumberArgument("zone", texts[2], 5, 10, out.zone, why) ||
      !readNumberArgument("month", texts[3], 1, 12, out.month, why))
    return false;
  // The month has been checked by now, which both this call and the index into monthNames below
  // rely on.
  const int length = pc::daysInMonth(year, out.month);
  if (readNumberArgument("day", texts[4], 1, length, out.day, why)) return true;
  // For February 1994, day 30 gets the month and year added after "is not 1 to 28", while 32 does
  // not, as no month has it. This parse stores the refused day in out, although the result is
  // false.
  if (parseWholeNumber(texts[4], 1, 31, out.day))  // a day that other months have
    why += " in " + std::string(selection::monthNames[out.month - 1]) + " " + std::to_string(year);
  return false;
}

}  // namespace almanac
