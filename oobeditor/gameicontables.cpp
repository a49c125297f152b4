/*
 * Answers the previews' lookups by forwarding them to the game's class and icon slot tables; the
 * slot table is global, so LoadGameIconSlots should run before slots are read.
 */
#include "oobeditor/gameicontables.h"

#include "common/gamepaths.h"
#include "common/iconslotfile.h"
#include "data/unitclass.h"
#include "data/uniticons.h"

namespace rosterix {

int GameTables::ClassKind(int unitClass) const {
    return ClassCategoryOf(unitClass);
}

std::array<int, 2> GameTables::IconSlot(int slot) const {
    // A slot out of range gives the same pair as a failed load.
    if (slot < 0 || slot >= kIconSlots) return {-1, -1};
    return {gIconSlotTable[slot][0], gIconSlotTable[slot][1]};
}

void LoadGameIconSlots(const std::filesystem::path& graphicsDir) {
    std::string error;
    if (LoadIconSlotTable(zr::ResolvePath(graphicsDir, zr::kIconSlotFileName), error)) return;
    for (auto& slot : gIconSlotTable)
        slot[0] = slot[1] = -1;
}

} // namespace rosterix
