// The local times of recent instants, and the clock's offset that one of them shows.
#include "prediction/local_time_memo.h"

#include "platform/pc/calendar.h"

namespace prediction {

pc::LocalTime LocalTimeMemo::at(int64_t instant) {
  for (const Slot& s : slots_)
    if (s.filled && s.instant == instant) return s.local;
  Slot& s = slots_[next_];
  next_ = (next_ + 1) % SLOTS;
  s.filled = true;
  s.instant = instant;
  s.local = pc::localTime(instant);
  return s.local;
}

int64_t offsetEastOf(const pc::LocalTime& local, int64_t instant) {
  const int64_t localSeconds = pc::daysFromCivil(local.year, local.month, local.day) * 86400 +
                               local.hour * 3600 + local.minute * 60 + local.second;
  return localSeconds - instant;
}

}  // namespace prediction
