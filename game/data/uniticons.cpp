/*
 * Turns a unit's normal, winter and desert icon numbers into the two sprites kept in its gLoc
 * entry. SetUnitSideAndIcons picks the season's icon and looks it up in gIconSlotTable. The
 * sprites are copied, so loading a new table does not change units already set.
 */
#include "data/uniticons.h"

#include "common/iconslotfile.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/gamefolder.h"

namespace {

// The icon table ships with the installation's unit art (start-up loads it);
// until then every icon number names its own sprite and no turret.
struct IconTableDefault {
    IconTableDefault() {
        for (int i = 0; i < kIconSlots; ++i) {
            gIconSlotTable[i][0] = static_cast<int16_t>(i);
            gIconSlotTable[i][1] = -1;
        }
    }
};

} // namespace

int16_t gIconSlotTable[kIconSlots][2];
uint8_t gDesertLook = 0;
// Fills the table during static initialisation; until this constructor has run, the entries are
// zero.
static IconTableDefault gIconTableDefault;

static_assert(kIconSlots == zr::kIconSlotCount);

bool LoadIconSlotTable(const std::filesystem::path& file, std::string& error) {
    zr::IconSlotEntries entries;
    if (!zr::ReadIconSlotFile(file, entries, error)) return false;
    for (int i = 0; i < kIconSlots; ++i) {
        gIconSlotTable[i][0] = entries[std::size_t(i)][0];
        gIconSlotTable[i][1] = entries[std::size_t(i)][1];
    }
    return true;
}

bool LoadInstalledIconSlotTable(std::string& error) {
    return LoadIconSlotTable(GamePath(kIconSlotTablePath), error);
}

int SeasonIcon(int icon, int winterIcon, int desertIcon) {
    // A winter battle outside climate 3 never reaches the desert branch: with icon 10, winter icon
    // 0 and desert icon 12 the result is 10, even when gDesertLook is set.
    if (gScenario.season == 2 && gScenario.climate != 3) {
        if (winterIcon != 0) icon = winterIcon;
    } else if (gScenario.season == 0 || gDesertLook) {
        if (desertIcon != 0) icon = desertIcon;
    }
    return icon;
}

int SeasonIconOf(int unit) {
    if (!IsUnitSlot(unit)) return 0;
    const UnitRecord& u = gUnit[unit];
    return SeasonIcon(u.icon, u.winterIcon, u.desertIcon);
}

void IconSprites(int icon, int16_t sprite[2]) {
    // An icon number outside the table draws nothing.
    const bool known = icon >= 0 && icon < kIconSlots;
    sprite[0] = known ? gIconSlotTable[icon][0] : int16_t(-1);
    sprite[1] = known ? gIconSlotTable[icon][1] : int16_t(-1);
}

void SetUnitSideAndIcons(int side, int unit) {
    // Must come before SeasonIconOf below, so that this unit already shows its desert icon; a call
    // with an invalid side or unit sets the flag too.
    if (gScenario.climate == 0 && gScenario.season == 1) gDesertLook = 1;
    if ((side != 0 && side != 1) || !IsUnitSlot(unit) || unit >= gUnitCount) return;
    ObjectLocation& loc = gLoc[unit];
    loc.side = static_cast<int16_t>(side);
    int16_t sprite[2];
    IconSprites(SeasonIconOf(unit), sprite);
    loc.sprite[0] = sprite[0];
    loc.sprite[1] = sprite[1];
}
