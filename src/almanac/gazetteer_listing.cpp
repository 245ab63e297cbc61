// Writes the gazetteer as tab-separated lines, one per town.
#include "almanac/gazetteer_listing.h"

#include "almanac/almanac_options.h"
#include "places/gazetteer.h"

namespace almanac {

namespace {

// Lists the gazetteer by walking its regions, areas and towns by index, one record for each town
// entry. printGazetteer runs the loops and, for JSON, writes the array brackets and hands each
// town to printJsonTown, which writes the comma before its object unless it is the first.
void printJsonTown(std::FILE* out, int16_t r, int16_t a, int16_t t, bool first) {
  std::fprintf(out, "%s{\"region_index\":%d,\"region\":", first ? "" : ",\n", r);
  printJsonString(out, places::regionName(r));
  std::fprintf(out, ",\"area_index\":%d,\"area\":", a);
  printJsonString(out, places::areaName(r, a));
  std::fprintf(out, ",\"town_index\":%d,\"town\":", t);
  printJsonString(out, places::townName(r, a, t));
  std::fprintf(out, ",\"latitude\":%d,\"longitude\":%d,\"zone\":%d}",
               places::townLatitude(r, a, t), places::townLongitude(r, a, t),
               places::areaTimeZone(r, a));
}

}  // namespace

void printGazetteer(std::FILE* out, bool json) {
  // Declared outside all the loops because the JSON array runs on across areas and regions;
  // resetting it would lose a comma.
  bool first = true;
  if (json) std::fputs("[\n", out);
  for (int16_t r = 0; r < places::regionCount(); ++r) {
    for (int16_t a = 0; a < places::areaCount(r); ++a) {
      // Names are not examined here, so entries that chartPlaceName passes over as headings or
      // dividers are listed too.
      for (int16_t t = 0; t < places::townCount(r, a); ++t) {
        if (json) {
          printJsonTown(out, r, a, t, first);
          first = false;
          continue;
        }
        std::fprintf(out, "%d\t%s\t%d\t%s\t%d\t%s\t%d\t%d\t%d\n", r, places::regionName(r), a,
                     places::areaName(r, a), t, places::townName(r, a, t),
                     places::townLatitude(r, a, t), places::townLongitude(r, a, t),
                     places::areaTimeZone(r, a));
      }
    }
  }
  if (json) std::fputs("\n]\n", out);
}

}  // namespace almanac
