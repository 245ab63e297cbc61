// The one table of the user's own places.
#include "places/special_places.h"

namespace places {
namespace {

SpecialPlaces table{};

}  // namespace

SpecialPlaces& specialPlaces() { return table; }

void createSpecialPlaces() { table = SpecialPlaces{}; }

}  // namespace places
