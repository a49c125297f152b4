/*
 * Brings down one side's parachuting units in two stages: the whole side first sinks by two steps
 * of altitude, then each unit in turn touches down. A touchdown on land weighs visibility, class,
 * ground and obstacles into a risk, rolls against it, and lets the gap between risk and roll set
 * the loss of men. The landingState field drives the sequence: 1 means still hanging, and touching
 * down on the map sets it to 0. Mines and wire come last, for the men who are left.
 */
#include "combat/rules/landingcasualties.h"

#include "combat/rules/destruction.h"
#include "combat/rules/flightsupport.h"
#include "combat/rules/hiteffects.h"
#include "combat/rules/landingrisk.h"
#include "combat/rules/messagedelay.h"
#include "combat/rules/spotting.h"
#include "combat/rules/strengthicons.h"
#include "combat/rules/suppression.h"
#include "data/battleview.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "orders/rules/mines.h"
#include "orders/rules/movehazards.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"

#include <algorithm>

namespace {

constexpr int kCrewClass = 54, kHqClass = 55, kAmmoCarrier = 56, kAirborneLightTank = 175;
constexpr int kInfantry = 4;
constexpr int kBurningSprite = 1467;
// The values follow the member order of LandingGroundWeights, so trees cost 70 and a hedgerow 5; a
// hex with both adds 75.
constexpr LandingGroundWeights kJumpGround{15, 25, 5, 20, 50, 70, 70};

bool IsTrainedJumper(int c) {
    return (c >= 96 && c <= 101) || (c >= 141 && c <= 144) || c == 173 || c == 184 || c == 212;
}

// Takes in every trained jumper and adds classes such as the airborne light tank, which pay the
// untrained surcharge yet may still have their risk cut by experience.
bool ExperienceSoftensJump(const UnitRecord& u) {
    const int c = u.unitClass;
    return c == 45 || (c >= 96 && c <= 101) || (c >= 141 && c <= 144) || c == 173 ||
           c == kAirborneLightTank || c == 184 || c == 212 || c == 215 || c == 217 || c == 248 ||
           (c == kAmmoCarrier && u.men == 1);
}

bool LastManMaySurvive(int c) {
    return c == 45 || c == 101 || c == 142 || c == 143 || c == 147 || c == 215 || c == 217 ||
           c == 248;
}

void Descend(int side) {
    for (int pass = 0; pass < 2; ++pass)
        for (int u = 0; u < gUnitCount; ++u) {
            UnitRecord& j = gUnit[u];
            if (!j.inUse || j.side != side || j.landingState != 1) continue;
            j.airborne = 1;
            // Each pass keeps four fifths, rounded down: 10 becomes 8, then 6, and 1 becomes 0.
            const int a = int(gLoc[u].altitude * 0.8);
            gLoc[u].altitude = int16_t(a < 1 ? 0 : a);
            UpdateSpotting(u, kSpotAfterMove, 0);
        }
}

struct LandingRoll {
    // A die d at or above the risk r is a safe landing; otherwise the gap r - d tells how bad it
    // is.
    int r = 0, d = 0;
};

} // namespace

int JumpLandingRisk(const UnitRecord& j, int x, int y) {
    const int visibility = gScenario.visibility;
    const int category = UnitClassCategory[j.unitClass];
    const bool lonePorter = j.unitClass == kAmmoCarrier && j.men == 1;
    int r = 5;
    // The two visibility steps add up: at 5 both apply for 25, at 8 only the second for 10.
    if (visibility < 6) r += 15;
    if (visibility < 10) r += 10;
    if (!IsTrainedJumper(j.unitClass)) {
        r += 15;
        // The lone porter is tested first so that its own 1 replaces the surcharge of its
        // category; a category not named here, infantry included, pays the plain 15.
        if (lonePorter)
            r += 1;
        else if (category == 5)
            r += 5;
        else if (category == 3)
            r += 10;
        else if (category == 1 || category == 2 || category == 6)
            r += 20;
    }
    r += LandingGroundRisk(x, y, kJumpGround);
    if (HexAt(x, y).flags & kHexSlope) r += 10;
    // Wire is left out of the risk because Touchdown rolls for it separately once the unit is
    // down.
    r += LandingObstacleRisk(x, y, false);
    return r;
}

