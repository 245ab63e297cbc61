// The clock of our PC: time of day, local-time conversion from TZ, pauses; a virtual clock for tests.
#pragma once
#include <cstdint>

namespace pc {

// Seconds since 1970-01-01 00:00 UTC, as a 32-bit signed count. The system clock is moved
// by whole days (see dayShift) when FISHIN_TODAY names a day; the variable is read once,
// on the first reading of the system clock.
int32_t currentTime();

// The seconds to add to an instant so that its local date becomes the date "YYYY-MM-DD"
// while its clock time stays (daylight time allowed for). 0 when the text is missing or is
// no real calendar day, or when the moved instant would leave the 32-bit clock.
int64_t dayShift(const char* date, int32_t utcSeconds);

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
LocalTime localTime(int32_t utcSeconds);

// Standard time's offset west of Greenwich in seconds (18000 for EST5EDT).
int32_t zoneOffsetSeconds();
// Whether the zone setting names a daylight zone.
bool zoneHasDaylight();

// Reads the zone setting: a DOS-style text such as "EST5EDT" or "CST6" (three letters,
// hours west of Greenwich, optional three letters of the daylight zone). nullptr reads
// the TZ environment variable. Anything else falls back to EST5EDT. Daylight time runs
// from 2:00 standard time on the first Sunday of April to 2:00 daylight time on the last
// Sunday of October; the instant of a change belongs to the new time.
void setTimeZone(const char* setting);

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
void useVirtualClock(int32_t utcSeconds);
void advanceVirtualClock(int64_t milliseconds);
void useSystemClock();
bool virtualClockInUse();

}  // namespace pc
