// The rise and set search, iterating the trial instant until the event's offset from noon settles.
#include "astro/rise_set.h"

#include <cmath>

#include "astro/cos_sin.h"
#include "astro/equatorial.h"
#include "astro/last_value_cache.h"
#include "astro/moon_position.h"
#include "astro/nutation.h"
#include "astro/sidereal_time.h"
#include "astro/sun_position.h"
#include "astro/time_scale.h"

namespace astro {
namespace {

// The cosine and sine of a latitude.
struct LatitudeTerms {
  double cosLatitude = 1.0;
  double sinLatitude = 0.0;
};

LastValueCache<LatitudeTerms>& latitudeCache() {
  static LastValueCache<LatitudeTerms> c;
  return c;
}

LatitudeTerms latitudeTermsOf(double phi) { return {std::cos(phi), std::sin(phi)}; }

// After a position step: a body that never crosses the horizon, or a place where the
// crossing is undefined, ends the search with a single flag.
bool positionAllowsEvent(SearchState& s) {
  if (s.positionStatus == POSITION_NORMAL) return true;
  // Assigned, not OR-ed, so it replaces a flag set earlier in the search, such as RISE_NOT_FOUND;
  // always above and undefined both become NO_RISE_SET.
  s.searchFlags = s.positionStatus == POSITION_ALWAYS_BELOW ? NEVER_RISES : NO_RISE_SET;
  return false;
}

// The limits themselves count as outside.
bool outsideDayWindow(double hours) { return hours <= DAY_WINDOW_LOW || hours >= DAY_WINDOW_HIGH; }

}  // namespace

namespace {

RiseSetTimes riseSetTimes(double alpha, double delta, const CosSin& declination, double phi,
                          double depression) {
  const LatitudeTerms& lc = latitudeCache().get(phi, latitudeTermsOf);
  RiseSetTimes result;
  double cosDelta = declination.c;
  // Near a pole of the earth or sky one of the two divisions below would be by almost zero.
  if (std::fabs(cosDelta * lc.cosLatitude) < 1e-10) {
    result.status = POSITION_UNDEFINED;
    return result;
  }
  double c = lc.sinLatitude / cosDelta;
  // The quotient passes 1 where the body does not cross the horizon, as at latitude 70 with
  // declination 23 degrees (0.940 / 0.921 = 1.02); clamping keeps the square root below real.
  if (c > 1.0) c = 1.0;
  if (c < -1.0) c = -1.0;
  // The sine of psi = arccos c, without taking psi itself.
  double sinPsi = std::sqrt((1.0 - c) * (1.0 + c));
  double deltaH = depression * sinPsi;
  double shiftedDelta = delta + depression * c;
  // Its tangent by an angle sum with the small shift from the declination.
  CosSin shifted = cosSinNear(shiftedDelta, delta, declination);
  // This is -tan(latitude) * tan(shifted declination); beyond -1 or 1 no hour angle exists, so
  // both cases must return before the arc cosine.
  double cosH = -(lc.sinLatitude * (shifted.s / shifted.c)) / lc.cosLatitude;
  if (cosH < -1.0) {
    result.status = POSITION_ALWAYS_ABOVE;
    return result;
  }
  if (cosH > 1.0) {
    result.status = POSITION_ALWAYS_BELOW;
    return result;
  }
  double h = std::acos(cosH) + deltaH;
  // With a right ascension in [0, 2 pi) the difference can be negative, so a whole day is added
  // before the reduction.
  result.lstRise = hoursFromRadians(alpha - h) + 24.0;
  reduceToRange(result.lstRise, HOURS_PER_DAY);
  result.lstSet = hoursFromRadians(alpha + h);
  reduceToRange(result.lstSet, HOURS_PER_DAY);
  return result;
}

}  // namespace

RiseSetTimes riseSetSiderealTimes(double alpha, double delta, double phi, double depression) {
  return riseSetTimes(alpha, delta, cosSinOf(delta), phi, depression);
}

RiseSetTimes riseSetSiderealTimes(const Equatorial& body, double phi, double depression) {
  return riseSetTimes(body.rightAscension, body.declination,
                      {body.cosDeclination, body.sinDeclination}, phi, depression);
}

void positionStep(double t, const SiteRecord& site, SearchState& s) {
  RiseSetTimes times;
  if (s.searchBody == BODY_SUN) {
    double lambda = sunPosition(t) + nutation(t).longitude - SUN_ABERRATION;
    Equatorial eq = eclipticToEquatorial(t, 0.0, lambda);
    times = riseSetSiderealTimes(eq, site.latitudeRad, SUN_DEPRESSION);
  } else {
    MoonPosition moon = moonPosition(t);
    double lambda = moon.longitude + nutation(t).longitude;
    Equatorial eq = eclipticToEquatorial(t, moon.latitude, lambda);
    // A parallax of 0.0166 gives 0.014544 + 0.004523 - 0.0166 = 0.002467 radians, far less than
    // the sun's depression.
    double depression =
        SUN_DEPRESSION + MOON_RADIUS_EARTH_RADII * cosSinOf(moon.parallax).s - moon.parallax;
    s.moonParallax = static_cast<float>(moon.parallax);
    times = riseSetSiderealTimes(eq, site.latitudeRad, depression);
  }
  s.positionStatus = times.status;
  // Otherwise the sidereal times of the previous step stay in the state, so check positionStatus
  // before using them.
  if (times.status == POSITION_NORMAL) {
    s.lstRise = times.lstRise;
    s.lstSet = times.lstSet;
  }
}

bool refineEvent(SearchEvent which, double lst0, double t0, const SiteRecord& site,
                 SearchState& s, SearchProgress progress) {
  // Far from any real offset, so the first pass cannot settle and at least two are made.
  double previous = 1000.0;
  s.iterationCount = 1;
  while (s.iterationCount < ITERATIONS_UNSETTLED) {
    if (progress) progress(s.iterationCount);
    double lst = which == EVENT_RISE ? s.lstRise : s.lstSet;
    double offset = (lst - lst0) * SOLAR_PER_SIDEREAL;
    // Takes the event nearest to noon: sidereal times 1 and 20 differ by -19, or -18.948 solar
    // hours, which becomes 4.986.
    if (offset > 12.0)
      offset -= SIDEREAL_DAY_HOURS;
    else if (offset < -12.0)
      offset += SIDEREAL_DAY_HOURS;
    s.eventOffset = offset;
    positionStep(t0 + offset / 24.0, site, s);
    if (progress) progress(s.iterationCount);
    if (!positionAllowsEvent(s)) return false;
    // The tolerance is 15 seconds of time between successive offsets.
    if (std::fabs(offset - previous) < SETTLE_TOLERANCE_HOURS) return true;
    previous = offset;
    s.iterationCount += 1;
  }
  // Also true when unsettled; the caller must tell that from iterationCount, which is then
  // ITERATIONS_UNSETTLED.
  return true;
}

SearchState findRiseAndSet(Body body, const SiteRecord& site, SearchProgress progress) {
  SearchState s;
  s.searchFlags = 0;
  s.searchBody = body;
  s.riseHours = 0.0;
  s.setHours = 24.0;

  // Local noon of the civil day: zoneHours is subtracted to reach local time and added back, so it
  // is positive west of Greenwich; a zone of 5 adds 17/24 of a day.
  double t0 = dayStartOf(site.dayNumber - site.zoneHours / 24.0) + (12.0 + site.zoneHours) / 24.0;
  SiteRecord noon = site;
  noon.dayNumber = t0;
  double lst0 = localSiderealTime(noon);

  // Must precede refineEvent, whose first pass reads the sidereal times this step stores.
  positionStep(t0, site, s);
  if (!positionAllowsEvent(s)) return s;

  if (!refineEvent(EVENT_RISE, lst0, t0, site, s, progress)) return s;
  if (s.iterationCount == ITERATIONS_UNSETTLED) {
    s.searchFlags |= RISE_NOT_FOUND;
  } else {
    // An offset of -5.5 hours from noon reads as 6.5.
    s.riseHours = 12.0 + s.eventOffset;
    if (body == BODY_SUN && outsideDayWindow(s.riseHours)) s.searchFlags |= RISE_OUTSIDE_DAY;
  }

  // Starts from the set time left by the last rise iteration, not from the noon step. If it ends
  // early, the rise already found is kept.
  if (!refineEvent(EVENT_SET, lst0, t0, site, s, progress)) return s;
  if (s.iterationCount == ITERATIONS_UNSETTLED) {
    s.searchFlags |= SET_NOT_FOUND;
  } else {
    s.setHours = 12.0 + s.eventOffset;
    if (body == BODY_SUN && outsideDayWindow(s.setHours)) s.searchFlags |= SET_OUTSIDE_DAY;
  }
  return s;
}

}  // namespace astro
