/*
 * Flies one aircraft's attack from the map edge to its end. RunAirAttack sets up a Flight, brings
 * it in with EnterAtEdge and tries a stand-off attack; if none is made, it moves hex by hex,
 * looking for a target, firing on the way in, dropping over the target hex and climbing away. The
 * Flight holds what lasts for this flight, while the unit record and location are kept in step
 * because the fire and spotting rules work from the global tables. A wrecked aircraft goes down
 * and crashes once its flight value is used up.
 */
#include "combat/rules/airstrike.h"

#include "combat/rules/airdirections.h"
#include "combat/rules/airtargets.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/destruction.h"
#include "combat/rules/firecommand.h"
#include "combat/rules/flightsupport.h"
#include "combat/rules/hiteffects.h"
#include "combat/rules/hitreport.h"
#include "combat/rules/messagedelay.h"
#include "combat/rules/proximity.h"
#include "combat/rules/spotting.h"
#include "combat/rules/targetrules.h"
#include "combat/rules/terraindamage.h"
#include "data/battlecursor.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/playercontrol.h"
#include "data/preferences.h"
#include "data/scenario.h"
#include "data/uniticons.h"
#include "data/unitrecord.h"
#include "data/visibility.h"
#include "mapgen/rules/streamline.h"
#include "orders/rules/occupancy.h"
#include "platform/debuglog.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"
#include "platform/recorder.h"

#include <cstdarg>
#include <cstdio>

namespace {

constexpr int kMessageInk = 14;
constexpr int kNormalInk = 10;
constexpr int kAttackPaneColour = 12;
constexpr int kSlowAttackSound = 5;
constexpr int kStartAttackDistance = 6;
constexpr int kPassesOverTarget = 7;
constexpr int kEdgeMargin = 2;
// Folds eight direction indexes onto six hex directions, so 1 and 4 each appear twice: indexes 3
// and 4 both give 1, indexes 0 and 7 both give 4.
constexpr int kDirectionTable[8] = {4, 5, 0, 1, 1, 2, 3, 4};
// Steps of one flight over the map: a straight flight crosses the largest
// map in far fewer.
constexpr int kMostFlightSteps = 4 * (kMapMaxX + kMapMaxY);

// What a strike changes for its own time and hands back however it ends:
// the message delay is held at 1, and the animation and fast artillery
// preferences and gBombardmentActive are put back even when a rule the
// aircraft set off left them changed.
class StrikeScope {
  public:
    StrikeScope()
        : delay_(gPref[kPrefDelay]), animation_(gPref[kPrefAnimations]),
          fastArt_(gPref[kPrefFastArt]), bombardment_(gBombardmentActive) {
        gPref[kPrefDelay] = 1;
    }
    ~StrikeScope() {
        gPref[kPrefDelay] = delay_;
        gPref[kPrefAnimations] = animation_;
        gPref[kPrefFastArt] = fastArt_;
        gBombardmentActive = bombardment_;
        // These two are cleared, not put back to an earlier value, so they are 0 after an early
        // return as well.
        gStandoffAttack = 0;
        gAirAttackUnderway = 0;
    }
    // A copy would run the destructor a second time and write the saved preferences back twice.
    StrikeScope(const StrikeScope&) = delete;
    StrikeScope& operator=(const StrikeScope&) = delete;

