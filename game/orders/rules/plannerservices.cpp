/*
 * Records the planner's choices in the unit records, the units' programme bytes, the side's
 * priority target records and the two air zone globals. Plotting stores order code, delay, mission
 * hex and spotter together, and on turn 0 replaces the computed delay by an entry turn or a
 * programme entry. Shifting measures from the mission hex already stored, so the unit needs one
 * before ShiftMission is called.
 */
#include "orders/rules/plannerservices.h"

#include "combat/rules/firemissions.h"
#include "combat/rules/sight.h"
#include "combat/rules/targetrules.h"
#include "data/airmissions.h"
#include "data/aitables.h"
#include "data/battlestate.h"
#include "data/rules/unitrules.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kShiftLimit = 3; // a shift reaches fewer hexes than this

bool IsSide(int side) {
    return side == 0 || side == 1;
}

// Byte 0 of a plan is its active flag, so entry t begins at 1 + kMissionPlanEntrySize * t. Null
// for a unit without a plan or a turn out of range, which WriteProgrammeEntry relies on to do
// nothing.
uint8_t* EntryOf(int unit, int turn) {
    uint8_t* plan = MissionPlanOf(unit);
    if (!plan || turn < 0 || turn >= kMissionPlanTurns) return nullptr;
    return plan + 1 + kMissionPlanEntrySize * turn;
}

int KindOf(int16_t code) {
    switch (code) {
    case kOrderBombard:
        return kMissionBombard;
    case kOrderSmokeMission:
        return kMissionSmoke;
    case kOrderCluster:
        return kMissionCluster;
    default:
        return kMissionNone;
    }
}

// The remainder of a negative number is negative in C++, hence the added kAirZones: Wrap(-1) gives
// kAirZones - 1.
int Wrap(int zone) {
    return (zone % kAirZones + kAirZones) % kAirZones;
}

// Moves `other` opposite `chosen` when it is the same zone or a neighbour.
void KeepZonesApart(int16_t chosen, int16_t& other) {
    // The neighbours go through Wrap so that zone 0 and the last zone count as adjacent. Any other
    // zone is left as the player set it.
    if (other == chosen || other == Wrap(chosen - 1) || other == Wrap(chosen + 1))
        other = int16_t(Wrap(chosen + 4));
}

} // namespace

bool TogglePriorityHex(int side, int x, int y) {
    if (!IsSide(side)) return false;
    const int limit = std::min(PriorityTargetLimit(side), kPriorityTargetsPerSide);
    PriorityTarget* free = nullptr;
    for (int i = 0; i < limit; ++i) {
        PriorityTarget& record = gPri[side][i];
        // A freed record keeps its old x and y, so `used` has to be tested along with the hex.
        if (record.used && record.x == x && record.y == y) {
            record.used = 0;
            return true;
        }
        // The first gap is only remembered, since a later record may still hold the hex; filling
        // it at once would list the hex twice.
        if (!record.used && !free) free = &record;
    }
    if (!free) return false;
    free->used = 1;
    free->x = int16_t(x);
    free->y = int16_t(y);
    return true;
}

bool HasActiveProgramme(int unit) {
    const uint8_t* plan = MissionPlanOf(unit);
    return plan && plan[0] != 0;
}

void WriteProgrammeEntry(int unit, int turn, int x, int y, int kind) {
    uint8_t* entry = EntryOf(unit, turn);
    if (!entry) return;
    // EntryOf found an entry, so the plan itself cannot be null here.
    MissionPlanOf(unit)[0] = 1;
    entry[0] = uint8_t(turn);
    entry[1] = uint8_t(x);
    entry[2] = uint8_t(y);
    entry[3] = uint8_t(kind);
}

void ClearProgramme(int unit) {
    uint8_t* plan = MissionPlanOf(unit);
    if (!plan) return;
    plan[0] = 0;
    // Clears the four bytes that WriteProgrammeEntry fills, entry by entry; the plan exists and t
    // stays in range, so EntryOf returns no null here.
    for (int t = 0; t < kMissionPlanTurns; ++t)
        std::memset(EntryOf(unit, t), 0, 4);
}

void CancelSideProgrammes(int side) {
    const int count = std::min<int>(gUnitCount, kMaxUnits);
    for (int u = 0; u < count; ++u) {
        UnitRecord& r = gUnit[u];
        // The programme is checked before anything is cleared, so a unit with an ordinary mission
        // keeps its target and hex.
        if (!r.inUse || r.side != side || !HasActiveProgramme(u)) continue;
        ClearProgramme(u);
        r.target = -1;
        r.missionX = r.missionY = 255;
    }
}

bool IsShiftObserverClass(int unitClass) {
    return IsObserverClass(unitClass) || ClassIn(unitClass, {55, 50});
}

