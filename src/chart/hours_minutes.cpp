// Formats event hours as a clock text with minutes rounded.
#include "chart/hours_minutes.h"

#include <cstdio>

namespace chart {

const char* formatHoursMinutes(double hours) {
  static char text[10];
  int h = static_cast<int>(hours);
  float m = static_cast<float>((hours - h) * 60);
  if (m >= 59.5f) {
    h = h + 1;
    if (h == 24) h = 0;
    m = 0;
  }
  std::snprintf(text, sizeof text, "%2d:%02d", h % 100, static_cast<int>(m + 0.5f) % 100);
  return text;
}

}  // namespace chart
