/*
 * Resolves one hit on a unit, from the place it strikes to the wreck it may leave.
 * ResolveHitOnUnit fills a Hit record and hands it through the steps in order: suppression,
 * location, armour, penetration, report, the special targets, and finally Penetrated. Earlier
 * steps store area, location, armour and penetration for the later ones, and several return a flag
 * that ends the hit. Lasting results go straight into gUnit and gLoc. The order of the steps also
 * sets the order of the random draws.
 */
#include "combat/rules/hitresolution.h"

#include "combat/rules/artilleryclasses.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/combatmath.h"
#include "combat/rules/destruction.h"
#include "combat/rules/hiteffects.h"
#include "combat/rules/hitlocation.h"
#include "combat/rules/hitreport.h"
#include "combat/rules/messagedelay.h"
#include "combat/rules/penetration.h"
#include "combat/rules/shots.h"
#include "combat/rules/strengthicons.h"
#include "combat/rules/suppression.h"
#include "combat/rules/targetrules.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/maprecords.h"
#include "data/rules/unitrules.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/debuglog.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"

#include <algorithm>

namespace {

constexpr int kReportInk = 11;
constexpr int kSoundWreck = 4;
constexpr int kSoundPenetration = 22;
constexpr int kSoundGlance = 81;
constexpr int kSoundSmallGlance = 82;
// SetUnitFxSprite compares with its own kBurningWreckSprite to add smoke or sink the wreck, so the
// two values must stay equal.
constexpr int kBurningWreck = 1467;
constexpr int kImmobilisedSprite = 1483;
constexpr int kWreckInWater = 1490;
constexpr int kBoatWreck = 1492;
// Rolls of the hit location on a hull-down target: three in ten strike the
// turret or top, so a run this long never happens by chance.
constexpr int kMostHitRolls = 100;
constexpr int kKnockedOutInWater = 1493;
constexpr int kClusterBomb = 14;
// A weapon with this value as its AP penetration fires HEAT from its AP ammunition;
// ResolveHitOnUnit switches the type.
constexpr int kShapedChargeAp = 222;
constexpr int kSwimmingTank = 134;
constexpr int kSwimming = 4;

// The strike table: rows by part (hull, turret, top), columns by quadrant.
constexpr StrikePoint kStrikeTable[3][5] = {
    {{0, 0}, {1, 1}, {2, 3}, {1, 2}, {6, 8}},
    {{3, 4}, {4, 5}, {5, 7}, {4, 6}, {6, 8}},
    {{6, 8}, {6, 8}, {6, 8}, {6, 8}, {6, 8}},
};
// Indexed by the area of the strike table. Areas 3 to 5 belong to the turret, and the second list
// reports them as plain front, side and rear for a vehicle without one.
constexpr const char* kTurretAreaNames[8] = {"FRONT HULL",   "SIDE HULL",      "REAR HULL",
                                             "FRONT TURRET", "SIDE TURRET",    "REAR TURRET",
                                             "TOP",          "NON-PENETRATING"};
constexpr const char* kHullAreaNames[8] = {"FRONT", "SIDE", "REAR", "FRONT",
                                           "SIDE",  "REAR", "TOP",  "NON-PENETRATING"};
constexpr const char* kAmmoNames[4] = {"HE", "AP", "SABOT", "HEAT"};

bool IsFlame(int weaponClass) {
    return weaponClass == 8 || weaponClass == 9 || weaponClass == 18;
}

// Water and nothing else on the hex, no bridge.
bool OnOpenWater(int unit) {
    return HexAt(gLoc[unit].x, gLoc[unit].y).flags == kHexWater;
}

// Looks at the height alone, so callers pair it with OnOpenWater.
bool InDeepWater(int unit) {
    return HexAt(gLoc[unit].x, gLoc[unit].y).height <= -2;
}

void AddMenLost(UnitRecord& u, int n) {
    u.menLost = uint8_t(std::min(u.menLost + n, 255));
}

// One hit in progress: the arguments, the letters of the rule and where it struck.
struct Hit {
    // The caller supplies roll; only the weak point and the fortification bonus read it.
    int target, weapon, range, ammo, firer, roll;
    // A bombardment sets this to 6 and a flame weapon later replaces it with a draw below 6, while
    // ownWarhead keeps the weapon's table value for the margin and area steps.
    int warhead;    // E: the effective warhead
    int ownWarhead; // w: the weapon's own
    // blastHeat marks a blast that meets the armour as HEAT does. smallHe marks an HE shot that
    // was granted a penetration of 1 or 2 by luck.
    bool blast = false, lightAt = false, blastHeat = false, heatSwitch = false, smallHe = false;
    // area names the zone for the report and the effects; location is the index into the armour
    // and reactive cell tables.
    int part = 0, quadrant = 0, angle = 0, area = 0, location = 0;
    int armour = 0, pen = 0;
    // Read once at the start from the target's location; it silences most of the messages, sounds
    // and pauses.
    bool hidden = false;
};

void KnockOutSlot(UnitRecord& u, int slot) {
    u.knockedOut[slot] = 1;
    u.ammo[slot][kAmmoHe] = 0;
    u.ammo[slot][kAmmoAp] = 0;
}

void PinIfSteady(UnitRecord& u) {
    // A unit in any other state keeps it, so pinning cannot improve the state of a worse-off unit.
    if (u.status == kStatusReady || u.status == kStatusPinned) u.status = kStatusPinned;
}

void Destroyed(const Hit& h) {
    HitLine(kHitMessageInk, 18, 14, "%.15s DESTROYED ", gUnit[h.target].name);
    view::Refresh();
    WaitMessageDelay();
}

// Step 4: a swimming tank either sinks or takes no harm at all.
void SwimmingTankHit(const Hit& h) {
    UnitRecord& t = gUnit[h.target];
    if (h.blast && RollDie(100) > 25) return;
    // A larger warhead sinks more often: with warhead 6, rolls up to 60 do no harm and 40 in 100
    // sink the tank.
    if (RollDie(100) <= 66 - h.warhead) return;
    if (!h.hidden) {
        view::ClearMessages();
        view::PlaySound(kSoundWreck);
        PlayRecordedSound(kSoundWreck);
        RemoveObject(h.target);
        view::ShowCursorHex();
        HitLine(kHitMessageInk, 18, 14, "%.15s sunk!", t.name);
        view::Refresh();
        view::Wait(1000);
        WaitMessageDelay();
        view::SetInk(kHitNormalInk);
    } else {
        RemoveObject(h.target);
    }
    DestroyUnit(h.target, 1, h.firer);
    SuppressPassengersOfDestroyed(h.target);
}

// Step 5: the first suppression of the hit.
void FirstSuppression(const Hit& h) {
    const UnitRecord& t = gUnit[h.target];
    int k = 1;
    // A hidden firer surprises a ready target with a draw of 1 to 3, held to 2 for a small warhead
    // beyond range 1.
    if (gLoc[h.firer].hidden && t.status == kStatusReady) {
        k = Random(3) + 1;
        if (h.warhead < 3 && h.range > 1) k = std::min(k, 2);
    }
    // A target already shaken takes nothing more here from a small warhead beyond range 1. A blast
    // is left out altogether, and ResolveHitOnUnit gives it its own point later.
    if (t.status != kStatusReady && h.range > 1 && h.warhead < 4) k = 0;
    if (k > 0 && !h.blast) AddSuppression(h.target, k);
}

// Step 7: a flame weapon may do nothing.
bool FlameMisses(const Hit& h, const WeaponRecord& w) {
    if (!IsFlame(w.weaponClass)) return false;
    // Having moved raises the target's chance to escape the flame from 25 to 33 in 100, except
    // against weapon class 18.
    if (gUnit[h.target].hexesMoved == 0 || w.weaponClass == 18) return Random(100) < 25;
    return Random(100) < 33;
}

// Step 8: a shot from very close shakes the crew.
void CloseShake(const Hit& h) {
    const UnitRecord& t = gUnit[h.target];
    const int d = Random(3);
    // The draw sets how close is close: range 0 passes on any draw, range 1 on two draws of three,
    // range 2 on one, and range 3 on none.
    if (gShotRange < d + 1 && t.status == kStatusReady &&
        t.morale < Random(125) + 5 * t.suppression)
        AddSuppressionIfReady(h.target, Random(h.warhead) + 6);
}

// Steps 9 - 10: where it struck; a hull-down target shows only its turret and top.
void LocateHit(Hit& h, const WeaponRecord& w) {
    // Part, quadrant and angle are renewed together, because the angle is only valid for the part
    // and quadrant of the same roll.
    auto roll = [&]() {
        h.quadrant = RollHitLocation(h.target, h.firer, &h.part, h.blast);
        h.angle = HitAngle(h.target, h.firer, h.quadrant, h.part);
    };
    roll();
    const UnitRecord& t = gUnit[h.target];
    // The cover below matters only to a hull hit at middle range. A weapon of range 20 gets there
    // from range 2 to 9; nearer or farther shots keep their first roll.
    if (IsFortificationClass(t.unitClass) || IsMortarClass(gUnit[h.firer].unitClass) ||
        h.range <= 1 || h.range >= w.range / 2 || h.part != 0)
        return;
    const ObjectLocation& tl = gLoc[h.target];
    const ObjectLocation& fl = LocationOf(h.firer);
    const uint32_t cover =
        kHexTrees | kHexStream | kHexStoneBuilding | kHexWoodenBuilding | kHexRough;
    const bool hullDown =
        t.dugIn || (t.hexesMoved == 0 && ((HexAt(tl.x, tl.y).flags & cover) != 0 ||
                                          HexAt(fl.x, fl.y).height + 1 < HexAt(tl.x, tl.y).height));
    if (!hullDown) return;
    for (int rolls = 0; h.part == 0; ++rolls) {
        // A roll that can only strike the hull (a firer or target outside
        // the unit table) ends at the cap, on the turret.
        if (LoopCapReached("LocateHit", rolls, kMostHitRolls)) {
            h.part = 1;
            // The last quadrant is kept, but the angle is taken again because the turret may face
            // another way than the hull.
            h.angle = HitAngle(h.target, h.firer, h.quadrant, h.part);
            break;
        }
        roll();
    }
}

// Step 12: a blast of HE may only splinter on the target.
bool OnlySplinters(const Hit& h) {
    if (!h.blast || h.ammo != kAmmoHe || h.blastHeat) return false;
    const UnitRecord& t = gUnit[h.target];
    // o is the percentage that lets the blast count as a full hit. A warhead of 4 that is not at a
    // distance starts at 80 - 10 = 70, and digging in halves it to 35; no cover brings it below
    // 10.
    int o = gBlastAtDistance ? 40 : 80;
    if (h.warhead < 5) o -= 10;
    if (gBlastAtDistance && (Random(12) < h.warhead || Random(100) < 25)) o = 25;
    if (!IsFortificationClass(t.unitClass) && t.dugIn) o /= 2;
    o = std::max(o, 10);
    if (Random(99) <= o) return false;
    AddSuppressionIfReady(h.target, 2);
    if (Random(99) > 80) AddSuppressionIfReady(h.target, 5);
    if (!h.hidden) HitMessage(12, 4, "%.15s hit by shell splinters", t.name);
    return true;
}

// Step 14: a hit low on a moving vehicle may strike its running gear.
void RunningGear(Hit& h) {
    const UnitRecord& t = gUnit[h.target];
    if (t.speed == 0 || t.airborne) return;
    // b is the extra chance that HE brings. Against a vehicle in the open, HE of warhead 3 reaches
    // the gear from a side hull hit 30 times in 100, from front or rear 15, and from turret or top
    // 5. Digging in cuts b from 10 to 3, and other ammunition has no b at all.
    int b = 0;
    if (h.ammo == kAmmoHe && h.warhead > 2) b = h.blastHeat ? 1 : 10;
    if (t.dugIn) b /= 3;
    bool gear;
    if (h.area == kAreaFrontHull || h.area == kAreaRearHull)
        gear = Random(100) < b + 5;
    else if (h.area == kAreaSideHull)
        gear = Random(100) < b + 20;
    else
        gear = Random(100) < b / 2;
    if (gear) {
        h.area = kAreaRunningGear;
        h.location = 1;
    }
}

// Step 16: a blast that strikes from above.
void BlastFromAbove(Hit& h) {
    if (!h.blast || h.ammo != kAmmoHe || h.area != kAreaTop) return;
    const UnitRecord& t = gUnit[h.target];
    if (!gBlastAtDistance) {
        // Near blasts are only turned aside for a ground firer and a target without AP armour on
        // its top, location 8.
        if (gUnit[h.firer].airborne || t.armour[8][kAmmoAp] != 0) return;
        if (Random(99) > 60) {
            h.area = t.dugIn ? kAreaFrontTurret : kAreaRunningGear;
            h.location = t.dugIn ? 4 : 1;
        }
        return;
    }
    // A distant blast starts on the turret front. For a target in the open each of the next two
    // draws succeeds 48 times in 99, and the side hull overrides the running gear when both do.
    h.area = kAreaFrontTurret;
    h.location = 4;
    if (!t.dugIn && Random(99) > 50) {
        h.area = kAreaRunningGear;
        h.location = 1;
    }
    if (!t.dugIn && Random(99) > 50) {
        h.area = kAreaSideHull;
        h.location = 1;
    }
}

// One reactive cell of the location is used; an advanced location whose
// last cell goes holds 0, never 10.
void UseCell(uint8_t& cells) {
    if (cells == 0) return;
    --cells;
    if (cells == 10) cells = 0;
}

void CellDefeats(const Hit& h, const char* text) {
    if (h.hidden) return;
    HitMessage(16, 16, "%s", text);
    view::Wait(1000);
    WaitMessageDelay();
}

// Step 17.3: reactive armour; true when a cell stopped the round.
bool ReactiveArmourStops(const Hit& h) {
    uint8_t& cells = gUnit[h.target].era[h.location];
    // The count also carries the type: 3 means three ordinary cells, 13 means three advanced ones.
    const bool advanced = cells > 10;
    const int n = advanced ? cells - 10 : cells;
    // Ordinary cells leave v at 0, so the last test of this function cannot stop a penetrator for
    // them; only advanced cells can.
    const int v = advanced ? n : 0;
    if (n <= 0 || h.warhead <= 1) return false;
    UseCell(cells);
    AddSuppressionIfReady(h.target, 10);
    if (h.ammo == kAmmoHeat || h.blastHeat) {
        // A strong HEAT round or a blast may burn off a second cell.
        if ((Random(99) > 80 && h.warhead > 3) || (h.blastHeat && Random(30) > 15)) {
            UseCell(cells);
            AddSuppressionIfReady(h.target, 14);
        }
        // n is the count before this hit used any. Three advanced cells against warhead 5 give m =
        // 3 + 1 + 1 = 5, so the round is stopped 5 times in 16.
        int m = n;
        if (advanced) ++m;
        if (h.warhead <= 5) ++m;
        if (Random(16) >= m) return false;
        CellDefeats(h, advanced ? "Advanced ERA CELL defeats HEAT warhead"
                                : "REACTIVE CELL defeats HEAT warhead");
        return true;
    }
    // Three advanced cells against warhead 3 stop the penetrator on 3 draws of 32.
    if (Random(h.warhead * 4 + 20) >= v) return false;
    CellDefeats(h, "Advanced ERA CELL defeats penetrator");
    return true;
}

// Step 17: the armour where the shot struck; false when reactive armour stopped it.
bool ArmourAtStrike(Hit& h, const WeaponRecord& w) {
    const UnitRecord& t = gUnit[h.target];
    if (h.area == kAreaRunningGear) {
        // The running gear borrows the armour of location 1, the side hull, and returns before
        // reactive armour is asked, so no cell is spent.
        h.armour = t.armour[1][h.ammo];
        return true;
    }
    // About one cluster hit in five that landed elsewhere is moved to the top.
    if (w.weaponClass == kClusterBomb && h.area != kAreaTop && RollDie(99) > 79) {
        h.location = 8;
        h.area = kAreaTop;
    }
    h.armour = t.armour[h.location][h.blastHeat ? kAmmoHeat : h.ammo];
    return !ReactiveArmourStops(h);
}

// Step 21: the shot's penetration.
void RollShotPenetration(Hit& h, const WeaponRecord& w) {
    const UnitRecord& f = gUnit[h.firer];
    // An attacking aircraft closer than range 6, helicopters excepted, uses RollPenetration; other
    // shots go through KillChanceAtRange.
    if (h.range < 6 && f.airborne && !IsHelicopterClass(f.unitClass)) {
        h.pen = RollPenetration(h.weapon, h.range, h.ammo);
    } else {
        h.pen = KillChanceAtRange(h.weapon, h.range, h.ammo);
        if (h.ammo == kAmmoHe && h.range < 15 && !h.blast) {
            const int d = Random(15);
            // A light gun's HE that came out at 0 still gets a small chance at close range. At
            // range 5 the draws 6 to 14 grant it, 9 out of 15.
            if (d > h.range && h.pen == 0 && ClassIn(w.weaponClass, {3, 4, 5, 19}) &&
                w.warhead < 3 && w.pen[kAmmoHe] > 0 && w.kill[kAmmoHe] > 9) {
                h.pen = 1;
                h.smallHe = true;
                if (Random(11) > h.range && Random(99) < f.experience) h.pen = 2;
            }
        }
    }
    if (IsFlame(w.weaponClass)) {
        // The value 999 beats ordinary armour figures and also tells WeakPoint to leave the shot
        // alone.
        h.pen = 999;
        h.warhead = Random(6);
    }
}

// The chance that HE penetrating by s keeps its effect.
int HeEffectChance(int s) {
    if (s < 0) return 0;
    constexpr int kByMargin[6] = {25, 33, 45, 50, 66, 75};
    return s >= 6 ? 90 : kByMargin[s];
}

// Step 22: results at the margin of the armour.
void MarginalResults(Hit& h) {
    if (h.smallHe && h.pen >= h.armour) return;
    if (h.pen < h.armour) return;
    if (h.ammo == kAmmoHe) {
        // The margin s sets the chance to keep the effect. Penetration 10 against armour 6 gives s
        // = 4 and 66 percent; a distant blast with own warhead 6 falls to s = 3 or 2, which means
        // 50 or 45. A failed draw sets the penetration to 0.
        int s = h.pen - h.armour;
        if (gBlastAtDistance && s > 0 && !h.blastHeat && !gBombardmentActive) {
            --s;
            if (Random(99) > 25) --s;
            if (Random(99) > 66 && s > 0 && h.ownWarhead < 6) --s;
            if (Random(99) > 66 && s > 0 && h.ownWarhead < 4) --s;
        }
        if (Random(100) > HeEffectChance(s)) h.pen = 0;
        return;
    }
    if (h.pen == 0 || h.range <= 3) return;
    // Beyond range 3 a narrow success may slip. From d = 0 the round drops below the armour and
    // fails; from d = 1 it only equals the armour, which spares the target the knock-out test in
    // Penetrated.
    const int d = h.pen - h.armour;
    if (d == 0 && Random(99) > 50)
        --h.pen;
    else if (d == 1 && Random(99) > 25)
        --h.pen;
    else if (d > 9 && Random(99) > 66)
        ++h.pen;
}

// Step 23: a skilled gunner finds a weak point.
void WeakPoint(Hit& h) {
    // The cap leaves even the best gunner 5 failures in 100.
    const int x = std::min<int>(gUnit[h.firer].experience, 95);
    const int r = h.range, e = h.warhead;
    if (h.roll <= 74 || r >= 11 || h.pen <= 0 || h.pen >= 999 || h.hidden || h.ammo == kAmmoHe ||
        Random(100) >= x)
        return;
    // The bonus grows as the range shrinks. At range 1 with warhead 4 it can reach 1 + 2 + 4, plus
    // 1 for a roll above 85, so 8; a light anti-tank weapon beyond range 2 is put back to 1.
    int b = 1;
    if (r < 4 && Random(110) < x) b += RollDie(2);
    if (r > 3 && Random(120) < x && e > 1) b += 1;
    if (r < 2 && Random(120) < x) {
        if (e == 1) {
            if (Random(99) > 50) b += 1;
        } else {
            b += RollDie(e);
        }
    }
    if (h.roll > 85 && Random(99) > 70) b += 1;
    if (h.lightAt && r > 2) b = 1;
    if (e < 4 && r > 5 && b > 1) b -= 1;
    HitMessage(220, 24, "Shot hits target weak point for %d extra penetration", b);
    view::SetInk(kHitMessageInk);
    view::Wait(1500);
    WaitMessageDelay();
    h.pen += b;
}

// Step 24: the hit report.
void Report(const Hit& h) {
    if (h.hidden) return;
    const UnitRecord& t = gUnit[h.target];
    const WeaponRecord& w = WeaponRecordOf(h.weapon);
    if (t.unitClass == 0 || UnitClassMobility[t.unitClass] > 3) {
        HitLine(kHitMessageInk, 12, 4, "%.15s hit by %.15s", t.name, w.name);
    } else {
        // The turret names need both a class with a turret and a second sprite on the unit.
        const bool turret = UnitClassHasTurret[t.unitClass] == 1 && gLoc[h.target].sprite[1] != -1;
        if (h.area != kAreaRunningGear) {
            const int x = turret ? 280 : 240;
            if (h.ammo == kAmmoHe)
                HitLine(kReportInk, x, 14, "Pen %d Arm %d", h.pen, h.armour);
            else
                HitLine(kReportInk, x, 14, "Pen %d Arm %d @ %d degrees", h.pen, h.armour, h.angle);
        }
        HitLine(kHitMessageInk, 12, 4, "%s hit on %.15s by %.15s", HitAreaName(h.area, turret),
                t.name, w.name);
    }
    if (h.heatSwitch)
        view::ContinueText(" using HEAT ammo");
    else
        view::ContinueText(" using %s ammo ", kAmmoNames[h.ammo & 3]);
    view::Refresh();
}

// Step 25: a hit on the top may take out the radar; true when that ends the hit.
bool RadarHit(const Hit& h) {
    UnitRecord& t = gUnit[h.target];
    // A fireControl above 99 marks a radar, and clearing it means this can happen only once.
    // Warhead 6 succeeds 6 times in 10.
    if (!(Random(10) < h.warhead && h.area == kAreaTop && t.fireControl > 99)) return false;
    t.fireControl = 0;
    ++t.damage;
    // The radar is lost either way, but a round that also gets through goes on to the later steps.
    if (h.pen >= h.armour) return false;
    if (!h.hidden) {
        HitLine(kHitMessageInk, 12, 14, "Radar Knocked Out");
        view::Refresh();
        PlayRecordedSound(kSoundPenetration);
        view::SetInk(kHitNormalInk);
        WaitMessageDelay();
    }
    return true;
}

void CasualtyLine(const Hit& h, int n) {
    const UnitRecord& t = gUnit[h.target];
    // LoseMen has already run, so the damage in brackets includes these casualties.
    if (n < 2)
        HitMessage(300, 24, " %d CASUALTY  (%d)    ", n, t.damage);
    else
        HitMessage(300, 24, " %d men are CASUALTIES  (%d)   ", n, t.damage);
    WaitMessageDelay();
}

void LoseMen(UnitRecord& t, int n) {
    // n must not exceed t.men, or the byte would wrap round; the callers clamp it or check that
    // men remain.
    t.men = uint8_t(t.men - n);
    t.damage = int16_t(t.damage + n);
    AddMenLost(t, n);
}

// Step 26: HE on a fortification may kill some of its men; true when that ends the hit.
bool FortificationCasualties(const Hit& h) {
    UnitRecord& t = gUnit[h.target];
    if (t.unitClass != 0 || h.ammo != kAmmoHe || h.pen > h.armour) return false;
    // Thicker armour widens the span and lowers the odds. Armour 10 gives 90; warhead 6 with
    // penetration 2 then needs a draw below 12 + 12 = 24, with a further 4 in 100 by luck. A
    // second and a third man each need a draw below 12.
    const int span = h.armour * 4 + 50;
    if (!(Random(span) < h.warhead * 2 + h.pen * 6 || Random(100) > 95)) return false;
    int n = 1;
    if (Random(span) < h.warhead * 2) {
        n = 2;
        if (Random(span) < h.warhead * 2) n = 3;
    }
    n = std::min<int>(n, t.men);
    LoseMen(t, n);
    if (t.landingState != 1) UpdateUnitDamageIcon(int16_t(h.target));
    if (!h.hidden) CasualtyLine(h, n);
    if (t.men == 0) {
        SuppressPassengersOfDestroyed(h.target);
        if (!h.hidden) Destroyed(h);
        DestroyUnit(h.target, 1, h.firer);
    }
    return true;
}

void ShowImmobilised(const Hit& h) {
    if (h.hidden) return;
    view::ShowCursorHex();
    HitLine(kHitMessageInk, 18, 14, "%.15s IMMOBILISED", gUnit[h.target].name);
}

void Immobilise(UnitRecord& t) {
    t.speed = 0;
    t.swimSpeed = 0;
}

// Step 27: a motorised soft vehicle loses men and may stop; true when it was one.
bool SoftVehicleHit(Hit& h) {
    UnitRecord& t = gUnit[h.target];
    // This stays in the Hit record, so the later steps also see a front hull hit even when the
    // function returns false.
    if (IsHelicopterClass(t.unitClass) && h.area == kAreaRunningGear) h.area = kAreaFrontHull;
    // Past this line the answer is true whatever the draws say, so a soft vehicle never reaches
    // the comparison of penetration with armour.
    if (!t.motorised || !IsSoftTarget(h.target) || t.airborne) return false;
    const int e = h.warhead;
    if (Random(50) < e * 6 + h.pen * 6 + 26) {
        // A larger size narrows the draw and makes the worst case likelier. With size 5 and
        // warhead 2, 33 draws of 45 cost the whole crew or all but one man; the others cost one
        // man at most.
        const int x = Random(50 - t.size);
        int n;
        if (x < std::max(e * 6, 33) && h.area != kAreaRunningGear)
            n = t.men - Random(2);
        else
            n = Random(99) < e * 3 + 60 ? 1 : 0;
        n = std::clamp<int>(n, 0, t.men);
        AddSuppression(h.target, n * 7);
        AddSuppression(h.target, 3);
        LoseMen(t, n);
        if (!h.hidden && n > 0) CasualtyLine(h, n);
        view::SetInk(kHitNormalInk);
        if (t.men == 0) {
            SuppressPassengersOfDestroyed(h.target);
            if (!h.hidden) Destroyed(h);
            DestroyUnit(h.target, 1, h.firer);
            SetUnitFxSprite(h.target, kBurningWreck, 3);
        } else if (h.area == kAreaRunningGear && t.speed == 0 && t.swimSpeed == 0) {
            // A vehicle that could no longer move gets no second immobilisation; a crew worse than
            // pinned may leave it, more readily with high morale.
            AddSuppression(h.target, 17);
            if (t.status <= kStatusPinned)
                PinIfSteady(t);
            else if (Random(130) < t.morale)
                CrewBailOut(h.target, e);
        } else if (h.area == kAreaRunningGear && RollDie(3) == 1) {
            Immobilise(t);
            AddSuppression(h.target, 17);
            if (t.status <= kStatusPinned)
                PinIfSteady(t);
            else
                CrewBailOut(h.target, e);
            SetUnitFxSprite(h.target, kImmobilisedSprite, 0);
            ShowImmobilised(h);
            if (!h.hidden) view::Refresh();
        }
    }
    AddSuppressionIfReady(h.target, e + 3);
    return true;
}

// Step 28: the round did not get through.
void NoEffect(const Hit& h) {
    const UnitRecord& t = gUnit[h.target];
    if (!h.hidden) {
        HitLine(kHitMessageInk, 12, 14, "No Effect");
        view::Refresh();
        view::Wait(500);
        WaitMessageDelay();
    }
    if (h.warhead < 2) {
        if (!h.hidden) PlayRecordedSound(kSoundSmallGlance);
        if (!h.blast && t.status == kStatusReady) {
            AddSuppressionIfReady(h.target, Random(h.warhead) + 1);
            // The status is tested again because the suppression just added may have changed it.
            if (Random(10) < 3 && t.status == kStatusReady) gUnit[h.target].status = kStatusPinned;
        }
    } else {
        if (!h.hidden) PlayRecordedSound(kSoundGlance);
        AddSuppressionIfReady(h.target, Random(5) + 1);
    }
    if (!h.hidden) WaitMessageDelay();
    view::SetInk(kHitNormalInk);
}

// The wreck left on the hex: a sprite by the water it lies in, or nothing in deep water.
void LeaveWreck(int unit, int waterSprite) {
    // A hex that has water and anything else, such as a bridge, counts as land here;
    // SetUnitFxSprite still makes its own check for deep water.
    if (OnOpenWater(unit)) {
        if (InDeepWater(unit))
            RemoveObject(unit);
        else
            SetUnitFxSprite(unit, waterSprite, 0);
    } else {
        SetUnitFxSprite(unit, kBurningWreck, 3);
    }
}

// Step 29.2: a boat holed through; true when it went down.
bool BoatHoled(const Hit& h, int* crewChance) {
    UnitRecord& t = gUnit[h.target];
    const int x = Random(h.warhead);
    // Damage adds up from hit to hit. With survivability 8, damage 3 and warhead 6, a draw of 4
    // leaves the boat afloat at damage 7 and 5 sinks it. Afloat, the draw also replaces the crew
    // loss chance of the caller.
    if (x + t.damage < t.survivability) {
        t.damage = int16_t(t.damage + x);
        *crewChance = x;
        return false;
    }
    PlayRecordedSound(kSoundWreck);
    // The crew leaves while the boat still has its hex, since CrewBailOut reads the location.
    CrewBailOut(h.target, h.warhead / 2);
    const bool shallow = OnOpenWater(h.target) && !InDeepWater(h.target);
    if (shallow)
        SetUnitFxSprite(h.target, kBoatWreck, 0);
    else
        RemoveObject(h.target);
    SuppressPassengersOfDestroyed(h.target);
    view::ShowCursorHex();
    HitLine(kHitMessageInk, 18, 14, shallow ? "%.15s DESTROYED " : "%.15s SUNK ", t.name);
    view::Refresh();
    WaitMessageDelay();
    DestroyUnit(h.target, 1, h.firer);
    return true;
}

// Step 29.3: a vehicle penetrated by a shot may be knocked out; true when
// that ends the hit.
bool KnockOutTest(const Hit& h) {
    UnitRecord& t = gUnit[h.target];
    const int e = h.warhead;
    // Either draw is enough. Survivability 3 falls to half the die rolls, and warhead 5 adds 5
    // draws in 15, so together two hits in three pass.
    if (!(RollDie(6) > t.survivability || Random(15) < e)) return false;
    // A light anti-tank weapon turns 88 of 99 such results into mere suppression, and the hit ends
    // there.
    if (h.lightAt && Random(99) > 10) {
        AddSuppression(h.target, Random(5) + 5);
        if (!h.hidden) {
            PlayRecordedSound(kSoundGlance);
            WaitMessageDelay();
        }
        return true;
    }
    PlayRecordedSound(kSoundWreck);
    if (Random(99) > std::min(e + 80, 95))
        CrewBailOut(h.target, e / 2);
    else
        CrewBailOut(h.target, e);
    LeaveWreck(h.target, kKnockedOutInWater);
    SuppressPassengersOfDestroyed(h.target);
    view::ShowCursorHex();
    Destroyed(h);
    DestroyUnit(h.target, 1, h.firer);
    return true;
}

// Crew losses while Random (100) < chance, each with suppression s.
void CrewLosses(const Hit& h, int chance, int s) {
    UnitRecord& t = gUnit[h.target];
    // Each loss earns another draw, so a chance of 60 costs a second man 36 times in 100. A light
    // anti-tank weapon falls to a chance of 3 after the first man.
    while (t.men > 0 && Random(100) < chance) {
        LoseMen(t, 1);
        AddSuppression(h.target, s);
        RecordShotFired(h.target, -1, 1, false);
        if (!h.hidden) view::ContinueText("*");
        if (h.lightAt) chance = 3;
    }
}

// Step 30.1: the running gear.
void RunningGearEffect(const Hit& h) {
    UnitRecord& t = gUnit[h.target];
    const int e = h.warhead;
    const int x = Random(e + 1);
    // Warhead 1 always spares the gear, since x cannot reach 2; warhead 5 does so on 2 draws of 6.
    // Penetration 25 then still leaves a 60 in 100 chance of no effect.
    const bool spared = x < 2 || t.speed == 0 || UnitClassMobility[t.unitClass] == kMobBoat ||
                        OnOpenWater(h.target) || Random(100) < 85 - h.pen || t.dugIn || t.airborne;
    if (!spared) {
        Immobilise(t);
        ++t.damage;
        if (t.status <= kStatusPinned) {
            if (e >= 2 || Random(10) < 3) PinIfSteady(t);
        } else {
            CrewBailOut(h.target, e);
        }
        SetUnitFxSprite(h.target, kImmobilisedSprite, 0);
        ShowImmobilised(h);
        if (!h.hidden) view::Refresh();
    } else if (!h.hidden) {
        HitLine(kHitMessageInk, 18, 14, "No Effect");
        view::Refresh();
    }
    if (!h.hidden) {
        view::Wait(333);
        WaitMessageDelay();
    }
}

// The top, side or rear may stop the vehicle; true when it did.
bool HullStops(const Hit& h, int threshold, bool pause) {
    UnitRecord& t = gUnit[h.target];
    if (!(Random(100) < threshold && t.speed > 0 && UnitClassMobility[t.unitClass] != kMobBoat &&
          !OnOpenWater(h.target) && !t.airborne))
        return false;
    // Success here makes AreaEffects skip the guns and the crew for this hit.
    Immobilise(t);
    if (t.status <= kStatusPinned)
        PinIfSteady(t);
    else if (!h.hidden)
        PlayRecordedSound(kSoundWreck);
    SetUnitFxSprite(h.target, kImmobilisedSprite, 0);
    ShowImmobilised(h);
    ++t.damage;
    if (!h.hidden) {
        view::Refresh();
        WaitMessageDelay();
        if (pause) view::Wait(333);
    }
    return true;
}

// The main gun (slot 0) is knocked out, or when it already is, the crew is lost.
void MainGunHit(const Hit& h, bool countLost) {
    UnitRecord& t = gUnit[h.target];
    if (!t.knockedOut[0]) {
        KnockOutSlot(t, 0);
        return;
    }
    if (!h.hidden) PlayRecordedSound(kSoundWreck);
    // The men must be added to the losses before they are zeroed. With no men left,
    // WreckIfCrewless finishes the vehicle.
    if (countLost) AddMenLost(t, t.men);
    t.men = 0;
}

// Step 30.2: what the penetration does by the area struck.
void AreaEffects(const Hit& h, int crewChance) {
    UnitRecord& t = gUnit[h.target];
    // The effects go by the weapon's own warhead, so the 6 of a bombardment does not count here.
    const int w = h.ownWarhead;
    switch (h.area) {
    case kAreaTop:
        if (!HullStops(h, w * 5 + 15, true)) {
            // The limit is never below 60, and only a warhead of 7 or more raises it.
            if (Random(100) < std::max(w * 10, 60)) MainGunHit(h, true);
            if (Random(100) < std::max(w * 10, 60)) KnockOutSlot(t, 1);
            CrewLosses(h, crewChance, 6);
        }
        break;
    case kAreaFrontHull:
        for (int slot : {2, 3})
            if (Random(100) < std::max(w * 15, 60)) KnockOutSlot(t, slot);
        CrewLosses(h, crewChance, 6);
        break;
    case kAreaSideHull:
    case kAreaRearHull: {
        const bool side = h.area == kAreaSideHull;
        if (!HullStops(h, w * 5 + (side ? 10 : 15), side)) {
            for (int slot : {2, 3})
                if (Random(100) < w * 15) KnockOutSlot(t, slot);
            CrewLosses(h, crewChance, Random(5) + 4);
        }
        break;
    }
    default: // the turret
        if (Random(100) < std::max(w * 15, 60)) MainGunHit(h, false);
        if (Random(100) < std::max(w * 15, 60)) KnockOutSlot(t, 1);
        CrewLosses(h, crewChance, 6);
        break;
    }
    if (!h.hidden) view::ContinueText("*");
    // A hit that stopped the vehicle has already added one in HullStops, so it costs two points in
    // all.
    ++t.damage;
}

// Step 31: a vehicle left without men is a wreck.
void WreckIfCrewless(const Hit& h) {
    const UnitRecord& t = gUnit[h.target];
    if (t.men == 0) {
        PlayRecordedSound(kSoundWreck);
        CrewBailOut(h.target, h.warhead);
        LeaveWreck(h.target, kWreckInWater);
        view::ShowCursorHex();
        Destroyed(h);
        DestroyUnit(h.target, 1, h.firer);
        SuppressPassengersOfDestroyed(h.target);
    }
    if (!h.hidden) {
        view::Refresh();
        WaitMessageDelay();
    }
}

// Steps 29 - 31: the round got through (or struck the running gear).
void Penetrated(Hit& h) {
    UnitRecord& t = gUnit[h.target];
    if (!h.hidden) PlayRecordedSound(kSoundPenetration);
    // An abandoned vehicle is finished without any further test; the men are counted before they
    // are cleared.
    if (t.status >= kStatusAbandoned) {
        gLoc[h.target].hidden = 0;
        AddMenLost(t, t.men);
        t.men = 0;
        t.status = kStatusDestroyed;
        return;
    }
    view::PutCursorOn(gLoc[h.target].x, gLoc[h.target].y);
    // k is the chance of each crew loss. Warhead 4 gives 28 + 50 = 78, halved to 39 for an HE
    // blast outside a bombardment; small HE is halved again, and 5 is the floor.
    int k = std::min(h.warhead * 7 + 50, 90);
    if (h.ammo == kAmmoHe && h.blast && !gBombardmentActive) k /= 2;
    if (h.ammo == kAmmoHe && h.warhead < 4) k /= 2;
    if (gBlastAtDistance) k = TimesFraction(k, 0.66);
    k = std::max(k, 5);
    // Strictly more than the armour is needed. A round that just equals it skips the knock-out and
    // the holing of boats and goes straight to the area effects.
    if (h.area != kAreaRunningGear && h.pen > h.armour) {
        if (t.status == kStatusReady || Random(99) > t.morale)
            AddSuppression(h.target, Random(6) + h.warhead);
        if (UnitClassMobility[t.unitClass] == kMobBoat) {
            if (BoatHoled(h, &k)) return;
        } else if (h.ammo != kAmmoHe && KnockOutTest(h)) {
            return;
        }
    }
    if (h.area == kAreaRunningGear) {
        if (h.pen > 0) {
            RunningGearEffect(h);
            return;
        }
    } else {
        AreaEffects(h, k);
    }
    WreckIfCrewless(h);
}

} // namespace

