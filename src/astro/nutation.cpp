// Nutation from the sun's and moon's mean elements, the linear rates as fractional revolutions.
#include "astro/nutation.h"

#include <cmath>

#include "astro/last_value_cache.h"
#include "astro/time_scale.h"

namespace astro {
namespace {

LastValueCache<Nutation>& cache() {
  static LastValueCache<Nutation> c;
  return c;
}

constexpr double ARCSECONDS_TO_RADIANS = PI / 180.0 / 3600.0;

Nutation computeNutation(double dayNumber) {
  double t = dayNumber / 36525.0;
  double t2 = t * t;
  double sunLongitude = 279.697 + 0.000303 * t2 + 360.0 * fractionOf(100.0021358 * t);
  double moonLongitude = 270.434 - 0.001133 * t2 + 360.0 * fractionOf(1336.855231 * t);
  double sunAnomaly = 358.476 - 0.00015 * t2 + 360.0 * fractionOf(99.99736056 * t);
  double moonAnomaly = 296.105 + 0.009192 * t2 + 360.0 * fractionOf(1325.552359 * t);
  double node = 259.183 + 0.002078 * t2 - 360.0 * fractionOf(5.372616667 * t);

  double l2 = 2.0 * radiansFromDegrees(sunLongitude);
  double lp2 = 2.0 * radiansFromDegrees(moonLongitude);
  double n2 = 2.0 * radiansFromDegrees(node);
  double m = radiansFromDegrees(sunAnomaly);
  double mp = radiansFromDegrees(moonAnomaly);
  double n = radiansFromDegrees(node);

  double psi = (-17.2327 - 0.01737 * t) * std::sin(n) + (-1.2729 - 0.00013 * t) * std::sin(l2) +
               0.2088 * std::sin(n2) - 0.2037 * std::sin(lp2) +
               (0.1261 - 0.00031 * t) * std::sin(m) + 0.0675 * std::sin(mp) -
               (0.0497 - 0.00012 * t) * std::sin(l2 + m) - 0.0342 * std::sin(lp2 - n) -
               0.0261 * std::sin(lp2 + mp) + 0.0214 * std::sin(l2 - m) -
               0.0149 * std::sin(l2 - lp2 + mp) + 0.0124 * std::sin(l2 - n) +
               0.0114 * std::sin(lp2 - mp);
  double eps = (9.21 + 0.00091 * t) * std::cos(n) + (0.5522 - 0.00029 * t) * std::cos(l2) -
               0.0904 * std::cos(n2) + 0.0884 * std::cos(lp2) + 0.0216 * std::cos(l2 + m) +
               0.0183 * std::cos(lp2 - n) + 0.0113 * std::cos(lp2 + mp) -
               0.0093 * std::cos(l2 - m) - 0.0066 * std::cos(l2 - n);

  Nutation value;
  value.obliquity = eps * ARCSECONDS_TO_RADIANS;
  value.longitude = psi * ARCSECONDS_TO_RADIANS;
  return value;
}

}  // namespace

Nutation nutation(double dayNumber) { return cache().get(dayNumber, computeNutation); }

}  // namespace astro
