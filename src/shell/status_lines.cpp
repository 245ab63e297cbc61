// Drawing the status lines from the Selection, with the place name they show tidied.
#include "shell/status_lines.h"

#include <cstdio>
#include <cstring>

#include "places/gazetteer.h"
#include "places/special_places.h"
#include "selection/selection.h"
#include "textui/screen.h"
#include "textui/status_box.h"
#include "textui/place_name.h"

namespace shell {
namespace {

// The Selection's place name is the stored text itself; the one kind of stored name that
// can begin with "." is a special place's, which lives in a writable slot buffer.
void tidySelectedPlaceName() {
  places::SpecialPlaces& special = places::specialPlaces();
  for (places::Place& slot : special.slots) {
    if (selection::current().placeName == slot.name) {
      textui::tidyStoredPlaceName(slot.name);
      return;
    }
  }
}

void putAt(int row, int column, const char* text, int attribute) {
  textui::setCursor(row, column);
  textui::putString(text, attribute);
}

}  // namespace

void drawStatusLines() {
  tidySelectedPlaceName();
  const selection::Selection& s = selection::current();
  char line[160];
  std::snprintf(line, sizeof line, " \x10 Predictions for %s on %s %d, %d \x11 ", s.placeName,
                selection::monthNames[s.month], s.day, s.year);
  textui::drawStatusBox(line, 2);
  std::snprintf(line, sizeof line, " %s, %s ", s.areaName, places::stateName());
  textui::drawStatusBox(line, 5);
  std::snprintf(line, sizeof line, " Located %d\xf8%02d' N, %d\xf8%02d' W; Time Zone %d ",
                s.latitude / 100, s.latitude % 100, s.longitude / 100, s.longitude % 100,
                s.timeZone);
  textui::drawStatusBox(line, 22);

  putAt(22, 2, "Version:", textui::DESKTOP_ATTR);
  putAt(23, 2, places::stateName(), CORNER_VALUE_ATTR);
  putAt(22, 70, "Release:", textui::DESKTOP_ATTR);
  putAt(23, 72, "'H'", CORNER_VALUE_ATTR);
}

}  // namespace shell
