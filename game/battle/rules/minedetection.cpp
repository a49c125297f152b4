#include "battle/rules/minedetection.h"

#include "data/groundwrites.h"
#include "data/maprecords.h"
#include "data/rules/unitrules.h"
#include "data/tilelayers.h"
#include "data/unitrecord.h"
#include "orders/rules/moveclasses.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

#include <algorithm>

namespace {

constexpr int kDemolitionClass = 228;
constexpr int kMineObjectEnd = kMineObjectBase + 1000; // 5221..6220

struct Search {
    int range; // hexes closer than this are searched
    int chance;
};

// The search of an engineer, or of another unit that passes its three rolls
// of suppression, men and experience; nothing for a unit not Ready.
bool MineSearch(const UnitRecord& u, Search* s) {
    if (u.status != kStatusReady) return false;
    if (IsEngineerClass(u.unitClass)) {
        *s = {4, 75};
    } else {
        // The rolls are drawn in turn and the first that fails ends the search.
        if (Random(20) < u.suppression || Random(10) > u.men || Random(100) > u.experience)
            return false;
        *s = {2, 25};
    }
    if (u.hexesMoved == 0) s->chance += 25;
    if (u.hexesMoved > 2) {
        s->range /= 2;
        s->chance /= 3;
    }
    s->chance = std::max(s->chance, 1);
    return true;
}

void FindMines(int unit, const Search& s) {
    const ObjectLocation& at = gLoc[unit];
    for (int i = kMineObjectBase; i < kMineObjectEnd; ++i) {
        ObjectLocation& mine = gLoc[i];
        if (mine.x <= 0 || mine.y <= 0 || mine.side == at.side) continue;
        // An object placed beyond the map's tables has no hex to mark.
        if (!IsHexInTables(mine.x, mine.y)) continue;
        if (HexDistance(at.x, at.y, mine.x, mine.y) >= s.range) continue;
        const int hex = HexIndex(mine.x, mine.y);
        if (gWire[hex] != 0) continue;
        if (Random(100) < s.chance && gMineDetect[hex] == 0) {
            SetHexLayer(gMineDetect, hex, 1);
            mine.hidden = 0;
        }
    }
}

// Charges are harder to find than mines, and harder still from a vehicle or
// on the move.
Search ChargeSearch(const UnitRecord& u, Search s) {
    s.range = 2;
    s.chance /= 2;
    if (!IsEngineerClass(u.unitClass)) s.chance = std::min(s.chance, 15);
    if (u.motorised == 1) {
        s.range = 1;
        s.chance /= 2;
    }
    s.chance = std::max(s.chance, 5);
    if (u.hexesMoved > 2) s.chance = 2;
    if (u.hexesMoved >= 10) s = {1, 1};
    return s;
}

void FindCharges(int unit, const Search& s) {
    const UnitRecord& u = gUnit[unit];
    const ObjectLocation& at = gLoc[unit];
    // Only the charges' kept slots, in slot order: no other slot could pass.
    const KeptClassSlots& charges = DemolitionChargeSlots();
    for (int i = 0; i < charges.Count(); ++i) {
        const int d = charges.Slot(i);
        if (d >= gUnitCount || d >= kMaxUnits) continue;
        const UnitRecord& charge = gUnit[d];
        ObjectLocation& loc = gLoc[d];
        if (charge.unitClass != kDemolitionClass || !charge.inUse ||
            charge.status >= kStatusAbandoned || charge.side == u.side ||
            charge.reinforceTurn != 0 || charge.offMapClass != 0 || IsOffMap(loc.x, loc.y) ||
            loc.hidden != 1)
            continue;
        if (Random(100) < s.chance && HexDistance(at.x, at.y, loc.x, loc.y) < s.range)
            loc.hidden = 0;
    }
}

} // namespace

void DetectMines(int unit) {
    if (unit < 0 || unit >= gUnitCount || unit >= kMaxUnits) return;
    const UnitRecord& u = gUnit[unit];
    Search s;
    if (!MineSearch(u, &s)) return;
    FindMines(unit, s);
    if (u.airborne) return;
    FindCharges(unit, ChargeSearch(u, s));
}
