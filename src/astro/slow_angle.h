// Angles that turn slowly with the time: their cosines and sines from those at a nearby reference time.
#pragma once

#include <cmath>

#include "astro/cos_sin.h"

namespace astro {

// An angle ANGLE_AT(time) that turns by less than SMALL_ANGLE in one step of the time. Its
// cosine and sine at a time come by cosSinNear from those at the multiple of the step next
// to it towards zero, which are kept from one call to the next; the result depends on the
// time alone, never on the calls before. Where the angle jumps by a whole turn (a
// fractional revolution starting over) the two are far apart and the library answers.
template <double (*ANGLE_AT)(double time)>
class SlowAngle {
 public:
  explicit SlowAngle(double step) : step_(step) {}

  CosSin at(double time) { return near(time, ANGLE_AT(time)); }

  // The cosine and sine of an angle close to ANGLE_AT(time), such as the angle with small
  // corrections added.
  CosSin near(double time, double angle) {
    double quantum = std::trunc(time / step_);
    if (!filled_ || quantum != quantum_) {
      quantum_ = quantum;
      referenceAngle_ = ANGLE_AT(quantum * step_);
      atReference_ = cosSinOf(referenceAngle_);
      filled_ = true;
    }
    return cosSinNear(angle, referenceAngle_, atReference_);
  }

 private:
  double step_;
  bool filled_ = false;
  double quantum_ = 0.0;
  double referenceAngle_ = 0.0;
  CosSin atReference_;
};

}  // namespace astro
