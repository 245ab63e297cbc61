// A cache of one value: what a computation gave for the last argument it was asked for.
#pragma once

namespace astro {

// The day run asks for the same instant's (or latitude's) terms many times in a row, so
// each such computation keeps its last result. A different argument (compared exactly)
// computes the value again.
template <typename Value>
class LastValueCache {
 public:
  template <typename Compute>
  const Value& get(double argument, Compute compute) {
    if (!filled_ || argument != argument_) {
      value_ = compute(argument);
      argument_ = argument;
      filled_ = true;
    }
    return value_;
  }

 private:
  bool filled_ = false;
  double argument_ = 0.0;
  Value value_{};
};

}  // namespace astro
