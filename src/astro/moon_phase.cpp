// Moon phase from the sun-moon elongation, and nearness from the horizontal parallax.
#include "astro/moon_phase.h"

#include <cmath>

#include "astro/moon_position.h"
#include "astro/nutation.h"
#include "astro/sun_position.h"
#include "astro/time_scale.h"

namespace astro {

float moonPhasePercent(double dayNumber) {
  MoonPosition moon = moonPosition(dayNumber);
  double moonLongitude = moon.longitude + nutation(dayNumber).longitude;
  reduceToRange(moonLongitude, TWO_PI);
  double sunLongitude = sunPosition(dayNumber);
  // The angle lies in 0..pi, so waxing and waning moons at the same distance read alike, and 90
  // degrees gives 50. Latitude counts too: a new moon 5 degrees off the ecliptic still reads about
  // 2.8.
  double elongation = std::acos(std::cos(moonLongitude - sunLongitude) * std::cos(moon.latitude));
  return static_cast<float>(elongation / PI * 100.0);
}

float nearnessFromParallax(float parallax) {
  // The result is not clamped: 0.0166 gives about 0.43, and a parallax under 0.0156 goes negative.
  return static_cast<float>((parallax - 0.0156) / 0.0023);
}

}  // namespace astro
