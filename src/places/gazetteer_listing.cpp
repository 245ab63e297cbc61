// Writes the gazetteer as tab-separated lines, one per town.
#include "places/gazetteer_listing.h"

#include "places/gazetteer.h"

namespace places {

void printGazetteer(std::FILE* out) {
  for (int16_t r = 0; r < regionCount(); ++r) {
    for (int16_t a = 0; a < areaCount(r); ++a) {
      for (int16_t t = 0; t < townCount(r, a); ++t) {
        std::fprintf(out, "%d\t%s\t%d\t%s\t%d\t%s\t%d\t%d\t%d\n", r, regionName(r), a,
                     areaName(r, a), t, townName(r, a, t), townLatitude(r, a, t),
                     townLongitude(r, a, t), areaTimeZone(r, a));
      }
    }
  }
}

}  // namespace places
