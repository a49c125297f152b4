/*
 * Turns the hits on a soft unit into casualties, suppression and the reaction of the survivors.
 * ApplyHitsToSoftTarget drives it all: losses are computed, adjusted by range and class and taken
 * off, and then the unit is destroyed, pulls back, disperses, loses its mobility or hits the deck.
 * Each step reads the men, damage and suppression left by the one before, so the order cannot be
 * changed freely. Reactions to direct fire also raise gStopFiring and gInterruptFlag; area fire
 * leaves them alone in the pull-back and deck steps.
 */
#include "combat/rules/softhits.h"

#include "combat/rules/casualties.h"
#include "combat/rules/combatflags.h"
#include "combat/rules/combatmath.h"
#include "combat/rules/destruction.h"
#include "combat/rules/hiteffects.h"
#include "combat/rules/hitreport.h"
#include "combat/rules/messagedelay.h"
#include "combat/rules/opfire.h"
#include "combat/rules/retreat.h"
#include "combat/rules/rout.h"
#include "combat/rules/shots.h"
#include "combat/rules/smoke.h"
#include "combat/rules/strengthicons.h"
#include "combat/rules/suppression.h"
#include "combat/rules/targetrules.h"
#include "combat/rules/transports.h"
#include "data/battleview.h"
#include "data/maprecords.h"
#include "data/rules/unitrules.h"
#include "data/scenario.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/moveunit.h" // hit infantry may fall back
#include "orders/rules/orderservices.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"
#include "platform/recorder.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kRiderHitCause = 13;
constexpr int kBombardOrder = 1001;
constexpr int kCrewClass = 54;
constexpr int kBurningWreck = 1467;
constexpr int kStoppedSprite = 1483;
constexpr int kSinkingSprite = 1490;
constexpr int kSoundWreck = 4;
// HitTheDeck tests these together: one matching bit in the hex's flags is enough to give cover.
constexpr uint32_t kCoverFlags = 0x1 | 0x4 | 0x10 | 0x20 | 0x400 | 0x1000 | 0x2000 | 0x20000 |
                                 0x40000 | 0x80000 | 0x100000 | 0x200000 | 0x40000000;

bool IsFootOrSupport(int unitClass) {
    const int category = ClassCategoryOf(unitClass);
    return category == kCatInfantry || category == kCatSupport;
}

// Extra losses at close quarters by the attacker's class and nation; each
// line is tried only when the lines before it added nothing.
int MeleeExtraLosses(const UnitRecord& a) {
    const int c = a.unitClass;
    // A failed roll for the class falls through to the nation lines. Those end the search with a
    // single roll, whose true or false becomes 1 or 0 extra losses.
    if (ClassIn(c, {75,  79,  83,  84,  85,  86,  87,  88,  96,  98,  99,  100, 101, 111,
                    117, 118, 141, 142, 145, 146, 176, 177, 212, 217, 219, 245, 246}))
        if (RollDie(3) == 1) return 1;
    if (ClassIn(c, {3, 148, 149, 211, 227, 229}) && RollDie(3) > 1)
        return c == 148 && RollDie(3) > 1 ? 2 : 1;
    const int nation = gScenario.nation[a.side == 1 ? 1 : 0];
    if (nation == 5 || nation == 15) return RollDie(4) == 1;
    if (nation == 12 || nation == 34) return RollDie(10) == 1;
    if (ClassIn(nation, {7, 11, 13, 16, 18, 30, 35})) return RollDie(6) == 1;
    return RollDie(8) == 1;
}

