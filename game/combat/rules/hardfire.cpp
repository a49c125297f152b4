/*
 * Resolves one direct shot at a unit, from the choice of round to the damage, the blast and the
 * target's answer. FireAtHardTarget builds a HardShot and passes it through helpers that each
 * adjust its chance; their order matters, because caps and multipliers act on what came before.
 * The roll then leads to HitInTheAir or HitOnTheGround, and a target that survives may evade or
 * return fire. Global flags link the shots of one order: gRoundSpent and gFiredThisOrder are
 * raised here but not cleared. gEvasionUnderway keeps a helicopter's evasion from starting
 * another.
 */
#include "combat/rules/hardfire.h"

#include "combat/rules/ammochoice.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/combatmath.h"
#include "combat/rules/destruction.h"
#include "combat/rules/explosions.h"
#include "combat/rules/firereactions.h"
#include "combat/rules/hitchance.h"
#include "combat/rules/hitreport.h"
#include "combat/rules/hitresolution.h"
#include "combat/rules/messagedelay.h"
#include "combat/rules/shots.h"
#include "combat/rules/sight.h"
#include "combat/rules/smoke.h"
#include "combat/rules/suppression.h"
#include "combat/rules/targetrules.h"
#include "combat/rules/terraindamage.h"
#include "combat/rules/transports.h"
#include "data/battlecursor.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/maprecords.h"
#include "data/oobcache.h"
#include "data/preferences.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/experience.h"
#include "orders/rules/moveunit.h" // a helicopter under fire evades
#include "orders/rules/orderservices.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"

#include <algorithm>