StrikePoint StrikePointOf(int part, int quadrant) {
    // Both indexes are clamped, so an odd part or quadrant still reads inside the table.
    return kStrikeTable[std::clamp(part, 0, 2)][std::clamp(quadrant, 0, 4)];
}

const char* HitAreaName(int area, bool turret) {
    return (turret ? kTurretAreaNames : kHullAreaNames)[area & 7];
}

int EffectiveArmour(int armour, int angle, int ammo, int side) {
    int q = armour;
    // HE ignores the slope. For other ammunition the thickness is worked in tenths and rounded: a
    // sloped 114 becomes 11, and a toughness of 120 percent makes that 13.
    if (ammo > 0) q = (SlopedArmourThickness(q * 10, angle) + 5) / 10;
    return q * gPref[kPrefTankTough0 + (side & 1)] / 100;
}

void ResolveHitOnUnit(int target, int weapon, int range, int ammo, int firer, int roll) {
    if (!IsUnitSlot(target) || !IsUnitSlot(firer) || !IsHitWeapon(weapon)) return;
    UnitRecord& t = gUnit[target];
    if (t.status >= kStatusDestroyed) {
        // Men still listed on a destroyed unit are booked as lost, and nothing else happens to it.
        AddMenLost(t, t.men);
        t.men = 0;
        return;
    }
    const WeaponRecord& w = WeaponRecordOf(weapon);
    // The values fill the first fields of Hit in the order they are declared, so that order must
    // not change.
    Hit h{target,   weapon, range, ammo & 3, firer, roll, gBombardmentActive ? 6 : w.warhead,
          w.warhead};
    h.blast = range == kBlastRange;
    h.hidden = gLoc[target].hidden != 0;
    if (!h.hidden) {
        view::ClearMessages();
        view::Refresh();
    }
    if (h.blast) {
        if (IsFixedWingClass(t.unitClass)) return;
        // A blast spares a helicopter about two times in three.
        if (RollDie(100) > 33 && IsHelicopterClass(t.unitClass)) return;
    }
    if (t.unitClass == kSwimmingTank && t.landingState == kSwimming) {
        SwimmingTankHit(h);
        return;
    }
    FirstSuppression(h);
    // This has to come before the switch to HEAT below, because it tests for AP.
    h.lightAt = w.weaponClass == 2 && h.warhead < 3 && w.range > 4 && h.ammo == kAmmoAp;
    if (FlameMisses(h, w)) {
        NoEffect(h);
        return;
    }
    CloseShake(h);
    LocateHit(h, w);
    // The switch must precede the armour and penetration steps, which both look up their tables by
    // ammo.
    if (h.ammo == kAmmoAp && w.pen[kAmmoAp] == kShapedChargeAp) {
        h.ammo = kAmmoHeat;
        h.heatSwitch = true;
    }
    h.blastHeat =
        h.blast && (h.ammo == kAmmoAp || w.weaponClass == kClusterBomb || gBombardmentActive);
    if (OnlySplinters(h)) {
        NoEffect(h);
        return;
    }
    const StrikePoint sp = StrikePointOf(h.part, h.quadrant);
    h.area = sp.area;
    h.location = sp.location;
    RunningGear(h);
    if (h.blast && t.status == kStatusReady) AddSuppressionIfReady(target, 1);
    BlastFromAbove(h);
    if (!ArmourAtStrike(h, w)) return;
    if (IsFortificationClass(t.unitClass)) {
        const int first = Random(10);
        // The bonus favours distance: at range 3 it comes up one time in five. It is added before
        // EffectiveArmour, so slope and toughness scale it too.
        if (first < Random(range + 2) && roll < 70) h.armour += 15;
    }
    h.armour = EffectiveArmour(h.armour, h.angle, h.ammo, t.side);
    RollShotPenetration(h, w);
    MarginalResults(h);
    view::ClearMessages();
    view::SetInk(kHitMessageInk);
    WeakPoint(h);
    Report(h);
    if (RadarHit(h)) return;
    if (FortificationCasualties(h)) return;
    if (SoftVehicleHit(h)) return;
    // A running gear hit passes on even when the armour held, and RunningGearEffect judges it by
    // its own draws.
    if (h.pen < h.armour && h.area != kAreaRunningGear) {
        NoEffect(h);
        return;
    }
    Penetrated(h);
    view::SetInk(kHitNormalInk);
}
