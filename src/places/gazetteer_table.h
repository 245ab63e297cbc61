// The generated constant that holds the gazetteer's data (defined in gazetteer_table.cpp).
#pragma once
#include "places/gazetteer.h"

namespace places {

extern const Gazetteer BUILT_IN_GAZETTEER;

}  // namespace places
