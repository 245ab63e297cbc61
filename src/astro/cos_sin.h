// The cosine and sine of one angle held together, combined by the angle-sum identities.
#pragma once

#include <cmath>

namespace astro {

struct CosSin {
  double c = 1.0;
  double s = 0.0;
};

inline CosSin cosSinOf(double angle) { return {std::cos(angle), std::sin(angle)}; }

// The largest angle smallCosSinOf takes.
constexpr double SMALL_ANGLE = 0.0625;

// The cosine and sine of an angle of at most SMALL_ANGLE in size, by their Taylor series
// to the ninth and the eighth power (the first term left out is below a hundredth of the
// last bit).
inline CosSin smallCosSinOf(double x) {
  double x2 = x * x;
  double s = x * (1.0 - x2 * (1.0 / 6.0) *
                            (1.0 - x2 * (1.0 / 20.0) * (1.0 - x2 * (1.0 / 42.0) * (1.0 - x2 * (1.0 / 72.0)))));
  double c = 1.0 - x2 * 0.5 * (1.0 - x2 * (1.0 / 12.0) * (1.0 - x2 * (1.0 / 30.0) * (1.0 - x2 * (1.0 / 56.0))));
  return {c, s};
}

// The angle a + b.
inline CosSin angleSum(const CosSin& a, const CosSin& b) {
  return {a.c * b.c - a.s * b.s, a.s * b.c + a.c * b.s};
}

// The angle a - b.
inline CosSin angleDifference(const CosSin& a, const CosSin& b) {
  return {a.c * b.c + a.s * b.s, a.s * b.c - a.c * b.s};
}

// The angle -a.
inline CosSin negated(const CosSin& a) { return {a.c, -a.s}; }

// Whole multiples -HIGHEST..HIGHEST of one angle, each from the one below by the angle sum.
template <int HIGHEST>
class AngleMultiples {
 public:
  explicit AngleMultiples(double angle) {
    positive_[1] = cosSinOf(angle);
    for (int k = 2; k <= HIGHEST; ++k) positive_[k] = angleSum(positive_[k - 1], positive_[1]);
  }
  CosSin operator()(int k) const { return k < 0 ? negated(positive_[-k]) : positive_[k]; }

 private:
  CosSin positive_[HIGHEST + 1];
};

}  // namespace astro
