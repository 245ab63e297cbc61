// The editor of the user's own places: the list, adding by miles or by degrees, removing.
#pragma once
#include <cstdint>

namespace places {

// The main-menu action "Add or Remove a Special selection": shows the "Locations" list
// and asks whether to add, delete or quit until the user quits. Gives true when a
// removal moved the Selection to another place (the one change the main screen's status
// lines must show).
bool editSpecialPlaces();

// The add dialog: asks for a name, then miles north or south and east or west of the
// Selection's place, or the time zone and the degrees and minutes; adds the place unless
// the user cancels or it lies outside the state. Repeats while the user wants another
// and the table has room. Shows the "Locations" list when it ends with places.
void addSpecialPlace();

// The delete dialog: runs the "Locations" list, removes the place chosen, and repeats
// while places remain and the user wants another.
void deleteSpecialPlace();

// Takes slot out of the table: the later places move down one slot each. A Selection on
// a special place follows its place to its new slot; one on the place removed goes to
// region 0, area 0, place 0. Both are derived again. Gives 1 when the Selection was
// moved to another place (its status lines then need redrawing), else 0.
int removeSpecialPlace(int16_t slot);

// Back to the start of the program: no "Locations" list shown and no Selection moved.
void resetSpecialPlacesEditor();

}  // namespace places