// Steps 8.1 - 8.4: distance, snipers and melee change the losses of direct fire.
int AdjustForRangeAndSkill(int unit, const UnitRecord& a, int d, int n) {
    UnitRecord& u = gUnit[unit];
    if (d > 3) {
        // n is both the count and the limit, so a loss spared also shortens the loop: with 3
        // losses and the first spared, just one more roll follows.
        for (int i = 0; i < n; ++i)
            if (RollDie(3) == 1) --n;
        if (d > 6 && n > 1) {
            // Attackers of the listed classes keep their full losses at long range and add
            // suppression; against others one more loss may be spared.
            if (ClassIn(a.unitClass, {4, 45, 143, 144, 147, 193, 194, 215, 233, 241, 248}))
                AddSuppression(unit, RollDie(2));
            else if (RollDie(2) == 1)
                --n;
        }
    }
    if (IsSniperClass(u.unitClass)) {
        // A sniper usually escapes without loss from anything but another sniper, which suppresses
        // it instead and leaves the losses as they are. Snipers also skip the melee branch.
        if (RollDie(3) != 1) {
            if (IsSniperClass(a.unitClass))
                AddSuppression(unit, RollDie(8) + 4);
            else
                n = 0;
        }
    } else if (d < 1 && ClassCategoryOf(a.unitClass) == kCatInfantry) {
        // m remembers the count before melee, so the message names just the extra casualties.
        const int m = n;
        n += MeleeExtraLosses(a);
        if (n > m) {
            HitMessage(18, 4, "%.15s cause %d casualties to %.15s in melee", a.name, n - m, u.name);
            view::Wait(1000);
        }
    }
    return std::max(n, 0);
}

// Step 9: guns, large units and thrown-off riders lose more.
int ExtraLosses(const UnitRecord& u, bool riders, int n) {
    const int category = ClassCategoryOf(u.unitClass);
    if (category == kCatGun || category == kCatSupport) {
        // Guns and support units can lose up to three more here, the last two being rolled for
        // only when the first die succeeds.
        if (RollDie(3) == 1) {
            ++n;
            for (int i = 0; i < 2; ++i)
                if (RollDie(3) == 1) ++n;
        }
    }
    // Bigger units are hit harder: with 20 men a draw above 50 adds a loss, with 14 men it takes
    // one above 56.
    if ((category == kCatGun || IsFootOrSupport(u.unitClass)) && u.men > 13 &&
        Random(99) > 70 - u.men) {
        ++n;
        if (Random(99) > 66) ++n;
    }
    if (riders && u.men > 3)
        for (int i = 0; i < 2; ++i)
            if (Random(99) > 66) ++n;
    return n;
}

void DestroySoftTarget(int unit, int attacker) {
    UnitRecord& u = gUnit[unit];
    // The crew gets its chance to leave before DestroyUnit is called.
    CrewBailOut(unit, 50);
    if (!gLoc[unit].hidden) {
        HitMessage(300, 22, " %.15s DESTROYED    ", u.name);
        WaitMessageDelay();
    }
    const int mobility = UnitClassMobility[u.unitClass];
    const bool stays = ClassIn(u.unitClass, {49, 187, 188});
    // Vehicles leave a burning wreck. Foot units and the three listed classes lose their second
    // sprite instead, and class 109 is given the stopped one.
    if (mobility != kMobFoot && !stays) {
        SetUnitFxSprite(unit, kBurningWreck, 3);
        view::ShowCursorHex();
        PlayRecordedSound(kSoundWreck);
        view::Wait(500);
    } else if (u.unitClass == 109) {
        SetUnitFxSprite(unit, kStoppedSprite, 0);
        view::ShowCursorHex();
        view::Wait(500);
    } else {
        gLoc[unit].sprite[1] = -1;
    }
    DestroyUnit(unit, 1, attacker);
    const bool boat =
        mobility == kMobBoat || mobility == kMobAssaultBoat || mobility == kMobAmphibious;
    if (boat && HexAt(gLoc[unit].x, gLoc[unit].y).height >= -1)
        SetUnitFxSprite(unit, kSinkingSprite, 0);
    else
        SuppressPassengersOfDestroyed(unit);
    // Foot, support and the listed classes are taken off the map; other vehicles are left there
    // with their wreck sprite.
    if (IsFootOrSupport(u.unitClass) || stays) RemoveObject(unit);
    SuppressPassengersOfDestroyed(unit);
}

