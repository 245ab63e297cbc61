// The moon's elongation, its phase percent (linear in the elongation), lit fraction and nearness index.
#pragma once

namespace astro {

// The angle between the moon and the sun seen from the earth at a day number, radians in
// [0, pi]: the moon's longitude with nutation, its latitude, the sun's geometric longitude.
double moonElongation(double dayNumber);

// The elongation at a day number as a percent of a half turn: 0 new, 100 full.
float moonPhasePercent(double dayNumber);

// That percent of an elongation already computed.
float phasePercentOfElongation(double elongation);

// The fraction of the moon's disc that is lit for an elongation e: (1 - cos e) / 2.
double litFractionOfElongation(double elongation);

// (parallax - 0.0156) / 0.0023 for a horizontal parallax in radians: about 0 at apogee,
// about 1 at perigee.
float nearnessFromParallax(float parallax);

}  // namespace astro
