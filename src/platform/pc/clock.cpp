// The clock: system or virtual time, the day set by FISHIN_TODAY, the TZ-driven local-time
// conversion and pauses.
#include "platform/pc/clock.h"

#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/pc/calendar.h"
#include "platform/pc/presenter.h"
#include "platform/pc/termination.h"

namespace pc {
namespace {

PauseWait pauseWait = nullptr;

struct Zone {
  bool read = false;
  int32_t offsetSeconds = 5 * 3600;
  bool daylight = true;
};

Zone& zone() {
  static Zone z;
  return z;
}

struct VirtualClock {
  bool inUse = false;
  int64_t milliseconds = 0;  // since 1970
};

VirtualClock& virtualClock() {
  static VirtualClock v;
  return v;
}

void ensureZone() {
  if (!zone().read) setTimeZone(nullptr);
}

// Parses "AAA[+-]H[H][AAA]"; false when the text has any other form.
bool parseZone(const char* text, int32_t& offset, bool& daylight) {
  if (!text) return false;
  size_t n = std::strlen(text);
  size_t i = 0;
  for (; i < 3; ++i)
    if (i >= n || !std::isalpha(static_cast<unsigned char>(text[i]))) return false;
  int sign = 1;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') sign = -1;
    ++i;
  }
  size_t digitsStart = i;
  int hours = 0;
  while (i < n && std::isdigit(static_cast<unsigned char>(text[i])) && i - digitsStart < 2) {
    hours = hours * 10 + (text[i] - '0');
    ++i;
  }
  if (i == digitsStart || hours > 24) return false;
  bool hasDaylight = false;
  if (i < n) {
    if (n - i != 3) return false;
    for (size_t k = i; k < n; ++k)
      if (!std::isalpha(static_cast<unsigned char>(text[k]))) return false;
    hasDaylight = true;
  }
  offset = sign * hours * 3600;
  daylight = hasDaylight;
  return true;
}

// Is daylight time in force at this local standard-time instant?
bool inDaylight(int64_t standardSeconds) {
  int64_t days = standardSeconds >= 0 ? standardSeconds / 86400 : -((-standardSeconds + 86399) / 86400);
  int year, month, day;
  civilFromDays(days, year, month, day);
  int64_t april1 = daysFromCivil(year, 4, 1);
  int64_t firstSundayApril = april1 + (7 - weekdayFromDays(april1)) % 7;
  int64_t october31 = daysFromCivil(year, 10, 31);
  int64_t lastSundayOctober = october31 - weekdayFromDays(october31);
  int64_t start = firstSundayApril * 86400 + 2 * 3600;  // 2:00 standard time
  int64_t end = lastSundayOctober * 86400 + 1 * 3600;   // 2:00 daylight time = 1:00 standard
  return standardSeconds >= start && standardSeconds < end;
}

// Reads "YYYY-MM-DD" of a real calendar day; false for any other text.
bool parseDate(const char* text, int& year, int& month, int& day) {
  if (!text || std::strlen(text) != 10 || text[4] != '-' || text[7] != '-') return false;
  int fields[3] = {0, 0, 0};
  const int starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
  for (int f = 0; f < 3; ++f)
    for (int i = starts[f]; i < starts[f] + lengths[f]; ++i) {
      if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
      fields[f] = fields[f] * 10 + (text[i] - '0');
    }
  year = fields[0];
  month = fields[1];
  day = fields[2];
  return month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

// The real time of the system, in seconds since 1970.
int64_t systemSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The shift of the system clock to the day FISHIN_TODAY names, taken once on first use.
int64_t systemDayShift() {
  static const int64_t shift =
      dayShift(std::getenv("FISHIN_TODAY"), static_cast<int32_t>(systemSeconds()));
  return shift;
}

}  // namespace

int64_t dayShift(const char* date, int32_t utcSeconds) {
  int year, month, day;
  if (!parseDate(date, year, month, day)) return 0;
  const LocalTime now = localTime(utcSeconds);
  int64_t shift =
      (daysFromCivil(year, month, day) - daysFromCivil(now.year, now.month, now.day)) * 86400;
  const int64_t shifted = static_cast<int64_t>(utcSeconds) + shift;
  if (shifted < INT32_MIN + 2 * 3600 || shifted > INT32_MAX - 2 * 3600) return 0;
  // The same clock time on that day, whether or not daylight time is in force there.
  const int64_t daylightChange = now.isDst - localTime(static_cast<int32_t>(shifted)).isDst;
  const LocalTime then = localTime(static_cast<int32_t>(shifted + daylightChange * 3600));
  if (then.year == year && then.month == month && then.day == day) shift += daylightChange * 3600;
  return shift;
}

void setTimeZone(const char* setting) {
  Zone& z = zone();
  const char* text = setting ? setting : std::getenv("TZ");
  int32_t offset;
  bool daylight;
  if (parseZone(text, offset, daylight)) {
    z.offsetSeconds = offset;
    z.daylight = daylight;
  } else {
    z.offsetSeconds = 5 * 3600;
    z.daylight = true;
  }
  z.read = true;
}

int32_t zoneOffsetSeconds() {
  ensureZone();
  return zone().offsetSeconds;
}

bool zoneHasDaylight() {
  ensureZone();
  return zone().daylight;
}

LocalTime localTime(int32_t utcSeconds) {
  ensureZone();
  int64_t local = static_cast<int64_t>(utcSeconds) - zone().offsetSeconds;
  int dst = (zone().daylight && inDaylight(local)) ? 1 : 0;
  if (dst) local += 3600;
  int64_t days = local >= 0 ? local / 86400 : -((-local + 86399) / 86400);
  int64_t secondsOfDay = local - days * 86400;
  LocalTime t{};
  civilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(secondsOfDay / 3600);
  t.minute = static_cast<int>(secondsOfDay / 60 % 60);
  t.second = static_cast<int>(secondsOfDay % 60);
  t.weekday = weekdayFromDays(days);
  t.yearDay = static_cast<int>(days - daysFromCivil(t.year, 1, 1));
  t.isDst = dst;
  return t;
}

int32_t currentTime() {
  if (virtualClock().inUse) return static_cast<int32_t>(virtualClock().milliseconds / 1000);
  return static_cast<int32_t>(systemSeconds() + systemDayShift());
}

int64_t monotonicMs() {
  if (virtualClock().inUse) return virtualClock().milliseconds;
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void setPauseWait(PauseWait wait) { pauseWait = wait; }

void pauseMs(int milliseconds) {
  if (milliseconds <= 0) return;
  endIfTerminationRequested();
  if (virtualClock().inUse) {
    virtualClock().milliseconds += milliseconds;
    return;
  }
  if (Presenter* p = currentPresenter()) p->present();
  const int64_t end = monotonicMs() + milliseconds;
  for (int64_t left = milliseconds; left > 0; left = end - monotonicMs()) {
    if (pauseWait)
      pauseWait(static_cast<int>(left));
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(left));
    endIfTerminationRequested();
  }
}

void useVirtualClock(int32_t utcSeconds) {
  virtualClock().inUse = true;
  virtualClock().milliseconds = static_cast<int64_t>(utcSeconds) * 1000;
}

void advanceVirtualClock(int64_t milliseconds) { virtualClock().milliseconds += milliseconds; }

void useSystemClock() { virtualClock().inUse = false; }

bool virtualClockInUse() { return virtualClock().inUse; }

}  // namespace pc
