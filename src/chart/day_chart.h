// The chart of a place and day drawn into the framebuffer as the chart screen shows it, without keys.
#pragma once

namespace chart {

// Draws, with the chart screen's own code, the 640 x 480 chart of the place named
// placeName at latitude DDMM north, longitude DDDMM west positive, zone hours west of
// Greenwich, on day (month 0..11) of year, as it stands when the chart opens:
// the species guide shown and the cursor on its last column. The place and day become the
// Selection's; graphics stay open with the picture in the framebuffer.
void drawDayChart(const char* placeName, int latitude, int longitude, int zone, int year, int month,
                  int day);

}  // namespace chart