// Step 12.3: whether the survivors pull back.
bool PullsBack(const UnitRecord& u, int n, int d) {
    const int s = u.suppression;
    // Called after the losses are taken off, so u.men is the survivors. Four lost in all with four
    // left, morale 50 and suppression 11 breaks this rule, and the unit pulls back without a roll.
    const bool holdDamage = n < 1 || u.damage < u.men || s <= u.morale / 5;
    const bool holdMen = n < 1 || n < u.men || s <= u.morale / 6;
    if (!(holdDamage && holdMen)) return true;
    // Above 74 suppression the remaining tests are skipped, and with morale up to 100 only draws
    // of 101 to 109 out of 110 send the unit back.
    if (s > 74) return Random(110) > std::max<int>(u.morale, 100);
    // The unit stays when every bracket holds. One loss passes the first on a draw of 4 or more;
    // three losses need 12, which the draw cannot reach, so under 35 hexes the unit goes.
    const int c = Random(12);
    const bool stays = (n * 4 <= c || n * 10 + 5 <= d) &&
                       (n < 1 || u.hexesMoved == 0 || Random(99) > 19 || d > 98) &&
                       (u.damage < 3 || n < 2 || s < 33 || Random(99) > 65) && Random(12) != 1;
    return !stays;
}

// Step 12.4: a foot unit that can pulls back a hex, may break and throw smoke.
void PullBack(int unit, int dir, int n, bool area, bool* cannot) {
    UnitRecord& u = gUnit[unit];
    RecordShotFired(unit, -1, 1, false);
    const bool firerFlies = IsUnitSlot(gCurrentFirer) && gCurrentFirer < gUnitCount &&
                            UnitClassMobility[gUnit[gCurrentFirer].unitClass] == kMobAir;
    // *cannot is set by the caller when there is no retreat direction, so this test must come
    // before dir is used. Fire from aircraft and area fire do not drive a unit back either.
    if (*cannot || firerFlies || area || !IsFootOrSupport(u.unitClass)) return;
    gLoc[unit].dir[0] = int16_t(dir);
    u.hullFacing = int16_t(DirectionBearing(dir));
    u.movesUsed = 0;
    // With morale 50 and 3 losses the limit is 26, so draws of 27 to 99 break the unit. A further
    // draw above 80 turns the retreat into a rout with 99 more suppression.
    if (u.status <= kStatusPinned && u.morale - n * 8 < Random(100)) {
        u.status = kStatusRetreating;
        AddSuppression(unit, Random(6) + n * 6 + 2);
        if (Random(99) > 80) {
            u.status = kStatusRouted;
            AddSuppression(unit, 99);
        }
    }
    const int oldX = gLoc[unit].x, oldY = gLoc[unit].y;
    int x = oldX, y = oldY;
    StepHex(dir, 1, &x, &y);
    // A blocked move is reported back through cannot for SurvivorsDisperse. A status already
    // changed to retreating or routed stays.
    if (!MoveUnitTowards(x, y, unit, 1, 0, 1, 0)) {
        *cannot = true;
        return;
    }
    const bool hidden = gLoc[unit].hidden;
    // Infantry that has moved may spend a smoke round on the hex it left, screening itself from
    // there. A routed or hidden unit does not.
    if (ClassCategoryOf(u.unitClass) == kCatInfantry && Random(150) < u.experience &&
        u.smokeRounds > 0 && u.status <= kStatusRetreating && !hidden) {
        --u.smokeRounds;
        view::SetShotSound(21);
        view::AnimateUnitAction(gLoc[unit].x, gLoc[unit].y, oldX, oldY, 1, 1500, -1);
        AddSmokeToHex(oldX, oldY, 75);
    }
    gInterruptFlag = 1;
    if (!hidden) view::ShowCursorHex();
    // The step back must not count as movement in later tests of hexesMoved, such as the early
    // return at the end of ApplyHitsToSoftTarget.
    u.hexesMoved = 0;
    u.lastStepDir = uint8_t(dir);
    gStopFiring = 1;
    if (!hidden) {
        HitMessage(18, 4, "%.15s PULLING BACK !!!", u.name);
        WaitMessageDelay();
    }
}

