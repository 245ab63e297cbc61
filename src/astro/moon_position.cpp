// Moon position from mean elements with periods in days and the three periodic term tables,
// every term's sine or cosine built from the elements' own by the angle-sum identities.
#include "astro/moon_position.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <utility>

#include "astro/cos_sin.h"
#include "astro/slow_angle.h"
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

// A term's argument is split into two pairs of multiples, (D, M) and (M', F). The cosine and
// sine of every pair that some term uses are made once per position from the elements' own,
// and a term's sine or cosine is then one angle sum of its two pairs. The sums are written
// out term by term at compile time, so that each term's pairs and factor are constants.
struct MultiplePair {
  int first;
  int second;
};

constexpr int MAX_PAIRS = 40;

struct PairList {
  MultiplePair pairs[MAX_PAIRS] = {};
  int count = 0;

  constexpr int indexOf(int first, int second) const {
    for (int i = 0; i < count; ++i)
      if (pairs[i].first == first && pairs[i].second == second) return i;
    return -1;
  }
  constexpr void add(int first, int second) {
    if (indexOf(first, second) < 0) pairs[count++] = {first, second};
  }
};

template <size_t N>
constexpr void addPairs(PairList& list, const MoonTerm (&terms)[N], int MoonTerm::*first,
                        int MoonTerm::*second) {
  for (const MoonTerm& term : terms) list.add(term.*first, term.*second);
}

constexpr PairList collectPairs(int MoonTerm::*first, int MoonTerm::*second) {
  PairList list;
  addPairs(list, LONGITUDE_TERMS, first, second);
  addPairs(list, LATITUDE_TERMS, first, second);
  addPairs(list, PARALLAX_TERMS, first, second);
  return list;
}

constexpr PairList ELONGATION_ANOMALY_PAIRS = collectPairs(&MoonTerm::d, &MoonTerm::m);
constexpr PairList ANOMALY_LATITUDE_PAIRS = collectPairs(&MoonTerm::mPrime, &MoonTerm::f);

// The largest multiple of an element in any term.
constexpr int HIGHEST_MULTIPLE = 4;

constexpr bool multiplesWithin(const PairList& list) {
  for (int i = 0; i < list.count; ++i)
    if (list.pairs[i].first < -HIGHEST_MULTIPLE || list.pairs[i].first > HIGHEST_MULTIPLE ||
        list.pairs[i].second < -HIGHEST_MULTIPLE || list.pairs[i].second > HIGHEST_MULTIPLE)
      return false;
  return true;
}
static_assert(multiplesWithin(ELONGATION_ANOMALY_PAIRS) && multiplesWithin(ANOMALY_LATITUDE_PAIRS));

using Multiples = AngleMultiples<HIGHEST_MULTIPLE>;

// The angle a + b, where an angle known to be zero needs no angle sum.
template <bool A_ZERO, bool B_ZERO>
CosSin sumUnlessZero(const CosSin& a, const CosSin& b) {
  if constexpr (B_ZERO) return a;
  else if constexpr (A_ZERO) return b;
  else return angleSum(a, b);
}

// The cosine and sine of first * a + second * b.
template <MultiplePair PAIR>
CosSin pairAngle(const Multiples& a, const Multiples& b) {
  return sumUnlessZero<PAIR.first == 0, PAIR.second == 0>(a(PAIR.first), b(PAIR.second));
}

template <const PairList& LIST, size_t... I>
void fillPairs(CosSin* out, const Multiples& a, const Multiples& b, std::index_sequence<I...>) {
  ((out[I] = pairAngle<LIST.pairs[I]>(a, b)), ...);
}

// The cosines and sines of every pair at one position, and the eccentricity factor.
struct SeriesAngles {
  CosSin elongationAnomaly[ELONGATION_ANOMALY_PAIRS.count];
  CosSin anomalyLatitude[ANOMALY_LATITUDE_PAIRS.count];
  double e;

  SeriesAngles(double d, const CosSin& m, double mPrime, double f, double eccentricityFactor)
      : e(eccentricityFactor) {
    Multiples dk(d), mk(m), mPrimeK(mPrime), fk(f);
    fillPairs<ELONGATION_ANOMALY_PAIRS>(elongationAnomaly, dk, mk,
                                        std::make_index_sequence<ELONGATION_ANOMALY_PAIRS.count>());
    fillPairs<ANOMALY_LATITUDE_PAIRS>(anomalyLatitude, mPrimeK, fk,
                                      std::make_index_sequence<ANOMALY_LATITUDE_PAIRS.count>());
  }
};

template <int POWER>
double eccentricityFactor(double e) {
  if constexpr (POWER == 1) return e;
  else if constexpr (POWER == 2) return e * e;
  else return 1.0;
}

