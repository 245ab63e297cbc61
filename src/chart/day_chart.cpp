// The chart of a given place and day, drawn by the chart screen's own steps into the framebuffer.
#include "chart/day_chart.h"

#include <cstdint>

#include "chart/chart_screen.h"
#include "platform/pc/graphics.h"
#include "selection/selection.h"

namespace chart {

void drawDayChart(const char* placeName, int latitude, int longitude, int zone, int year,
                  int month, int day) {
  selection::Selection& s = selection::current();
  s.placeName = placeName;
  s.latitude = static_cast<int16_t>(latitude);
  s.longitude = static_cast<int16_t>(longitude);
  s.timeZone = static_cast<int16_t>(zone);
  s.year = year;
  s.month = static_cast<int16_t>(month);
  s.day = static_cast<int16_t>(day);
  pc::setDetectedAdapter(pc::VGA);
  startChartGraphics();
  drawChartDisplay();
  placeStartCursor();
}

}  // namespace chart
