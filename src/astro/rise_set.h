// The rise and set search: hour angles from the horizon geometry, iterated to the event instant.
#pragma once

#include "astro/equatorial.h"
#include "astro/search_flags.h"
#include "astro/search_progress.h"
#include "astro/site_record.h"

namespace astro {

enum Body { BODY_SUN, BODY_MOON };
enum SearchEvent { EVENT_RISE, EVENT_SET };

// Outcomes of one position step.
constexpr int POSITION_NORMAL = 0;
constexpr int POSITION_ALWAYS_BELOW = 1;
constexpr int POSITION_ALWAYS_ABOVE = -1;
constexpr int POSITION_UNDEFINED = 2;

constexpr double SUN_DEPRESSION = 0.01454441043328608;     // 50 arcminutes
constexpr double SUN_ABERRATION = 0.00009890199094634533;  // 20.4 arcseconds
constexpr double MOON_RADIUS_EARTH_RADII = 0.27249;
constexpr double SOLAR_PER_SIDEREAL = 0.9972695677;
constexpr double SIDEREAL_DAY_HOURS = 23.9344696248;
constexpr double DAY_WINDOW_LOW = 0.0655303752;  // the sun's event must lie strictly inside
constexpr double DAY_WINDOW_HIGH = 23.9344696248;
constexpr double SETTLE_TOLERANCE_HOURS = 1.0 / 240.0;
constexpr int MAX_ITERATIONS = 5;
constexpr int ITERATIONS_UNSETTLED = MAX_ITERATIONS + 1;

struct SearchState {
  Body searchBody = BODY_SUN;
  double lstRise = 0.0;  // hours, from the most recent position step
  double lstSet = 0.0;
  int positionStatus = POSITION_NORMAL;
  double eventOffset = 0.0;  // solar hours from local noon
  int iterationCount = 1;    // 1..6; 6 means the iteration did not settle
  double riseHours = 0.0;    // hours after local midnight, clock time
  double setHours = 24.0;
  int searchFlags = 0;
  float moonParallax = 0.0f;  // radians, of the most recent moon position step
};

struct RiseSetTimes {
  int status = POSITION_NORMAL;
  double lstRise = 0.0;  // hours in [0, 24), only with status POSITION_NORMAL
  double lstSet = 0.0;
};

// Local sidereal times at which a body at (alpha, delta) rises and sets at latitude phi,
// the horizon lowered by the depression x (all radians).
RiseSetTimes riseSetSiderealTimes(double alpha, double delta, double phi, double depression);

// The same for a body's equatorial place, with the sine and cosine of its declination
// taken from it.
RiseSetTimes riseSetSiderealTimes(const Equatorial& body, double phi, double depression);

// The body (s.searchBody) at trial instant t, for the site's latitude: fills s.lstRise,
// s.lstSet, s.positionStatus (and s.moonParallax for the moon).
void positionStep(double t, const SiteRecord& site, SearchState& s);

// Iterates one event from the start instant t0 whose local sidereal time is lst0; fills
// s.eventOffset and s.iterationCount, calling progress (when given) twice per iteration.
// Returns false when a position step ended the search (s.searchFlags then holds
// NEVER_RISES or NO_RISE_SET).
bool refineEvent(SearchEvent which, double lst0, double t0, const SiteRecord& site,
                 SearchState& s, SearchProgress progress = nullptr);

// Rise and set of the body on the local civil day containing site.dayNumber, as a search
// state of its own (the result depends on the body and the site alone). A time that is
// not produced reads 0.0 for the rise and 24.0 for the set. progress, when given, is
// called twice per iteration with the iteration's count.
SearchState findRiseAndSet(Body body, const SiteRecord& site, SearchProgress progress = nullptr);

}  // namespace astro
