// The chart of a place and day as a PNG file: the 640 x 480 screen, or the picture on paper.
#pragma once
#include <cstdio>

namespace almanac {

constexpr int CHART_PICTURE_BAD_ARGUMENTS = 2;
constexpr int CHART_PICTURE_WRITE_FAILED = 1;

// The name the chart's title gives a place: the first gazetteer town at exactly these
// coordinates in an area of this zone, the gazetteer's own or the one it has on that day
// (month 1..12; a county that changed zones), otherwise the coordinates themselves
// ("37\xf8" "02' N 88\xf8" "03' W"). Written into out.
void chartPlaceName(int latitude, int longitude, int zone, int year, int month, int day,
                    char* out, int size);

// For the arguments FILE LATITUDE_DDMM LONGITUDE_DDDMM ZONE MONTH DAY (and --year YYYY and
// --paper anywhere among them): draws the chart as the chart screen shows it when it opens
// (chart::drawDayChart) and writes it to FILE as a PNG: the screen as shown, or with
// --paper the picture a print to ".PNG" or CUPS makes of it. FILE is replaced through a new
// file renamed over it (a link, another user's file or anything but a plain file there is
// refused). 0; CHART_PICTURE_WRITE_FAILED with the reason on err when the file could not be
// written; a bad argument gets a one-line reason on err and CHART_PICTURE_BAD_ARGUMENTS.
int runChartPicture(int argc, const char* const* argv, std::FILE* out, std::FILE* err);

}  // namespace almanac
