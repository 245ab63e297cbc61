// The clock: system or virtual time, the day set by FISHIN_TODAY, the TZ-driven local-time
// conversion and pauses.
#include "platform/pc/clock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>

#include "platform/pc/calendar.h"
#include "platform/pc/presenter.h"
#include "platform/pc/termination.h"

namespace pc {
namespace {

PauseWait pauseWait = nullptr;

// How local time is found: from the time-zone database through the C library, or by a
// fixed offset with (when named) the federal daylight rule.
enum class ZoneSource { DATABASE, OFFSET_AND_RULE };

struct Zone {
  bool read = false;
  ZoneSource source = ZoneSource::OFFSET_AND_RULE;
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

// TZ as the program found it, taken before any setting of our own replaced it.
struct UserZone {
  bool set = false;
  std::string text;
};

const UserZone& userZone() {
  static const UserZone user = [] {
    const char* text = std::getenv("TZ");
    return text ? UserZone{true, text} : UserZone{};
  }();
  return user;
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

// Whether a zone setting names a file of its own: ":path" or an absolute path.
bool namesAFile(const char* text) { return text && (text[0] == ':' || text[0] == '/'); }

// Whether the time-zone database holds a zone of this name: a regular file in TZDIR (or
// the system's zoneinfo folder) that begins like a zone file. A leading ':' is allowed, as
// the C library allows it. Only a regular file is read: a FIFO or a device under the name
// is never waited on (the C library would wait for ever on a FIFO with no writer).
bool databaseKnows(const char* text) {
  if (!text || !*text) return false;
  if (*text == ':') ++text;
  if (!*text) return false;
  std::string path;
  if (*text == '/') {
    path = text;
  } else {
    const char* dir = std::getenv("TZDIR");
    path = std::string(dir && *dir ? dir : "/usr/share/zoneinfo") + "/" + text;
  }
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info{};
  char magic[4] = {};
  const bool zoneFile = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                        read(fd, magic, sizeof magic) == 4 && std::memcmp(magic, "TZif", 4) == 0;
  close(fd);
  return zoneFile;
}

// Hands the setting to the C library's conversion: TZ as the user had it, or the text given.
void installLibraryZone(const char* setting) {
  if (setting) {
    setenv("TZ", setting, 1);
  } else if (userZone().set) {
    setenv("TZ", userZone().text.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

int64_t floorDiv(int64_t value, int64_t by) {
  return value >= 0 ? value / by : -((-value + by - 1) / by);
}

// The day (from 1970-01-01) of the n-th (1-based) Sunday of a month, or with n = 0 its last.
int64_t sundayOf(int year, int month, int n) {
  if (n == 0) {
    const int64_t last = daysFromCivil(year, month, daysInMonth(year, month));
    return last - weekdayFromDays(last);
  }
  const int64_t first = daysFromCivil(year, month, 1);
  return first + (7 - weekdayFromDays(first)) % 7 + 7 * (n - 1);
}

// Is daylight time in force at this local standard-time instant, by the federal rule?
bool inDaylight(int64_t standardSeconds) {
  int year, month, day;
  civilFromDays(floorDiv(standardSeconds, 86400), year, month, day);
  int64_t startDay, endDay;
  if (!usDaylightTime(year, startDay, endDay)) return false;
  int64_t start = startDay * 86400 + 2 * 3600;  // 2:00 standard time
  int64_t end = endDay * 86400 + 1 * 3600;      // 2:00 daylight time = 1:00 standard
  return standardSeconds >= start && standardSeconds < end;
}

LocalTime fromLocalSeconds(int64_t local, int dst) {
  int64_t days = floorDiv(local, 86400);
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

// The C library's conversion, with the offset east of Greenwich it used.
LocalTime libraryLocalTime(int64_t utcSeconds, int64_t& offsetEast) {
  const time_t instant = static_cast<time_t>(utcSeconds);
  struct tm tm {};
  if (!localtime_r(&instant, &tm)) {
    offsetEast = 0;
    return fromLocalSeconds(utcSeconds, 0);
  }
  offsetEast = tm.tm_gmtoff;
  LocalTime t{};
  t.year = tm.tm_year + 1900;
  t.month = tm.tm_mon + 1;
  t.day = tm.tm_mday;
  t.hour = tm.tm_hour;
  t.minute = tm.tm_min;
  t.second = tm.tm_sec;
  t.weekday = tm.tm_wday;
  t.yearDay = tm.tm_yday;
  t.isDst = tm.tm_isdst > 0 ? 1 : 0;
  return t;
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
  if (year < DAY_SHIFT_FIRST_YEAR || year > DAY_SHIFT_LAST_YEAR) return false;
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
      dayShift(std::getenv("FISHIN_TODAY"), systemSeconds());
  return shift;
}

}  // namespace

int64_t dayShift(const char* date, int64_t utcSeconds) {
  int year, month, day;
  if (!parseDate(date, year, month, day)) return 0;
  const LocalTime now = localTime(utcSeconds);
  int64_t shift =
      (daysFromCivil(year, month, day) - daysFromCivil(now.year, now.month, now.day)) * 86400;
  const int64_t shifted = utcSeconds + shift;
  // The same clock time on that day, whether or not daylight time is in force there.
  const int64_t daylightChange = now.isDst - localTime(shifted).isDst;
  const LocalTime then = localTime(shifted + daylightChange * 3600);
  if (then.year == year && then.month == month && then.day == day) shift += daylightChange * 3600;
  return shift;
}

bool usDaylightTime(int year, int64_t& startDay, int64_t& endDay) {
  if (year < 1967) return false;
  if (year >= 2007) {
    startDay = sundayOf(year, 3, 2);
    endDay = sundayOf(year, 11, 1);
    return true;
  }
  endDay = sundayOf(year, 10, 0);
  if (year == 1974) {
    startDay = daysFromCivil(1974, 1, 6);
  } else if (year == 1975) {
    startDay = daysFromCivil(1975, 2, 23);
  } else {
    startDay = sundayOf(year, 4, year >= 1987 ? 1 : 0);
  }
  return true;
}

void setTimeZone(const char* setting) {
  Zone& z = zone();
  const char* text = setting ? setting : (userZone().set ? userZone().text.c_str() : nullptr);
  int32_t offset;
  bool daylight;
  if (databaseKnows(text)) {
    z.source = ZoneSource::DATABASE;
    installLibraryZone(setting);
  } else if (parseZone(text, offset, daylight)) {
    z.source = ZoneSource::OFFSET_AND_RULE;
    z.offsetSeconds = offset;
    z.daylight = daylight;
  } else {
    z.source = ZoneSource::OFFSET_AND_RULE;
    z.offsetSeconds = 5 * 3600;
    z.daylight = true;
    // A file that is no zone file must not reach the C library either, which would open
    // it at its first conversion of any time.
    if (namesAFile(text)) installLibraryZone("UTC0");
  }
  z.read = true;
}

int32_t zoneOffsetSeconds(int64_t utcSeconds) {
  ensureZone();
  if (zone().source == ZoneSource::OFFSET_AND_RULE) return zone().offsetSeconds;
  int64_t offsetEast = 0;
  const LocalTime t = libraryLocalTime(utcSeconds, offsetEast);
  return static_cast<int32_t>(-offsetEast + (t.isDst ? 3600 : 0));
}

LocalTime localTime(int64_t utcSeconds) {
  ensureZone();
  if (zone().source == ZoneSource::DATABASE) {
    int64_t offsetEast = 0;
    return libraryLocalTime(utcSeconds, offsetEast);
  }
  int64_t local = utcSeconds - zone().offsetSeconds;
  int dst = (zone().daylight && inDaylight(local)) ? 1 : 0;
  if (dst) local += 3600;
  return fromLocalSeconds(local, dst);
}

int64_t currentTime() {
  if (virtualClock().inUse) return floorDiv(virtualClock().milliseconds, 1000);
  return systemSeconds() + systemDayShift();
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

void useVirtualClock(int64_t utcSeconds) {
  virtualClock().inUse = true;
  virtualClock().milliseconds = utcSeconds * 1000;
}

void useSystemClock() { virtualClock().inUse = false; }

}  // namespace pc
