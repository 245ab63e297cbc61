// The clock of our PC: time of day, local-time conversion from TZ, pauses; a virtual clock for tests.
#pragma once
#include <cstdint>

namespace pc {

// Seconds since 1970-01-01 00:00 UTC, as a 64-bit signed count. The system clock is moved
// by whole days (see dayShift) when FISHIN_TODAY names a day; the variable is read once,
// on the first reading of the system clock.
int64_t currentTime();

// The years a day shift may land in.
constexpr int DAY_SHIFT_FIRST_YEAR = 1900;
constexpr int DAY_SHIFT_LAST_YEAR = 2099;

// The seconds to add to an instant so that its local date becomes the date "YYYY-MM-DD"
// while its clock time stays (daylight time allowed for). 0 when the text is missing, is
// no real calendar day, or lies outside DAY_SHIFT_FIRST_YEAR to DAY_SHIFT_LAST_YEAR.
int64_t dayShift(const char* date, int64_t utcSeconds);

struct LocalTime {
  int year;     // e.g. 1994
  int month;    // 1-12
  int day;      // 1-31
  int hour;     // 0-23
  int minute;   // 0-59
  int second;   // 0-59
  int weekday;  // 0 Sunday .. 6 Saturday
  int yearDay;  // 0-365
  int isDst;    // 1 while daylight time is in force
};

// The local clock time of an instant, by the zone setting (see setTimeZone).
LocalTime localTime(int64_t utcSeconds);

// Standard time's offset west of Greenwich in seconds at an instant (18000 for EST5EDT).
int32_t zoneOffsetSeconds(int64_t utcSeconds);

// Reads the zone setting; nullptr takes the TZ environment variable as the program found
// it. A zone the system's time-zone database knows (such as "CST6CDT", "EST5EDT" or
// "America/Chicago") is converted by the C library from that database, with the law of
// whatever year is asked. A DOS-style text the database does not know ("CST6", "XYZ5ABC":
// three letters, hours west of Greenwich, optional three letters of the daylight zone)
// keeps that offset, with daylight time by the US federal rule of the year (see
// usDaylightTime) when a daylight zone is named. Anything else falls back to 5 hours west
// with the federal rule; so does a setting that names a file (":path" or an absolute path)
// that is not a regular zone file, such as a FIFO or a device, which is never waited on.
// The instant of a change belongs to the new time.
void setTimeZone(const char* setting);

// The US federal daylight-time rule of a year, as local days counted from 1970-01-01 of
// its start (at 2:00 standard time) and end (at 2:00 daylight time): none before 1967;
// last Sunday of April to last Sunday of October until 1986 (6 January in 1974, 23 February
// in 1975); first Sunday of April to last Sunday of October 1987-2006; second Sunday of
// March to first Sunday of November since 2007. False for a year without daylight time.
bool usDaylightTime(int year, int64_t& startDay, int64_t& endDay);

// How a pause on the system clock waits: a sleep, unless the terminal host's signal
// handling has put in a wait that a signal ends early, so that a termination request ends
// a pause at once. nullptr goes back to the sleep.
using PauseWait = void (*)(int timeoutMs);
void setPauseWait(PauseWait wait);

// Pauses for the given milliseconds (keeps the screen shown meanwhile). A termination
// request, waiting or coming meanwhile, ends the program at once (see termination.h).
void pauseMs(int milliseconds);

// Milliseconds from an arbitrary start, for pacing (virtual in tests).
int64_t monotonicMs();

// The virtual clock: time stands still at the given instant and only pauses move it.
void useVirtualClock(int64_t utcSeconds);
void useSystemClock();

}  // namespace pc
