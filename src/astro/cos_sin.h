// The cosine and sine of one angle held together, combined by the angle-sum identities.
#pragma once

#include <cmath>

namespace astro {

struct CosSin {
  double c = 1.0;
  double s = 0.0;
};

// The largest angle smallCosSinOf takes.
constexpr double SMALL_ANGLE = 0.1;

// The cosine and sine of an angle of at most SMALL_ANGLE in size, by their Taylor series
// to the eleventh and the tenth power (the first term left out is below a ten-thousandth
// of the last bit), each a polynomial in the square of the angle.
inline CosSin smallCosSinOf(double x) {
  constexpr double S3 = -1.0 / 6.0, S5 = 1.0 / 120.0, S7 = -1.0 / 5040.0, S9 = 1.0 / 362880.0,
                   S11 = -1.0 / 39916800.0;
  constexpr double C2 = -1.0 / 2.0, C4 = 1.0 / 24.0, C6 = -1.0 / 720.0, C8 = 1.0 / 40320.0,
                   C10 = -1.0 / 3628800.0;
  double x2 = x * x;
  double s = x + x * x2 * (S3 + x2 * (S5 + x2 * (S7 + x2 * (S9 + x2 * S11))));
  double c = 1.0 + x2 * (C2 + x2 * (C4 + x2 * (C6 + x2 * (C8 + x2 * C10))));
  return {c, s};
}

// The cosine and sine of an angle: by the series above when it is small, else from the library.
inline CosSin cosSinOf(double angle) {
  if (std::fabs(angle) <= SMALL_ANGLE) return smallCosSinOf(angle);
  return {std::cos(angle), std::sin(angle)};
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

// The cosine and sine of an angle near a reference angle whose own are known: by an angle
// sum with the small difference, or from the library when the two are far apart.
inline CosSin cosSinNear(double angle, double reference, const CosSin& atReference) {
  double difference = angle - reference;
  if (std::fabs(difference) > SMALL_ANGLE) return cosSinOf(angle);
  return angleSum(atReference, smallCosSinOf(difference));
}

// Whole multiples -HIGHEST..HIGHEST of one angle, each from the one below by the angle sum.
template <int HIGHEST>
class AngleMultiples {
 public:
  explicit AngleMultiples(double angle) : AngleMultiples(cosSinOf(angle)) {}
  explicit AngleMultiples(const CosSin& once) {
    positive_[1] = once;
    for (int k = 2; k <= HIGHEST; ++k) positive_[k] = angleSum(positive_[k - 1], positive_[1]);
  }
  CosSin operator()(int k) const { return k < 0 ? negated(positive_[-k]) : positive_[k]; }

 private:
  CosSin positive_[HIGHEST + 1];
};

}  // namespace astro
