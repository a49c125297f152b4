/*
 * Carries out one fire order of a unit, read from its target word: a unit slot below 1000 or an
 * order at its mission hex. FireUnitWeapons is the way in; it calls FireWeapons, which refuses
 * impossible orders with a code, surveys the weapons, turns the firer and then tries slot after
 * slot. Each slot that passes its tests is handed to the routine for smoke, bombardment, soft or
 * hard fire. The global gFiredThisOrder tells the caller whether a shot was fired, which the
 * returned code alone does not, and the watcher and the computer's bookkeeping run only after the
 * order is over.
 */
#include "combat/rules/firecommand.h"

#include "battle/rules/turnrecorder.h"
#include "combat/rules/bombardment.h"
#include "combat/rules/callforfire.h"
#include "combat/rules/closeassault.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/combatmath.h"
#include "combat/rules/explosions.h"
#include "combat/rules/firerchances.h"
#include "combat/rules/firereactions.h"
#include "combat/rules/firesound.h"
#include "combat/rules/hardfire.h"
#include "combat/rules/messagedelay.h"
#include "combat/rules/shots.h"
#include "combat/rules/sight.h"
#include "combat/rules/smoke.h"
#include "combat/rules/softfire.h"
#include "combat/rules/spotting.h"
#include "combat/rules/targetrules.h"
#include "data/battlecursor.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/maprecords.h"
#include "data/rules/unitrules.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"
#include "platform/recorder.h"
#include "platform/settings.h"

#include <algorithm>

