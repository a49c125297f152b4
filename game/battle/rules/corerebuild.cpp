/*
 * Carries core units from one battle to the next and lets a side pay for their repair.
 * ResetUnitsAfterBattle strips battle state and old formations, OpenRebuild adds the award to
 * gMoney and marks the units, and RepairCoreUnit takes its price from gMoney and adds it to
 * gSpent. RebuildPageAt reads the list that BuildRebuildList last filled, so the list must be
 * built first. FinishRebuild then resets speeds and takes units still abandoned or worse off the
 * map.
 */
#include "battle/rules/corerebuild.h"

#include "combat/rules/recrew.h"
#include "combat/rules/suppression.h"
#include "data/aitables.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/preferences.h"
#include "data/purchasetables.h"
#include "data/rules/rebuild.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "data/usercampaign.h"
#include "orders/rules/coreforce.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"
#include "purchase/rules/artillerylimit.h"
#include "purchase/rules/formationbuy.h"
#include "purchase/rules/purchasestate.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kCrewClass = 54;
constexpr int32_t kMostRebuildPoints = 10000;
constexpr int kUserCampaign = 3, kPbemCampaign = 5;

bool IsCoreUnitOfSide(int unit, int side) {
    return IsUnitSlot(unit) && gUnit[unit].inUse && gUnit[unit].coreUnit &&
           gUnit[unit].side == side;
}

// The order in which the rebuild menu lists units: entry -> unit slot.
std::vector<int16_t> gRebuildList;

// Clears what a unit carries from one battle into the next.
void ClearBattleLinks(UnitRecord& u) {
    u.passenger = -1;
    u.carrier = -1;
    NoteUnitSlotsWritten();
    u.target = -1;
    u.missionX = u.missionY = 0;
    u.reinforceTurn = 0;
}

} // namespace

// Resets ammunition, equipment and per-battle counters but leaves damage, men and status to
// RepairCoreUnit. Without a template HE and AP rounds stay as they are, while sabot and HEAT drop
// to 0.
void RefitCoreUnit(int unit) {
    if (!IsUnitSlot(unit) || !gUnit[unit].inUse) return;
    UnitRecord& u = gUnit[unit];
    const UnitTemplate* t = TemplateAt(u.templateSlot);
    const int c = u.unitClass;
    const uint8_t category = ClassCategoryOf(c);
    u.smokeRounds = 0;
    u.shotsCharged = 0;
    u.menLost = 0;
    if (t) u.electronicWarfare = t->electronicWarfare;
    for (int w = 0; w < kWeaponSlots; ++w) {
        if (u.weapon[w] == -1) continue;
        u.knockedOut[w] = 0;
        u.ammo[w][kAmmoHe] = t ? t->rounds[w][0] : u.ammo[w][kAmmoHe];
        u.ammo[w][kAmmoAp] = t ? t->rounds[w][1] : u.ammo[w][kAmmoAp];
        u.ammo[w][kAmmoSabot] = 0;
        u.ammo[w][kAmmoHeat] = 0;
        // The template holds one sabot and one HEAT count, and both belong to the first weapon.
        if (w == 0 && t) {
            u.ammo[0][kAmmoSabot] = t->sabotRounds;
            u.ammo[0][kAmmoHeat] = t->heatRounds;
        }
    }
    // Either side's mission counts, and defend goes before delay: a defend and a delay together
    // give 6.
    const int m0 = gScenario.mission[0], m1 = gScenario.mission[1];
    const int bonus = (m0 == kMissionDefend || m1 == kMissionDefend) ? 6
                      : (m0 == kMissionDelay || m1 == kMissionDelay) ? 3
                                                                     : 0;
    // The same smoke rule as a bought unit's: a class 152 mortar with a
    // warhead of 4 to 6 qualifies too, as one of the indirect-fire classes.
    u.smokeRounds = static_cast<uint8_t>(SmokeRounds(u, bonus));
    // These class rules must follow SmokeRounds, since they replace its result.
    if (ClassIn(c, {3, 49, 109, 150, 178, 187, 188}) || (c >= 75 && c <= 80)) u.smokeRounds = 0;
    if (ClassIn(c, {160, 161}) || (c >= 189 && c <= 192)) u.smokeRounds = uint8_t(RollDie(2));
    if (t) {
        // The radio is rolled anew at each refit, so a unit can gain or lose it between battles.
        u.radio = Random(100) < t->radioChance ? 1 : 0;
        u.smokeDischarger =
            (category == kCatInfantry || category == kCatSupport || category == kCatArtillery)
                ? 0
                : t->smokeDischarger;
    }
    AddSuppression(unit, -999);
    u.target = -1;
    u.shotsTotal = 0;
    std::memset(u.slotShots, 0, sizeof u.slotShots);
    u.hasFired = 0;
    u.hexesMoved = 0;
    u.hexesMovedLast = 0;
    u.movesUsed = 0;
    u.passenger = -1;
    u.carrier = -1;
    NoteUnitSlotsWritten();
}

