// Moon phase and lit fraction from the sun-moon elongation, and nearness from the horizontal parallax.
#include "astro/moon_phase.h"

#include <cmath>

#include "astro/moon_position.h"
#include "astro/nutation.h"
#include "astro/sun_position.h"
#include "astro/time_scale.h"

namespace astro {

// Combines the moon's and sun's places at a day number into one angular separation, which the
// percent and lit fraction are then scaled from; the arc cosine makes waxing and waning look
// alike.
double moonElongation(double dayNumber) {
  MoonPosition moon = moonPosition(dayNumber);
  double moonLongitude = moon.longitude + nutation(dayNumber).longitude;
  reduceToRange(moonLongitude, TWO_PI);
  double sunLongitude = sunPosition(dayNumber);
  return std::acos(std::cos(moonLongitude - sunLongitude) * std::cos(moon.latitude));
}

float moonPhasePercent(double dayNumber) {
  return phasePercentOfElongation(moonElongation(dayNumber));
}

float phasePercentOfElongation(double elongation) {
  return static_cast<float>(elongation / PI * 100.0);
}

// Not linear like the percent: an elongation of pi/3 gives 33.3 percent but a lit fraction of
// 0.25.
double litFractionOfElongation(double elongation) { return (1.0 - std::cos(elongation)) / 2.0; }

float nearnessFromParallax(float parallax) {
  return static_cast<float>((parallax - 0.0156) / 0.0023);
}

}  // namespace astro
