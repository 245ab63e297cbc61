// The clock: system or virtual time, the TZ-driven local-time conversion and pauses.
#include "platform/pc/clock.h"

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/pc/calendar.h"
#include "platform/pc/presenter.h"

namespace pc {
namespace {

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

}  // namespace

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
  return static_cast<int32_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count());
}

int64_t monotonicMs() {
  if (virtualClock().inUse) return virtualClock().milliseconds;
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void pauseMs(int milliseconds) {
  if (milliseconds <= 0) return;
  if (virtualClock().inUse) {
    virtualClock().milliseconds += milliseconds;
    return;
  }
  if (Presenter* p = currentPresenter()) p->present();
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void useVirtualClock(int32_t utcSeconds) {
  virtualClock().inUse = true;
  virtualClock().milliseconds = static_cast<int64_t>(utcSeconds) * 1000;
}

void advanceVirtualClock(int64_t milliseconds) { virtualClock().milliseconds += milliseconds; }

void useSystemClock() { virtualClock().inUse = false; }

bool virtualClockInUse() { return virtualClock().inUse; }

}  // namespace pc
