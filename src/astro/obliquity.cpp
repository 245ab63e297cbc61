// Mean obliquity of the ecliptic as a cubic in Julian centuries from 1900.
#include "astro/obliquity.h"

#include "astro/time_scale.h"

namespace astro {
namespace {

struct ObliquityCache {
  bool filled = false;
  double dayNumber = 0.0;
  double value = 0.0;
};

ObliquityCache& cache() {
  static ObliquityCache c;
  return c;
}

}  // namespace

double meanObliquity(double dayNumber) {
  ObliquityCache& c = cache();
  if (c.filled && dayNumber == c.dayNumber) return c.value;
  double t = dayNumber / 36525.0;
  double arcseconds = ((-0.00181 * t + 0.0059) * t + 46.845) * t;
  c.value = radiansFromDegrees(23.45229444 - arcseconds / 3600.0);
  c.dayNumber = dayNumber;
  c.filled = true;
  return c.value;
}

}  // namespace astro