// Step 13: a hit vehicle may lose its tracks or wheels.
void MaybeImmobilise(int unit, int n) {
    UnitRecord& u = gUnit[unit];
    if (!u.motorised || u.speed == 0 || u.airborne || !u.inUse || u.men == 0) return;
    // Two losses on a vehicle with damage above 2 give 23 chances in 100. A fresh vehicle without
    // losses has 3, and the extra draw below spares it a third of the time.
    const int c = n * 5 + (u.damage > 2 ? 13 : 3);
    if (!(Random(100) < c && UnitClassMobility[u.unitClass] != kMobBoat &&
          !ClassIn(u.unitClass, {49, 187, 188}) &&
          HexAt(gLoc[unit].x, gLoc[unit].y).flags != kHexWater && !u.dugIn))
        return;
    if (c < 5 && Random(99) > 66) return;
    u.speed = 0;
    u.swimSpeed = 0;
    AddSuppressionIfReady(unit, 25);
    // A unit already worse than pinned loses crew instead, so its status is not improved to
    // pinned.
    if (u.status > kStatusPinned)
        CrewBailOut(unit, 20);
    else
        u.status = kStatusPinned;
    SetUnitFxSprite(unit, kStoppedSprite, 0);
    if (!gLoc[unit].hidden) {
        view::ShowCursorHex();
        HitMessage(18, 14, "%.15s IMMOBILISED", u.name);
        view::Wait(500);
        WaitMessageDelay();
    }
}

void ScaleSuppression(int unit, double factor) {
    UnitRecord& u = gUnit[unit];
    u.suppression = uint8_t(TimesFraction(u.suppression, factor));
    AddSuppression(unit, 0);
}