void RebuildCoreUnits() {
    for (int unit = 0; unit < kMaxUnits; ++unit) {
        if (!IsCoreUnitOfSide(unit, 0)) continue;
        RefitCoreUnit(unit);
        // Cleared here and not in RefitCoreUnit, so refitting a single unit keeps its
        // entrenchment.
        gUnit[unit].dugIn = 0;
    }
}

// Half the damage, rounded down, at most half the unit's cost and at least 1 for any damage. It
// also writes: cost 101 with damage 150 lowers the stored damage to 101 and returns 50.
int32_t RepairCost(int unit) {
    if (!IsUnitSlot(unit)) return 0;
    UnitRecord& u = gUnit[unit];
    // A destroyed unit holds its cost in damage points: no more is owed.
    if (u.cost > 0 && u.damage > u.cost) u.damage = u.cost;
    const int32_t damage = u.damage < 0 ? 0 : u.damage;
    int32_t cost = std::min(damage / 2, int32_t(u.cost) / 2);
    if (cost <= 0 && damage > 0) cost = 1;
    return cost < 0 ? 0 : cost;
}

// Rounds the halves up and leaves the record unchanged: damage 7 on a unit costing 100 gives 4.
int32_t ListedFixCost(int unit) {
    if (!IsUnitSlot(unit)) return 0;
    const UnitRecord& u = gUnit[unit];
    const int32_t damage = u.damage < 0 ? 0 : u.damage;
    int32_t cost = std::min((damage + 1) / 2, (int32_t(u.cost) + 1) / 2);
    if (cost <= 0 && damage > 0) cost = 1;
    return cost < 0 ? 0 : cost;
}

bool RepairCoreUnit(int unit) {
    if (!IsUnitSlot(unit) || !gUnit[unit].inUse) return false;
    // The price must be taken before the damage is cleared, and a side that cannot pay gets false
    // with the unit's status and crew untouched.
    const int32_t cost = RepairCost(unit);
    if (cost > gMoney) return false;
    UnitRecord& u = gUnit[unit];
    u.damage = 0;
    const int crew = u.crewLink;
    // The links must point at each other, or the vehicle could be crewed by men who belong to
    // another.
    if (IsUnitSlot(crew) && gUnit[crew].crewLink == unit && u.vehicle)
        RecrewVehicle(unit, crew, 999);
    if (u.men == 0) InitUnitFromOob(unit, u.oobType, u.side, true);
    if (const UnitTemplate* t = TemplateAt(u.templateSlot)) {
        u.speed = t->speed;
        u.swimSpeed = t->swimSpeed;
        u.men = t->crew;
        LoadUnitArmour(unit);
    }
    gMoney -= cost;
    // gSpent has 16 bits; stopping at 65535 keeps 65500 plus 100 from wrapping round to 64.
    gSpent = static_cast<uint16_t>(std::min<int32_t>(int32_t(gSpent) + cost, 65535));
    u.status = kStatusReady;
    u.shotsCharged = 0;
    AddSuppression(unit, -999);
    return true;
}

// Goes by slot order and tests only use and side. A unit too dear for the points left is passed
// over, and a cheaper one after it can still be repaired.
void RepairAllCoreUnits(int side) {
    for (int unit = 0; unit < gUnitCount && unit < kMaxUnits; ++unit)
        if (gUnit[unit].inUse && gUnit[unit].side == side) RepairCoreUnit(unit);
}

// Takes a fifth of the side's cost total plus 100, then scales it by the result. A total of 4900
// gives 1000; level 2 makes that 1330, and a special battle 1662 plus 1000 for winning, 2662.
int32_t EarnedRebuildPoints(int side) {
    int32_t p = TruncatedProduct(SideCostTotal(side) + 100, 0.2);
    switch (gScenario.resultLevel[side & 1]) {
    case -2:
        p = TruncatedProduct(p, 0.66);
        break;
    case -1:
        p = TruncatedProduct(p, 0.8);
        break;
    case 1:
        p = TruncatedProduct(p, 1.2);
        break;
    case 2:
        p = TruncatedProduct(p, 1.33);
        break;
    default:
        break;
    }
    if (gSpecialBattle > 0) {
        p = TruncatedProduct(p, 1.25);
        if (gScenario.resultLevel[side & 1] > 0) p += 1000;
    }
    return p;
}

