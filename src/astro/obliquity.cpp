// Mean obliquity of the ecliptic as a cubic in Julian centuries from 1900.
#include "astro/obliquity.h"

#include "astro/last_value_cache.h"
#include "astro/time_scale.h"

namespace astro {
namespace {

LastValueCache<double>& cache() {
  static LastValueCache<double> c;
  return c;
}

double computeMeanObliquity(double dayNumber) {
  double t = dayNumber / 36525.0;
  double arcseconds = ((-0.00181 * t + 0.0059) * t + 46.845) * t;
  return radiansFromDegrees(23.45229444 - arcseconds / 3600.0);
}

}  // namespace

double meanObliquity(double dayNumber) { return cache().get(dayNumber, computeMeanObliquity); }

}  // namespace astro
