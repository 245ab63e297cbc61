// The user's own places: 21 slots, each with its own name buffer, and the count in use.
#pragma once
#include <cstdint>

#include "places/place.h"

namespace places {

constexpr int MAX_SPECIAL_PLACES = 21;

// Slots 0 .. count - 1 are in use, in the order the user made them. A slot's name buffer
// stays where it is for the whole run, so a reference to it (the Selection's place name)
// shows whatever name the slot holds now.
struct SpecialPlaces {
  Place slots[MAX_SPECIAL_PLACES];
  int16_t count;
};

// The one table.
SpecialPlaces& specialPlaces();

// Makes all 21 slots empty (names zero-filled, coordinates and zones 0) and the count 0;
// done once at start-up before the profile is read.
void createSpecialPlaces();

}  // namespace places
