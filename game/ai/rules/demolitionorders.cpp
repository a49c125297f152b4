#include "ai/rules/demolitionorders.h"

#include "combat/rules/firecommand.h"
#include "combat/rules/fireplanunits.h"
#include "combat/rules/targetrules.h"
#include "data/maprecords.h"
#include "data/rules/unitrules.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "orders/rules/moveclasses.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

#include <algorithm>

namespace {

constexpr int kDemolitionClass = 228;
constexpr int kMaxChance = 90;
constexpr int kContactChance = 30;

// An enemy the charge may catch: in use, seen, on the map, on the ground,
// not fleeing, and next to the charge or on its hex.
bool StandsAtCharge(int charge, int v) {
    const UnitRecord& r = gUnit[v];
    return r.inUse && gLoc[v].side != gLoc[charge].side && gLoc[v].hidden == 0 &&
           r.offMapNow == 0 && r.airborne == 0 && r.status <= kStatusRetreating &&
           UnitDistance(charge, v) < 2;
}

} // namespace

int DemolitionChance(int unit) {
    if (!IsUnitSlot(unit)) return 0;
    const int count = std::min<int>(gUnitCount, kMaxUnits);
    int chance = 0;
    for (int v = 0; v < count && chance < kMaxChance; ++v) {
        if (!StandsAtCharge(unit, v)) continue;
        const UnitRecord& r = gUnit[v];
        chance = std::max(chance, kContactChance) + r.men;
        // Engineers are the ones who come to clear the charge.
        if (IsEngineerClass(r.unitClass)) chance = kMaxChance;
        if (IsSoftTarget(v)) chance += 3 * r.men;
    }
    return std::min(chance, kMaxChance);
}

void AiDetonateDemolitions(int side) {
    if (gScenario.turn < 1 || !ComputerPlaysSide(side)) return;
    const int count = std::min<int>(gUnitCount, kMaxUnits);
    for (int unit = 0; unit < count; ++unit) {
        const UnitRecord& r = gUnit[unit];
        if (!r.inUse || r.unitClass != kDemolitionClass || r.offMapNow) continue;
        // Only a charge with a radio and a command link hears the order.
        if (r.radio == 0 || r.commandLink == 0) continue;
        if (Random(100) < DemolitionChance(unit)) FireUnitWeapons(unit, -1);
    }
}
