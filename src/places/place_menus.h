// The place dialog: cascading menus of regions, their areas and the towns of an area (or the user's own places).
#pragma once

namespace places {

// Menu titles and left columns of the three levels; every menu's top frame is on row 0.
constexpr const char* REGION_MENU_TITLE = " Select a Region ";
constexpr const char* AREA_MENU_TITLE = " Select an Area ";
constexpr const char* TOWN_MENU_TITLE = "ENT keeps ESC exits";
constexpr int REGION_MENU_COLUMN = 4;
constexpr int AREA_MENU_COLUMN = 12;
constexpr int TOWN_MENU_COLUMN = 20;

// The area menu's last entry, which opens the user's own places.
constexpr const char* SPECIAL_PLACES_ENTRY = " 'Special' Places";
constexpr const char* MORE_FOOTER = "   More   ";

// The arrow cells beside "More": bright when that direction leads on from the level.
constexpr int ARROW_LEADS_ATTR = 0xEE;
constexpr int ARROW_ENDS_ATTR = 0x6F;

// The main menu's "Pick a location for predictions". Opens on the current region and
// area and waits on the current town; a town or special place taken there becomes the
// Selection (through deriveSelection). Escape at any level leaves the Selection as it
// was. The main menu redraws the status lines after it, on every way out.
void selectPlace();

}  // namespace places
