// Day numbers from calendar dates and back: Gregorian dates by the civil calendar, older
// ones by the Julian-day rule of the Julian calendar, both on the 1900 epoch.
#include "astro/time_scale.h"

#include <cmath>
#include <cstdint>

#include "platform/pc/calendar.h"

namespace astro {
namespace {

// Day number of 0h UT on 1970-01-01, where the civil calendar counts from.
constexpr int64_t CIVIL_EPOCH_DAY = 25567;
// The first day number of the Gregorian calendar, 1582 October 15.
constexpr double GREGORIAN_START = -115859.0;

}  // namespace

double dayNumberFromDate(int month, double day, int year) {
  bool julian = year < 1582 || (year == 1582 && (month < 10 || (month == 10 && day < 15)));
  if (!julian) {
    int64_t whole = pc::daysFromCivil(year, month, 1) + CIVIL_EPOCH_DAY;
    return static_cast<double>(whole) + day - 0.5;
  }
  int32_t y = year < 0 ? year + 1 : year;
  int32_t m = month;
  if (m < 3) {
    m += 12;
    y -= 1;
  }
  double product = 365.25 * y;
  if (y < 0) product -= 0.75;
  int32_t k = static_cast<int32_t>(product) - 694025;
  int32_t d = static_cast<int32_t>(30.6001 * (m + 1));
  int32_t whole = k + d;
  return static_cast<double>(whole) + day - 0.5;
}

CalendarDate dateFromDayNumber(double dayNumber) {
  double z = std::floor(dayNumber + 0.5);
  double f = (dayNumber + 0.5) - z;
  if (f == 1.0) {
    f = 0.0;
    z += 1.0;
  }
  CalendarDate date;
  if (z >= GREGORIAN_START) {
    int day = 1;
    pc::civilFromDays(static_cast<int64_t>(z) - CIVIL_EPOCH_DAY - 1, date.year, date.month, day);
    date.day = day + f;
    return date;
  }
  double k = std::floor(z / 365.25 + 0.802601);
  double b = z - std::floor(365.25 * k + 0.750001) + 416.0;
  double e = std::floor(b / 30.6001);
  date.month = static_cast<int>(e - 1.0);
  date.day = b - std::floor(30.6001 * e) + f;
  date.year = static_cast<int>(k + 1899.0);
  if (e > 13.5) date.month = static_cast<int>(e - 13.0);
  if (date.month < 2.5) date.year = static_cast<int>(k + 1900.0);
  if (date.year < 1) date.year -= 1;
  return date;
}

double dayStartOf(double dayNumber) { return std::floor(dayNumber - 0.5) + 0.5; }

double hoursIntoDay(double dayNumber) { return (dayNumber - dayStartOf(dayNumber)) * 24.0; }

double degreesFromDegMin(int value) {
  int wholeDegrees = value / 100;
  double minutesPart = value / 100.0 - wholeDegrees;
  return wholeDegrees + minutesPart / 0.6;
}

}  // namespace astro
