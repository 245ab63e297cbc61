// The cosine and sine of one angle held together, combined by the angle-sum identities.
#pragma once

#include <cmath>

namespace astro {

struct CosSin {
  double c = 1.0;
  double s = 0.0;
};

inline CosSin cosSinOf(double angle) { return {std::cos(angle), std::sin(angle)}; }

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