// Step 15: a foot unit under fire may hit the deck and take cover.
void HitTheDeck(int unit, const UnitRecord& a, int d, bool area, bool pulledBack) {
    UnitRecord& u = gUnit[unit];
    if (ClassIn(u.unitClass, {0, 49, 149, 182, 187, 188, 211, 227, 229, 254})) return;
    if (RollDie(5) <= 3) return;
    if (d >= 30 || RollDie(1) != 1) return;
    // Experience 60 gives a limit of 36 on a draw of 120, about three in ten. The cap of 50 keeps
    // veterans below half.
    const int limit = std::min(TimesFraction(u.experience, 0.6), 50);
    if (Random(120) >= limit) return;
    if (!gLoc[unit].hidden) {
        HitMessage(18, 4, "%.15s hits the deck", u.name);
        WaitMessageDelay();
    }
    // Going down costs two moves and ends the unit's movement, whether or not it then shakes off
    // suppression.
    u.movesUsed = uint8_t(u.movesUsed + 2);
    u.hexesMoved = 0;
    // A roll of 1 on the die calls for a second experience draw; failing it leaves the firing
    // uninterrupted and the suppression unrelieved.
    const bool skip = RollDie(2) == 1 && !(Random(120) < limit);
    if (!skip) {
        if (!area) {
            gStopFiring = 1;
            gInterruptFlag = 1;
        }
        if (u.suppression > 3 && d < 99 && Random(99) < 33) {
            u.suppression = uint8_t(u.suppression - (Random(3) + 1));
            AddSuppression(unit, 0);
        }
    }
    if (!pulledBack || area) {
        if (Random(200) < u.morale / 2 && !area) ScaleSuppression(unit, 0.9);
    }
    if (pulledBack && !area) {
        bool anyFirer = false;
        // The unit has moved by now, so this looks for enemies in its new hex. Each fit one there
        // gets a chance to fire on it, and relief from suppression is possible only when there is
        // none.
        for (int v = 0; v < gUnitCount && v < kMaxUnits; ++v) {
            const UnitRecord& r = gUnit[v];
            if (v == unit || !r.inUse || r.status > kStatusPinned || r.side == u.side ||
                r.airborne || r.unitClass == kCrewClass || gLoc[v].x != gLoc[unit].x ||
                gLoc[v].y != gLoc[unit].y)
                continue;
            anyFirer = true;
            DecideOpFire(v, unit);
        }
        if (!anyFirer && Random(200) < u.morale / 4) ScaleSuppression(unit, 0.8);
    }
    int cover = 0;
    if (HexAt(gLoc[unit].x, gLoc[unit].y).flags & kCoverFlags) {
        cover = 5;
        // Cover is worth 10 instead of 5 when the attacker is not infantry and its status is not
        // ready.
        if (ClassCategoryOf(a.unitClass) != kCatInfantry && a.status != kStatusReady) cover += 5;
    }
    if (IsSniperClass(u.unitClass) && !(RollDie(3) == 1 || area)) cover += 25;
    if (ClassIn(u.unitClass, {3, 49, 187, 188})) cover = TimesFraction(cover, 0.15);
    // Experience 60 with cover 10 needs a roll under 40 on 200. Success clears the unit's orders
    // even under area fire, but its suppression drops just under direct fire.
    if (RollDie(200) < u.experience / 2 + cover && !gLoc[unit].hidden) {
        HitMessage(18, 5, "%.15s takes cover", u.name);
        WaitMessageDelay();
        ResetUnitOrders(unit, true);
        if (!area) {
            gStopFiring = 1;
            gInterruptFlag = 1;
            ScaleSuppression(unit, 0.75);
        }
    }
}

} // namespace