namespace {

constexpr int kGuidedMissile = 13;
constexpr int kNapalm = 18;
constexpr int kHelicopter = 53;
constexpr int kExplosionAnim = 1526;
constexpr int kSoundLaunch = 25;
constexpr int kSoundExplosion = 4;

// Goes by the class, not by whether the unit is up at the moment; `airborne` tells that. A hit is
// handled as an air hit when either of them holds.
bool Flies(int unit) {
    return UnitClassMobility[gUnit[unit].unitClass] == kMobAir;
}

// The shot being fired: the letters of the rule.
struct HardShot {
    // The helpers share this record: those that take it by plain reference change only `chance`,
    // while the rest read it. `bombs` stays 0 except for a strafing aircraft, and `first` marks
    // the first shot of an order.
    int firer, slot, target, weapon, ammo;
    int warhead, kill, range, chance;
    int bombs = 0;
    bool first = false;
};

// Step 3: the rounds a slot fires at a target in the air.
int AmmoAgainstAircraft(const HardShot& s, const WeaponRecord& w) {
    if (w.weaponClass == kGuidedMissile) {
        if (RoundsLeft(s.firer, s.slot, kAmmoHeat) > 0 && s.slot == 0) return kAmmoHeat;
        return RoundsLeft(s.firer, s.slot, kAmmoAp) > 0 ? kAmmoAp : kAmmoHe;
    }
    if (gUnit[s.target].unitClass == kHelicopter && RoundsLeft(s.firer, s.slot, s.ammo) > 0)
        return s.ammo;
    return kAmmoHe;
}

// Steps 6 - 7: a launch or a rocket salvo shakes the target.
void LaunchShock(const HardShot& s, const WeaponRecord& w) {
    const UnitRecord& f = gUnit[s.firer];
    const UnitRecord& t = gUnit[s.target];
    // Runs before the hit chance is computed, and whether or not the shot goes on to hit.
    if ((s.warhead > 3 && w.range > 4 && Flies(s.firer)) || w.weaponClass == kGuidedMissile) {
        PlayRecordedSound(kSoundLaunch);
        if (t.status == kStatusReady) AddSuppressionIfReady(s.target, Random(2) + 5);
    }
    if (ClassIn(f.unitClass, {137, 151, 44, 243}) && t.status == kStatusReady)
        RocketSalvoShock(s.firer, s.target, 2, 2);
}

// Step 13: flame, napalm and close range.
void ShotModifiers(HardShot& s, const WeaponRecord& w) {
    const UnitRecord& f = gUnit[s.firer];
    if (w.weaponClass == kNapalm) {
        // At range 0 a chance of 30 becomes 80, and 45 stops at the cap of 90.
        if (s.range == 0 || gBombardHexActive == 1) s.chance = std::min(s.chance + 50, 90);
        AddSuppression(s.target, Random(8) + 8);
    } else if (w.weaponClass == 8 || w.weaponClass == 9 || gBombardmentActive) {
        if (s.range < 3 || gBombardmentActive)
            s.chance = std::min(TimesFraction(s.chance, 1.2), 90);
        AddSuppression(s.target, Random(4) + 4);
    }
    // At range 0 or 1 an experienced firer may gain a bonus: a larger one when Ready, 10 more in
    // the same hex, 10 less after moving. Only the upper limit is kept here; the caller sets the
    // lower one after the last modifier.
    if (s.range < 2 && Random(100) < f.experience) {
        s.chance += f.status == kStatusReady ? Random(20) + 30 : Random(15) + 10;
        if (s.range == 0) s.chance += 10;
        if (f.hexesMoved > 0) s.chance -= 10;
    }
    s.chance = std::min(s.chance, 95);
}

// Step 16: an active defence system against a guided missile.
void ActiveDefence(HardShot& s, const WeaponRecord& w) {
    UnitRecord& t = gUnit[s.target];
    const int count = t.electronicWarfare;
    if (w.weaponClass != kGuidedMissile || t.airborne || count < 1 || count > 4) return;
    const bool firerSeen = !gLoc[s.firer].hidden;
    // The system may fail to respond at all, more often when the firer is hidden. Returning here
    // uses up no charge.
    if (Random(100) >= (firerSeen ? 90 : 70) || ClassIn(t.unitClass, {22, 128})) return;
    view::ClearMessages();
    const bool virss = count >= 3;
    const int c = firerSeen || (virss && gUnit[s.firer].vision < 40) ? 80 : 60;
    const bool stops = Random(100) < c;
    view::SetTextPane(kViewMessagePane);
    if (stops) s.chance = 0;
    if (virss) {
        HitLine(kHitMessageInk, 16, 16,
                stops ? "VIRSS defeats Missile" : "VIRSS fails to defeat Missile");
        VirssSmokeResponse(s.target, s.firer);
    } else {
        ShowArenaIntercept(s.target, s.firer);
        HitLine(kHitMessageInk, 16, 16,
                stops ? "ARENA Defence System defeats Missile"
                      : "ARENA Defence System fails to defeat Missile");
    }
    view::Refresh();
    view::Wait(500);
    WaitMessageDelay();
    view::SetInk(1);
    view::SetTextPane(kViewTopLinePane);
    // A charge goes whether or not the missile was stopped. VIRSS counts 4, 3, 0, skipping the
    // values that would mean ARENA; ARENA counts 2, 1, 0.
    t.electronicWarfare = uint8_t(count == 4 ? 3 : count == 3 ? 0 : count - 1);
}

// Step 17: the chance that the target manoeuvres out of a missile's path.
int EvasionChance(const HardShot& s) {
    const UnitRecord& t = gUnit[s.target];
    const ObjectLocation& fl = LocationOf(s.firer);
    const uint32_t firerHex = HexAt(fl.x, fl.y).flags;
    const int e = t.experience;
    int z = RollDie(e / 2) + s.range + e / 2;
    if (!gLoc[s.firer].hidden) z = TimesFraction(z, 1.5);
    if (t.status != kStatusReady)
        z = TimesFraction(z, 0.4);
    else if (t.suppression > 9)
        z = TimesFraction(z, 0.8);
    // The first point of damage costs nothing. Damage 3 takes three quarters twice and then
    // subtracts 15, with a further cut to a quarter on an experience roll.
    if (t.damage > 1) {
        z = TimesFraction(z, 0.75);
        if (t.damage > 2) z = TimesFraction(z, 0.75);
        if (Random(99) < e) z = TimesFraction(z, 0.25);
        z -= t.damage * 5;
    }
    const uint32_t firerCover = kHexStoneBuilding | kHexWoodenBuilding | kHexRough | 0x20000;
    // Reading: the lower eye height, like the firer's cover, counts only
    // against a target on the ground; a unit in the air sees the launch.
    if (!t.airborne && ((firerHex & kHexTrees) == 0 || (firerHex & firerCover) != 0 ||
                        UnitEyeHeight(s.firer) < UnitEyeHeight(s.target)))
        z = TimesFraction(z, 0.75);
    // This zero is not final: the range additions and the minimum values below still apply to it.
    if ((firerHex & (kHexWater | kHexStoneBridge)) != 0 ||
        ((firerHex & kHexWoodenBridge) != 0 && !t.airborne))
        z = 0;
    if (s.range <= 20) z = TimesFraction(z, 0.666);
    if (s.range > 60) z += 10;
    if (s.range > 99) z += 5;
    z = std::min(z, 250);
    if (t.airborne) z = std::max(z, 15);
    z = std::max(z, 3);
    if (ClassIn(t.unitClass, {60, 61, 62, 243})) z = TimesFraction(z, 0.666);
    // The minimum values have been applied by now, so a fortification or a unit without speed
    // drops to -1 and is clamped to 0, which leaves it no evasion.
    if (IsFortificationClass(t.unitClass) || t.speed == 0) z = -1;
    z = std::clamp(z, 0, 280);
    if (RollDie(50) == 23 && z > 5) z = 5;
    return z;
}

// Needs a guided missile and a target able to move: not dug in and with some speed, or in the air,
// and not yet Retreating or worse. A successful evasion lowers a chance of 60 to 45, and an
// experience roll may halve that to 22; it does not go below 1.
void MissileEvasion(HardShot& s, const WeaponRecord& w) {
    const UnitRecord& t = gUnit[s.target];
    const bool canMove = (t.speed > 0 && !t.dugIn) || t.airborne;
    if (w.weaponClass != kGuidedMissile || !canMove || t.status >= kStatusRetreating) return;
    if (Random(300) >= EvasionChance(s)) return;
    MessageWindowLine(16, 16, "%.15s evading missile", t.name);
    view::Wait(1000);
    WaitMessageDelay();
    s.chance = TimesFraction(s.chance, 0.75);
    if (Random(150) < t.experience) s.chance /= 2;
    s.chance = std::max(s.chance, 1);
    MessageWindowLine(16, 16, "Defensive manoeuvre lowers missile accuracy to %d%%", s.chance);
    view::Wait(1000);
    WaitMessageDelay();
}

// Step 19: anti-aircraft fire.
void AntiAircraft(HardShot& s, const WeaponRecord& w) {
    const UnitRecord& f = gUnit[s.firer];
    const UnitRecord& t = gUnit[s.target];
    if (!t.airborne) return;
    const bool flakUnit = IsAntiAircraftClass(f.unitClass);
    const int fc = flakUnit ? f.fireControl : 0;
    const bool flakWeapon = w.weaponClass == 4 || w.weaponClass == 19;
    // Fire control above 99 replaces all the later penalties with a single one, for anti-aircraft
    // weapons beyond 85 percent of their range: at weapon range 100 it starts at 86.
    if (f.fireControl > 99) {
        if (flakWeapon && s.range * 100 > w.range * 85) s.chance = TimesFraction(s.chance, 0.75);
        return;
    }
    if (!flakWeapon) return;
    if (!flakUnit && s.range > 5 && t.hexesMoved > 2) s.chance = TimesFraction(s.chance, 0.75);
    // A unit outside the anti-aircraft classes counts as fire control 0 here, so its light weapon
    // is penalised from range 7 on; fire control 2 moves that to 13.
    if (w.warhead < 2 && fc * 3 + 6 < s.range) s.chance = TimesFraction(s.chance, 0.75);
    if (w.range / 2 < s.range) s.chance = TimesFraction(s.chance, 0.75);
    // A light weapon against a target that has moved more than 20 hexes is held to 10, however
    // good the chance was.
    if (w.warhead < 2 && s.range > 2 && s.chance > 10 && t.hexesMoved > 20) s.chance = 10;
}

// Step 24.1: a hit on a unit in the air; true when the target came down.
bool HitInTheAir(const HardShot& s) {
    UnitRecord& t = gUnit[s.target];
    gLoc[s.target].hidden = 0;
    DamageAircraft(s.target, s.weapon, s.firer, s.slot, s.ammo);
    AddExperienceLarge(s.firer);
    if (t.damage < t.armour[0][kAmmoHe]) return false;
    // A fixed-wing target is credited but stays on the map with its damage at the toughness, the
    // state a flight loop finds through IsStricken. Only a helicopter is removed and destroyed
    // here.
    if (IsFixedWingClass(t.unitClass)) {
        CreditKill(s.firer, s.target);
        return true;
    }
    // A helicopter explodes over its hex.
    const int x = gLoc[s.target].x, y = gLoc[s.target].y;
    view::SetShotSound(0);
    view::AnimateUnitAction(x, y, x, y, 1, kExplosionAnim, -1);
    ApplyShellToTerrain(x, y, 999, true);
    view::PutCursorOn(x, y);
    view::ShowCursorHex();
    PlayRecordedSound(kSoundExplosion);
    RemoveObject(s.target);
    DestroyUnit(s.target, 1, s.firer);
    t.missionX = 0;
    t.target = -1;
    return true;
}

// Step 24.2: a hit on the ground, and each further bomb of a bomber.
void HitOnTheGround(const HardShot& s, int roll) {
    UnitRecord& t = gUnit[s.target];
    const ObjectLocation& tl = gLoc[s.target];
    if (t.passenger >= 0 && HexAt(tl.x, tl.y).flags != kHexWater && !t.protectedCarrier &&
        Random(99) > 30)
        UnloadPassenger(s.target, false, s.kill, s.warhead * 2, s.firer);
    ResolveHitOnUnit(s.target, s.weapon, s.range, s.ammo, s.firer, roll);
    // Starts at 1 because the hit above was the first bomb: with 4 bombs there are up to three
    // more tries. They share the same roll and stop taking effect once the target is abandoned or
    // worse.
    for (int i = 1; i < s.bombs; ++i)
        if (Random(100) > 40 && t.status < kStatusAbandoned)
            ResolveHitOnUnit(s.target, s.weapon, s.range, s.ammo, s.firer, roll);
    AddExperienceLarge(s.firer);
}

// Step 25: a helicopter under fire may fly off.
void HelicopterMayEvade(const HardShot& s, bool hitInAir) {
    const UnitRecord& t = gUnit[s.target];
    const bool pressed = hitInAir ? !(gShotRange >= Random(15) + 5 && t.damage == 0)
                                  : (gShotRange < Random(6) + 3 || t.damage != 0 ||
                                     (Random(50) < s.chance && Random(5) + 6 < s.chance));
    if (!pressed || gEvasionUnderway || !t.airborne || t.unitClass != kHelicopter) return;
    if (Random(99) > 65 || Random(99) > 49) TakeEvasiveAction(s.target);
}

// Step 26: whether the target answers the shot.
bool TargetReacts(const HardShot& s, const WeaponRecord& w) {
    const int e = s.warhead, r = s.range;
    const bool harmless = (e != 3 || r > 19) && (e < 4 || r >= e * 10) && s.ammo != kAmmoSabot &&
                          s.ammo != kAmmoHeat && w.weaponClass != kGuidedMissile &&
                          (gUnit[s.target].armour[0][kAmmoAp] > 4 || r > 39 || e < 2);
    return gUnit[s.firer].target < 1001 && !harmless;
}

} // namespace