// One term: its coefficient, times its power of E, times the sine (or cosine) of its argument.
template <const auto& TERMS, size_t I, bool SINE>
double termValue(const SeriesAngles& angles) {
  constexpr MoonTerm term = TERMS[I];
  constexpr int first = ELONGATION_ANOMALY_PAIRS.indexOf(term.d, term.m);
  constexpr int second = ANOMALY_LATITUDE_PAIRS.indexOf(term.mPrime, term.f);
  CosSin argument = sumUnlessZero<term.d == 0 && term.m == 0, term.mPrime == 0 && term.f == 0>(
      angles.elongationAnomaly[first], angles.anomalyLatitude[second]);
  return term.coefficient * eccentricityFactor<term.ePower>(angles.e) *
         (SINE ? argument.s : argument.c);
}

// The three sums, each in table order. Their terms are taken in turns, one of each table,
// so that the three chains of additions run side by side instead of one after the other.
struct SeriesSums {
  double longitude = 0.0;
  double latitude = 0.0;
  double parallax = 0.0;
};

template <const auto& TERMS, size_t I, bool SINE>
void addTerm(const SeriesAngles& angles, double& sum) {
  if constexpr (I < std::size(TERMS)) sum += termValue<TERMS, I, SINE>(angles);
}

template <size_t... I>
SeriesSums seriesSums(const SeriesAngles& angles, std::index_sequence<I...>) {
  SeriesSums sums;
  ((addTerm<LONGITUDE_TERMS, I, true>(angles, sums.longitude),
    addTerm<LATITUDE_TERMS, I, true>(angles, sums.latitude),
    addTerm<PARALLAX_TERMS, I, false>(angles, sums.parallax)),
   ...);
  return sums;
}

SeriesSums seriesSums(const SeriesAngles& angles) {
  constexpr size_t LONGEST =
      std::max({std::size(LONGITUDE_TERMS), std::size(LATITUDE_TERMS), std::size(PARALLAX_TERMS)});
  return seriesSums(angles, std::make_index_sequence<LONGEST>());
}

// The arguments of the corrections s and v and of the node term's offset, radians at T;
// they turn by at most 133 degrees a century.
double sArgument(double t) { return radiansFromDegrees(51.2 + 20.2 * t); }
double vArgument(double t) { return radiansFromDegrees(346.56 + 132.87 * t - 0.0091731 * (t * t)); }
double nodeTermOffset(double t) { return radiansFromDegrees(275.05 - 2.3 * t); }

// The sun's mean anomaly and the node without their small corrections, radians at a day
// number: the references for the corrected ones.
double meanSunAnomaly(double d) {
  return radiansFromDegrees(358.475833 + 360.0 * fractionOf(d / 365.2596407));
}
double meanNode(double d) {
  return radiansFromDegrees(259.183275 - 360.0 * fractionOf(d / 6798.363307));
}

// Their cosines and sines come from those at a nearby reference time.
struct SlowAngles {
  SlowAngle<sArgument> s{0.1};                // 2.0 degrees a step of T
  SlowAngle<vArgument> v{0.02};               // 2.7 degrees a step of T
  SlowAngle<nodeTermOffset> nodeOffset{1.0};  // 2.3 degrees a step of T
  SlowAngle<meanSunAnomaly> sunAnomaly{3.0};  // 3.0 degrees a step of d
  SlowAngle<meanNode> node{60.0};             // 3.2 degrees a step of d
};

SlowAngles& slowAngles() {
  static SlowAngles angles;
  return angles;
}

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

  SlowAngles& slow = slowAngles();
  double s = slow.s.at(t).s;
  double v = 0.003964 * slow.v.at(t).s;
  CosSin nodeAngle = slow.node.near(d, radiansFromDegrees(node));
  CosSin nodeTerm = angleSum(nodeAngle, slow.nodeOffset.at(t));  // node + 275.05 - 2.3 T degrees
  meanLongitude += 0.000233 * s + v + 0.001964 * nodeAngle.s;
  sunAnomaly -= 0.001778 * s;
  moonAnomaly += 0.000817 * s + v + 0.002541 * nodeAngle.s;
  elongation += 0.002011 * s + v + 0.001964 * nodeAngle.s;
  latitudeArgument += v - 0.024691 * nodeAngle.s - 0.004328 * nodeTerm.s;

  SeriesAngles angles(radiansFromDegrees(elongation),
                      slow.sunAnomaly.near(d, radiansFromDegrees(sunAnomaly)),
                      radiansFromDegrees(moonAnomaly), radiansFromDegrees(latitudeArgument),
                      1.0 - 0.002495 * t - 0.00000752 * t2);

  SeriesSums sums = seriesSums(angles);

  MoonPosition position;
  position.longitude = radiansFromDegrees(meanLongitude) + radiansFromDegrees(sums.longitude);
  reduceToRange(position.longitude, TWO_PI);

  double omega1 = 0.0004664 * nodeAngle.c;
  double omega2 = 0.0000754 * nodeTerm.c;
  position.latitude = radiansFromDegrees(sums.latitude) * (1.0 - omega1 - omega2);

  position.parallax = radiansFromDegrees(0.950724 + sums.parallax);
  return position;
}

}  // namespace astro