  private:
    int16_t delay_, animation_, fastArt_;
    uint8_t bombardment_;
};

struct Flight {
    int u;
    int px, py; // where the aircraft is
    int tx, ty; // the hex it flies at
    int t = -1; // its target unit (1004 a hex order), -1 none
    int d = 0;  // from the aircraft to the target hex
    // The distance below which MaybeReleaseEarly is tried. It starts at 6 and becomes 3 once a
    // target is acquired, 2 after firing at a unit and 4 after firing at a hex.
    int attackAt = kStartAttackDistance;
    int attacks = 0;
    int value = 0;   // the flight value: below 1 a wrecked aircraft crashes
    int heading = 0; // hex direction of flight
    // After `committed` is set the flight acquires no new target and releases no earlier; `down`
    // keeps GoDown from running twice; `sound` is true while the attack sound need not be started
    // again.
    bool committed = false, down = false, sound = false;
};

UnitRecord& Plane(const Flight& f) {
    return gUnit[f.u];
}

bool Wrecked(const UnitRecord& a) {
    // Damage equal to the limit is enough: with a limit of 3, the third point wrecks the aircraft.
    return a.damage >= a.armour[0][kAmmoHe];
}

bool TargetOffMap(const Flight& f) {
    return !IsAirHexOnMap(f.tx, f.ty);
}

void ParkTargetOffMap(Flight& f) {
    // This column lies beyond those the flight loop covers, so the aircraft cannot arrive over the
    // target hex again, and an unwrecked one climbs from here on.
    f.tx = gMaxX + 1;
}

bool IsUnitTarget(int t) {
    // The target word also carries order codes such as kOrderAreaFire, which must not be used to
    // index gUnit or gLoc.
    return t >= 0 && t < kMaxUnits;
}

int AttackSound(const UnitRecord& a) {
    return a.speed > 8 ? AircraftEngineSound(a) : kSlowAttackSound;
}

__attribute__((format(printf, 3, 4))) void PaneMessage(int x, int y, const char* format, ...) {
    char text[96];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    view::SetTextPane(kViewMessagePane);
    view::SetInk(kMessageInk);
    // The finished text goes through "%s", so a percent sign in a unit name is not read as a
    // format.
    view::ShowText(x, y, "%s", text);
}

void SetMission(UnitRecord& a, int x, int y) {
    a.missionX = uint8_t(x);
    a.missionY = uint8_t(y);
}

// The aircraft comes in over the map edge that lies in its entry direction
// from the target hex, heading for it.
void EnterAtEdge(Flight& f) {
    UnitRecord& a = Plane(f);
    // For a computer side the comma operator sets the directions first and then reads the new
    // entryDir, which is already a hex direction. For a player's side entryDir is an index of 0 to
    // 7 and goes through the table.
    const int e = gSideIsComputer[a.side & 1] ? (AiSetAirDirections(f.u), a.entryDir % 6)
                                              : AirDirectionOfIndex(a.entryDir);
    f.px = f.tx;
    f.py = f.ty;
    // Walks outwards from the target hex until 2 hexes or less from an edge: with gMaxX 100, at
    // column 2 or 98. The step limit ends the walk in any case.
    for (int steps = 0; steps < kMapMaxX + kMapMaxY; ++steps) {
        if (f.px <= kEdgeMargin || f.py <= kEdgeMargin || f.px >= gMaxX - kEdgeMargin ||
            f.py >= gMaxY - kEdgeMargin)
            break;
        StepHex(e, 1, &f.px, &f.py);
    }
    f.heading = DirectionToHex(f.px, f.py, f.tx, f.ty);
    gLoc[f.u].dir[0] = int16_t(f.heading);
    a.hullFacing = int16_t(BearingBetweenHexes(f.px, f.py, f.tx, f.ty));
    gLoc[f.u].hidden = 0;
    PlaceObject(f.u, f.px, f.py);
    MoveMapCursor(f.px, f.py);
}

void ShowDive(const Flight& f) {
    view::ClearActionIcon(kViewScreenPane);
    view::DrawMiniMap(gActiveSide);
    view::CentreMapOn(f.px, f.py, 1, gActiveSide);
    view::ClearMessages();
    PaneMessage(18, 4, "%.15s diving in to attack", Plane(f).name);
    view::RefreshPane(kViewScreenPane);
}

// True when the stand-off attack was made and replaces the flight.
bool StandOffAttack(Flight& f) {
    UnitRecord& a = Plane(f);
    // The flag stays up while the stand-off attack is tried and while a target is chosen
    // afterwards; both ways out clear it.
    gStandoffAttack = 1;
    bool made = false;
    if (a.status < kStatusDestroyed && !Wrecked(a) && a.men > 0) {
        UpdateSpotting(f.u, kSpotAfterMove, 0);
        int16_t arm = 0, pgm = 0;
        made = TryStandOffAttack(f.u, &arm, &pgm) != 0;
    }
    if (made) {
        view::ClearMessages();
        PaneMessage(16, 16, "%.15s Completes Stand-Off Attack", a.name);
        view::Refresh();
        WaitMessageDelay();
        view::Wait(1000);
        gStandoffAttack = 0;
        return true;
    }
    ChooseAirAttackTarget(f.u);
    gStandoffAttack = 0;
    // Takes back the fivefold height given in RunAirAttack: a flight value of 150 was stored as
    // 750 and becomes 150 again, the scale StepAlong goes on with.
    gLoc[f.u].altitude = int16_t(gLoc[f.u].altitude / 5);
    a.flightState = int16_t(a.flightState / 5);
    return false;
}

void StepAlong(Flight& f, int step, int& sinceSpotting) {
    UnitRecord& a = Plane(f);
    gLoc[f.u].dir[0] = int16_t(f.heading);
    StepHex(f.heading, 1, &f.px, &f.py);
    PlaceObject(f.u, f.px, f.py);
    view::ShowHex(f.px, f.py);
    a.flightState = int16_t(f.value);
    gLoc[f.u].altitude = int16_t(f.value);
    // The view and the cursor catch up on each eighth step. Clearing `sound` lets the next attack
    // start its sound anew.
    if (step % 8 == 0) {
        if (f.sound) PlayRecordedSound(AircraftEngineSound(a));
        f.sound = false;
        view::CentreMapOn(f.px, f.py, 0, gActiveSide);
        MoveMapCursor(f.px, f.py);
        view::DrawMiniMap(gActiveSide);
    }
    // Counts steps since the last spotting: at speed 8 the aircraft looks out on the ninth step
    // and the count starts again.
    if (++sinceSpotting > a.speed && a.status < kStatusDestroyed) {
        UpdateSpotting(f.u, kSpotAfterMove, 0);
        sinceSpotting = 0;
    }
}

void GoDown(Flight& f) {
    UnitRecord& a = Plane(f);
    ObjectLocation& l = gLoc[f.u];
    a.status = kStatusRetreating;
    l.sprite[1] = kGoingDownSprite;
    l.dir[1] = l.dir[0];
    a.turretFacing = a.hullFacing;
    l.hidden = 0;
    MoveMapCursor(f.px, f.py);
    PlaceObject(f.u, f.px, f.py);
    view::ShowHex(f.px, f.py);
    view::ClearMessages();
    view::SetTextBackground(-1);
    PaneMessage(12, 4, "%.15s GOING DOWN ***", a.name);
    view::RefreshPane(kViewMessagePane);
    view::SetInk(kNormalInk);
    a.missionX = 0;
    f.t = -1;
    a.target = -1;
    // With the target hex off the map and the target unit dropped, the wreck flies straight on
    // along its heading while UpdateFlightValue brings it down.
    ParkTargetOffMap(f);
    f.down = true;
}

// The aircraft looks along its heading for a unit to go for; the last one
// that qualifies is taken.
void AcquireTarget(Flight& f) {
    UnitRecord& a = Plane(f);
    ComputeAircraftVisibility(f.u);
    gLoc[f.u].hidden = 0;
    for (int l = 0; l < gUnitCount; ++l) {
        const UnitRecord& r = gUnit[l];
        if (!r.inUse || !gLosList[f.u][l] || r.status >= kStatusAbandoned) continue;
        const int own = ProximityScore(f.u, l, 1);
        int dl = UnitDistance(f.u, l);
        // A unit of the aircraft's own side can still be picked by mistake; a roll above 50 gives
        // it a distance meant to fail the range test below.
        if (r.side == a.side && RollDie(100) > 50) dl = kOffMapDistance;
        // Distances 4 to 15 qualify, and a higher proximity score makes the pick less likely.
        // There is no break, so a later match replaces an earlier one.
        if (dl > 3 && dl < 16 && Random(10) >= own) {
            f.t = l;
            f.attackAt = 3;
            gLoc[l].hidden = 0;
            a.target = int16_t(l);
            f.tx = gLoc[l].x;
            f.ty = gLoc[l].y;
            PaneMessage(16, 16, "targeting %.15s", r.name);
            view::Refresh();
        }
    }
}

void MaybeReleaseEarly(Flight& f) {
    const UnitRecord& a = Plane(f);
    const int judgement = a.experience + 8 * f.d;
    // Without a target the pilot gets two draws against his judgement, one on each side of the
    // suppression draw. Experience 40 at distance 5 gives a judgement of 80, so nearness raises
    // the chance of a mistake.
    const bool release = (f.t == -1 && Random(100) > judgement) || Random(250) < a.suppression ||
                         (f.t == -1 && Random(100) > judgement);
    if (!release) return;
    // Makes the aircraft's own hex the target hex, so PassOverTarget follows in this same step;
    // distance 0 keeps both attack runs out of it.
    f.tx = f.px;
    f.ty = f.py;
    f.d = 0;
    f.t = -1;
    f.committed = true;
}

// The target hex slips one hex ahead (with the chance given) or one back.
void SlipTarget(Flight& f, int aheadBelow) {
    const int direction = Random(99) < aheadBelow ? f.heading : WrapDirection(f.heading + 3);
    StepHex(direction, 1, &f.tx, &f.ty);
    // The record's mission hex moves along with the slipped hex, so the two stay equal.
    SetMission(Plane(f), f.tx, f.ty);
}

void AttackUnit(Flight& f) {
    UnitRecord& a = Plane(f);
    if (!f.sound) {
        PlayRecordedSound(AttackSound(a));
        f.sound = true;
    }
    view::SetTextPane(kViewMessagePane);
    view::FillPane(kViewMessagePane, kAttackPaneColour);
    view::SetTextBackground(kMessageInk);
    PaneMessage(2, 2, "%.15s attacking %.15s", a.name, gUnit[f.t].name);
    view::SetTextBackground(-1);
    view::RefreshPane(kViewMessagePane);
    a.target = int16_t(f.t);
    gLoc[f.t].hidden = 0;
    f.d = UnitDistance(f.u, f.t);
    if (f.d > 1 && f.d < 6) {
        FireUnitWeapons(f.u, -1);
        ++f.attacks;
        f.attackAt = 2;
    }
    // Takes the target from the record again, so a change made there during firing is followed.
    f.t = a.target;
    // Skill makes the pilot notice his error more often: experience 90 gives a threshold of 30,
    // experience 30 one of 10.
    if (IsUnitTarget(f.t) && gLoc[f.t].side == gLoc[f.u].side && Random(100) < a.experience / 3) {
        ParkTargetOffMap(f); // the pilot breaks off from a friendly unit
        f.t = -1;
        return;
    }
    const bool swerves =
        f.d == 3 && ((!f.committed && Random(110) > a.experience) ||
                     Random(15) > a.fireControl + 5 || Random(100) < a.suppression);
    // A destroyed target is handled like a swerve: the flight turns to area fire on a neighbouring
    // hex, and AttackHex takes over in later steps.
    if (swerves || (IsUnitTarget(f.t) && gUnit[f.t].status == kStatusDestroyed)) {
        SlipTarget(f, 33);
        a.target = kOrderAreaFire;
        f.t = kOrderAreaFire;
        f.committed = true;
    }
}

void AttackHex(Flight& f) {
    UnitRecord& a = Plane(f);
    if (!f.sound) {
        PlayRecordedSound(AircraftEngineSound(a));
        f.sound = true;
    }
    if (f.d > 1 && f.d < 6) {
        a.target = kOrderAreaFire;
        FireUnitWeapons(f.u, -1);
        ++f.attacks;
        f.attackAt = 4;
    }
    const int o = FindUnitAtHex(f.tx, f.ty);
    const bool swerves =
        f.d == 4 && ((!f.committed && Random(100) > a.experience) ||
                     Random(15) > a.fireControl + 1 || Random(200) < a.suppression);
    if (swerves) {
        SlipTarget(f, 50);
        a.target = kOrderAreaFire;
        f.t = -1;
        f.committed = true;
    } else if (HexAt(f.tx, f.ty).flags & (kHexWoodenBridge | kHexStoneBridge)) {
        // A bridge stays the target: 9 fails the below-5 test in the next branch, so the run does
        // not walk on.
        f.attacks = 9;
    } else if (f.attacks > 0 && f.attacks < 5 && !f.committed && o < 0) {
        StepHex(f.heading, 1, &f.tx, &f.ty); // nobody there yet: the run walks on
        SetMission(a, f.tx, f.ty);
    }
}

void PassOverTarget(Flight& f) {
    UnitRecord& a = Plane(f);
    view::ClearMessages();
    view::Refresh();
    a.shotsTotal = 0;
    const int o = FindUnitAtHex(f.px, f.py);
    // Last chance for an uncommitted flight without a target: an enemy in the hex below, not worse
    // than Routed, gets the first salvo.
    if (f.t == -1 && o >= 0 && gUnit[o].status <= kStatusRouted && gLoc[o].side != gLoc[f.u].side &&
        !f.committed) {
        f.t = o;
        a.target = int16_t(o);
    } else if (f.committed || a.target < 0 || f.t < 0) {
        a.target = kOrderAreaFire;
    }
    FireUnitWeapons(f.u, -1);
    f.committed = true;
    a.target = kOrderAreaFire;
    // Seven more salvoes follow the first, as area fire on the hex where the aircraft is, whatever
    // the first was aimed at.
    for (int pass = 0; pass < kPassesOverTarget; ++pass) {
        SetMission(a, gLoc[f.u].x, gLoc[f.u].y);
        a.target = kOrderAreaFire;
        FireUnitWeapons(f.u, -1);
    }
    ParkTargetOffMap(f);
    f.d = kOffMapDistance;
    f.t = -1;
    a.target = -1;
    // Integer halving: 50 becomes 25, 7 becomes 3.
    a.suppression = uint8_t(a.suppression / 2);
    view::ClearMessages();
    PaneMessage(18, 4, "%.15s climbing away", a.name);
    view::RefreshPane(kViewMessagePane);
    view::Wait(500);
    f.sound = false;
    // exitDir is read the same way as entryDir on the way in: a hex direction for a computer side,
    // a table index for a player's.
    f.heading = gSideIsComputer[a.side & 1] ? a.exitDir % 6 : AirDirectionOfIndex(a.exitDir);
    int nx = f.px, ny = f.py;
    StepHex(f.heading, 1, &nx, &ny);
    a.hullFacing = a.turretFacing = int16_t(BearingBetweenHexes(f.px, f.py, nx, ny));
}

void UpdateFlightValue(Flight& f) {
    const bool wrecked = Wrecked(Plane(f));
    // The order of the cases matters: an unwrecked aircraft with its target parked climbs by 4,
    // one with a unit target dives by 6 while above 60 (64 becomes 58), and a wreck loses 4. From
    // 150, a wreck falls below 1 after 38 steps.
    if (TargetOffMap(f) && !wrecked)
        f.value += 4;
    else if (IsUnitTarget(f.t) && f.value > 60 && !wrecked)
        f.value -= 6;
    else if (wrecked)
        f.value -= 4;
}

// Bombs and rockets spent: an aircraft with stores left uses up one load of
// its top byte; one with nothing left is marked so the bombardment phase
// drops the rest of its plan.
void CountStores(UnitRecord& a) {
    uint8_t& loads = a.armour[8][kAmmoHeat];
    int rounds = 0;
    for (int s = 0; s < kWeaponSlots; ++s) {
        const int w = a.weapon[s];
        if (w < 0 || w >= kWeaponCacheSize) continue;
        const int warhead = gWeaponCache[w].warhead;
        // Warheads above 1 count whenever they have HE left; warhead 1 counts only while a load
        // remains.
        if (warhead > 1 || (warhead == 1 && loads > 0)) rounds += a.ammo[s][kAmmoHe];
    }
    // With rounds but no load left nothing changes, and damage already present is not overwritten
    // by the mark.
    if (rounds > 0 && loads > 0)
        --loads;
    else if (rounds == 0 && a.damage == 0)
        a.damage = 1;
}

} // namespace

