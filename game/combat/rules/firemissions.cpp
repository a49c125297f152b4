/*
 * Works out how long a called mission takes to arrive and fires a side's missions that are due.
 * RunBombardmentPhase walks the unit slots in order: it expires the unit's plan, turns this turn's
 * entry into an order, flies an air strike, drops what cannot be fired and passes the rest to
 * FireDueMission, which fires through FireUnitWeapons. The steps talk to each other through the
 * unit record (target, mission hex, missionDelay, shotsThisTurn), so their order matters. Delays
 * count sixths of a turn, which is why a missionDelay below 6 means due now.
 */
#include "combat/rules/firemissions.h"

#include "combat/rules/airstrike.h"
#include "combat/rules/artilleryclasses.h"
#include "combat/rules/bombardment.h"
#include "combat/rules/bombruns.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/combatmath.h"
#include "combat/rules/firecommand.h"
#include "combat/rules/hitreport.h"
#include "combat/rules/targetrules.h"
#include "data/aitables.h"
#include "data/battlecursor.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/battleworkblock.h"
#include "data/formation.h"
#include "data/leader.h"
#include "data/maprecords.h"
#include "data/preferences.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"
#include "platform/recorder.h"
#include "platform/settings.h"

#include <algorithm>

namespace {

constexpr int kWholeScreenPane = 5;
constexpr int kMapPane = 0;
constexpr int kLightAircraft = 50;
constexpr int kLevelBomber = 62;
constexpr int kPlannedMarker = 172;
constexpr int kNavalArtillery = 10;
constexpr int kPrimaryInfantryWeapon = 1;

bool IsObserver(int unitClass) {
    return ClassIn(unitClass, {63, 212, 216, 249, 210, 57, 55});
}

// Gliders, transports and light aircraft: their missions are not bound to
// rounds or rates of fire.
bool IsCarrierAircraft(int unitClass) {
    return ClassIn(unitClass, {60, 47, 255, 50, 61});
}

// These targets aim at the hex in missionX and missionY instead of naming a unit.
bool IsHexMission(int target) {
    return target == kOrderBombard || target == kOrderCluster || target == kOrderSmokeMission;
}

bool OnTheMap(int unit) {
    return gUnit[unit].offMapNow == 0 && !IsOffMap(gLoc[unit].x, gLoc[unit].y);
}

// A gCompSide of 3 makes both sides computer sides.
bool IsComputerSide(int side) {
    return side == gCompSide || gCompSide == 3;
}

// The artillery command of the leader of the headquarters commanding the
// unit's formation; 0 when there is none.
int CommandingArtilleryRating(int unit) {
    const int f = gUnit[unit].formation;
    if (f < 0 || f >= kMaxFormations) return 0;
    const int hq = gForm[f].hq;
    if (!IsUnitSlot(hq)) return 0;
    const int leader = gUnit[hq].leader;
    if (leader < 0 || leader >= kMaxLeaders) return 0;
    return gLeader[leader].artilleryCommand;
}

// The -1 can never equal a valid spotter slot, so a unit without a formation simply fails the
// headquarters test in ArtilleryResponseDelay.
int DesignatedHeadquarters(int unit) {
    const int f = gUnit[unit].formation;
    return f >= 0 && f < kMaxFormations ? gForm[f].designatedHq : -1;
}

// Without an observer the early years cost most: year 20 gives 20, or 12 with one. From 35 to 70
// the observer makes no difference; in year 85 the result is 4 with one and 5 without.
int RegisteredHexDelay(int year, bool observer) {
    if (year < 25) return 12 + (observer ? 0 : 8);
    if (year <= 34) return 10 + (observer ? 0 : 4);
    if (year <= 70) return 6;
    const int d = year > 90 ? 3 : year > 80 ? 4 : 5;
    return d + (observer ? 0 : 1);
}

// Compares the spotter's mission hex with the one the firer already has. Year 30 on the same hex
// starts at 2; a spotter that is no observer and has experience 60 adds 2, and a firer on the map
// takes 1 off, giving 3.
int RefireDelay(const UnitRecord& f, const UnitRecord& s, int firer, int year) {
    int d = 8;
    if (s.missionX == f.missionX && s.missionY == f.missionY) d = year < 25 ? 4 : year < 35 ? 2 : 1;
    if (!IsObserver(s.unitClass)) {
        d += 1;
        if (s.experience < 70) d += 1;
    }
    // The guard keeps the delay from falling to 0.
    if (OnTheMap(firer) && d > 1) d -= 1;
    return std::min(d, 255);
}

// The pending flag stays only while a later turn of the plan holds a mission.
bool LaterMissionPlanned(const uint8_t* plan, int turn) {
    // Byte 0 is the pending flag, so entry t starts at 1 + 20 * t and its kind lies 3 bytes
    // further: for turn 2 that is byte 44.
    for (int t = turn + 1; t < kMissionPlanTurns; ++t)
        if (plan[1 + kMissionPlanEntrySize * t + 3] != kMissionNone) return true;
    return false;
}

// Clears the pending flag and leaves the entries alone. It must run before TakePlannedOrder, or an
// expired plan would still give an order this turn. A damaged airborne unit loses its plan on
// either side; the later rules bind computer sides only.
void ExpirePlan(int unit, int side, uint8_t* plan) {
    const UnitRecord& u = gUnit[unit];
    const int turn = gScenario.turn;
    if (u.airborne && u.damage > 0) plan[0] = 0;
    if (!IsComputerSide(side)) return;
    if (plan[0] && u.airborne && turn >= 7) plan[0] = 0;
    // Only a plan still pending draws for its expiry.
    if (plan[0] && OnTheMap(unit) && Random(5) + 10 < turn) plan[0] = 0;
    // From turn 9 on no plan of a computer side stays pending.
    if (turn >= 9) plan[0] = 0;
}

// This turn's entry of the plan sets the unit's order.
void TakePlannedOrder(int unit, uint8_t* plan) {
    UnitRecord& u = gUnit[unit];
    const int turn = gScenario.turn;
    int kind = kMissionNone;
    int x = 0, y = 0;
    // Past the last entry the kind stays kMissionNone, so the target is cleared instead of bytes
    // beyond the plan being read.
    if (turn < kMissionPlanTurns) {
        const uint8_t* e = plan + 1 + kMissionPlanEntrySize * turn;
        x = e[1];
        y = e[2];
        kind = e[3];
    }
    switch (kind) {
    case kMissionNone:
        // While a plan is pending, an empty turn also cancels the order the unit already had.
        u.target = -1;
        break;
    case kMissionBombard:
        u.target = kOrderBombard;
        break;
    case kMissionSmoke:
        // Without smoke rounds the same hex gets an ordinary bombardment.
        u.target = u.smokeRounds > 0 ? kOrderSmokeMission : kOrderBombard;
        break;
    case kMissionCluster:
        u.target = kOrderCluster;
        break;
    default:
        break;
    }
    // A delay of 0 makes the mission due in this same phase, and the cleared shot count keeps
    // earlier shots from dropping it.
    if (u.target != -1) {
        u.missionX = uint8_t(x);
        u.missionY = uint8_t(y);
        u.missionDelay = 0;
        u.shotsThisTurn = 0;
        u.bombardMarker = kPlannedMarker;
    }
    plan[0] = turn < kMissionPlanTurns - 1 && LaterMissionPlanned(plan, turn) ? 1 : 0;
}

void FlyAirStrike(int unit) {
    UnitRecord& u = gUnit[unit];
    if (u.target != kOrderBombard || !IsBombingAircraftClass(u.unitClass)) return;
    if (u.missionDelay >= 6) return;
    u.missionDelay = 0;
    // Raised for the strike alone; a return added before the reset would leave it set for the
    // units that follow.
    gBatchPhase = 1;
    if (u.unitClass == kLevelBomber)
        FlyBombRun(unit);
    else
        RunAirAttack(unit);
    gBatchPhase = 0;
}

// Whether the unit holds what its order needs.
bool MeansToFire(int unit) {
    const UnitRecord& u = gUnit[unit];
    // Tested before the aircraft exception, so even a carrier aircraft needs smoke rounds for a
    // smoke mission.
    if (u.target == kOrderSmokeMission) return u.smokeRounds > 0;
    if (IsCarrierAircraft(u.unitClass)) return true;
    // Cluster missions draw on the AP count, all other orders reaching this line on HE. One loaded
    // slot is enough, but a primary infantry weapon does not count.
    const int ammo = u.target == kOrderCluster ? kAmmoAp : kAmmoHe;
    for (int s = 0; s < kWeaponSlots; ++s) {
        if (!IsWeaponIndex(u.weapon[s])) continue;
        if (WeaponRecordOf(u.weapon[s]).weaponClass == kPrimaryInfantryWeapon) continue;
        if (u.ammo[s][ammo] > 0) return true;
    }
    return false;
}

void DropMission(UnitRecord& u) {
    u.target = -1;
    u.shotsThisTurn = 0;
}

void PlayBatterySounds(const UnitRecord& u) {
    if (IsMortarClass(u.unitClass)) {
        PlayRecordedSound(21);
        view::Wait(250);
        PlayRecordedSound(21);
        view::Wait(250);
        PlayRecordedSound(71);
        view::Wait(500);
    } else if (IsRocketClass(u.unitClass)) {
        // A rocket salvo of nation 38's landing craft sounds its own way; the
        // replay hears the common salvo.
        const bool own = u.unitClass == 43 && gScenario.nation[u.side & 1] == 38;
        view::PlaySound(own ? 232 : 25);
        RecordEvent(kEventSound, 25);
        view::Wait(500);
    } else {
        PlayRecordedSound(71);
        view::Wait(500);
    }
}

// The bursts of a firer's rounds, queued under fast artillery, start together.
void PlayQueuedBursts(bool smoke) {
    // Capped so that ShowBursts is never told of more bursts than the queue array holds.
    const int count = std::min<int>(gExplosionQueueCount, kExplosionQueueSize);
    view::ShowBursts(gExplosionQueue, std::max(count, 0), smoke);
    if (count > 0 || smoke) view::ShowCursorHex();
    view::Wait(1000);
}

void FireDueMission(int unit) {
    UnitRecord& u = gUnit[unit];
    const int rounds = BombardmentRounds(unit);
    // Each sixth of delay costs one round, but one is always left if the unit has any. With 6
    // rounds and a delay of 4 the loop below runs twice; with 3 rounds and a delay of 5 it runs
    // once. The delay must be read before it is cleared.
    const int lost = std::max(0, std::min<int>(u.missionDelay, rounds - 1));
    u.missionDelay = 0;

    view::ClearActionIcon(kWholeScreenPane);
    view::CentreMapOn(u.missionX, u.missionY, 0, gActiveSide);
    view::DrawMiniMap(gActiveSide);
    view::RefreshPane(kMapPane);
    view::SetTextBackground(-1);

    const int weapon = u.weapon[0];
    if (!IsWeaponIndex(weapon)) return;
    // Range is judged by the weapon in slot 0 alone, and just for firers on the map; one off the
    // map is not held to it.
    const int d = HexDistance(gLoc[unit].x, gLoc[unit].y, u.missionX, u.missionY);
    if (u.shotsThisTurn > rounds || (OnTheMap(unit) && d > WeaponRecordOf(weapon).range) ||
        !MeansToFire(unit) || (u.target == kOrderSmokeMission && u.shotsThisTurn > 4)) {
        DropMission(u);
        return;
    }
    const bool fastArt = gPref[kPrefFastArt] != 0;
    if (!fastArt) {
        view::ClearMessages();
        view::SetInk(10);
        view::ShowText(18, 14, "%.15s bombardment >>>>>>", u.name);
        view::Refresh();
        PlayBatterySounds(u);
    }
    // Emptied before firing, or the bursts of the previous unit would be shown again.
    gExplosionQueueCount = 0;
    if (fastArt) {
        view::CentreMapOn(u.missionX, u.missionY, 0, gActiveSide);
        view::SetDisplayDelays(0);
    }
    // Read before the loop, since the target may be cleared while the rounds are fired.
    const bool smoke = u.target == kOrderSmokeMission;
    // Each pass is a whole fire order: 4 rounds with 1 lost make three calls, each passing 4 as
    // the shots.
    for (int i = lost; i < rounds; ++i) {
        if (u.target < 0) break;
        FireUnitWeapons(unit, rounds);
    }
    view::SetDisplayDelays(1);
    if (fastArt) {
        const view::AnimatedOnly animated;
        PlayQueuedBursts(smoke);
    }
}

// What the phase changes for its span and gives back however it ends.
class PhaseScope {
  public:
    // Saves the settings as they stand, so the scope must be created before the phase changes the
    // first of them.
    PhaseScope()
        : delay_(gPref[kPrefDelay]), animation_(gPref[kPrefAnimations]),
          fastArt_(gPref[kPrefFastArt]), bombardment_(gBombardmentActive),
          displayDelays_(view::SetDisplayDelays(-1)) {}
    ~PhaseScope() {
        gPref[kPrefDelay] = delay_;
        gPref[kPrefAnimations] = animation_;
        gPref[kPrefFastArt] = fastArt_;
        gBombardmentActive = bombardment_;
        view::SetDisplayDelays(displayDelays_);
    }
    // A copy would restore the settings a second time when destroyed.
    PhaseScope(const PhaseScope&) = delete;
    PhaseScope& operator=(const PhaseScope&) = delete;