int32_t AwardRebuildPoints(int side) {
    int32_t p = EarnedRebuildPoints(side);
    if (gCampNum == kUserCampaign) {
        const int node = gScenario.userCampaignNode;
        int32_t v = 0;
        if (node >= 0 && node < kUserCampaignNodes) v = gUserCampaign.buyPoints[node];
        const int32_t magnitude = v < 0 ? -v : v;
        // A positive node value is a ceiling, a negative one a fixed award and 0 no limit. With
        // 800 earned, 500 gives 500 and 1000 gives 800, while -1000 gives 1000.
        if ((v != 0 && magnitude < p) || v < 0) p = magnitude;
        gMoney += p;
        return p;
    }
    p = std::max(p, int32_t(150));
    static constexpr int32_t kBonusByLevel[5] = {66, 75, 100, 150, 200};
    // The clamp keeps the table index within 0 to 4. Earning 120 at level -1 is raised to 150 and
    // gets 75 more, 225.
    const int level = std::clamp<int>(gScenario.resultLevel[side & 1], -2, 2);
    p += kBonusByLevel[level + 2];
    // The award never raises the points above 10000; points already above
    // it (bought back from an expanded core) are not cut down by it.
    const int32_t before = gMoney;
    gMoney = std::min(gMoney + p, std::max(kMostRebuildPoints, before));
    // Returns what was really added: 9900 points and an award of 225 give 100.
    return gMoney - before;
}

void OpenRebuild(int side) {
    gSpent = 0;
    gPref[kPrefAir0] = gPref[kPrefAir1] = -1;
    gScenario.timedObjectivePoints[0] = gScenario.timedObjectivePoints[1] = 0;
    // The side's own points must be loaded before the award, which would otherwise be overwritten.
    if (gCampNum == kPbemCampaign) gMoney = gMoney2[side & 1];
    AwardRebuildPoints(side);
    MarkRebuildUnits(side);
}

void MarkRebuildUnits(int side) {
    // Writes every slot, so hitCause values left from the battle cannot pass for marks.
    for (int unit = 0; unit < kMaxUnits; ++unit)
        gUnit[unit].hitCause = IsCoreUnitOfSide(unit, side) ? 1 : 0;
}

// Keeps the order of BuildSideUnitList and leaves crew units out. Building the list also clears
// boatBorne, except for class 48.
int BuildRebuildList(int side) {
    BuildSideUnitList(side);
    gRebuildList.clear();
    for (int i = 0; i < gSideUnitList.count && i < kMaxUnits; ++i) {
        const int u = gSideUnitList.entry[i].unit;
        if (!IsCoreUnitOfSide(u, side) || gUnit[u].oobType == kCrewUnitType) continue;
        gRebuildList.push_back(int16_t(u));
        if (gUnit[u].unitClass != 48) gUnit[u].boatBorne = 0;
    }
    return int(gRebuildList.size());
}

RebuildListPage RebuildPageAt(int first) {
    RebuildListPage page;
    const int length = int(gRebuildList.size());
    for (int i = std::max(first, 0); i < length; ++i) {
        // Reached only when a further unit exists, so a list that exactly fills the page does not
        // report more.
        if (page.rows == kRebuildPageUnits) {
            page.more = true;
            break;
        }
        page.unit[page.rows++] = gRebuildList[std::size_t(i)];
    }
    return page;
}

void FinishRebuild(int side) {
    for (int unit = 0; unit < kMaxUnits; ++unit) {
        if (!IsCoreUnitOfSide(unit, side)) continue;
        UnitRecord& u = gUnit[unit];
        if (const UnitTemplate* t = TemplateAt(u.templateSlot)) {
            u.speed = t->speed;
            u.swimSpeed = t->swimSpeed;
        }
        if (u.status >= kStatusAbandoned) PlaceObject(unit, -1, -1);
    }
}