int AirDirectionOfIndex(int index) {
    // The mask keeps the index within the table: 9 reads entry 1.
    return kDirectionTable[index & 7];
}

void RunAirAttack(int u) {
    if (!IsLiveUnit(u)) return;
    // Declared before anything is changed, so its destructor also runs on the early return after a
    // crash.
    StrikeScope scope;
    UnitRecord& a = gUnit[u];
    view::SetTextBackground(-1);
    SetUnitSideAndIcons(a.side, u);
    ShowFromDefendersSide(a);

    BeginFlight(u);
    if (a.stabiliser < 10) a.stabiliser = 10;
    gStandoffAttack = 0;
    ChooseAirAttackTarget(u);
    Flight f{};
    f.u = u;
    f.tx = a.missionX;
    f.ty = a.missionY;

    f.value = Random(100) + 100;
    a.movesUsed = 40;
    a.hexesMoved = 40;
    a.flightState = int16_t(5 * f.value);
    gLoc[u].altitude = int16_t(5 * f.value);
    // Indexes outside the table are replaced before EnterAtEdge reads them.
    if (a.entryDir > 7) a.entryDir = 1;
    if (a.exitDir > 7) a.exitDir = 4;

    EnterAtEdge(f);
    gAirAttackUnderway = 1;
    ShowDive(f);

    if (!StandOffAttack(f)) {
        int step = 0, sinceSpotting = 0;
        while (f.px > 0 && f.px < gMaxX - 1 && f.py > 0 && f.py < gMaxY - 1) {
            // A flight that keeps turning over the map ends at the cap.
            if (LoopCapReached("RunAirAttack", step, kMostFlightSteps)) break;
            StepAlong(f, ++step, sinceSpotting);
            // Comes before the target search, so an aircraft wrecked during its last step looks
            // for nothing new.
            if (Wrecked(a) && !f.down) GoDown(f);
            f.d = AirHexDistance(f.px, f.py, f.tx, f.ty);
            if (f.d > 3 && f.d < 16 && f.t == -1 && !f.committed && !f.down) AcquireTarget(f);
            if (f.d < f.attackAt && !f.committed) MaybeReleaseEarly(f);
            // One attack a step: a pilot who has just broken off from a
            // friendly unit, or lost his target, does not bomb its hex as well.
            if (IsUnitTarget(f.t) && f.d > 3 && f.d < 6)
                AttackUnit(f);
            else if ((f.t == -1 || f.t > 1000) && f.d > 3 && f.d < 6)
                AttackHex(f);
            // Tested after the attacks, since MaybeReleaseEarly or a slipped target hex may have
            // just put the target under the aircraft.
            if (f.px == f.tx && f.py == f.ty) PassOverTarget(f);
            UpdateFlightValue(f);
            if (f.value < 1 && Wrecked(a)) {
                CrashAircraft(f.u, f.px, f.py, CrashWaits{0, 0, 0});
                // A crashed aircraft skips the parking and the count of stores below; a stand-off
                // attack and a flight off the map reach both.
                return;
            }
        }
    }
    ParkAfterFlight(u);
    CountStores(a);
}
