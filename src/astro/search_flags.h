// The bits that the rise and set search leaves in its flags.
#pragma once

namespace astro {

constexpr int RISE_NOT_FOUND = 0x001;    // the rise iteration did not settle within five steps
constexpr int RISE_OUTSIDE_DAY = 0x002;  // sun only: the rise falls outside the day's window
constexpr int SET_NOT_FOUND = 0x004;     // the set iteration did not settle
constexpr int SET_OUTSIDE_DAY = 0x008;   // sun only: the set falls outside the day's window
constexpr int NEVER_RISES = 0x040;       // the body stays below the horizon; replaces all other bits
constexpr int NO_RISE_SET = 0x100;       // always above, or undefined at a pole; replaces all other bits

}  // namespace astro
