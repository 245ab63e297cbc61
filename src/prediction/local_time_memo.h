// The platform's local time of the last few instants asked for, so that neighbouring days share them.
#pragma once
#include <cstdint>

#include "platform/pc/clock.h"

namespace prediction {

// The predictions of consecutive days ask for the local time of the same instants (their
// windows overlap by two days); this keeps the answers of the last few.
class LocalTimeMemo {
 public:
  pc::LocalTime at(int64_t instant);

 private:
  static constexpr int SLOTS = 8;
  struct Slot {
    bool filled = false;
    int64_t instant = 0;
    pc::LocalTime local{};
  };
  Slot slots_[SLOTS];
  int next_ = 0;
};

// Seconds east of Greenwich that the local clock time is ahead of the instant.
int64_t offsetEastOf(const pc::LocalTime& local, int64_t instant);

}  // namespace prediction