  private:
    int16_t delay_, animation_, fastArt_;
    uint8_t bombardment_, displayDelays_;
};

} // namespace

uint8_t* MissionPlanOf(int unit) {
    if (!IsUnitSlot(unit)) return nullptr;
    // A record is one flag byte plus 48 entries of 20 bytes, 961 in all, so unit 2 starts at 25002
    // + 1922 = 26924.
    return gExtraBlock + kMissionPlanBase + kMissionPlanSize * unit;
}

// A registered hex and a refire each return early by their own table; refire 1 wins over
// registration. Otherwise the delay is summed up. In year 44, an ordinary spotter of experience 70
// under a rating of 50 gives t = 60; with a firer of experience 70 on the map, no special class or
// weapon and no support assignment, 12 + 6 = 18, or three turns.
int ArtilleryResponseDelay(int firer, int spotter, int refire) {
    if (!IsUnitSlot(firer) || !IsUnitSlot(spotter)) return 0;
    const UnitRecord& f = gUnit[firer];
    const UnitRecord& s = gUnit[spotter];
    if (!f.inUse || !s.inUse) return 0;
    const int year = gScenario.year;
    // The target hex is the spotter's mission hex, not the firer's.
    const int tx = s.missionX, ty = s.missionY;
    const bool observer = IsObserver(s.unitClass);
    const bool registered = IsRegisteredHex(f.side, tx, ty);
    if (registered && refire != 1)
        return std::min(RegisteredHexDelay(year, observer || s.unitClass == kLightAircraft), 255);
    if (refire == 1) return RefireDelay(f, s, firer, year);

    int d = 12;
    if (spotter == firer || spotter == DesignatedHeadquarters(firer))
        d = 10;
    else if (observer)
        d = 8;
    else if (spotter == FirstUnitOfSide(s.side))
        d = 10;
    const int t = (s.experience + CommandingArtilleryRating(spotter)) / 2;
    if (t + f.experience < 80)
        d += 10;
    else if (t + f.experience < 120)
        d += 8;
    else if (t + f.experience < 160)
        d += 6;
    if (year < 25)
        d += 20;
    else if (year <= 34)
        d += 10;
    if (!OnTheMap(firer)) d += 3;
    // The heavy classes add to the sum, but a light aircraft replaces it, discarding what spotter,
    // experience and year contributed so far.
    if (ClassIn(f.unitClass, {47, 61, 60, 255}))
        d += 30;
    else if (f.unitClass == kLevelBomber)
        d += 24;
    else if (f.unitClass == kLightAircraft)
        d = registered ? 6 : 12;
    if (IsWeaponIndex(f.weapon[0]) && WeaponRecordOf(f.weapon[0]).weaponClass == kNavalArtillery)
        d -= 2;
    // Year 95 applies 0.8 twice, taking 25 to 20 and then 16. The floor of 6 is set before the
    // additions below, so those still lengthen the shortest delay.
    if (year > 70) {
        d = TimesFraction(d, 0.8);
        if (year > 80) d = TimesFraction(d, year <= 90 ? 0.9 : 0.8);
        d = std::max(d, 6);
    }
    // The steps add up: experience 65 costs 1, 60 costs 2 and 50 costs 4.
    if (s.experience < 70) {
        d += 1;
        if (s.experience <= 60) d += 1;
        if (s.experience <= 50) d += 2;
    }
    if (f.experience < 66) d += 1;
    if (f.supportAssignment == 1) d += 12;
    if (f.supportAssignment == 2) d += 30;
    return d;
}