int RollHardShot(int chance) {
    // 101 lies above any chance the caller can pass, since that is clamped to 95, so it reads as a
    // miss. A chance of 11 or more is not affected.
    const int roll = Random(100);
    // A long chance that comes off is lost again half the time.
    if (chance >= roll && chance <= 10 && Random(100) > 50) return 101;
    return roll;
}

// Fires one round and carries it through to its effects. Early returns before the round is spent
// leave the ammunition as it was; after that the steps follow a fixed order, with the range and
// basic chance first, then the modifiers, the roll, the hit, the reaction and the ground effects.
void FireAtHardTarget(int firer, int slot, int target) {
    if (!IsUnitSlot(firer) || !IsUnitSlot(target) || slot < 0 || slot >= kWeaponSlots ||
        gUnit[target].reinforceTurn != 0)
        return;
    UnitRecord& f = gUnit[firer];
    UnitRecord& t = gUnit[target];
    HardShot s{firer, slot, target, f.weapon[slot], gLastAmmoType, 0, 0, 0, 0};
    // Only a shot at the firer's own target chooses a round afresh and remembers it; a shot at
    // another unit uses the type last stored in gLastAmmoType.
    if (f.target == target) {
        s.ammo = ChooseAmmoType(firer, slot, target, nullptr, -1);
        gLastAmmoType = uint8_t(s.ammo);
    }
    // This has to be tested before the mask below, which turns any value into an index from 0 to
    // 3.
    if (s.ammo == kAmmoNone) return;
    const WeaponRecord& w = WeaponRecordOf(s.weapon);
    if (IsFixedWingClass(t.unitClass) || t.unitClass == kHelicopter) {
        s.ammo = AmmoAgainstAircraft(s, w);
        // An aircraft already going down is not shot at again: the interrupt flag is raised and no
        // round is spent.
        if (IsFixedWingClass(t.unitClass) && t.damage >= t.armour[0][kAmmoHe]) {
            gInterruptFlag = 1;
            return;
        }
    }
    s.ammo &= 3;
    if (RoundsLeft(firer, slot, s.ammo) <= 0) return;
    // Once a round has been spent, further calls are free until gRoundSpent is cleared elsewhere.
    if (!gNoAmmoUse && !gRoundSpent) {
        SpendRound(firer, slot, s.ammo);
        gRoundSpent = 1;
    }
    if (!IsWeaponIndex(s.weapon)) return;
    s.warhead = w.warhead;
    s.kill = w.kill[s.ammo];
    LaunchShock(s, w);
    AddExperienceSmall(firer);

    // A bombing run: the aircraft flies on one hex and bombs from above the target.
    bool overTarget = false;
    // Happens once per order, as gFiredThisOrder is raised just below. The move puts the aircraft
    // above its target, so the range is taken as 0 instead of being measured.
    if (IsBombingAircraftClass(f.unitClass) && w.range < 2 && !gFiredThisOrder) {
        int x = gLoc[firer].x, y = gLoc[firer].y;
        StepHex(gLoc[firer].dir[0], 1, &x, &y);
        MessageWindowLine(18, 4, "BOMBING %.15s", t.name);
        PlaceObjectWithDelay(gActiveSide, firer, x, y);
        view::ShowCursorHex();
        overTarget = true;
    }
    RecordShotFired(firer, slot, 1, true);
    if (!gFiredThisOrder) {
        ++f.shotsThisTurn;
        gFiredThisOrder = 1;
        gActionTaken = 1;
        s.first = true;
    }
    if (UnitClassMobility[t.unitClass] == kMobAir) gLoc[target].hidden = 0;
    // The aim point starts on the target's hex. A wide miss moves it, and the terrain damage and
    // blast then follow it there.
    int hx = gLoc[target].x, hy = gLoc[target].y;
    s.range = overTarget ? 0 : RangeInHexes(gLoc[firer].x, gLoc[firer].y, hx, hy);
    s.chance = ComputeHitChance(firer, s.weapon, target, s.range, slot);
    // A shot from the limit of the target's fire range or beyond extends that range past the
    // firer: fired on from 12 hexes, it becomes 13. The field is a byte, hence the cap at 255.
    if (s.range >= t.maxFireRange) t.maxFireRange = uint8_t(std::min(s.range + 1, 255));
    ShotModifiers(s, w);

    gShotRange = int16_t(s.range);
    // gShotRange is set to 99 although s.range keeps the true distance; HelicopterMayEvade reads
    // the global one. Each AP round still held counts as a bomb, so 4 of them add 4 to the kill
    // value here and 12 to the chance further down.
    if (IsStrafingAircraftClass(f.unitClass)) {
        gShotRange = 99;
        if (t.status == kStatusReady) AddSuppressionIfReady(target, Random(6) + 1);
        if (f.ammo[slot][kAmmoAp] > 1) {
            s.bombs = f.ammo[slot][kAmmoAp];
            s.kill += s.bombs;
        }
    }
    ShowFiringLine(w);
    ActiveDefence(s, w);
    MissileEvasion(s, w);
    s.chance += s.bombs * 3;
    AntiAircraft(s, w);
    // Last of all the modifiers, so the roll sees a chance between 1 and 95 whatever the helpers
    // did.
    s.chance = std::clamp(s.chance, 1, 95);
    ShowHitChanceLine("Hit Chance %d%%   ", s.chance);
    view::Wait(250);
    WaitMessageDelay();

    const int roll = RollHardShot(s.chance);
    const bool hit = s.chance >= roll;
    bool scattered = false;
    if (!hit) {
        const int d = Random(5);
        // A miss scatters only beyond range 4, when the target is of a flying class or the chance
        // falls below a small draw. Other misses still burst on the target's hex.
        if ((s.chance < d && s.range > 4) || (s.range > 4 && Flies(target))) {
            ScatterHex(&hx, &hy, 1);
            scattered = true;
        }
    }
    view::CentreMapOn(hx, hy, 1, gViewingSide);
    const int animation = ShotAnimation(w, s.warhead);
    // Later shots of an order are animated only at a higher animation level, and a bombardment
    // skips this altogether. A scattered shot passes coordinates, because it ends on a hex and not
    // on the target.
    if (!gBombardmentActive && (s.first || gPref[kPrefAnimLevel] > 0)) {
        if (!scattered)
            view::AnimateUnitAction(-firer, -target, 0, 0, hit ? 1 : 0, animation, s.weapon);
        else
            view::AnimateUnitAction(gLoc[firer].x, gLoc[firer].y, hx, hy, 1, animation, s.weapon);
    }
    // Even a miss leaves a target that had no suppression with some.
    if (t.suppression == 0) AddSuppression(target, 1);

    bool hitInAir = false;
    if (hit) {
        if (t.airborne || Flies(target)) {
            // The target is down, so evasion, reaction, terrain and blast are all skipped.
            if (HitInTheAir(s)) return;
            hitInAir = true;
        } else {
            HitOnTheGround(s, roll);
        }
    }
    HelicopterMayEvade(s, hitInAir);
    if (TargetReacts(s, w)) ReactToFire(target, firer);
    // A target at height takes its damage above; the round does not also strike the ground below
    // it.
    if ((IsFixedWingClass(t.unitClass) || t.unitClass == kHelicopter) && t.flightState > 0) return;
    if (s.ammo == kAmmoHe)
        ApplyShellToTerrain(hx, hy, s.weapon,
                            f.target == kOrderCluster || f.target == kOrderBombard);
    // Every round bursts on the ground; the blast itself weighs what AP,
    // SABOT and HEAT rounds do to the units around the aim point.
    ApplyBlastAroundHex(hx, hy, target, firer, s.weapon, s.ammo);
}

