// Ecliptic to equatorial conversion with the true obliquity (mean obliquity plus nutation).
#include "astro/equatorial.h"

#include <cmath>

#include "astro/cos_sin.h"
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
  // The obliquity stays within a degree of its value of 1900 for many thousands of years.
  static const double obliquity1900 = meanObliquity(0.0);
  static const CosSin at1900 = cosSinOf(obliquity1900);
  double trueObliquity = meanObliquity(dayNumber) + nutation(dayNumber).obliquity;
  CosSin obliquity = cosSinNear(trueObliquity, obliquity1900, at1900);
  return {obliquity.s, obliquity.c};
}

}  // namespace

Equatorial eclipticToEquatorial(double dayNumber, double beta, double lambda) {
  const Obliquity& c = cache().get(dayNumber, trueObliquityOf);
  CosSin latitude = cosSinOf(beta);
  double sinBeta = latitude.s;
  double cosBeta = latitude.c;
  if (std::fabs(cosBeta) < 1e-20) cosBeta = 1e-20;
  double tanBeta = sinBeta / cosBeta;
  double cosLambda = std::cos(lambda);
  double sinLambda = std::sin(lambda);

  Equatorial result;
  result.sinDeclination = sinBeta * c.cosObliquity + cosBeta * c.sinObliquity * sinLambda;
  result.cosDeclination = std::sqrt((1.0 - result.sinDeclination) * (1.0 + result.sinDeclination));
  result.declination = std::asin(result.sinDeclination);
  double ra = std::atan((sinLambda * c.cosObliquity - tanBeta * c.sinObliquity) / cosLambda);
  if (cosLambda < 0.0) ra += PI;
  reduceToRange(ra, TWO_PI);
  result.rightAscension = ra;
  return result;
}

}  // namespace astro
