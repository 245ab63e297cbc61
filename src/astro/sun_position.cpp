// Sun longitude from mean elements, the equation of the centre and five small perturbations.
#include "astro/sun_position.h"

#include <cmath>

#include "astro/time_scale.h"

namespace astro {

double solveKepler(double meanAnomaly, double eccentricity) {
  double m = meanAnomaly - std::trunc(meanAnomaly / TWO_PI) * TWO_PI;
  double e = m;
  for (;;) {
    double delta = e - eccentricity * std::sin(e) - m;
    if (std::fabs(delta) < 1e-6) break;
    e = e - delta / (1.0 - eccentricity * std::cos(e));
  }
  return 2.0 * std::atan(std::sqrt((1.0 + eccentricity) / (1.0 - eccentricity)) * std::tan(e / 2.0));
}

double sunPosition(double dayNumber) {
  double t = dayNumber / 36525.0;
  double t2 = t * t;
  double meanLongitude = 279.69668 + 0.0003025 * t2 + 360.0 * fractionOf(100.0021359 * t);
  double meanAnomaly =
      358.47583 - (0.00015 + 0.0000033 * t) * t2 + 360.0 * fractionOf(99.99736042 * t);
  double eccentricity = 0.016751 - 0.0000418 * t - 0.000000126 * t2;
  double trueAnomaly = solveKepler(radiansFromDegrees(meanAnomaly), eccentricity);

  double p1 = radiansFromDegrees(153.23 + 360.0 * fractionOf(62.55209472 * t));
  double p2 = radiansFromDegrees(216.57 + 360.0 * fractionOf(125.1041894 * t));
  double p3 = radiansFromDegrees(312.69 + 360.0 * fractionOf(91.56766028 * t));
  double p4 = radiansFromDegrees(350.74 - 0.00144 * t2 + 360.0 * fractionOf(1236.853095 * t));
  double p5 = radiansFromDegrees(231.19 + 20.2 * t);
  double correction = 0.00134 * std::cos(p1) + 0.00154 * std::cos(p2) + 0.002 * std::cos(p3) +
                      0.00179 * std::sin(p4) + 0.00178 * std::sin(p5);

  double longitude = radiansFromDegrees(meanLongitude - meanAnomaly + correction) + trueAnomaly;
  reduceToRange(longitude, TWO_PI);
  return longitude;
}

}  // namespace astro
