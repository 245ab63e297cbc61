// Ecliptic to equatorial conversion with the true obliquity (mean obliquity plus nutation).
#include "astro/equatorial.h"

#include <cmath>

#include "astro/nutation.h"
#include "astro/obliquity.h"
#include "astro/time_scale.h"

namespace astro {
namespace {

struct ConversionCache {
  bool filled = false;
  double dayNumber = 0.0;
  double sinObliquity = 0.0;
  double cosObliquity = 1.0;
};

ConversionCache& cache() {
  static ConversionCache c;
  return c;
}

}  // namespace

Equatorial eclipticToEquatorial(double dayNumber, double beta, double lambda) {
  ConversionCache& c = cache();
  if (!c.filled || dayNumber != c.dayNumber) {
    double trueObliquity = meanObliquity(dayNumber) + nutation(dayNumber).obliquity;
    c.sinObliquity = std::sin(trueObliquity);
    c.cosObliquity = std::cos(trueObliquity);
    c.dayNumber = dayNumber;
    c.filled = true;
  }
  // The sun's latitude is exactly 0: its sine and cosine need no computing.
  double sinBeta = beta == 0.0 ? 0.0 : std::sin(beta);
  double cosBeta = beta == 0.0 ? 1.0 : std::cos(beta);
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