// Treats the core units of both sides; other units are not touched by the loop.
void ResetUnitsAfterBattle() {
    std::memset(gPri, 0, sizeof gPri);
    for (int unit = 0; unit < kMaxUnits; ++unit) {
        UnitRecord& u = gUnit[unit];
        if (!u.inUse || !u.coreUnit) continue;
        PlaceObject(unit, -1, -1);
        ClearBattleLinks(u);
        if (u.unitClass == kCrewClass) u.offMapNow = 1;
        u.suppression = 0;
        // Only units no worse than routed recover for nothing; abandoned or worse ones keep their
        // status for the rebuild.
        if (u.status <= kStatusRouted) u.status = kStatusReady;
        if (u.oobType == kCrewUnitType && u.status >= kStatusAbandoned) {
            const int vehicle = u.crewLink;
            // The vehicle's link is cut before its lost crew is removed, and only if it still
            // names this crew.
            if (IsUnitSlot(vehicle) && gUnit[vehicle].crewLink == unit)
                gUnit[vehicle].crewLink = -1;
            RemoveUnitFromMap(unit);
        }
    }
    for (int f = 0; f < kMaxFormations; ++f) {
        if (!gForm[f].inUse) continue;
        // Outside campaign type 5, formations of side 1 go whatever their campMode.
        if (gForm[f].campMode > 1 || (gCampNum != kPbemCampaign && gForm[f].side == 1))
            ClearFormation(f);
    }
    RebuildFormations();
    // Slots from kMaxUnits on hold objects other than units; a user campaign keeps their places.
    if (gCampNum != kUserCampaign)
        for (int object = kMaxUnits; object < kMaxObjects; ++object)
            gLoc[object].x = gLoc[object].y = -1;
}

void RemoveDepartedUnits(int side) {
    for (int unit = 0; unit < kMaxUnits; ++unit) {
        if (!IsCoreUnitOfSide(unit, side)) continue;
        UnitRecord& u = gUnit[unit];
        // Crews leave whatever their status. Other units leave only when worse than abandoned, and
        // their records stay in use.
        if (u.unitClass != kCrewClass && u.status <= kStatusAbandoned) continue;
        PlaceObject(unit, -1, -1);
        u.offMapNow = 1;
        ClearBattleLinks(u);
        u.dugIn = 0;
        u.suppression = 0;
    }
}

// Leaves units with auxStatus 0 or a pending arrival where they are. Of the rest, only a carried
// unit whose status is not 1 is put on a hex, the one in its reinforceX and reinforceY.
void RestoreCampaignUnitPositions(int hidden) {
    for (int unit = 0; unit < gUnitCount && unit < kMaxUnits; ++unit) {
        UnitRecord& u = gUnit[unit];
        if (u.auxStatus == 0 || u.reinforceTurn != 0) continue;
        const bool carried = IsUnitSlot(u.carrier);
        if (u.auxStatus == 1 || !carried) {
            PlaceObject(unit, -1, -1);
            continue;
        }
        PlaceObject(unit, u.reinforceX, u.reinforceY);
        gLoc[unit].hidden = hidden == 1 ? 1 : 0;
    }
}

// Steps the status 0, 1, 2 and back to 0. Returns 6 for a unit of the other side and 5 for side
// 0's first unit, which is held at 0.
int CycleAuxiliaryStatus(int unit) {
    if (!IsUnitSlot(unit) || !gUnit[unit].inUse) return 0;
    UnitRecord& u = gUnit[unit];
    if (u.side != 0) return 6;
    if (unit == FirstUnitOfSide(0)) {
        u.auxStatus = 0;
        return 5;
    }
    u.auxStatus = uint8_t((u.auxStatus + 1) % 3);
    if (u.auxStatus == 2) {
        u.reinforceX = uint8_t(gLoc[unit].x & 0xFF);
        u.reinforceY = uint8_t(gLoc[unit].y & 0xFF);
    } else {
        u.reinforceX = u.reinforceY = 0;
    }
    int next = u.passenger;
    // Passengers take the same status down the chain; the step limit ends the walk if the links
    // form a loop.
    for (int steps = 0; steps < 13 && IsUnitSlot(next) && next != unit; ++steps) {
        gUnit[next].auxStatus = u.auxStatus;
        next = gUnit[next].passenger;
    }
    return 0;
}

void RaiseTimedObjectivesWorth() {
    constexpr int kMostTimedObjectivePoints = 30;
    gScenario.timedObjective = uint8_t(gScenario.timedObjective + 3);
    // Starts over past the top: 27 becomes 30, and 30 becomes 0.
    if (gScenario.timedObjective > kMostTimedObjectivePoints) gScenario.timedObjective = 0;
}
