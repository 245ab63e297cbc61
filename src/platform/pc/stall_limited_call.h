// A system call that may block in the kernel (a write or close on a filesystem that stalled), made on a thread of its own.
#pragma once
#include <functional>
#include <optional>

namespace pc {

// What a call made within a limit gave: its result and the errno it left.
struct LimitedCallResult {
  long result = 0;
  int error = 0;
};

// Makes the call on a thread of its own and waits for it at most limitMs, answering as
// waitForDescriptor does (a break may leave by an exception, a termination request ends
// the program). nullopt when the call has not returned by then: it is left to finish on
// its own, so it must own everything it touches but the descriptor it is given, and when
// it does, whenLeft (if any) runs on its thread with what it gave, to undo it (close
// what it opened). Where no thread can be had, the call is made here.
using LeftCall = std::function<void(const LimitedCallResult&)>;
std::optional<LimitedCallResult> callWithinLimit(std::function<long()> call, int limitMs,
                                                 LeftCall whenLeft = nullptr);

}  // namespace pc