int BombardmentRounds(int unit) {
    if (!IsUnitSlot(unit)) return 0;
    UnitRecord& u = gUnit[unit];
    // A mortar with a rate above 4 gets one extra round: 5 gives 6, while 4 stays 4.
    if (IsMortarClass(u.unitClass)) return u.rateOfFire + (u.rateOfFire > 4 ? 1 : 0);
    if (u.unitClass == kLightAircraft && u.rateOfFire == 0) u.rateOfFire = 9;
    return u.rateOfFire;
}

void RunBombardmentPhase(int side) {
    const PhaseScope scope;
    gFiredThisOrder = 0;
    if (gPref[kPrefFastArt] != 0) gPref[kPrefDelay] = 0;
    view::ClearBattleScreen();

    for (int unit = 0; unit < gUnitCount && unit < kMaxUnits; ++unit) {
        UnitRecord& u = gUnit[unit];
        // Cleared ahead of the filter, so units of the other side and empty slots lose their
        // marker too.
        u.bombardMarker = 0;
        if (!u.inUse || u.side != side || u.unitClass == kLightAircraft) continue;
        uint8_t* plan = MissionPlanOf(unit);
        ExpirePlan(unit, side, plan);
        if (plan[0]) TakePlannedOrder(unit, plan);
        FlyAirStrike(unit);

        // Asked after the plan and the air strike, because the ammunition needed depends on the
        // target they leave.
        const bool means = MeansToFire(unit);
        const bool unbound = IsCarrierAircraft(u.unitClass);
        // This drops any target, not just a hex mission.
        if (!means && !unbound) DropMission(u);
        if (IsHexMission(u.target) && !unbound &&
            (u.shotsThisTurn > u.rateOfFire || !means ||
             (u.target == kOrderSmokeMission && u.shotsThisTurn > 4)))
            DropMission(u);
        // A mission with a delay of 6 or more keeps its target and is passed over in this phase.
        if (IsHexMission(u.target) && means && u.status <= kStatusPinned && u.missionDelay < 6)
            FireDueMission(unit);
        if (u.target > 1000 && (u.missionX > gMaxX - 1 || u.missionY > gMaxY - 1)) u.target = -1;
    }
}
