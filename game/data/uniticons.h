// The sprites a unit is drawn with on the map, chosen by season and climate:
// the icon table, and the side and sprites a unit's map location holds. The
// rules and the screens set them; the map view only draws from them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

constexpr int kIconSlots = 8384;
// The installation's icon slot table, beside the unit-icon archives.
constexpr const char* kIconSlotTablePath = "game data/graphics/iconslot.dat";

// Per icon number the two sprite numbers of the unit's picture: hull, then
// turret (-1 none). Start-up loads it from the installation; until then each
// icon names its own sprite and no turret, which only tests rely on.
extern int16_t gIconSlotTable[kIconSlots][2];
// Set after a summer battle in climate 0: units show their desert icons
// until the main menu clears it.
extern uint8_t gDesertLook;

// Reads the icon slot table from `file` into gIconSlotTable; a missing or
// damaged file leaves the table as it was and gives the reason ("it does
// not exist").
bool LoadIconSlotTable(const std::filesystem::path& file, std::string& error);
// The same from the installation (kIconSlotTablePath).
bool LoadInstalledIconSlotTable(std::string& error);

// Stores the unit's side in its map location and picks its two sprites.
void SetUnitSideAndIcons(int side, int unit);
// The icon number the unit shows in the current season.
int SeasonIconOf(int unit);
// The season's choice among a unit type's icons: the winter or desert icon
// when it is not 0, else the normal one.
int SeasonIcon(int icon, int winterIcon, int desertIcon);
// The hull and turret sprites of an icon number; both -1 outside the table.
void IconSprites(int icon, int16_t sprite[2]);
