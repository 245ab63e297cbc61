// Moon position from mean elements with periods in days and the three periodic term tables.
#include "astro/moon_position.h"

#include <cmath>

#include "astro/time_scale.h"

namespace astro {
namespace {

// One periodic term: multipliers of D, M, M', F; the power of the eccentricity factor
// E (0, 1 or 2); the coefficient in degrees.
struct MoonTerm {
  int d;
  int m;
  int mPrime;
  int f;
  int ePower;
  double coefficient;
};

constexpr MoonTerm LONGITUDE_TERMS[] = {
    {0, 0, 1, 0, 0, 6.28875},
    {2, 0, -1, 0, 0, 1.27402},
    {2, 0, 0, 0, 0, 0.658309},
    {0, 0, 2, 0, 0, 0.213616},
    {0, 1, 0, 0, 1, -0.185596},
    {0, 0, 0, 2, 0, -0.114336},
    {2, 0, -2, 0, 0, 0.058793},
    {2, -1, -1, 0, 1, 0.057212},
    {2, 0, 1, 0, 0, 0.05332},
    {2, -1, 0, 0, 1, 0.045874},
    {0, -1, 1, 0, 1, 0.041024},
    {1, 0, 0, 0, 0, -0.034718},
    {0, 1, 1, 0, 1, -0.030465},
    {2, 0, 0, -2, 0, 0.015326},
    {0, 0, 1, 2, 0, -0.012528},
    {0, 0, -1, 2, 0, -0.01098},
    {4, 0, -1, 0, 0, 0.010674},
    {0, 0, 3, 0, 0, 0.010034},
    {4, 0, -2, 0, 0, 0.008548},
    {2, 1, -1, 0, 1, -0.00791},
    {2, 1, 0, 0, 1, -0.006783},
    {-1, 0, 1, 0, 0, 0.005162},
    {1, 1, 0, 0, 1, 0.005},
    {2, -1, 1, 0, 1, 0.004049},
    {2, 0, 2, 0, 0, 0.003996},
    {4, 0, 0, 0, 0, 0.003862},
    {2, 0, -3, 0, 0, 0.003665},
    {0, -1, 2, 0, 1, 0.002695},
    {-2, 0, 1, -2, 0, 0.002602},
    {2, -1, -2, 0, 1, 0.002396},
    {1, 0, 1, 0, 0, -0.002349},
    {2, -2, 0, 0, 2, 0.002249},
    {0, 1, 2, 0, 1, -0.002125},
    {0, 2, 0, 0, 2, -0.002079},
    {2, -2, -1, 0, 2, 0.002059},
    {2, 0, 1, -2, 0, -0.001773},
    {2, 0, 0, 2, 0, -0.001595},
    {4, -1, -1, 0, 1, 0.00122},
    {0, 0, 2, 2, 0, -0.00111},
    {-3, 0, 1, 0, 0, 0.000892},
    {2, 1, 1, 0, 1, -0.000811},
    {4, -1, -2, 0, 1, 0.000761},
    {0, -2, 1, 0, 2, 0.000717},
    {-2, -2, 1, 0, 2, 0.000704},
    {2, 1, -2, 0, 1, 0.000693},
    {2, -1, 0, -2, 1, 0.000598},
    {4, 0, 1, 0, 0, 0.00055},
    {0, 0, 4, 0, 0, 0.000538},
    {4, -1, 0, 0, 1, 0.000521},
    {-1, 0, 2, 0, 0, 0.000486},
};

constexpr MoonTerm LATITUDE_TERMS[] = {
    {0, 0, 0, 1, 0, 5.12819},
    {0, 0, 1, 1, 0, 0.280606},
    {0, 0, 1, -1, 0, 0.277693},
    {2, 0, 0, -1, 0, 0.173238},
    {2, 0, -1, 1, 0, 0.055413},
    {2, 0, -1, -1, 0, 0.046272},
    {2, 0, 0, 1, 0, 0.032573},
    {0, 0, 2, 1, 0, 0.017198},
    {2, 0, 1, -1, 0, 0.009267},
    {0, 0, 2, -1, 0, 0.008823},
    {2, -1, 0, -1, 1, 0.008247},
    {2, 0, -2, -1, 0, 0.004323},
    {2, 0, 1, 1, 0, 0.0042},
    {-2, -1, 0, 1, 1, 0.003372},
    {2, -1, -1, 1, 1, 0.002472},
    {2, -1, 0, 1, 1, 0.002222},
    {2, -1, -1, -1, 1, 0.002072},
    {0, -1, 1, 1, 1, 0.001877},
    {4, 0, -1, -1, 0, 0.001828},
    {0, 1, 0, 1, 1, -0.001803},
    {0, 0, 0, 3, 0, -0.00175},
    {0, -1, 1, -1, 1, 0.00157},
    {1, 0, 0, 1, 0, -0.001487},
    {0, 1, 1, 1, 1, -0.001481},
    {0, -1, -1, 1, 1, 0.001417},
    {0, -1, 0, 1, 1, 0.00135},
    {-1, 0, 0, 1, 0, 0.00133},
    {0, 0, 3, 1, 0, 0.001106},
    {4, 0, 0, -1, 0, 0.00102},
    {4, 0, -1, 1, 0, 0.000833},
    {0, 0, 1, -3, 0, 0.000781},
    {4, 0, -2, 1, 0, 0.00067},
    {2, 0, 0, -3, 0, 0.000606},
    {2, 0, 2, -1, 0, 0.000597},
    {2, -1, 1, -1, 1, 0.000492},
    {-2, 0, 2, -1, 0, 0.00045},
    {0, 0, 3, -1, 0, 0.000439},
    {2, 0, 2, 1, 0, 0.000423},
    {2, 0, -3, -1, 0, 0.000422},
    {2, 1, -1, 1, 1, -0.000367},
    {2, 1, 0, 1, 1, -0.000353},
    {4, 0, 0, 1, 0, 0.000331},
    {2, -1, 1, 1, 1, 0.000317},
    {2, -2, 0, -1, 2, 0.000306},
    {0, 0, 1, 3, 0, -0.000283},
};

constexpr MoonTerm PARALLAX_TERMS[] = {
    {0, 0, 1, 0, 0, 0.051818},
    {2, 0, -1, 0, 0, 0.009531},
    {2, 0, 0, 0, 0, 0.007843},
    {0, 0, 2, 0, 0, 0.002824},
    {2, 0, 1, 0, 0, 0.000857},
    {2, -1, 0, 0, 1, 0.000533},
    {2, -1, -1, 0, 1, 0.000401},
    {0, -1, 1, 0, 1, 0.00032},
    {1, 0, 0, 0, 0, -0.000271},
    {0, 1, 1, 0, 1, -0.000264},
    {0, 0, -1, 2, 0, -0.000198},
    {0, 0, 3, 0, 0, 0.000173},
    {4, 0, -1, 0, 0, 0.000167},
    {0, 1, 0, 0, 1, -0.000111},
    {4, 0, -2, 0, 0, 0.000103},
    {-2, 0, 2, 0, 0, -0.000084},
    {2, 1, 0, 0, 1, -0.000083},
    {2, 0, 2, 0, 0, 0.000079},
    {4, 0, 0, 0, 0, 0.000072},
    {2, -1, 1, 0, 1, 0.000064},
    {2, 1, -1, 0, 1, -0.000063},
    {1, 1, 0, 0, 1, 0.000041},
    {0, -1, 2, 0, 1, 0.000035},
    {-2, 0, 3, 0, 0, -0.000033},
    {1, 0, 1, 0, 0, -0.00003},
    {-2, 0, 0, 2, 0, -0.000029},
    {0, 1, 2, 0, 1, -0.000029},
    {2, -2, 0, 0, 2, 0.000026},
    {-2, 0, 1, 2, 0, -0.000023},
    {4, -1, -1, 0, 1, 0.000019},
};

struct Elements {
  double d, m, mPrime, f;  // radians
  double e;                // eccentricity factor
};

double termArgument(const MoonTerm& term, const Elements& el) {
  return el.d * term.d + el.m * term.m + el.mPrime * term.mPrime + el.f * term.f;
}

double termFactor(const MoonTerm& term, const Elements& el) {
  if (term.ePower == 1) return el.e;
  if (term.ePower == 2) return el.e * el.e;
  return 1.0;
}

template <int N>
double sineSum(const MoonTerm (&terms)[N], const Elements& el) {
  double sum = 0.0;
  for (const MoonTerm& term : terms)
    sum += term.coefficient * termFactor(term, el) * std::sin(termArgument(term, el));
  return sum;
}

template <int N>
double cosineSum(const MoonTerm (&terms)[N], const Elements& el) {
  double sum = 0.0;
  for (const MoonTerm& term : terms)
    sum += term.coefficient * termFactor(term, el) * std::cos(termArgument(term, el));
  return sum;
}

double sinDegrees(double degrees) { return std::sin(radiansFromDegrees(degrees)); }

}  // namespace

MoonPosition moonPosition(double dayNumber) {
  double d = dayNumber;
  double t = d / 36525.0;
  double t2 = t * t;
  double meanLongitude =
      270.434164 + 360.0 * fractionOf(d / 27.32158213) + (-0.001133 + 0.0000019 * t) * t2;
  double sunAnomaly =
      358.475833 + 360.0 * fractionOf(d / 365.2596407) + (-0.00015 - 0.0000033 * t) * t2;
  double moonAnomaly =
      296.104608 + 360.0 * fractionOf(d / 27.55455094) + (0.009192 + 0.0000144 * t) * t2;
  double elongation =
      350.737486 + 360.0 * fractionOf(d / 29.53058868) + (-0.001436 + 0.0000019 * t) * t2;
  double latitudeArgument =
      11.250889 + 360.0 * fractionOf(d / 27.21222039) + (-0.003211 - 0.0000003 * t) * t2;
  double node = 259.183275 - 360.0 * fractionOf(d / 6798.363307) + (0.002078 + 0.0000022 * t) * t2;

  double s = sinDegrees(51.2 + 20.2 * t);
  double v = 0.003964 * sinDegrees(346.56 + 132.87 * t - 0.0091731 * t2);
  double sinNode = sinDegrees(node);
  double nodeTerm = node + 275.05 - 2.3 * t;  // degrees
  meanLongitude += 0.000233 * s + v + 0.001964 * sinNode;
  sunAnomaly -= 0.001778 * s;
  moonAnomaly += 0.000817 * s + v + 0.002541 * sinNode;
  elongation += 0.002011 * s + v + 0.001964 * sinNode;
  latitudeArgument += v - 0.024691 * sinNode - 0.004328 * sinDegrees(nodeTerm);

  Elements el;
  el.e = 1.0 - 0.002495 * t - 0.00000752 * t2;
  el.d = radiansFromDegrees(elongation);
  el.m = radiansFromDegrees(sunAnomaly);
  el.mPrime = radiansFromDegrees(moonAnomaly);
  el.f = radiansFromDegrees(latitudeArgument);
  double nodeRad = radiansFromDegrees(node);

  MoonPosition position;
  position.longitude = radiansFromDegrees(meanLongitude) + radiansFromDegrees(sineSum(LONGITUDE_TERMS, el));
  reduceToRange(position.longitude, TWO_PI);

  double omega1 = 0.0004664 * std::cos(nodeRad);
  double omega2 = 0.0000754 * std::cos(radiansFromDegrees(nodeTerm));
  position.latitude = radiansFromDegrees(sineSum(LATITUDE_TERMS, el)) * (1.0 - omega1 - omega2);

  position.parallax = radiansFromDegrees(0.950724 + cosineSum(PARALLAX_TERMS, el));
  return position;
}

}  // namespace astro
