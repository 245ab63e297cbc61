// Writes the gazetteer as tab-separated lines, one per town.
#include "almanac/gazetteer_listing.h"

#include "places/gazetteer.h"

namespace almanac {

void printGazetteer(std::FILE* out) {
  for (int16_t r = 0; r < places::regionCount(); ++r) {
    for (int16_t a = 0; a < places::areaCount(r); ++a) {
      for (int16_t t = 0; t < places::townCount(r, a); ++t) {
        std::fprintf(out, "%d\t%s\t%d\t%s\t%d\t%s\t%d\t%d\t%d\n", r, places::regionName(r), a,
                     places::areaName(r, a), t, places::townName(r, a, t),
                     places::townLatitude(r, a, t), places::townLongitude(r, a, t),
                     places::areaTimeZone(r, a));
      }
    }
  }
}

}  // namespace almanac
