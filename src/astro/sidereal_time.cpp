// Sidereal time by the classic calculator reduction, the 0h UT value cached per day.
#include "astro/sidereal_time.h"

#include "astro/last_value_cache.h"
#include "astro/time_scale.h"

namespace astro {
namespace {

// Sidereal hours at the 0h UT of the last day asked for.
LastValueCache<double>& cache() {
  static LastValueCache<double> c;
  return c;
}

}  // namespace

double siderealTimeAtDayStart(double dayStart) {
  int year = dateFromDayNumber(dayStart).year;
  double januaryZero = dayNumberFromDate(1, 0.0, year);
  double t = januaryZero / 36525.0;
  double r0 = 6.6460656 + 0.051262 * t + 0.00002581 * t * t;
  double b = (24.0 - r0) - 2400.0 * (t - (year - 1900) / 100.0);
  return 0.0657098 * (dayStart - januaryZero) - b;
}

double greenwichSiderealTime(double dayStart, double ut) {
  double gst = 1.002737908 * ut + cache().get(dayStart, siderealTimeAtDayStart);
  reduceToRange(gst, HOURS_PER_DAY);
  return gst;
}

double localSiderealTime(const SiteRecord& site) {
  double gst = greenwichSiderealTime(dayStartOf(site.dayNumber), hoursIntoDay(site.dayNumber));
  double lst = gst + hoursFromRadians(site.eastLongitude);
  reduceToRange(lst, HOURS_PER_DAY);
  return lst;
}

}  // namespace astro