// Builds a damage figure n from the warhead and round, then wears it down by armour and range, and
// adds to the target's damage only what is left. The caller decides whether the aircraft falls, by
// comparing the damage afterwards.
void DamageAircraft(int target, int weapon, int firer, int slot, int ammo) {
    if (!IsUnitSlot(target) || !IsUnitSlot(firer) || !IsWeaponIndex(weapon)) return;
    UnitRecord& t = gUnit[target];
    const UnitRecord& f = gUnit[firer];
    const WeaponRecord& w = gWeaponCache[weapon];
    MessageWindowLine(12, 4, "%.15s hit by %.15s", t.name, f.name);
    WaitMessageDelay();
    view::Wait(500);
    const int e = w.warhead;
    const int h = t.armour[1][kAmmoHe];
    int n = ammo != kAmmoHe ? Random(e * 6) + 4 : Random(e) + Random(w.kill[kAmmoHe]) + 1;
    // A heavier warhead passes this test more often, and the figure is then at least doubled.
    if (e >= Random(45)) n *= Random(3) + 2;
    if (RollDie(5) == e) n += 1;
    if (ammo == kAmmoHeat) n += 3;
    // Small arms carried on foot throw away the figure so far and use a die as large as the number
    // of men firing.
    if (!f.vehicle && !f.motorised && slot == 0 && e == 1) n = RollDie(f.men);
    if (n < 1) return;
    // Suppression comes before armour, so a hit that ends up doing no damage still shakes the
    // target.
    AddSuppression(target, RollDie(n));
    if (h > 0) {
        n -= Random(h) + 1;
        if (ammo == kAmmoHe && Random(e + 1) < h) n -= h;
    }
    if (n > 0) {
        // One time in four a solid hit is cut to a small one, or a hit fully absorbed by armour
        // still does 1.
        if (Random(100) < 25 && n > 2) n = Random(3) + 1;
    } else if (Random(100) < 25) {
        n = 1;
    }
    const int m = HexDistance(gLoc[target].x, gLoc[target].y, gLoc[firer].x, gLoc[firer].y);
    if (e < Random(4) && n > 0) n -= Random(3) + 1;
    // Beyond 55 percent of the weapon's range about a third is lost: for range 40 this starts at
    // 23 hexes.
    if (m * 100 > w.range * 55 && n > 0) n = TimesFraction(n, 0.666);
    // Each point of armour can take off up to 2, or cut the figure to 1. With armour 2, a figure
    // of 6 loses at most 4 through the subtractions.
    for (int i = 0; i < h; ++i) {
        const int a = Random(99), b = Random(99), c = Random(99);
        if (a > 10) --n;
        if (b > 50) --n;
        if (c < 20 && n > 1) n = 1;
    }
    if (n < 1) return;
    t.damage = int16_t(std::min(t.damage + n, 32767));
    MessageWindowLine(12, 4, "%.15s damaged (%d)", t.name, t.damage);
    WaitMessageDelay();
    view::Wait(1000);
}

