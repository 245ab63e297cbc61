// The sun's true geometric ecliptic longitude, and Kepler's equation.
#pragma once

namespace astro {

// Geometric ecliptic longitude of the sun at a day number, radians in [0, 2 pi).
double sunPosition(double dayNumber);

// True anomaly for a mean anomaly and an eccentricity (radians), by Newton iteration.
double solveKepler(double meanAnomaly, double eccentricity);

}  // namespace astro
