// fishin-almanac --chart: the chart drawn by the chart's own code and written as a PNG file.
#include "almanac/chart_picture.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "almanac/almanac_options.h"
#include "almanac/site_day_arguments.h"
#include "chart/day_chart.h"
#include "places/gazetteer.h"
#include "platform/pc/clock.h"
#include "platform/pc/framebuffer.h"
#include "platform/pc/graphics.h"
#include "platform/pc/png_writer.h"
#include "print/paper_picture.h"

namespace almanac {
namespace {

// The chart's pauses (for a person to watch it being drawn) cost nothing here.
constexpr int32_t ANY_INSTANT = 0;

// Names that stand for headings and dividers in the town lists, not for a town.
bool isTownName(const char* name) { return name[0] != '\0' && name[0] != '#' && name[0] != '-'; }

bool namesAFile(const char* file, std::string& why) {
  // An empty name is refused together with the other arguments, before the chart is drawn for
  // nothing.
  if (file[0] != '\0') return true;
  why = "--chart needs a file name";
  return false;
}

}  // namespace

void chartPlaceName(int latitude, int longitude, int zone, int year, int month, int day,
                    char* out, int size) {
  // Regions, areas and towns are searched in their stored order, and the first match gives the
  // name.
  for (int16_t r = 0; r < places::regionCount(); ++r)
    for (int16_t a = 0; a < places::areaCount(r); ++a) {
      // The zone may be the area's own or the one in force there on the date, so a place is found
      // whether or not the caller's zone allows for daylight time. An area with neither is passed
      // over with all its towns.
      if (places::areaTimeZone(r, a) != zone &&
          places::areaTimeZoneOn(r, a, year, month, day) != zone)
        continue;
      // Both coordinates must match to the minute; a town one minute away is not taken. Headings
      // and dividers are skipped even if their coordinates match.
      for (int16_t t = 0; t < places::townCount(r, a); ++t)
        if (places::townLatitude(r, a, t) == latitude &&
            places::townLongitude(r, a, t) == longitude && isTownName(places::townName(r, a, t))) {
          std::snprintf(out, static_cast<size_t>(size), "%s", places::townName(r, a, t));
          return;
        }
    }
  // No town matched, so the coordinates become the name: 4530 and 9315 give 45 degrees 30' N and
  // 93 degrees 15' W. The signs appear only as letters, hence abs. \xf8 is the degree sign of code
  // page 437, and the % after it ends the hex escape.
  std::snprintf(out, static_cast<size_t>(size), "%d\xf8%02d' %c %d\xf8%02d' %c",
                std::abs(latitude) / 100, std::abs(latitude) % 100, latitude < 0 ? 'S' : 'N',
                std::abs(longitude) / 100, std::abs(longitude) % 100, longitude < 0 ? 'E' : 'W');
}

int runChartPicture(int argc, const char* const* argv, std::FILE*, std::FILE* err) {
  AlmanacOptions options;
  SiteDayArguments site;
  std::string why;
  const std::vector<const char*>& args = options.positional;
  // The three checks depend on their order: args[0] and the arguments after it exist only once the
  // count of six is confirmed, and the site check needs the year already read.
  if (!parseModeArguments(argc, argv, OPTION_YEAR | OPTION_PAPER,
                          "--chart takes FILE.png LATITUDE LONGITUDE ZONE MONTH DAY", 6, 6, options,
                          why) ||
      !namesAFile(args[0], why) || !parseSiteDayArguments(args.data() + 1, site, why, options.year)) {
    complain(err, why);
    return CHART_PICTURE_BAD_ARGUMENTS;
  }
  const char* file = args[0];
  char name[64];
  chartPlaceName(site.latitude, site.longitude, site.zone, options.year, site.month, site.day,
                 name, sizeof name);
  // Has to come before the drawing, or the chart's pauses would be waited out in real time.
  pc::useVirtualClock(ANY_INSTANT);
  // The chart counts months from 0, while chartPlaceName above takes them from 1.
  chart::drawDayChart(name, site.latitude, site.longitude, site.zone, options.year, site.month - 1,
                      site.day);
  pc::FileWriteOutcome outcome;
  // The picture is taken from what drawDayChart has just drawn, so it must be written before the
  // graphics are closed.
  const int written = options.paper ? pc::writePngFile(print::chartPicturePng(), file, &outcome)
                                    : pc::writeFramebufferPng(pc::framebuffer(), file, &outcome);
  pc::closeGraphics();
  // Looked at only after closeGraphics, so that a failed write closes the graphics too. outcome
  // still holds the reason for the message.
  if (written != 0) {
    std::fprintf(err, "fishin-almanac: %s\n", pc::fileWriteMessage(outcome, file).c_str());
    return CHART_PICTURE_WRITE_FAILED;
  }
  return 0;
}

}  // namespace almanac