bool IsAirTransportClass(int unitClass) {
    return ClassIn(unitClass, {47, 60, 61, 50});
}

void PlotMission(int unit, int screenUnit, int16_t code, int x, int y, int same) {
    if (!IsUnitSlot(unit)) return;
    UnitRecord& r = gUnit[unit];
    r.target = code;
    // The zones are copied into the unit, so choosing others later does not change a mission
    // already plotted.
    if (code == kOrderBombard) {
        r.entryDir = uint8_t(gAirEntryZone);
        r.exitDir = uint8_t(gAirExitZone);
    }
    // Worked out before hex and spotter are stored: the record then holds the new order code but
    // still the old hex and spotter. The clamp keeps the result within the byte.
    r.missionDelay = uint8_t(std::clamp(ArtilleryResponseDelay(unit, screenUnit, same), 0, 255));
    r.missionX = uint8_t(x);
    r.missionY = uint8_t(y);
    r.spotter = int16_t(screenUnit);
    // Before the battle the delay just computed is dropped. An air transport with gEntryTurn 5
    // waits 30; from 43 on the product passes 255 and is clamped.
    if (gScenario.turn == 0) {
        r.missionDelay = 0;
        if (IsAirTransportClass(r.unitClass))
            r.missionDelay = uint8_t(std::clamp(gEntryTurn * 6, 0, 255));
        else
            WriteProgrammeEntry(unit, gBombardTurn, x, y, KindOf(code));
    }
    r.shotsThisTurn = 0; // the shots at the target start again
}

// In year 44 an observer that sees the hex adds 1 for a unit with support 0. A screen unit of
// another class that cannot see it adds 1 + 1 + 3, and support 2 makes that 7.
int ShiftDelay(int unit, int screenUnit, int x, int y) {
    if (!IsUnitSlot(unit) || !IsUnitSlot(screenUnit)) return 0;
    const int year = gScenario.year;
    int delay = year < 25 ? 4 : year < 35 ? 2 : 1;
    const bool observer = IsShiftObserverClass(gUnit[screenUnit].unitClass);
    if (!observer) delay += 1;
    if (CanSee(screenUnit, -x, -y) >= 99) delay += observer ? 2 : 3;
    const int support = gUnit[unit].supportAssignment;
    if (support == 1 || support == 2) delay += support;
    return delay;
}

bool ShiftMission(int unit, int screenUnit, int x, int y) {
    if (!IsUnitSlot(unit)) return false;
    UnitRecord& r = gUnit[unit];
    // Measured from the stored hex, which each shift replaces, so repeated shifts can carry a
    // mission further, each adding its own delay.
    if (HexDistance(r.missionX, r.missionY, x, y) >= kShiftLimit) return false;
    r.missionDelay = uint8_t(std::min(r.missionDelay + ShiftDelay(unit, screenUnit, x, y), 255));
    r.missionX = uint8_t(x);
    r.missionY = uint8_t(y);
    r.spotter = int16_t(screenUnit);
    // Only a unit without a target gets an order here, HE before smoke; with neither kind of round
    // the target stays negative.
    if (r.target < 0) {
        if (r.ammo[0][kAmmoHe] > 0)
            r.target = kOrderBombard;
        else if (r.smokeRounds > 0)
            r.target = kOrderSmokeMission;
    }
    return true;
}

void ChooseAirEntryZone(int zone) {
    gAirEntryZone = int16_t(Wrap(zone));
    KeepZonesApart(gAirEntryZone, gAirExitZone);
}

void ChooseAirExitZone(int zone) {
    gAirExitZone = int16_t(Wrap(zone));
    KeepZonesApart(gAirExitZone, gAirEntryZone);
}

// Only the screen unit's mission hex changes; the chosen unit keeps its own until it is plotted or
// shifted.
void AimMissionAt(int screenUnit, int chosen, int x, int y) {
    SetPlannerHex(screenUnit, x, y);
    if (chosen >= 0) gUnit[chosen].spotter = int16_t(screenUnit);
}

void SetPlannerHex(int unit, int x, int y) {
    gUnit[unit].missionX = uint8_t(x);
    gUnit[unit].missionY = uint8_t(y);
}

bool CancelUnitMission(int unit) {
    UnitRecord& r = gUnit[unit];
    r.target = -1;
    // A unit that has fired this turn loses its target but keeps its mission hex.
    if (r.shotsThisTurn != 0) return false;
    r.missionX = r.missionY = 0;
    return true;
}

void GiveLightAircraftRounds() {
    for (int u = 0; u < kMaxUnits; ++u)
        if (gUnit[u].unitClass == 50 && gUnit[u].rateOfFire == 0) gUnit[u].rateOfFire = 9;
}
