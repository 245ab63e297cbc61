// Ecliptic to equatorial conversion with the true obliquity (mean obliquity plus nutation).
#include "astro/equatorial.h"

#include <cmath>

#include "astro/last_value_cache.h"
#include "astro/nutation.h"
#include "astro/obliquity.h"
#include "astro/time_scale.h"

namespace astro {
namespace {

// The sine and cosine of the true obliquity of an instant.
struct Obliquity {
  double sinObliquity = 0.0;
  double cosObliquity = 1.0;
};

LastValueCache<Obliquity>& cache() {
  static LastValueCache<Obliquity> c;
  return c;
}

Obliquity trueObliquityOf(double dayNumber) {
  double trueObliquity = meanObliquity(dayNumber) + nutation(dayNumber).obliquity;
  return {std::sin(trueObliquity), std::cos(trueObliquity)};
}

}  // namespace

Equatorial eclipticToEquatorial(double dayNumber, double beta, double lambda) {
  const Obliquity& c = cache().get(dayNumber, trueObliquityOf);
  double sinBeta = std::sin(beta);
  double cosBeta = std::cos(beta);
  if (std::fabs(cosBeta) < 1e-20) cosBeta = 1e-20;
  double tanBeta = sinBeta / cosBeta;
  double cosLambda = std::cos(lambda);
  double sinLambda = std::sin(lambda);

  Equatorial result;
  result.declination =
      std::asin(sinBeta * c.cosObliquity + cosBeta * c.sinObliquity * sinLambda);
  double ra = std::atan((sinLambda * c.cosObliquity - tanBeta * c.sinObliquity) / cosLambda);
  if (cosLambda < 0.0) ra += PI;
  reduceToRange(ra, TWO_PI);
  result.rightAscension = ra;
  return result;
}

}  // namespace astro