// Applies one volley or blast to a unit. hitsTimes100 is the number of hits times 100, and
// attacker may be negative when no unit fired. A hard target gets suppression and nothing else;
// the losses and reactions further down are for soft ones.
void ApplyHitsToSoftTarget(int unit, int kill, int warhead, int hitsTimes100, int attacker) {
    if (unit < 0 || unit >= gUnitCount || unit >= kMaxUnits) return;
    UnitRecord& u = gUnit[unit];
    // An empty record stands in for an unknown attacker, so the steps below can read a without
    // testing for it.
    static const UnitRecord kNoAttacker{};
    const bool attackerKnown = attacker >= 0 && attacker < kMaxUnits;
    const UnitRecord& a = attackerKnown ? gUnit[attacker] : kNoAttacker;
    const ObjectLocation& by = LocationOf(attacker);
    const int d = EuclidDistance(gLoc[unit].x, gLoc[unit].y, by.x, by.y);
    bool area = a.target == kBombardOrder;
    // Taken before any suppression is added here, because the reaction test near the end compares
    // against it.
    const int suppressionBefore = u.suppression;
    const uint32_t hexFlags = HexAt(gLoc[unit].x, gLoc[unit].y).flags;

    // Riders may be thrown off the hit carrier; only open water (water and
    // nothing else, no bridge) keeps them aboard.
    if (u.passenger >= 0 && hexFlags != kHexWater && !u.protectedCarrier && !u.airborne &&
        Random(99) > 30)
        UnloadPassenger(unit, false, kill, warhead * 2, attacker);
    if (u.men == 0) return;

    if (!IsSoftTarget(unit)) {
        if (u.suppression == 0 || u.status == kStatusReady) AddSuppressionIfReady(unit, 10);
        if (u.morale < 15) AddSuppression(unit, 5);
        if (d <= 2) AddSuppressionIfReady(unit, 10);
        return;
    }
    AddSuppressionIfReady(unit, 5);
    if (!gAreaFireActive) AddSuppression(unit, 3);
    if (u.morale < 15 || u.experience < 15) AddSuppression(unit, 3);

    int n = ComputeCasualties(unit, warhead, kill, hitsTimes100);
    const bool riders = u.hitCause == kRiderHitCause;
    // Thrown-off riders are handled like area fire, so range, sniper and melee adjustments and the
    // pull-back are skipped. Eight men lose 2 more from the remainder by three, nine lose none.
    if (riders) {
        area = true;
        if (u.men > 2) n += u.men % 3;
        if (Random(u.experience) < 15) n += Random(kill + 1);
    }
    const int category = ClassCategoryOf(u.unitClass);
    if (!area && n > 0 && category != kCatGun && category != kCatSupport)
        n = AdjustForRangeAndSkill(unit, a, d, n);
    if (n > 0) n = ExtraLosses(u, riders, n);

    if (n < 1) {
        AddSuppression(unit, 1);
    } else {
        AddSuppression(unit, n * 5);
    }
    // Suppression grows faster than losses: 3 losses add 15, then 6 and 5, and 3 more within one
    // hex, 29 in all.
    if (n > 1) {
        AddSuppression(unit, n * 2);
        AddSuppression(unit, 5);
        if (d < 2) AddSuppression(unit, n);
    }

    // Besides losing all its men, a vehicle hit at least once can be destroyed outright: warhead 6
    // gives 48 chances in 100. Returning here keeps the later steps away from a destroyed unit.
    if (n >= u.men || (u.vehicle && hitsTimes100 > 99 && Random(100) < warhead * 8)) {
        DestroySoftTarget(unit, attacker);
        return;
    }

    bool pulledBack = false;
    if (n > 0 || u.suppression > 75) {
        if (n > 0) {
            // The check above ensures n is below u.men, so at least one man is left and the byte
            // cannot wrap.
            u.men = uint8_t(u.men - n);
            u.damage = int16_t(u.damage + n);
            u.menLost = uint8_t(std::min(u.menLost + n, 255));
            RecordShotFired(unit, -1, n / 2, false);
            u.shotsThisTurn = 0;
            if (u.landingState != 1) UpdateUnitDamageIcon(int16_t(unit));
            view::ShowCursorHex();
            if (!gLoc[unit].hidden) {
                if (n == 1)
                    HitMessage(300, 24, " %d CASUALTY  (%d)    ", n, u.damage);
                else
                    HitMessage(300, 24, " %d men are CASUALTIES  (%d)   ", n, u.damage);
                WaitMessageDelay();
            }
        }
        // A gun can never pull back, whatever the direction. PullBack may set the same flag when
        // the move fails, and SurvivorsDisperse then gets the final answer.
        const int dir = RetreatDirection(unit);
        bool cannot = dir == kNoRetreat || category == kCatGun;
        // Dug-in units leave their position only when the attacker is within one hex. Aircraft and
        // units in landing state 1 do not pull back at all.
        if (UnitClassMobility[u.unitClass] != kMobAir && u.landingState != 1 &&
            PullsBack(u, n, d) && (!u.dugIn || d < 2)) {
            pulledBack = true;
            PullBack(unit, dir, n, area, &cannot);
        }
        SurvivorsDisperse(unit, attacker, cannot);
    }

    // Runs for every survivor, even without losses, since damage from earlier hits can still cost
    // it its tracks.
    MaybeImmobilise(unit, n);

    // A unit that lost nobody, did not move and gained 5 suppression or less takes the fire
    // without reacting.
    if (u.suppression - suppressionBefore <= 5 && n <= 0 && u.hexesMoved == 0) return;
    if (!IsFootOrSupport(u.unitClass) || u.men == 0) return;
    if ((u.landingState >= 1 && u.landingState <= 3) || u.status > kStatusRetreating) return;
    if (ClassIn(u.unitClass, {3, 148, 150})) return;
    HitTheDeck(unit, a, d, area, pulledBack);
}
