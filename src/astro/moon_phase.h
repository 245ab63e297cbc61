// The moon's phase percent (linear in the elongation) and its nearness index.
#pragma once

namespace astro {

// Elongation of the moon from the sun at a day number as a percent: 0 new, 100 full.
float moonPhasePercent(double dayNumber);

// (parallax - 0.0156) / 0.0023 for a horizontal parallax in radians: about 0 at apogee,
// about 1 at perigee.
float nearnessFromParallax(float parallax);

}  // namespace astro