namespace {

LandingRoll JumpRisk(const UnitRecord& j, int x, int y) {
    const int category = UnitClassCategory[j.unitClass];
    const bool lonePorter = j.unitClass == kAmmoCarrier && j.men == 1;
    LandingRoll roll;
    int& r = roll.r;
    r = JumpLandingRisk(j, x, y);
    // An infantry risk of 60 with four men becomes 45 if experience softens it, then 22 by the
    // halving below.
    if (ExperienceSoftensJump(j) && Random(100) < SofteningChance(j.experience)) r = int(r * 0.75);
    if (category == kInfantry && (j.men < 5 || j.unitClass == kHqClass)) r = int(r * 0.5);
    r = std::max(r, 1);
    // The cap comes after both cuts and leaves infantry a chance on the worst hex; other
    // categories can keep a risk above 100.
    if (category == kInfantry) r = std::min(r, 85);
    roll.d = RollDie(100);
    if (lonePorter) {
        roll.r = 0;
        roll.d = 99; // a lone porter always comes down safely
    }
    return roll;
}

// The men the landing costs the unit.
int LandingCasualties(UnitRecord& j, const LandingRoll& roll) {
    if (roll.d >= roll.r) return 0;
    int k;
    // Risk 70 against a die of 40 is a gap of 30 and costs a few men at most; a die of 20 makes it
    // 50 and adds a draw on a third of the men.
    if (roll.r - roll.d < 35) {
        if (j.men < 3)
            k = Random(99) >= 80 ? 1 : 0;
        else
            k = RollDie(2);
        k = std::min<int>(k, j.men);
        j.men = uint8_t(j.men - k);
        j.menLost = uint8_t(j.menLost + k);
        if (j.men == 0 && RollDie(3) == 1) {
            j.men = 1;
            --k;
            j.menLost = uint8_t(j.menLost - 1);
        }
    } else {
        // The die first, then the share of the men: two draws in a fixed order.
        k = RollDie(2);
        k = std::min<int>(k + Random(j.men / 3), j.men);
        j.men = uint8_t(j.men - k);
        j.menLost = uint8_t(j.menLost + k);
    }
    // A further chance after either branch, for a few classes only; the man given back comes off
    // both k and menLost.
    if (j.men == 0 && LastManMaySurvive(j.unitClass) && RollDie(2) == 1) {
        j.men = 1;
        --k;
        j.menLost = uint8_t(j.menLost - 1);
    }
    return k;
}

// An Abandoned vehicle dropped without crew: wrecked or damaged by a bad
// landing, always lost in water.
void LandVehicle(int u, const LandingRoll& roll, bool water) {
    UnitRecord& j = gUnit[u];
    int r = roll.r;
    if (j.unitClass == kAirborneLightTank) r /= 2;
    // Water skips this test and the draw below, since no landing roll was made for it.
    if (!water && roll.d >= r) return;
    if (water || Random(99) > 75) {
        DestroyUnit(u, 1, -1);
        FlightLine(12, 4, "%.15s was destroyed on landing", j.name);
    } else {
        FlightLine(12, 4, "%.15s was damaged on landing", j.name);
        SetUnitFxSprite(u, kFlightWreckSprite, 0);
        j.speed = 0;
    }
    view::Wait(250);
}

void Touchdown(int u) {
    UnitRecord& j = gUnit[u];
    ObjectLocation& l = gLoc[u];
    const int x = l.x, y = l.y;
    // A unit off the map leaves here, before its coordinates are used to look up the hex, its
    // mines and its wire.
    if (!InFlightArea(x, y)) {
        RemoveObject(u); // came down off the map
        return;
    }
    l.sprite[0] = j.keptSprite[0];
    l.sprite[1] = j.keptSprite[1];
    j.keptSprite[0] = j.keptSprite[1] = 0;
    j.landingState = 0;
    j.airborne = 0;
    l.altitude = 0;
    UpdateUnitDamageIcon(int16_t(u));
    FollowAircraft(x, y);
    view::ClearMessages();
    view::SetInk(kFlightMessageInk);

    const bool water = (HexAt(x, y).flags & kHexWater) != 0;
    LandingRoll roll;
    int k = 0;
    if (water) {
        k = j.men;
        j.men = 0;
        j.menLost = uint8_t(j.menLost + k);
    } else {
        roll = JumpRisk(j, x, y);
        k = LandingCasualties(j, roll);
    }
    if (j.unitClass == kCrewClass) AddSuppressionIfReady(u, 15);
    if (j.status == kStatusAbandoned && j.motorised) {
        LandVehicle(u, roll, water);
    } else if (k == 0) {
        FlightLine(12, 4, "%.15s lands ", j.name);
        view::Wait(200);
    } else {
        j.damage = int16_t(k);
        FlightLine(12, 4, "%.15s takes %d casualties on landing", j.name, k);
        view::Wait(250);
    }
    UpdateUnitDamageIcon(int16_t(u));
    // An abandoned vehicle is left out because LandVehicle has already settled its fate.
    if (j.men == 0 && j.status != kStatusAbandoned && j.status < kStatusDestroyed && j.inUse) {
        DestroyUnit(u, 1, -1);
        if (j.motorised && j.unitClass != kAmmoCarrier) SetUnitFxSprite(u, kBurningSprite, 3);
    }
    CheckDemolitions(x, y, u);
    const int i = HexIndex(x, y);
    // The hex's mines and wire are rolled for even when nobody is left to
    // meet them.
    if (gMine[i] && Random(100) > 51 && j.men > 0) MinefieldEffects(x, y, u);
    if (gWire[i] && Random(100) > 25 && j.men > 0) WireCrossingCasualties(80, u);
    view::RefreshPane(kViewMessagePane);
    view::SetInk(kFlightNormalInk);
    WaitMessageDelay();
    UpdateSpotting(u, kSpotAfterMove, 0);
}

} // namespace

void ResolveLandingCasualties(int side) {
    Descend(side);
    for (int u = 0; u < gUnitCount; ++u) {
        const UnitRecord& j = gUnit[u];
        if (j.inUse && j.side == side && j.landingState == 1) Touchdown(u);
    }
}
