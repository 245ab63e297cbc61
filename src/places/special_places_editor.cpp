// The special places editor: the "Locations" list, the add dialog with its two ways of entry, the delete dialog.
#include "places/special_places_editor.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "places/degrees_minutes.h"
#include "places/gazetteer.h"
#include "places/message_box.h"
#include "places/selected_place.h"
#include "places/special_places.h"
#include "platform/pc/key_codes.h"
#include "selection/selection.h"
#include "textui/frames.h"
#include "textui/line_editor.h"
#include "textui/menus.h"
#include "textui/mouse_keys.h"
#include "textui/number_field.h"
#include "textui/screen.h"
#include "textui/windows.h"

namespace places {
namespace {

constexpr const char* NAME_TEMPLATE = "....................";
constexpr int NAME_FIELD_COLUMN = 32;
constexpr int DIRECT_FIELD_COLUMN = 54;
constexpr int HINT_ATTR = 0x6F;
constexpr int MAX_MILES = 999;
constexpr const char* OUT_OF_STATE = "\xb5Sorry, That's too far out of state.\xc6";

struct Editor {
  int listMenu = -1;            // the "Locations" menu while it is shown
  bool selectionMoved = false;  // a removal moved the Selection to another place
};

Editor editor;

int upperKey(int key) { return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key; }

void showList() {
  SpecialPlaces& table = specialPlaces();
  if (editor.listMenu >= 0 || table.count == 0) return;
  const char* items[MAX_SPECIAL_PLACES];
  for (int i = 0; i < table.count; ++i) items[i] = table.slots[i].name;
  editor.listMenu = textui::createMenu(1, 20, "Locations", table.count, items, textui::FRAME_DOUBLE_ACROSS);
}

void closeList() {
  if (editor.listMenu < 0) return;
  textui::closeMenu(editor.listMenu);
  editor.listMenu = -1;
}

// Writes text at the window's inner row 0 from column, cut short of the window's last
// column: writing there wraps, and the one-row window would scroll its text away.
void printClipped(int window, int column, const char* text) {
  char line[textui::SCREEN_COLUMNS + 1];
  int room = textui::lastColumnIndex(window) - column;
  if (room <= 0) return;
  std::snprintf(line, sizeof line, "%.*s", room, text);
  textui::windowPrintAt(window, 0, column, line);
}

// A range-checked number; false after Escape. The field's result alone cannot tell a
// typed 127 from Escape, the stored value can: it is only written when accepted.
bool readField(int window, int column, int width, int minimum, int maximum, int initial,
               int16_t& value) {
  int16_t entered = INT16_MIN;
  textui::readNumberInRange(window, 0, column, width, entered, minimum, maximum, initial, 0);
  if (entered == INT16_MIN) return false;
  value = entered;
  return true;
}

void writeHint(int window, int column, const char* hint) {
  textui::windowGoto(window, 0, column);
  textui::putString(hint, HINT_ATTR);
  textui::windowGoto(window, 0, column);
}

// One pass of the miles entry: the distance and its direction. The sign is +1 for north
// or west, -1 for south or east. False after Escape.
bool readMiles(int window, Place& place, const char* hint, char positive, char negative, int& miles,
               int& sign) {
  const selection::Selection& s = selection::current();
  int nameLength = static_cast<int>(std::strlen(place.name));
  char prompt[96];
  std::snprintf(prompt, sizeof prompt, "%s is ___ miles     of %s", place.name, s.placeName);
  textui::windowClear(window);
  printClipped(window, 1, prompt);
  writeHint(window, nameLength + 15, hint);
  int16_t distance = 0;
  if (!readField(window, nameLength + 5, 3, 0, MAX_MILES, 0, distance)) return false;
  writeHint(window, nameLength + 15, hint);
  for (;;) {
    textui::KeyEvent key;
    textui::readKey(key, textui::MouseMotion::IGNORED);
    if (key.extendedKey) continue;
    int letter = upperKey(key.code);
    if (key.code == pc::KEY_ESCAPE) return false;
    if (letter == positive || letter == negative) {
      miles = distance;
      sign = letter == positive ? 1 : -1;
      return true;
    }
  }
}

// The place miles away from the Selection's; false after Escape.
bool enterByMiles(int window, Place& place) {
  const selection::Selection& s = selection::current();
  int miles = 0, sign = 1;
  if (!readMiles(window, place, "N/S", 'N', 'S', miles, sign)) return false;
  place.latitude = s.latitude;
  adjustDegreesMinutes(place.latitude, sign, latitudeMinutesForMiles(miles));
  if (!readMiles(window, place, "E/W", 'W', 'E', miles, sign)) return false;
  place.longitude = s.longitude;
  adjustDegreesMinutes(place.longitude, sign, longitudeMinutesForMiles(miles, place.latitude));
  place.timeZone = s.timeZone;
  return true;
}

// The place by time zone, degrees and minutes; false after Escape.
bool enterDirectly(int window, Place& place) {
  int16_t zone, degrees, minutes;
  textui::windowPrintAt(window, 0, 1, "Please input the Time Zone for this area :            ");
  if (!readField(window, DIRECT_FIELD_COLUMN, 2, 5, 10, 5, zone)) return false;
  textui::windowPrintAt(window, 0, 1, "Please input the whole number DEGREES of Latitude :   ");
  if (!readField(window, DIRECT_FIELD_COLUMN, 2, latitudeMin() / 100, latitudeMax() / 100,
                 (latitudeMin() + latitudeMax()) / 200, degrees))
    return false;
  textui::windowPrintAt(window, 0, 1, "Please input the whole number MINUTES of Latitude :   ");
  if (!readField(window, DIRECT_FIELD_COLUMN, 2, 0, 59, 30, minutes)) return false;
  place.latitude = static_cast<int16_t>(degrees * 100 + minutes);
  textui::windowPrintAt(window, 0, 1, "Please input the whole number DEGREES of Longitude :   ");
  if (!readField(window, DIRECT_FIELD_COLUMN, 3, longitudeMin() / 100, longitudeMax() / 100,
                 (longitudeMin() + longitudeMax()) / 200, degrees))
    return false;
  textui::windowClear(window);
  textui::windowPrintAt(window, 0, 1, "Please input the whole number MINUTES of Longitude :   ");
  if (!readField(window, DIRECT_FIELD_COLUMN, 2, 0, 59, 30, minutes)) return false;
  place.longitude = static_cast<int16_t>(degrees * 100 + minutes);
  place.timeZone = zone;
  return true;
}

// Builds one new place in the first free slot; true when it is complete and inside the
// state. The window stays open for the caller to close.
bool enterPlace(int window, Place& place) {
  textui::windowPrintAt(window, 0, 1, "Please give this place a name: ");
  if (textui::editLine(window, 0, NAME_FIELD_COLUMN, PLACE_NAME_LENGTH, place.name,
                       NAME_TEMPLATE) == pc::KEY_ESCAPE)
    return false;

  char question[80];
  std::snprintf(question, sizeof question, "Will input be in miles from %s [Y/n]?",
                selection::current().placeName);
  int answer = messageBox(question);
  bool complete = answer == 'N' || answer == 'n' ? enterDirectly(window, place) : enterByMiles(window, place);
  if (!complete) return false;

  // Refused here rather than kept until the next start-up drops it from the profile.
  if (!insideState(place.latitude, place.longitude)) {
    textui::windowFooter(window, OUT_OF_STATE, textui::BORDER_CENTRE);
    textui::KeyEvent key;
    textui::readKey(key, textui::MouseMotion::IGNORED);
    return false;
  }
  return true;
}

}  // namespace

void addSpecialPlace() {
  SpecialPlaces& table = specialPlaces();
  while (table.count < MAX_SPECIAL_PLACES) {
    Place& place = table.slots[table.count];
    int window = textui::openWindow(11, 10, 13, 70, textui::FRAME_DOUBLE_ACROSS);
    if (window < 0) return;
    bool added = enterPlace(window, place);
    textui::closeWindow(window);
    if (!added) return;

    closeList();
    table.count += 1;
    showList();
    if (table.count == MAX_SPECIAL_PLACES) return;
    int answer = messageBox("Care to add another? Y/n:");
    if (answer == 'N' || answer == 'n') return;
  }
}

int removeSpecialPlace(int16_t slot) {
  SpecialPlaces& table = specialPlaces();
  if (slot < 0 || slot >= table.count) return 0;
  for (int i = slot; i + 1 < table.count; ++i) table.slots[i] = table.slots[i + 1];
  table.count -= 1;

  selection::Selection& s = selection::current();
  if (s.areaIndex != areaCount(s.regionIndex) || s.placeIndex < slot) return 0;
  int moved = 0;
  if (s.placeIndex == slot) {
    s.regionIndex = s.areaIndex = s.placeIndex = 0;
    moved = 1;
  } else {
    s.placeIndex -= 1;
  }
  deriveSelection();
  return moved;
}

void deleteSpecialPlace() {
  SpecialPlaces& table = specialPlaces();
  while (table.count > 0) {
    showList();
    if (editor.listMenu < 0) return;
    int choice = textui::runMenu(editor.listMenu, 0);
    if (choice < 0 || choice >= table.count) return;
    closeList();
    if (removeSpecialPlace(static_cast<int16_t>(choice))) editor.selectionMoved = true;
    if (table.count == 0) return;
    showList();
    int answer = messageBox("Care to DELETE another? y/N:");
    if (answer != 'Y' && answer != 'y') return;
  }
}

bool editSpecialPlaces() {
  SpecialPlaces& table = specialPlaces();
  textui::setMenuColours(textui::LIST_MENU_COLOURS);
  editor.selectionMoved = false;
  if (table.count > 0) {
    showList();
  } else {
    int answer = messageBox("Type 'A' to add a fishin hole. Anything else leaves.");
    if (answer != 'A' && answer != 'a') return false;
    addSpecialPlace();
  }

  for (;;) {
    int answer = upperKey(messageBox("Do you wish to 'A'dd, 'D'elete or 'Q'uit?"));
    if (answer == pc::KEY_ENTER || answer == pc::KEY_ESCAPE || answer == 'Q') break;
    if (answer == 'A') {
      if (table.count == MAX_SPECIAL_PLACES) {
        messageBox("Sorry, selections are limited to 21 maximum.");
      } else {
        addSpecialPlace();
      }
    } else if (answer == 'D') {
      if (table.count > 0) {
        deleteSpecialPlace();
      } else {
        messageBox("Sorry, there are no places to be removed!");
      }
    }
  }

  closeList();
  bool moved = editor.selectionMoved;
  editor.selectionMoved = false;
  return moved;
}

void resetSpecialPlacesEditor() { editor = Editor{}; }

}  // namespace places
