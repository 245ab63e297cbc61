// The place dialog: region, area and town menus run laterally, with per-level remembered positions.
#include "places/place_menus.h"

#include <cstdint>
#include <cstdio>

#include "places/gazetteer.h"
#include "places/selected_place.h"
#include "places/special_places.h"
#include "selection/selection.h"
#include "textui/frames.h"
#include "textui/menus.h"
#include "textui/screen.h"
#include "textui/windows.h"

namespace places {

namespace {

constexpr int MENU_ROW = 0;
constexpr int MAX_ITEMS = textui::MAX_MENU_ITEMS;
constexpr uint8_t LEFT_ARROW = 27;
constexpr uint8_t RIGHT_ARROW = 26;

// What the dialog holds while it runs. The item lists are rebuilt whenever their menu is
// built, since the menu toolkit steps a disabled entry's text past its "#".
struct PlaceDialog {
  int16_t regionCursor, areaCursor, townCursor;
  bool regionAtOnce, areaAtOnce;  // the first runs take the Selection's region and area
  const char* regionItems[MAX_ITEMS];
  const char* areaItems[MAX_ITEMS];
  const char* townItems[MAX_ITEMS];
  char disabledSpecial[24];
};

PlaceDialog dialog;

int16_t inRangeOrFirst(int16_t cursor, int count) {
  return cursor >= 0 && cursor < count ? cursor : 0;
}

// The "More" footer and its two arrow cells; an arrow is bright where the user can go on.
void drawFooter(int menu, int column, bool leftLeads, bool rightLeads) {
  int window = textui::menuRecord(menu).window;
  textui::windowFooter(window, MORE_FOOTER, textui::BORDER_CENTRE);
  const textui::Window& w = textui::windowRecord(window);
  int interior = w.right - w.left - 1;
  int arrowColumn = column + (interior - 5) / 2;
  textui::setCursor(w.bottom, arrowColumn);
  textui::putCell(LEFT_ARROW, leftLeads ? ARROW_LEADS_ATTR : ARROW_ENDS_ATTR);
  textui::setCursor(w.bottom, arrowColumn + 7);
  textui::putCell(RIGHT_ARROW, rightLeads ? ARROW_LEADS_ATTR : ARROW_ENDS_ATTR);
}

// A menu at one level with its footer; -1 when it cannot be opened.
int buildMenu(int column, const char* title, int count, const char* items[], bool leftLeads,
              bool rightLeads) {
  int menu = textui::createMenu(MENU_ROW, column, title, count, items, textui::FRAME_SINGLE);
  if (menu >= 0) drawFooter(menu, column, leftLeads, rightLeads);
  return menu;
}

// Runs a menu laterally on the cursor, or (at once) takes the cursor's item without a key;
// the cursor then follows the highlight.
int runLevel(int menu, int column, int count, const char* items[], int16_t& cursor, bool atOnce) {
  textui::confineMouseToMenu(MENU_ROW + 1, column + 1, count, items);
  int result = textui::runMenu(menu, atOnce ? textui::MENU_PRESET + cursor : -cursor - 1);
  if (result != textui::MENU_ESCAPE) cursor = textui::menuRecord(menu).selected;
  return result;
}

// The region's areas, then the special places' entry, disabled while there are none.
// Gives the item count.
int listAreas(int16_t region) {
  int count = areaCount(region);
  if (count > MAX_ITEMS - 1) count = MAX_ITEMS - 1;
  for (int16_t a = 0; a < count; ++a) dialog.areaItems[a] = areaName(region, a);
  if (specialPlaces().count > 0) {
    dialog.areaItems[count] = SPECIAL_PLACES_ENTRY;
  } else {
    std::snprintf(dialog.disabledSpecial, sizeof dialog.disabledSpecial, "#%s", SPECIAL_PLACES_ENTRY + 1);
    dialog.areaItems[count] = dialog.disabledSpecial;
  }
  return count + 1;
}

// The towns of the area, or the special places' names for the entry after the last area.
int listTowns(int16_t region, int16_t area) {
  int count;
  if (area == areaCount(region)) {
    SpecialPlaces& special = specialPlaces();
    count = special.count;
    for (int i = 0; i < count && i < MAX_ITEMS; ++i) dialog.townItems[i] = special.slots[i].name;
  } else {
    count = townCount(region, area);
    for (int16_t t = 0; t < count && t < MAX_ITEMS; ++t) dialog.townItems[t] = townName(region, area, t);
  }
  return count < MAX_ITEMS ? count : MAX_ITEMS;
}

enum class Outcome { Back, Done };

// The town level over the area's list: Right runs it again, Left goes back to the areas.
// A taken entry becomes the Selection.
Outcome runTowns(int16_t region, int16_t area) {
  int count = listTowns(region, area);
  if (count <= 0) return Outcome::Back;
  dialog.townCursor = inRangeOrFirst(dialog.townCursor, count);
  int menu = buildMenu(TOWN_MENU_COLUMN, TOWN_MENU_TITLE, count, dialog.townItems, true, false);
  if (menu < 0) return Outcome::Done;
  for (;;) {
    int result = runLevel(menu, TOWN_MENU_COLUMN, count, dialog.townItems, dialog.townCursor, false);
    if (result == textui::MENU_RIGHT) continue;
    textui::closeMenu(menu);
    if (result == textui::MENU_ESCAPE) return Outcome::Done;
    if (result == textui::MENU_LEFT) return Outcome::Back;
    selection::Selection& s = selection::current();
    s.regionIndex = region;
    s.areaIndex = area;
    s.placeIndex = static_cast<int16_t>(result);
    deriveSelection();
    return Outcome::Done;
  }
}

// The area level of a region: Left goes back to the regions, Right or a taken entry opens
// the highlighted area's towns.
Outcome runAreas(int16_t region) {
  int count = listAreas(region);
  dialog.areaCursor = inRangeOrFirst(dialog.areaCursor, count);
  int menu = buildMenu(AREA_MENU_COLUMN, AREA_MENU_TITLE, count, dialog.areaItems, true, true);
  if (menu < 0) return Outcome::Done;
  for (;;) {
    int result = runLevel(menu, AREA_MENU_COLUMN, count, dialog.areaItems, dialog.areaCursor,
                          dialog.areaAtOnce);
    dialog.areaAtOnce = false;
    if (result == textui::MENU_ESCAPE || result == textui::MENU_LEFT) {
      textui::closeMenu(menu);
      return result == textui::MENU_LEFT ? Outcome::Back : Outcome::Done;
    }
    if (runTowns(region, dialog.areaCursor) == Outcome::Done) {
      textui::closeMenu(menu);
      return Outcome::Done;
    }
  }
}

}  // namespace

void selectPlace() {
  selection::Selection& s = selection::current();
  int regions = regionCount();
  if (regions > MAX_ITEMS) regions = MAX_ITEMS;
  if (s.regionIndex < 0 || s.regionIndex >= regions) s.regionIndex = 0;
  dialog.regionCursor = s.regionIndex;
  dialog.areaCursor = s.areaIndex;
  dialog.townCursor = s.placeIndex;
  dialog.regionAtOnce = dialog.areaAtOnce = true;

  for (int16_t r = 0; r < regions; ++r) dialog.regionItems[r] = regionName(r);
  int menu = buildMenu(REGION_MENU_COLUMN, REGION_MENU_TITLE, regions, dialog.regionItems, false, true);
  while (menu >= 0) {
    int result = runLevel(menu, REGION_MENU_COLUMN, regions, dialog.regionItems, dialog.regionCursor,
                          dialog.regionAtOnce);
    dialog.regionAtOnce = false;
    if (result == textui::MENU_ESCAPE) break;
    if (result == textui::MENU_LEFT) continue;
    if (runAreas(dialog.regionCursor) == Outcome::Done) break;
  }
  if (menu >= 0) textui::closeMenu(menu);
}

}  // namespace places
