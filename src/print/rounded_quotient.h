// Integer division rounded to the nearest whole number, as the printer geometry and templates round.
#pragma once

namespace print {

// Nearest integer to a / b, halves away from zero (b != 0).
constexpr long roundedQuotient(long a, long b) {
  long q = a / b;
  long r = a % b;
  const long twiceRemainder = 2 * (r < 0 ? -r : r);
  if (twiceRemainder >= (b < 0 ? -b : b)) q += ((a < 0) != (b < 0)) ? -1 : 1;
  return q;
}

}  // namespace print
