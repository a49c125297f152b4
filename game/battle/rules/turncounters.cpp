/*
 * Carries one side's unit counters over from turn to turn. ResetUnitTurnCounters handles movement,
 * digging in and mission delay, while ResetFireCounters and HalveSavedShots both cut the saved
 * shots per weapon slot and clear the fire marks. For a unit on an air mission the former zeroes
 * the slots and the latter leaves the unit untouched.
 */
#include "battle/rules/turncounters.h"

#include "combat/rules/shots.h"
#include "data/leader.h"
#include "data/maprecords.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/random.h"

#include <algorithm>

namespace {

constexpr int kAirMissionTarget = 1001;
constexpr int kNoDirection = 9;
constexpr int kMissionDelayPerTurn = 6;

bool IsSideUnit(int unit, int side) {
    return gUnit[unit].inUse && gUnit[unit].side == side;
}

// A unit that stood still last turn takes the position its hex offers:
// foxholes for infantry and teams, pits for the others, and a trench for any
// unit that is not carried.
void DigIn(UnitRecord& u, uint32_t flags) {
    // The caller must have set hexesMovedLast already. dugIn is only ever set here, so a unit
    // without a position keeps the value it had.
    if (u.hexesMovedLast != 0) return;
    const int category = gClassCategory[u.unitClass];
    const bool foot = category == kCatInfantry || category == kCatSupport;
    const bool walking = u.carrier < 0;
    if (walking && (flags & kHexFoxhole) != 0 && foot)
        u.dugIn = 1;
    else if (!foot && (flags & kHexVehiclePit) != 0 && !u.airborne)
        u.dugIn = 1;
    if (walking && (flags & kHexTrench) != 0) u.dugIn = 1;
}

void ClearFireMarks(UnitRecord& u) {
    u.shotsTotal = 0;
    u.hasFired = 0;
}

} // namespace

void ResetUnitTurnCounters(int side) {
    for (int unit = 0; unit < gUnitCount && unit < kMaxUnits; ++unit) {
        if (!IsSideUnit(unit, side)) continue;
        UnitRecord& u = gUnit[unit];
        u.bombardAttention /= 2;
        // Seasoned infantry may hide that it moved.
        if (gClassCategory[u.unitClass] == kCatInfantry && Random(100) < u.experience - 50)
            u.hexesMovedLast = 0;
        else
            u.hexesMovedLast = u.hexesMoved;
        DigIn(u, HexAt(gLoc[unit].x, gLoc[unit].y).flags);
        u.shotsCharged = 0;
        u.movesUsed = 0;
        u.doneThisTurn = 0;
        u.hexesMoved = 0;
        u.lastStepDir = kNoDirection;
        // A delay of 14 runs 8, 2, 0 over three calls; the test keeps the unsigned byte from
        // wrapping.
        u.missionDelay = u.missionDelay < kMissionDelayPerTurn
                             ? 0
                             : uint8_t(u.missionDelay - kMissionDelayPerTurn);
        if (u.offMapNow && u.status == kStatusRetreating && u.missionDelay == 0)
            u.status = kStatusReady;
        if (u.unloadedThisTurn == 1) u.unloadedThisTurn = 0;
    }
}

void ResetFireCounters(int side) {
    for (int unit = 0; unit < gUnitCount && unit < kMaxUnits; ++unit) {
        if (!IsSideUnit(unit, side)) continue;
        UnitRecord& u = gUnit[unit];
        for (int k = 0; k < kWeaponSlots; ++k) {
            // With 10 shots saved and 8 available the slot keeps 4; with 5 saved it keeps 2.
            if (u.target == kAirMissionTarget)
                u.slotShots[k] = 0;
            else
                u.slotShots[k] =
                    uint8_t(std::min<int>(u.slotShots[k], ShotsAvailable(unit, k, true)) / 2);
        }
        ClearFireMarks(u);
    }
    for (LeaderRecord& leader : gLeader)
        leader.rallyUsed = 0;
}

void HalveSavedShots(int side) {
    for (int unit = 0; unit < gUnitCount && unit < kMaxUnits; ++unit) {
        if (!IsSideUnit(unit, side) || gUnit[unit].target == kAirMissionTarget) continue;
        UnitRecord& u = gUnit[unit];
        for (int k = 0; k < kWeaponSlots; ++k) {
            // Here the limit is halved, not the saved shots: with 7 available the cap is 3, so 5
            // saved become 3 and 2 stay 2.
            const int half = ShotsAvailable(unit, k, true) / 2;
            if (u.slotShots[k] > half) u.slotShots[k] = uint8_t(half);
        }
        ClearFireMarks(u);
    }
}
