// The events of 31 December 1993 to 3 January 1994 at 37 02' N, 88 03' W, zone 6, to the minute.
#pragma once

#include "astro/day_events.h"

namespace harness {

// Builds a fixed four-day table of sun and moon events, with clock times as decimal hours: 16:45
// becomes 16.75, because dividing by 60.0 keeps the fraction.
inline double hoursMinutes(int hours, int minutes) { return hours + minutes / 60.0; }

inline astro::DayEvents newYearEvents() {
  // Only six arrays are filled here, at indexes 0 (31 December) to 3 (3 January); whatever else
  // DayEvents holds keeps its default initialisation.
  astro::DayEvents e;
  const double sunRise[4] = {hoursMinutes(7, 6), hoursMinutes(7, 6), hoursMinutes(7, 6),
                             hoursMinutes(7, 6)};
  const double sunSet[4] = {hoursMinutes(16, 45), hoursMinutes(16, 46), hoursMinutes(16, 47),
                            hoursMinutes(16, 48)};
  const double moonRise[4] = {hoursMinutes(19, 59), hoursMinutes(21, 6), hoursMinutes(22, 12),
                              hoursMinutes(23, 19)};
  const double moonSet[4] = {hoursMinutes(8, 46), hoursMinutes(9, 22), hoursMinutes(9, 56),
                             hoursMinutes(10, 30)};
  const float phase[4] = {81.59f, 74.51f, 67.36f, 60.16f};
  const float nearness[4] = {0.574f, 0.621f, 0.657f, 0.684f};
  // One index stands for the same day in all six arrays, so their entries must stay aligned.
  for (int k = 0; k < 4; ++k) {
    e.sunRise[k] = sunRise[k];
    e.sunSet[k] = sunSet[k];
    e.moonRise[k] = moonRise[k];
    e.moonSet[k] = moonSet[k];
    e.moonPhase[k] = phase[k];
    e.moonNearness[k] = nearness[k];
  }
  return e;
}

}  // namespace harness
