#include "combat/rules/callforfire.h"

#include "combat/rules/fireplanunits.h"
#include "combat/rules/targetrules.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

#include <algorithm>

namespace {

// Missions after which the chance of each further battery is held low.
constexpr int kFullMissions = 3;
constexpr int kHeldChance = 20;

// The unit may take the called mission on (x, y); the chance is drawn last.
bool AnswersCall(int unit, int x, int y, int chance) {
    const UnitRecord& u = gUnit[unit];
    if (u.ammo[0][kAmmoHe] == 0 || u.target >= kOrderBombard || u.status >= kStatusRetreating)
        return false;
    if (!IsPlanMortarClass(unit) && !IsHowitzerClass(unit))
        return IsOffMapArtilleryClass(unit) && Random(100) <= chance;
    if (!StandsInMap(unit) || Random(100) > chance) return false;
    // The hex must lie strictly inside the weapon's reach.
    return HexDistance(gLoc[unit].x, gLoc[unit].y, x, y) < FirstWeaponRange(unit);
}

} // namespace

void AiCallArtillery(int x, int y, int chance, int side) {
    const int artillerySide = side == 1 ? 0 : 1;
    if (!ComputerPlaysSide(artillerySide) || gScenario.turn < 1 || chance <= 0) return;
    if (x < 1 || x > gMaxX - 2 || y < 1 || y > gMaxY - 2 || Random(100) > chance) return;
    if (chance < 33 && Random(99) > 50) chance = 33;
    int missions = 0;
    for (int unit = 0; unit < gUnitCount; ++unit) {
        const UnitRecord& u = gUnit[unit];
        if (!u.inUse || u.side != artillerySide || u.reinforceTurn != 0) continue;
        if (!AnswersCall(unit, x, y, chance)) continue;
        OrderOwnMission(unit, x, y, kOrderBombard, -1);
        chance -= 10;
        if (chance < 0) chance = 1;
        if (++missions > kFullMissions) chance = std::min(chance, kHeldChance);
    }
}
