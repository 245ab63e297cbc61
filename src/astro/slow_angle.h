// Angles that turn slowly with the time: their cosines and sines from those at a nearby reference time.
#pragma once

#include <cmath>

#include "astro/cos_sin.h"

namespace astro {

// An angle ANGLE_AT(time) that turns by less than SMALL_ANGLE in one step of the time. Its
// cosine and sine at a time come by cosSinNear from those at the multiple of the step next
// to it towards zero. Those of two neighbouring multiples are kept from one call to the
// next (a search that goes back and forth across a multiple does not recompute them); the
// result depends on the time alone, never on the calls before. Where the angle jumps by a
// whole turn (a fractional revolution starting over) the two are far apart and the library
// answers.
template <double (*ANGLE_AT)(double time)>
class SlowAngle {
 public:
  explicit SlowAngle(double step) : step_(step), perStep_(1.0 / step) {}

  CosSin at(double time) { return near(time, ANGLE_AT(time)); }

  // The cosine and sine of an angle close to ANGLE_AT(time), such as the angle with small
  // corrections added.
  CosSin near(double time, double angle) {
    double quantum = std::trunc(time * perStep_);
    double half = quantum * 0.5;
    Reference& r = references_[half == std::trunc(half) ? 0 : 1];  // even or odd multiple
    if (!r.filled || quantum != r.quantum) {
      r.quantum = quantum;
      r.angle = ANGLE_AT(quantum * step_);
      r.cosSin = cosSinOf(r.angle);
      r.filled = true;
    }
    return cosSinNear(angle, r.angle, r.cosSin);
  }

 private:
  struct Reference {
    bool filled = false;
    double quantum = 0.0;
    double angle = 0.0;
    CosSin cosSin;
  };

  double step_;
  double perStep_;
  Reference references_[2];
};

}  // namespace astro
