// Test harness: waiting for a condition or for a capture to stand still, and the time a wait took.
#pragma once
#include <chrono>
#include <functional>
#include <string>

namespace harness {

// Checks condition every pollMs until it holds (true) or milliseconds of polling have
// passed (false).
bool pollUntil(const std::function<bool()>& condition, int milliseconds, int pollMs);

// capture's result once it has come out the same for stillMilliseconds of polling every
// pollMs; its last one when that has not happened within giveUpMs of polling.
std::string settledCapture(const std::function<std::string()>& capture, int stillMilliseconds,
                           int pollMs, int giveUpMs);

// The milliseconds from start until now.
inline long long msSince(std::chrono::steady_clock::time_point start) {
  const auto waited = std::chrono::steady_clock::now() - start;
  return std::chrono::duration_cast<std::chrono::milliseconds>(waited).count();
}

}  // namespace harness
