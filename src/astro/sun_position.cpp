// Sun longitude from mean elements, the equation of the centre and five small perturbations.
#include "astro/sun_position.h"

#include <cmath>

#include "astro/cos_sin.h"
#include "astro/slow_angle.h"
#include "astro/time_scale.h"

namespace astro {

namespace {

// The mean anomaly less its whole turns, keeping its sign.
double withoutWholeTurns(double meanAnomaly) {
  return meanAnomaly - std::trunc(meanAnomaly / TWO_PI) * TWO_PI;
}

// Kepler's equation for a mean anomaly m already less its whole turns, with the cosine and
// sine of m (or of m and whole turns). Each new E stays close to m, so its sine and cosine
// come from m's by an angle sum.
double solveKeplerWithin(double m, double eccentricity, const CosSin& ofMeanAnomaly) {
  CosSin atE = ofMeanAnomaly;
  double e = m;
  for (;;) {
    double delta = e - eccentricity * atE.s - m;
    if (std::fabs(delta) < 1e-6) break;
    e = e - delta / (1.0 - eccentricity * atE.c);
    atE = cosSinNear(e, m, ofMeanAnomaly);
  }
  // tan(E / 2) by the half-angle formula that keeps its precision on this side of the circle.
  double tanHalf = atE.c >= 0.0 ? atE.s / (1.0 + atE.c) : (1.0 - atE.c) / atE.s;
  return 2.0 * std::atan(std::sqrt((1.0 + eccentricity) / (1.0 - eccentricity)) * tanHalf);
}

// The mean anomaly and the arguments of the perturbations but the fourth, radians at T.
// They turn by at most 45000 degrees a century, and their cosines and sines come from those
// at a nearby reference time.
double perturbation1(double t) {
  return radiansFromDegrees(153.23 + 360.0 * fractionOf(62.55209472 * t));
}
double perturbation2(double t) {
  return radiansFromDegrees(216.57 + 360.0 * fractionOf(125.1041894 * t));
}
double perturbation3(double t) {
  return radiansFromDegrees(312.69 + 360.0 * fractionOf(91.56766028 * t));
}
double perturbation5(double t) { return radiansFromDegrees(231.19 + 20.2 * t); }

// The mean anomaly without its small square term: the reference for the whole one.
double meanAnomalyLinear(double t) {
  return radiansFromDegrees(358.47583 + 360.0 * fractionOf(99.99736042 * t));
}

struct SlowAngles {
  SlowAngle<meanAnomalyLinear> meanAnomaly{0.0001};  // 3.6 degrees a step
  SlowAngle<perturbation1> p1{0.0002};               // 4.5 degrees a step
  SlowAngle<perturbation2> p2{0.0001};               // 4.5 degrees a step
  SlowAngle<perturbation3> p3{0.0001};               // 3.3 degrees a step
  SlowAngle<perturbation5> p5{0.1};                  // 2.0 degrees a step
};

SlowAngles& slowAngles() {
  static SlowAngles angles;
  return angles;
}

}  // namespace

double solveKepler(double meanAnomaly, double eccentricity) {
  double m = withoutWholeTurns(meanAnomaly);
  return solveKeplerWithin(m, eccentricity, cosSinOf(m));
}

double sunPosition(double dayNumber) {
  double t = dayNumber / 36525.0;
  double t2 = t * t;
  double meanLongitude = 279.69668 + 0.0003025 * t2 + 360.0 * fractionOf(100.0021359 * t);
  double meanAnomaly =
      358.47583 - (0.00015 + 0.0000033 * t) * t2 + 360.0 * fractionOf(99.99736042 * t);
  double eccentricity = 0.016751 - 0.0000418 * t - 0.000000126 * t2;
  SlowAngles& slow = slowAngles();
  double m = radiansFromDegrees(meanAnomaly);
  double trueAnomaly =
      solveKeplerWithin(withoutWholeTurns(m), eccentricity, slow.meanAnomaly.near(t, m));

  double p4 = radiansFromDegrees(350.74 - 0.00144 * t2 + 360.0 * fractionOf(1236.853095 * t));
  double correction = 0.00134 * slow.p1.at(t).c + 0.00154 * slow.p2.at(t).c +
                      0.002 * slow.p3.at(t).c + 0.00179 * std::sin(p4) + 0.00178 * slow.p5.at(t).s;

  double longitude = radiansFromDegrees(meanLongitude - meanAnomaly + correction) + trueAnomaly;
  reduceToRange(longitude, TWO_PI);
  return longitude;
}

}  // namespace astro