// Moves the helicopter towards a point near one side of the map for a few steps. No return lies
// between raising gEvasionUnderway and clearing it, and an early exit added there would have to
// restore the flag, the animation preference and the moves used.
void TakeEvasiveAction(int unit) {
    if (!IsUnitSlot(unit) || IsFixedWingClass(gUnit[unit].unitClass) || gMissileReaction) return;
    UnitRecord& u = gUnit[unit];
    const int movesUsed = u.movesUsed;
    // The moves are zeroed so that what was spent this turn does not hold up the escape;
    // afterwards the old count comes back with 3 added, capped at 255.
    u.movesUsed = 0;
    view::ClearMessages();
    view::SetTextPane(kViewMessagePane);
    HitLine(kHitMessageInk, 16, 16, "%.15s TAKES EVASIVE ACTION !!!", u.name);
    view::Refresh();
    const int16_t animations = gPref[kPrefAnimations];
    gPref[kPrefAnimations] = 1;
    gEvasionUnderway = 1;
    const int y = Random(gMaxY - 4) + 2;
    // The goal lies five columns in from the left or right, chosen by the side's map edge; the row
    // is random.
    const int x = gScenario.mapEdge[u.side & 1] == 1 ? gMaxX - 5 : 5;
    u.flightState = 1;
    SetHelicopterAltitude(unit, false);
    for (int step = 1;; ++step) {
        const bool moved = MoveUnitTowards(x, y, unit, 1, 0, 1, 0) != 0;
        view::PutCursorOn(gLoc[unit].x, gLoc[unit].y);
        view::ShowCursorHexOwnSide();
        // The step limit is drawn anew on each pass, so the length of the flight varies. A failed
        // move or a status worse than Routed ends it at once.
        if (!(u.status <= kStatusRouted && moved && step < Random(6) + 4)) break;
    }
    // A helicopter that comes through is Ready again with its suppression reset, even if it was
    // routed before.
    if (u.status <= kStatusRouted) {
        u.suppression = 1;
        u.status = kStatusReady;
        AddSuppression(unit, 1);
    }
    u.movesUsed = uint8_t(std::min(movesUsed + 3, 255));
    gPref[kPrefAnimations] = animations;
    gEvasionUnderway = 0;
}
