// Day numbers (days since 1900 January 0.5), calendar dates, range reduction and angle units.
#pragma once

#include <cmath>

namespace astro {

constexpr double PI = 3.141592653589793;
constexpr double TWO_PI = 6.283185307179586;
constexpr double HOURS_PER_DAY = 24.0;

constexpr double radiansFromDegrees(double degrees) { return degrees * PI / 180.0; }
constexpr double degreesFromRadians(double radians) { return radians * 180.0 / PI; }
constexpr double hoursFromRadians(double radians) { return radians * 180.0 / PI / 15.0; }

struct CalendarDate {
  int month = 1;     // 1..12
  double day = 1.0;  // day of the month with the fraction of the day
  int year = 1900;   // negative before year 1; there is no year 0
};

// Day number of a date; day 0.0 is the last day of the previous month. Dates before
// 1582 October 15 are Julian, later ones Gregorian.
double dayNumberFromDate(int month, double day, int year);

CalendarDate dateFromDayNumber(double dayNumber);

// Brings value into [0, range) by adding or subtracting whole ranges.
inline void reduceToRange(double& value, double range) {
  while (value < 0.0) value += range;
  while (value >= range) value -= range;
}

// The 0h UT that begins the UT day containing the instant, and the hours since it.
double dayStartOf(double dayNumber);
double hoursIntoDay(double dayNumber);

// Degrees of a value written as degrees * 100 + minutes (DDMM or DDDMM).
double degreesFromDegMin(int value);

// x - trunc(x): the fraction of a revolution, negative for negative x.
inline double fractionOf(double x) { return x - std::trunc(x); }

}  // namespace astro
