// Day numbers from calendar dates and back, by the Julian-day rule shifted to the 1900 epoch.
#include "astro/time_scale.h"

#include <cmath>
#include <cstdint>

namespace astro {

double dayNumberFromDate(int month, double day, int year) {
  int32_t y = year < 0 ? year + 1 : year;
  int32_t m = month;
  if (m < 3) {
    m += 12;
    y -= 1;
  }
  int32_t b = 0;
  bool julian = year < 1582 || (year == 1582 && (month < 10 || (month == 10 && day < 15)));
  if (!julian) {
    int32_t a = y / 100;
    b = 2 - a + a / 4;
  }
  double product = 365.25 * y;
  if (y < 0) product -= 0.75;
  int32_t k = static_cast<int32_t>(product) - 694025;
  int32_t d = static_cast<int32_t>(30.6001 * (m + 1));
  int32_t whole = b + k + d;
  return static_cast<double>(whole) + day - 0.5;
}

CalendarDate dateFromDayNumber(double dayNumber) {
  double z = std::floor(dayNumber + 0.5);
  double f = (dayNumber + 0.5) - z;
  if (f == 1.0) {
    f = 0.0;
    z += 1.0;
  }
  if (z > -115860.0) {
    double a = std::floor(z / 36524.25 + 0.9983573) + 14.0;
    z = z + 1.0 + a - std::floor(a / 4.0);
  }
  double k = std::floor(z / 365.25 + 0.802601);
  double b = z - std::floor(365.25 * k + 0.750001) + 416.0;
  double e = std::floor(b / 30.6001);
  CalendarDate date;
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
