#include "oobeditor/gameicontables.h"

#include "data/unitclass.h"
#include "data/uniticons.h"

namespace rosterix {

int GameTables::ClassKind(int unitClass) const {
    return ClassCategoryOf(unitClass);
}

std::array<int, 2> GameTables::IconSlot(int slot) const {
    if (slot < 0 || slot >= kIconSlots) return {-1, -1};
    return {gIconSlotTable[slot][0], gIconSlotTable[slot][1]};
}

} // namespace rosterix