namespace {

constexpr int kDemolitionClass = 228;
constexpr int kExplosivesWeapon = 20;
constexpr int kGuidedMissile = 13;
constexpr int kClusterBomb = 14;
constexpr int kNapalm = 18;

// The replay learns where the unit stands and what it is.
void RecordUnitForReplay(int unit) {
    RecordEvent(kEventLocation, unit);
    RecordEvent(kEventUnit, unit);
}

// Decides only whether direct smoke is limited to 1 hex; the other foot rules here go by the class
// category.
bool IsFootClass(int c) {
    if (ClassIn(c, {1,   2,   3,   4,   20,  29,  40,  45,  49,  50,  51,  54,  55,  58,  110, 111,
                    117, 118, 119, 150, 174, 178, 179, 206, 207, 210, 219, 233, 235, 239, 241}))
        return true;
    return (c >= 63 && c <= 101) || (c >= 140 && c <= 147) || (c >= 160 && c <= 166) ||
           (c >= 168 && c <= 172) || (c >= 187 && c <= 195) || (c >= 212 && c <= 217) ||
           (c >= 245 && c <= 250);
}

bool SlotUsable(const UnitRecord& f, int s) {
    return f.weapon[s] >= 0 && f.fireEnabled[s] != 0 && f.knockedOut[s] == 0;
}

// A range above 199 counts as 1000, so no weapon here reaches farther than 1000 hexes.
int CappedRange(const WeaponRecord& w) {
    return w.range > 199 ? 1000 : w.range;
}

// True as soon as one of the listed kinds has a round left in the slot.
bool HasRounds(const UnitRecord& f, int s, std::initializer_list<int> types) {
    for (int t : types)
        if (f.ammo[s][t] > 0) return true;
    return false;
}

// The pane and colours are set on each call, because other reports change them in between.
void Message(int x, int y, const char* text) {
    view::SetTextPane(kViewMessagePane);
    view::SetInk(14);
    view::SetTextBackground(-1);
    view::ShowText(x, y, "%s", text);
}

void MoveCursorTo(int x, int y) {
    view::PutCursorOn(x, y);
    view::DrawMiniMap(gViewingSide);
    view::ShowCursorHex();
}

// The firer line and the range line of the message pane.
void FireReport(int firer, int target, int d, bool unitTarget) {
    const UnitRecord& f = gUnit[firer];
    view::ClearMessages();
    view::SetTextPane(kViewMessagePane);
    view::SetInk(14);
    view::ShowText(18, 4, "%.15s firing", f.name);
    if (unitTarget) view::ContinueText(" at %.15s", gUnit[target].name);
    // Indirect orders show no distance. Otherwise a hex counts as 50 yards or metres, so 6 hexes
    // read as 300.
    if (f.target == kOrderBombard || f.target == kOrderSmokeMission)
        view::ShowText(18, 14, "indirect fire\n\n");
    else if (gRangeCode == 0)
        view::ShowText(18, 14, "range %u yards\n\n", unsigned(d * 50));
    else if (gRangeCode == 1)
        view::ShowText(18, 14, "range %u metres\n\n", unsigned(d * 50));
    else
        view::ShowText(18, 14, "range %u hexes\n\n", unsigned(d));
    view::Refresh();
    if (unitTarget) WaitFireLineDelay();
}

// The report of the first shot at a unit: the cursor goes to the target,
// or for a guided missile, on either path, to the launcher.
void ReportUnitTarget(int firer, int target, const WeaponRecord& w, int d) {
    const int at = w.weaponClass == kGuidedMissile ? firer : target;
    MoveCursorTo(gLoc[at].x, gLoc[at].y);
    FireReport(firer, target, d, true);
}

// What the firer could do at this distance. The total counts the shots of all usable slots, even
// those that do not reach, so a total of 0 means no shots at all, while soft and hard both false
// means no suitable weapon in reach. Longest covers only slots that reach and have rounds.
struct Survey {
    int shots[kWeaponSlots] = {};
    int total = 0, longest = 0;
    bool soft = false, hard = false;
};

Survey SurveyWeapons(const UnitRecord& f, int firer, int shots, int d) {
    Survey v;
    for (int s = 0; s < kWeaponSlots; ++s) {
        if (!SlotUsable(f, s)) continue;
        const WeaponRecord& w = WeaponRecordOf(f.weapon[s]);
        const int r = CappedRange(w);
        // For a guided missile this field is its least distance: with 5 there and a range of 40, a
        // target 3 hexes away does not count as reachable. A standoff attack lifts the limit.
        const int m = w.weaponClass == kGuidedMissile && !gStandoffAttack ? w.sabotRange : 0;
        // A negative shots asks for what each slot has left; zero or more is taken as given for
        // every usable slot. The fixed counts below replace either, and the 6 of an indirect order
        // wins over the 9.
        int n = shots >= 0 ? shots : ShotsAvailable(firer, s, false);
        if (f.offMapNow || IsBombingAircraftClass(f.unitClass)) n = 9;
        if (f.target == kOrderBombard || f.target == kOrderSmokeMission) n = 6;
        v.shots[s] = n;
        v.total += n;
        if (n > 0 && m <= d && d <= r) {
            // HEAT serves against both kinds of target, HE only against soft ones, AP and sabot
            // only against hard ones.
            const bool soft = HasRounds(f, s, {kAmmoHe, kAmmoHeat});
            const bool hard = HasRounds(f, s, {kAmmoAp, kAmmoHeat, kAmmoSabot});
            v.soft |= soft;
            v.hard |= hard;
            if (soft || hard) v.longest = std::max(v.longest, r);
        }
    }
    return v;
}

// A guided missile leaves the launcher: its line, smoke, and the enemy may
// react before it arrives.
void LaunchMissile(int firer, int target, const WeaponRecord& w, bool firstMissile, int d) {
    const UnitRecord& f = gUnit[firer];
    const int fx = gLoc[firer].x, fy = gLoc[firer].y;
    if (!firstMissile) view::ClearMessages();
    view::SetTextPane(kViewMessagePane);
    view::SetInk(14);
    view::ShowText(18, 24, "ATGM LAUNCH : %.15s", w.name);
    view::Refresh();
    view::Wait(1000);
    // The first launch of an order gives itself away only about half the time; later ones do so
    // each time, but call for artillery with 10 instead of 20.
    if (firstMissile) {
        if (Random(99) > 49) {
            AddSmokeToHex(fx, fy, 10);
            AiCallArtillery(fx, fy, 20, f.side);
        }
    } else {
        WaitMessageDelay();
        AddSmokeToHex(fx, fy, 10);
        AiCallArtillery(fx, fy, 10, f.side);
    }
    // The longer the flight, the likelier a reaction: at 10 hexes or fewer there is none, beyond
    // 20 it is certain.
    if (Random(10) + 10 < d) {
        // While this flag is up FireWeapons holds back guided missiles, so reaction fire does not
        // answer a missile with another. It has to come down again right after the spotting.
        gMissileReaction = 1;
        UpdateSpotting(firer, 2, 0);
        gMissileReaction = 0;
        view::ClearMessages();
        if (firstMissile) view::Wait(500);
        gRoundSpent = 0;
        MoveCursorTo(gLoc[target].x, gLoc[target].y);
        view::CentreMapOn(gLoc[target].x, gLoc[target].y, 1, gViewingSide);
        if (firstMissile && !gLoc[firer].hidden) AiCallArtillery(fx, fy, 50, f.side);
    } else {
        view::Wait(firstMissile ? 500 : 1000);
    }
}

// Also wipes the order, so the unit has to be given a new target. The refusals that return without
// this call leave the order standing.
int Refuse(UnitRecord& f, int code) {
    f.target = -1;
    gCurrentFirer = -1;
    return code;
}

// Returns a code: from 1 to 4 a kind of fire, 99 a load that went off, 106 a close assault, and
// otherwise a reason for not firing. The checks run from the cheapest to those that turn the
// firer, and their order decides which reason is given when several apply.
int FireWeapons(int firer, int shots) {
    // A slot outside the unit table has no record to read: refused as a
    // slot beyond the units in play.
    if (firer < 0 || firer >= kMaxUnits) return 101;
    UnitRecord& f = gUnit[firer];
    // Kept as a copy, because the target word in the record is reset by a refusal.
    const int T = f.target;
    // Only 0..999 names a unit; a negative word or a hex order never reads one.
    const bool unitWord = T >= 0 && T < 1000;
    const bool unitTarget = unitWord && IsUnitSlot(T);
    // Lets t be bound when no unit is aimed at, so the tests below can share one name; nearly all
    // of them check unitTarget or hexOrder first.
    static const UnitRecord kNoUnit{};
    const UnitRecord& t = unitTarget ? gUnit[T] : kNoUnit;

    // A charge that is refused or goes off fires no weapon: the caller's
    // reaction spotting must not take an earlier order's shot for this one.
    auto early = [](int code) {
        gFiredThisOrder = 0;
        return code;
    };
    if (f.unitClass == kDemolitionClass) {
        if (f.radio == 0) return early(11713);
        if (f.commandLink == 0) return early(11714);
    }
    for (int s = 0; s < kWeaponSlots; ++s) {
        if (!SlotUsable(f, s) || WeaponRecordOf(f.weapon[s]).weaponClass != kExplosivesWeapon)
            continue;
        // Explosives cannot be thrown at a distant hex, so area fire and hex orders are refused
        // before anything goes off.
        if (gAreaFireActive || T > 1000) return early(11712);
        // A result of 0 means that the load held no charge or is already going off; the order then
        // goes on with the other weapons.
        if (DetonateExplosiveLoad(firer) > 0) return early(99);
    }

    gFiredThisOrder = 0;
    // Everything the order shows from here on is recorded for the replay.
    const TextRecordingScope texts;
    view::StatusOnTopLine();
    gCurrentFirer = int16_t(firer);
    gStopFiring = 0;

    int result = 0;
    int fired = 0;
    // The shots are counted in a local and written out only on leaving, since reactions during the
    // order may run other orders that set the same global.
    auto exit = [&](int code) {
        gFiredThisOrder = uint8_t(fired);
        return code;
    };
    if (firer >= gUnitCount) return exit(101);
    if (f.status >= kStatusRetreating) return exit(kFireRetreating);
    if (f.reinforceTurn != 0) return exit(997);
    // An aircraft whose damage has reached this armour value counts as finished and is not shot at
    // again.
    if (unitTarget && IsFixedWingClass(t.unitClass) && t.damage >= t.armour[0][kAmmoHe])
        return exit(101);
    // The same-side refusal holds for every firer.
    if (unitTarget && t.side == f.side) return exit(102);

    bool hexOrder = false;
    int d = 0;
    const int fx = gLoc[firer].x, fy = gLoc[firer].y;
    const int mx = f.missionX, my = f.missionY;
    RecordUnitForReplay(firer);
    if (unitTarget) {
        d = UnitDistance(firer, T);
        RecordUnitForReplay(T);
    } else if (T >= 1000) {
        // The outermost hexes of the map cannot be fired at: with gMaxX at 50 the column must lie
        // between 1 and 48. The order is kept.
        if (mx < 1 || mx > gMaxX - 2 || my < 1 || my > gMaxY - 2) return exit(103);
        d = HexDistance(fx, fy, mx, my);
        hexOrder = true;
    }

    const Survey v = SurveyWeapons(f, firer, shots, d);
    // A unit without shots is told so before its ammunition is weighed: a
    // slot without shots is never capable, so the test below would hide it.
    if (v.total == 0 && !f.offMapNow && f.target < kOrderBombard &&
        !IsStrafingAircraftClass(f.unitClass))
        return exit(Refuse(f, kFireNoShots));
    const bool soft = unitTarget && IsSoftTarget(T);
    bool markedHard = false, armouredSoft = false;
    // True when no usable slot has fitting rounds for this order; the block below then looks for a
    // way to fire all the same.
    bool lacks = (!v.soft && !v.hard) || (f.target == kOrderSmokeMission && f.smokeRounds == 0) ||
                 (T == kOrderCluster && !v.hard) || (unitTarget && soft && !v.soft);
    if (lacks) {
        bool goesOn = (f.smokeRounds > 0 &&
                       (f.target == kOrderDirectSmoke || f.target == kOrderSmokeMission)) ||
                      (f.target == kOrderBombard && v.soft);
        // A motorised soft target may be fired at with armour-piercing rounds alone, except for
        // these classes.
        if (!goesOn && unitTarget && soft && t.motorised && v.hard) {
            if (ClassIn(t.unitClass, {44, 47, 50, 60, 61, 62, 243})) return exit(Refuse(f, 177));
            armouredSoft = goesOn = true;
        } else if (!goesOn && unitTarget && !t.motorised && v.hard) {
            for (int s = 0; s < kWeaponSlots && !markedHard; ++s)
                if (SlotUsable(f, s) && WeaponSlotCanEngage(firer, T, s)) markedHard = true;
            goesOn = true;
        }
        if (!goesOn) return exit(Refuse(f, 177));
    }
    // Covers a firer that does have soft rounds, but also a slot with nothing but AP or HEAT. The
    // mark keeps the loop from holding that slot back for want of HE.
    if (unitTarget && !t.motorised && v.hard && !markedHard && soft)
        for (int s = 0; s < kWeaponSlots && !markedHard; ++s)
            if (SlotUsable(f, s) && f.ammo[s][kAmmoHe] == 0 &&
                HasRounds(f, s, {kAmmoAp, kAmmoHeat}) && WeaponSlotCanEngage(firer, T, s))
                markedHard = true;

    // Comes after the shots and ammunition tests, so their codes win when there is no target
    // either.
    if (T < 0) return exit(Refuse(f, kFireNoTarget));
    if (!f.inUse) return exit(Refuse(f, 156));
    gUndoMoveUnit = -1;

    int range = d;
    int M = 0;
    // D is the direction stored for the map sprites, B the bearing that the facing angles are
    // measured against. Both must be set together when the unit turns.
    const int D =
        HexDirectionSet(nullptr, fx, fy, unitTarget ? gLoc[T].x : mx, unitTarget ? gLoc[T].y : my);
    const int B =
        BearingBetweenHexes(fx, fy, unitTarget ? gLoc[T].x : mx, unitTarget ? gLoc[T].y : my);
    const int category = ClassCategoryOf(f.unitClass);
    const bool turretClass = UnitClassHasTurret[f.unitClass] != 0;
    const bool noTurretSprite = gLoc[firer].sprite[1] == -1;
    if (unitTarget) {
        M = IsFortificationClass(t.unitClass) ? 3 : UnitClassMobility[t.unitClass];
        if (soft && !v.soft) {
            if (markedHard && !t.motorised) {
                const int c = ClassCategoryOf(t.unitClass);
                // Without soft rounds a marked slot may fire only at guns, infantry and support
                // units.
                if (c != kCatGun && c != kCatInfantry && c != kCatSupport)
                    return exit(Refuse(f, 997));
            } else if (!armouredSoft) {
                return exit(Refuse(f, 105));
            }
        }
        // From here on the range comes from the sight check and no longer from plain distance; a
        // result above 1000 is later refused with its own code.
        range = CanSee(firer, T, VisionRange(firer));
        // Infantry next to an enemy with this armour storms it instead of firing, provided it is
        // steady enough: with morale 80, suppression and shots together must stay below 8. A slot
        // chosen by hand rules the assault out.
        if (range < 2 && f.slotShots[0] < 6 && category == kCatInfantry &&
            t.armour[3][kAmmoHe] != 0 && f.suppression + f.shotsTotal < f.morale / 10 && M >= 1 &&
            M <= 3 && gSelectedWeaponSlot == 0) {
            if (f.speed - f.movesUsed > 1) {
                CloseAssault(firer, T, 1);
                return exit(106);
            }
            // Too few movement points do not end the order: the player is told, and the unit fires
            // instead.
            if (f.side != gCompSide) {
                view::CentreMapOn(fx, fy, 1, gViewingSide);
                view::ClearMessages();
                view::SetTextPane(kViewMessagePane);
                view::SetInk(14);
                view::ShowText(16, 12, "%.15s has insufficient MP to assault!", f.name);
                view::Refresh();
                WaitMessageDelay();
            }
        }
        if (category != kCatInfantry && f.unitClass != 62 && range != 0) {
            gLoc[firer].dir[1] = int16_t(D);
            f.turretFacing = int16_t(B);
        }
        const bool hullMay = range != 0 && !ClassIn(f.unitClass, {0, 44, 62, 243, 254}) &&
                             (category == kCatGun || f.speed > 0);
        // A heavy weapon in slot 3 swings the hull too (within the turning
        // rule above); the hull never turns on a chance draw of its own.
        const bool slot3Heavy = f.weapon[3] >= 0 && WeaponRecordOf(f.weapon[3]).weaponClass > 5;
        // A unit with a working turret keeps its hull still at 2 hexes or more, unless slot 3
        // holds a heavy weapon. For a unit not of the viewing side that has already shot this
        // turn, only a main weapon of class 4 or 19 or a heavy slot 3 still turns the hull.
        const bool turnsHull =
            hullMay && (((!turretClass || range < 2 || noTurretSprite) &&
                         (f.side == gViewingSide ||
                          ClassIn(WeaponRecordOf(f.weapon[0]).weaponClass, {4, 19}) ||
                          f.shotsThisTurn == 0)) ||
                        slot3Heavy);
        if (turnsHull) {
            gLoc[firer].dir[0] = int16_t(D);
            f.hullFacing = int16_t(B);
        }
        // A fortification without a turret cannot swing round, so a target more than 45 degrees
        // off its front is refused. The order itself is kept.
        if (IsFortificationClass(f.unitClass) && noTurretSprite &&
            AngleDifference(f.hullFacing, B) > 45 && range > 0) {
            gCurrentFirer = -1;
            gFiredThisOrder = 0;
            return 108;
        }
    } else {
        // Only these five orders aim at a hex, and none may fire while its delay is still running.
        // A target word below 1000 that names no unit also ends here at the latest.
        if (!ClassIn(f.target, {kOrderBombard, kOrderSmokeMission, kOrderDirectSmoke,
                                kOrderAreaFire, kOrderCluster}) ||
            f.missionDelay != 0)
            return exit(109);
        if (category != kCatInfantry && !IsBombingAircraftClass(f.unitClass)) {
            gLoc[firer].dir[1] = int16_t(D);
            f.turretFacing = int16_t(B);
        }
        // Fortifications and bunkers never swing their hull at a hex: with a
        // turret sprite only the turret turns, as at a unit.
        if ((category == kCatGun || f.speed > 0) && (!turretClass || d < 2 || noTurretSprite) &&
            !ClassIn(f.unitClass, {0, 44, 62, 243, 254})) {
            gLoc[firer].dir[0] = int16_t(D);
            f.hullFacing = int16_t(B);
        }
        // Under these two orders the firer sees its own target, so it is entered as its own
        // spotter.
        if (f.target == kOrderDirectSmoke || f.target == kOrderAreaFire) f.spotter = int16_t(firer);
        if (f.target == kOrderDirectSmoke && IsFootClass(f.unitClass) && d > 1) return exit(109);
        // Clips the range so that an indirect order is not refused as a whole: 90 hexes with a
        // longest weapon of 60 count as 60. Slots that reach less than that are still skipped in
        // the loop.
        if (f.target == kOrderBombard || f.target == kOrderSmokeMission)
            range = std::min(d, v.longest);
    }

    // Both branches refuse, only with different codes: 160 for a target beyond the weapons, 110
    // for a range above 1000.
    if ((range > 1000 || range > v.longest) && !gStandoffAttack) {
        if (IsStrafingAircraftClass(f.unitClass)) {
            if (range > v.longest) return exit(Refuse(f, 193));
        } else {
            return exit(Refuse(f, range <= 1000 ? 160 : 110));
        }
    }
    if (hexOrder) MoveCursorTo(mx, my);

    bool hard = false;
    bool reported = false, missileFired = false;
    int target = T;
    // The result is overwritten by each slot, so a later slot that is held back can replace the
    // code of one that fired. Whoever needs to know about shots must look at the fired count.
    for (int s = 0; s < kWeaponSlots; ++s) {
        if (!SlotUsable(f, s) || !CanEngageAirborne(firer, target, s) ||
            !WeaponSlotCanEngage(firer, target, s))
            continue;
        const WeaponRecord* w = &WeaponRecordOf(f.weapon[s]);
        // A weapon with warhead below 2 does nothing to a hex, except under direct smoke or area
        // fire.
        if (hexOrder && w->warhead < 2 && f.target != kOrderDirectSmoke &&
            f.target != kOrderAreaFire)
            continue;
        // Cleared at the start of the order, so it can only have been set since; it breaks off
        // fire at units, not at hexes.
        if (gStopFiring == 1 && !hexOrder) {
            result = 111;
            break;
        }
        if (f.target == kOrderAreaFire) {
            target = kOrderAreaFire;
            hexOrder = true;
        }
        gRoundSpent = 0;
        if (IsBombingAircraftClass(f.unitClass)) {
            // Moves the loop's own counter on to the next bay with HE rounds, so the empty slots
            // are not visited again.
            while (s < kWeaponSlots && f.ammo[s][kAmmoHe] == 0)
                ++s;
            if (s >= kWeaponSlots) break;
            w = &WeaponRecordOf(f.weapon[s]);
        }
        // An aircraft's bomb bay found above may hold a missile too: it is
        // not fired at an assault boat either.
        if (unitTarget && t.unitClass == 42 && w->weaponClass == kGuidedMissile) {
            ++s;
            if (s >= kWeaponSlots) break;
        }
        w = &WeaponRecordOf(f.weapon[s]);
        // The slot fired has the shots the survey gave it, also when it was
        // reached by skipping a missile or an empty bomb bay (none when the
        // survey found it unusable).
        int n = v.shots[s];
        if (IsBombingAircraftClass(f.unitClass)) n = 9;
        // Smoke comes slower than normal fire: a rate of 6 gives 4 shots, and there are never
        // fewer than 2.
        if (f.target == kOrderSmokeMission || f.target == kOrderDirectSmoke)
            n = std::max(f.rateOfFire - 2, 2);
        if (n == 0 || f.weapon[s] < 0) continue;

        view::SetShotSound(FireSoundFor(firer, s));
        int r = CappedRange(*w);
        const int m = gStandoffAttack ? 1 : w->sabotRange;
        // Declared outside the loop and never cleared, so once a slot makes the target count as
        // hard, the slots after it use the hard-target path too.
        if (f.target < kOrderBombard && unitTarget &&
            (t.motorised || IsFortificationClass(t.unitClass)) &&
            (w->weaponClass == kGuidedMissile || t.unitClass == 53 || !soft))
            hard = true;
        // The rules from here on hold a slot back by setting r to 0: the test of r against the
        // range then skips it whenever the range is 1 or more.
        if (unitTarget && M == kMobAir) {
            if (category == kCatInfantry) {
                if (!ClassIn(w->weaponClass, {1, 4, 13})) r = 0;
            } else if (ClassIn(w->weaponClass, {8, 9})) {
                result = 113;
                break;
            } else if (IsStrafingAircraftClass(t.unitClass) && !ClassIn(w->weaponClass, {4, 19})) {
                r = 0;
                ++range;
            } else if (IsBombingAircraftClass(f.unitClass) && r < 2) {
                // Bombs cannot climb: an aircraft's short-range weapon is held
                // only against a target in the air; on the ground it bombs.
                r = 0;
                result = 80 + s;
            }
        }
        if (category == kCatInfantry && s != 0 && f.target == kOrderDirectSmoke) {
            result = 116;
            break;
        }
        if (s > 0 && w->warhead == 0 && f.target >= kOrderBombard && !f.indirectFire) r = 0;
        // The selected slot is numbered from 1, and 0 means no choice: a selection of 3 leaves
        // only s = 2 free to fire.
        if (gSelectedWeaponSlot >= 1 && gSelectedWeaponSlot <= 4 && gSelectedWeaponSlot != s + 1)
            r = 0;
        if (gMissileReaction && w->weaponClass == kGuidedMissile) r = 0;
        // Saves rounds: a slot without HE is not used on this kind of target unless it was marked
        // above as fit for it.
        if (unitTarget && T < gUnitCount && M == 0 && gSelectedWeaponSlot == 0 &&
            f.ammo[s][kAmmoHe] == 0 && !t.vehicle && !markedHard)
            r = 0;
        if (gStandoffAttack) {
            r = 0;
            result = 70 + s;
        }
        // When the hull was turned toward the target above, this is 0 and the angle rules below do
        // not bite.
        const int angle = AngleDifference(B, f.hullFacing);
        const bool aircraft = IsBombingAircraftClass(f.unitClass);
        if (r < range) {
            if (f.weapon[s] > 0) result = 9;
            continue;
        }
        if (w->weaponClass == kGuidedMissile && range < m) {
            result = 12;
            continue;
        }
        // The weapon in slot 3 is tied to the hull even on a unit with a turret, so it needs the
        // target within 45 degrees of the front.
        if (s == 3 && angle >= 46 && !f.offMapNow && !aircraft) {
            result = 13;
            continue;
        }
        if (aircraft && range > 0 && angle >= 46) {
            result = 13;
            continue;
        }
        if (noTurretSprite && !f.offMapNow && !aircraft && range > 0 && angle >= 46) {
            result = 14;
            continue;
        }
        // A long-range weapon is no use to an aircraft right over its target, so only those with a
        // range below 2 are left at 0 or 1 hex.
        if (aircraft && w->range >= 2 && range <= 1) {
            result = 60 + s;
            continue;
        }

        // Smoke does not count as a shot: fired stays as it was, so an order of smoke alone is not
        // reported to the watcher.
        if (f.target == kOrderSmokeMission || f.target == kOrderDirectSmoke) {
            FireSmokeMission(firer, s, mx, my);
            result = 4;
            continue;
        }
        if (CrewHoldsSecondaryWeapon(f, s, *w, range, fired != 0)) {
            result = 15;
            continue;
        }
        if (w->weaponClass == kClusterBomb || f.target == kOrderCluster) {
            StartBombardment(firer, s, mx, my);
            result = 15;
            // A bomber close to its target releases one cluster load per order; farther off, or
            // for other firers, the next slots follow.
            if (aircraft && range < 2) break;
            continue;
        }
        // Read afresh for each slot, because an earlier slot may have finished the target off; no
        // more rounds are spent on it then. A demolition charge may have no men and still be a
        // target.
        if (!hexOrder && t.men == 0 && t.unitClass != kDemolitionClass) {
            result = 50 + s;
            continue;
        }
        // Soft targets, assault boats, hex orders and napalm take this branch; what is left goes
        // on to the hard-target path below.
        if (!hard || M == kMobAssaultBoat || hexOrder || w->weaponClass == kNapalm) {
            if (!hexOrder) {
                gInterruptFlag = 1;
                if (!reported) {
                    ReportUnitTarget(firer, T, *w, range);
                    reported = true;
                }
                FireAtTarget(firer, s, T);
                TurnTowardAttacker(T, firer);
                fired = 1;
                result = 2;
                if (IsSniperClass(f.unitClass) && t.unitClass == kDemolitionClass &&
                    w->weaponClass == 1) {
                    // A penetration of 3 gives 3 * 10 + 20 = 50 in 100; without any it is 20.
                    const int c = w->pen[0] != 0 ? w->pen[0] * 10 + 20 : 20;
                    const bool goes = Random(100) < c;
                    Message(18, 24, goes ? "Demolition Destroyed" : "Demolition Hit - No effect");
                    view::Refresh();
                    view::Wait(1000);
                    // Sets off the target's own load, which blasts the units around it and may
                    // include friendly ones.
                    if (goes) DetonateExplosiveLoad(T);
                }
            } else {
                if (!reported) {
                    FireReport(firer, -1, range, false);
                    reported = true;
                }
                BombardHex(firer, s, mx, my);
                fired = 1;
                result = 1;
            }
            continue;
        }
        gInterruptFlag = 1;
        // Shown once for the order, however many slots fire, and before the first shot so that the
        // player sees where it goes.
        if (!reported) {
            ReportUnitTarget(firer, T, *w, range);
            reported = true;
        }
        // The launch comes before the hit is worked out, because the reactions it provokes may
        // change the state of the firer before its missile arrives.
        if (w->weaponClass == kGuidedMissile) {
            LaunchMissile(firer, T, *w, !missileFired, range);
            missileFired = true;
        }
        FireAtHardTarget(firer, s, T);
        fired = 1;
        MaybeRevealFirer(firer, *w, range, hexOrder);
        result = 3;
    }
    return exit(result);
}

// The computer gives a unit no more orders in this round once it blew up,
// broke or has no shot left.
bool FirerIsSpent(int firer) {
    const UnitRecord& f = gUnit[firer];
    // Tested first, since a destroyed or retreating unit is done whatever its weapons still hold.
    if (!f.inUse || f.status >= kStatusRetreating) return true;
    for (int s = 0; s < kWeaponSlots; ++s)
        if (SlotUsable(f, s) && ShotsAvailable(firer, s, false) > 0) return false;
    return true;
}

} // namespace

namespace {
// Null means that nobody is told about shots.
FireWatcher gFireWatcher = nullptr;
} // namespace

// Hands back the previous watcher, so a caller can put it in place again when it is done.
FireWatcher SetFireWatcher(FireWatcher watcher) {
    const FireWatcher old = gFireWatcher;
    gFireWatcher = watcher;
    return old;
}

// The watcher is called after the order has been carried out in full and only if it fired. The
// slot test on the next line protects the record that FirerIsSpent reads, since FireWeapons also
// returns for a firer outside the table.
int FireUnitWeapons(int firer, int shots) {
    const int result = FireWeapons(firer, shots);
    if (gFireWatcher && gFiredThisOrder) gFireWatcher(firer);
    if (gComputerFire && IsUnitSlot(firer) && FirerIsSpent(firer)) gAiUnitDone = 1;
    return result;
}
