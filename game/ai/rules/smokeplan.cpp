/*
 * Chooses the enemy a unit most needs hiding from and gives one friendly unit a smoke mission
 * between them. AiScreenThreatWithSmoke scores the enemies, turns the winner into a hex and passes
 * it to AiAssignSmokeMission, which the river-crossing orders also call with a hex of their own.
 * The assignment walks the unit table in slot order and writes the mission straight into the
 * chosen unit's record. Nothing is returned, so a caller cannot tell whether a shooter was found.
 */
#include "ai/rules/smokeplan.h"

#include "combat/rules/combatmath.h"
#include "combat/rules/firemissions.h"
#include "combat/rules/fireplanunits.h"
#include "combat/rules/messagedelay.h"
#include "combat/rules/targetrules.h"
#include "data/battlecursor.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/formation.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "data/visibility.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

namespace {

// How much the enemy threatens a unit of mobility m; 0 when it has no first
// weapon or stands within 9 hexes. The threat reads the weapon record's
// bytes 25 (its HE kill) and 28 (its AP penetration), which this record's
// arrays name pen[kAmmoAp] and kill[kAmmoHe].
int ThreatScore(int unit, int e, int mobility) {
    const UnitRecord& r = gUnit[e];
    if (!HasFirstWeapon(e) || UnitDistance(unit, e) <= 9) return 0;
    const WeaponRecord& w = WeaponRecordOf(r.weapon[0]);
    const int heKill = w.pen[kAmmoAp];
    const int apPenetration = w.kill[kAmmoHe];
    // The cast makes the cost count as 0 to 65535, so it can never lower the score.
    int score = uint16_t(r.cost);
    if (mobility < 2) {
        if (apPenetration != 0) score += 100 * apPenetration;
    } else {
        score += apPenetration + 100 * heKill;
    }
    return score;
}

// The unit is considered for this smoke mission, dice rolled as reached.
bool ConsideredForSmoke(int side) {
    const bool assault = gScenario.mission[side] == kMissionAssault;
    // This draw comes first, so every unit reaching the function uses one; reordering the tests
    // would shift the random sequence.
    if (RollDie(3) == 1) return true;
    if (gBeach && assault && gScenario.turn < 5) return true;
    return assault && gScenario.turn < 8 && RollDie(2) == 1;
}

bool MayFireSmoke(int unit, int j, int x, int y) {
    const UnitRecord& r = gUnit[j];
    if (!HasFirstWeapon(j) || !IsSmokeMissionClass(r.unitClass) ||
        gLoc[j].side != gLoc[unit].side || r.carrier >= 0 || !IsFormationSlot(r.formation) ||
        gFormCon[r.formation] != 1)
        return false;
    const int d = DistanceFromUnit(j, x, y);
    if (d > FirstWeaponRange(j)) return false;
    // Under 20 hexes only close-support classes and units off the map may fire; 20 itself is
    // allowed.
    if (d < 20 && !IsCloseSupportClass(r.unitClass) && !r.offMapNow) return false;
    if (r.hexesMoved != 0 && !r.offMapNow) return false;
    return r.smokeRounds > 0 && !HasPendingMission(j);
}

// The computer fires smoke for formations of a human side: the player sees
// which unit fires and where.
void AnnounceSmoke(int j, int x, int y) {
    view::CentreMapOn(x, y, 1, gViewSide);
    view::ClearMessages();
    view::ShowText(14, 4, "%.15s \n", gUnit[j].name);
    view::ContinueText("assigned to FIRE SMOKE");
    view::Refresh();
    WaitMessageDelay();
}

} // namespace

void AiScreenThreatWithSmoke(int unit) {
    if (!IsLiveUnit(unit) || !SideAttacks(gUnit[unit].side)) return;
    const int mobility = UnitClassMobility[gUnit[unit].unitClass];
    // Starting at 1 with a strict comparison means equal scores keep the lower slot.
    int best = -1, bestScore = 1;
    for (int e = 0; e < gUnitCount; ++e) {
        const ObjectLocation& l = gLoc[e];
        if (!gUnit[e].inUse || l.side == gLoc[unit].side || l.x <= 0 || l.x >= gMaxX ||
            !gLosList[unit][e])
            continue;
        const int score = ThreatScore(unit, e, mobility);
        if (score > bestScore) {
            bestScore = score;
            best = e;
        }
    }
    if (best < 0 || bestScore <= 7) return;
    const int ux = gLoc[unit].x, uy = gLoc[unit].y, ex = gLoc[best].x, ey = gLoc[best].y;
    const int mx = (ex + ux) / 2, my = (ey + uy) / 2;
    // Averaging the midpoint with the enemy's hex gives the three-quarter point: unit at column
    // 10, enemy at 30, midpoint 20, smoke at 25.
    AiAssignSmokeMission(unit, (ex + mx) / 2, (ey + my) / 2);
}

void AiAssignSmokeMission(int unit, int x, int y) {
    if (!IsUnitSlot(unit)) return;
    SetMissionHex(unit, x, y);
    // Read back so that the later comparison and the shooter's mission use the hex as stored in
    // the record.
    x = gUnit[unit].missionX;
    y = gUnit[unit].missionY;
    const int side = gUnit[unit].side;
    for (int j = 0; j < gUnitCount; ++j) {
        UnitRecord& r = gUnit[j];
        if (!r.inUse || r.side != side || r.reinforceTurn != 0 || !ConsideredForSmoke(side))
            continue;
        DropMissionBeyondMap(j);
        if (!MayFireSmoke(unit, j, x, y)) continue;
        // Must be worked out before SetMissionHex below overwrites the shooter's previous hex, or
        // every mission would count as a refire.
        const int refire = r.missionX == x && r.missionY == y ? 1 : 0;
        const int delay = ArtilleryResponseDelay(j, unit, refire);
        r.target = kOrderSmokeMission;
        SetMissionHex(j, x, y);
        r.spotter = int16_t(unit);
        r.missionDelay = uint8_t(delay);
        // A gCompSide of 3 means the computer plays both sides, so nothing is announced.
        if (gCompSide != 3 && int(gActiveSide) != int(gCompSide)) AnnounceSmoke(j, x, y);
        // One shooter per call; if the loop runs out, the unit still keeps its new mission hex.
        return;
    }
}
