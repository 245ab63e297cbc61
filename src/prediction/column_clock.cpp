// Columns' clock times from the local clock's offset, asked of the platform at a few instants only.
#include "prediction/column_clock.h"

#include "platform/pc/calendar.h"
#include "platform/pc/clock.h"

namespace prediction {
namespace {

int64_t instantOf(int64_t chartStart, int x) {
  return chartStart + static_cast<int64_t>(SECONDS_PER_COLUMN) * (x - 1);
}

constexpr int DAY = 86400;

// Seconds east of Greenwich that the local clock is ahead at the instant.
int64_t offsetEastAt(int64_t instant) {
  const pc::LocalTime local = pc::localTime(instant);
  const int64_t localSeconds = pc::daysFromCivil(local.year, local.month, local.day) * DAY +
                               local.hour * 3600 + local.minute * 60 + local.second;
  return localSeconds - instant;
}

int secondOfDay(int64_t instant, int64_t offsetEast) {
  const int64_t local = instant + offsetEast;
  return static_cast<int>(((local % DAY) + DAY) % DAY);
}

// Columns from..to on one offset: a column is six whole minutes after the one before it.
void setClocks(ColumnClock columns[], int from, int to, int64_t firstInstant, int64_t offsetEast) {
  constexpr int MINUTES_PER_COLUMN = SECONDS_PER_COLUMN / 60;
  const int minuteOfDay = secondOfDay(firstInstant, offsetEast) / 60;
  int hour = minuteOfDay / 60;
  int minute = minuteOfDay % 60;
  for (int x = from; x <= to; ++x) {
    columns[x].hour = static_cast<uint8_t>(hour);
    columns[x].minute = static_cast<uint8_t>(minute);
    minute += MINUTES_PER_COLUMN;
    if (minute >= 60) {
      minute -= 60;
      hour = hour == 23 ? 0 : hour + 1;
    }
  }
}

}  // namespace

void fillColumnClocks(int64_t chartStart, ColumnClock columns[CURVE_COLUMNS]) {
  auto offsetAt = [&](int x) { return offsetEastAt(instantOf(chartStart, x)); };
  const int samples[] = {FIRST_COLUMN, FIRST_COLUMN + 240, FIRST_COLUMN + 480, LAST_COLUMN};
  constexpr int SAMPLES = 4;
  int64_t offsets[SAMPLES];
  for (int i = 0; i < SAMPLES; ++i) offsets[i] = offsetAt(samples[i]);
  for (int i = 0; i + 1 < SAMPLES; ++i) {
    const int from = samples[i];
    const int to = samples[i + 1];
    // The first column of the segment with the later offset: from itself has the earlier one.
    int change = to + 1;
    if (offsets[i] != offsets[i + 1]) {
      int low = from, high = to;  // offsetAt(low) is the earlier offset, offsetAt(high) is not
      while (high - low > 1) {
        const int middle = (low + high) / 2;
        if (offsetAt(middle) == offsets[i])
          low = middle;
        else
          high = middle;
      }
      change = high;
    }
    setClocks(columns, from, change - 1, instantOf(chartStart, from), offsets[i]);
    if (change <= to) setClocks(columns, change, to, instantOf(chartStart, change), offsets[i + 1]);
  }
}

}  // namespace prediction
