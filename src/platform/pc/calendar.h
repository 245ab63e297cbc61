// The civil calendar (proleptic Gregorian): days from 1970-01-01 and back, leap years, weekdays.
#pragma once
#include <cstdint>

namespace pc {

// Days from 1970-01-01 of a civil date (month 1..12), and back.
int64_t daysFromCivil(int year, int month, int day);
void civilFromDays(int64_t days, int& year, int& month, int& day);

// The Gregorian rule: divisible by 4 and not by 100, or divisible by 400.
bool isLeapYear(int year);

// Days of month (1..12) in year.
int daysInMonth(int year, int month);

// The weekday (0 = Sunday .. 6 = Saturday) of a day counted from 1970-01-01.
int weekdayFromDays(int64_t days);

}  // namespace pc
