// Nutation from the sun's and moon's mean elements, the linear rates as fractional revolutions;
// the terms' sines and cosines come from five angles' own by the angle-sum identities.
#include "astro/nutation.h"

#include "astro/cos_sin.h"
#include "astro/last_value_cache.h"
#include "astro/slow_angle.h"
#include "astro/time_scale.h"

namespace astro {
namespace {

LastValueCache<Nutation>& cache() {
  static LastValueCache<Nutation> c;
  return c;
}

constexpr double ARCSECONDS_TO_RADIANS = PI / 180.0 / 3600.0;

// Twice the sun's mean longitude, the sun's mean anomaly and the moon's node, radians at T.
// They turn by at most 72000 degrees a century, and their cosines and sines come from
// those at a nearby reference time.
double twiceSunLongitude(double t) {
  return 2.0 *
         radiansFromDegrees(279.697 + 0.000303 * (t * t) + 360.0 * fractionOf(100.0021358 * t));
}
double sunAnomaly(double t) {
  return radiansFromDegrees(358.476 - 0.00015 * (t * t) + 360.0 * fractionOf(99.99736056 * t));
}
double node(double t) {
  return radiansFromDegrees(259.183 + 0.002078 * (t * t) - 360.0 * fractionOf(5.372616667 * t));
}

SlowAngle<twiceSunLongitude>& twiceSunLongitudeAngle() {
  static SlowAngle<twiceSunLongitude> a(0.00005);  // 3.6 degrees a step
  return a;
}
SlowAngle<sunAnomaly>& sunAnomalyAngle() {
  static SlowAngle<sunAnomaly> a(0.0001);  // 3.6 degrees a step
  return a;
}
SlowAngle<node>& nodeAngle() {
  static SlowAngle<node> a(0.002);  // 3.9 degrees a step
  return a;
}

Nutation computeNutation(double dayNumber) {
  double t = dayNumber / 36525.0;
  double t2 = t * t;
  double moonLongitude = 270.434 - 0.001133 * t2 + 360.0 * fractionOf(1336.855231 * t);
  double moonAnomaly = 296.105 + 0.009192 * t2 + 360.0 * fractionOf(1325.552359 * t);
  double lp2 = 2.0 * radiansFromDegrees(moonLongitude);
  double mp = radiansFromDegrees(moonAnomaly);

  // The five angles' cosines and sines; every other argument is a sum of them.
  CosSin cn = nodeAngle().at(t), cl2 = twiceSunLongitudeAngle().at(t), clp2 = cosSinOf(lp2),
         cm = sunAnomalyAngle().at(t), cmp = cosSinOf(mp);
  CosSin cn2 = angleSum(cn, cn);
  CosSin l2PlusM = angleSum(cl2, cm);
  CosSin l2MinusM = angleDifference(cl2, cm);
  CosSin l2MinusN = angleDifference(cl2, cn);
  CosSin lp2MinusN = angleDifference(clp2, cn);
  CosSin lp2PlusMp = angleSum(clp2, cmp);
  CosSin lp2MinusMp = angleDifference(clp2, cmp);
  CosSin l2MinusLp2PlusMp = angleSum(angleDifference(cl2, clp2), cmp);

  double psi = (-17.2327 - 0.01737 * t) * cn.s + (-1.2729 - 0.00013 * t) * cl2.s +
               0.2088 * cn2.s - 0.2037 * clp2.s + (0.1261 - 0.00031 * t) * cm.s +
               0.0675 * cmp.s - (0.0497 - 0.00012 * t) * l2PlusM.s - 0.0342 * lp2MinusN.s -
               0.0261 * lp2PlusMp.s + 0.0214 * l2MinusM.s - 0.0149 * l2MinusLp2PlusMp.s +
               0.0124 * l2MinusN.s + 0.0114 * lp2MinusMp.s;
  double eps = (9.21 + 0.00091 * t) * cn.c + (0.5522 - 0.00029 * t) * cl2.c - 0.0904 * cn2.c +
               0.0884 * clp2.c + 0.0216 * l2PlusM.c + 0.0183 * lp2MinusN.c +
               0.0113 * lp2PlusMp.c - 0.0093 * l2MinusM.c - 0.0066 * l2MinusN.c;

  Nutation value;
  value.obliquity = eps * ARCSECONDS_TO_RADIANS;
  value.longitude = psi * ARCSECONDS_TO_RADIANS;
  return value;
}

}  // namespace

Nutation nutation(double dayNumber) { return cache().get(dayNumber, computeNutation); }

}  // namespace astro
