#include "combat/rules/airtargets.h"

#include "combat/rules/combatflags.h"
#include "combat/rules/firecommand.h"
#include "combat/rules/proximity.h"
#include "combat/rules/sight.h"
#include "combat/rules/targetrules.h"
#include "data/maprecords.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "data/visibility.h"
#include "orders/rules/occupancy.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mapmodel/lineofsight.h"
#include "platform/random.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kSightHexes = 15;
constexpr int kSightBudget = 30;
constexpr int kConeDegrees = 10;
constexpr int kCrewClass = 54;
constexpr int kAmmoCarrierClass = 56;
constexpr int kNoScore = 9999;
constexpr int kWorstTakenScore = 998;
constexpr uint32_t kBridges = kHexWoodenBridge | kHexStoneBridge;

bool IsWaterborne(int unitClass) {
    const int m = UnitClassMobility[unitClass];
    return m == kMobBoat || m == kMobAssaultBoat || m == kMobAmphibious;
}

bool InPlay(const UnitRecord& r) {
    return r.status < kStatusAbandoned;
}

// Guns, carriers of heavy weapons and ammunition draw the pilot a little more.
bool IsPreferredTarget(int unitClass) {
    return ClassIn(unitClass, {22, 37, 36, 48, 128, 181, 8, 14, 107, 57, 137}) ||
           UnitClassCategory[unitClass] == kCatGun || unitClass == kAmmoCarrierClass;
}

int Truncated(int score, double factor) {
    return int(score * factor);
}

// The planned target at the mission hex, kept or dropped by the pilot's
// judgement and what its spotter can tell; -1 when dropped.
int KeepPlannedTarget(int u, int tx, int ty) {
    const UnitRecord& a = gUnit[u];
    const int s = a.spotter;
    const bool spotter = s > 0 && IsLiveUnit(s);
    const int g = spotter ? CanSee(s, u, VisionRange(s)) : kNotSeen;
    int t = FindUnitAtHex(tx, ty);
    // With no unit at the hex, or one dropped at sight, the pilot draws nothing.
    if (t < 0) return -1;
    const UnitRecord& r = gUnit[t];
    const bool unsuitable = gLoc[t].side == gLoc[u].side && IsWaterborne(r.unitClass);
    const int category = UnitClassCategory[r.unitClass];
    if (r.status > kStatusPinned || category == kCatInfantry || category == kCatSupport) return -1;
    if (Random(100) < a.experience + 50 || gStandoffAttack) return t;
    if (spotter && ReadyOrPinned(gUnit[s]) && g < kNotSeen && Random(100) <= gUnit[s].experience &&
        !gLoc[t].hidden && !unsuitable && ReadyOrPinned(r))
        return t;
    return -1;
}

// Whether the pilot weighs unit i at all (draws as the rules of a candidate ask).
bool IsCandidate(int u, int i) {
    const UnitRecord& c = gUnit[i];
    const ObjectLocation& l = gLoc[i];
    // The aircraft itself is never a candidate: it would send itself at
    // the edge hex it has just come in over.
    if (i == u || !c.inUse || c.offMapClass != 0 || c.offMapNow || c.unitClass == kCrewClass ||
        !IsAirHexOnMap(l.x, l.y) || !InPlay(c))
        return false;
    const bool own = l.side == gLoc[u].side;
    const int mobility = UnitClassMobility[c.unitClass];
    if (own && IsWaterborne(c.unitClass) && Random(100) > 15) return false;
    if (mobility == kMobAssaultBoat && gStandoffAttack) return false;
    if (own && Random(100) > 15) return false;
    if (l.hidden && mobility == kMobFoot) return Random(99) > 80 && !own;
    return true;
}

// The candidate's score from the mission hex (lower is better), kNoScore
// beyond the search radius.
int CandidateScore(int u, int i, int tx, int ty, int radius) {
    const UnitRecord& c = gUnit[i];
    const int d = AirHexDistance(tx, ty, gLoc[i].x, gLoc[i].y);
    if (d > radius) return kNoScore;
    int f = c.size > 1 ? 3 : 15;
    const Proximity p = ProximityScores(u, i);
    f = std::max(1, f + p.own - p.enemy);
    if (IsFortificationClass(c.unitClass)) f = 1;
    int score = f * d;
    if (IsPreferredTarget(c.unitClass) && Random(99) > 70)
        score = Truncated(score, 0.666);
    else if (UnitClassCategory[c.unitClass] == kCatSoft && Random(99) > 80)
        score = Truncated(score, 0.666);
    if (c.hexesMoved >= 6 && Random(99) > 50) {
        score = Truncated(score, 0.66);
        if (c.hexesMoved >= 10) score = Truncated(score, 0.66);
    }
    return score;
}

} // namespace

bool IsAirHexOnMap(int x, int y) {
    return IsHexInTables(x, y);
}

int AirHexDistance(int x1, int y1, int x2, int y2) {
    if (!IsAirHexOnMap(x1, y1) || !IsAirHexOnMap(x2, y2)) return kOffMapDistance;
    return HexDistance(x1, y1, x2, y2);
}

void ComputeAircraftVisibility(int u) {
    if (u < 0 || u >= gUnitCount || u >= kMaxUnits) return;
    std::memset(gLosList[u], 0, sizeof gLosList[u]);
    const ObjectLocation& a = gLoc[u];
    if (!IsAirHexOnMap(a.x, a.y)) return;
    const int eye = UnitEyeHeight(u);
    for (int i = 0; i < gUnitCount; ++i) {
        const ObjectLocation& l = gLoc[i];
        if (i == u || !gUnit[i].inUse || l.hidden) continue;
        if (AirHexDistance(a.x, a.y, l.x, l.y) >= kSightHexes) continue;
        if (HasLineOfSight(a.x, a.y, l.x, l.y, eye, UnitEyeHeight(i), kSightBudget,
                           HasEnhancedSight(u, i)) < 0)
            continue;
        if (AngleDifference(BearingBetweenHexes(a.x, a.y, l.x, l.y), gUnit[u].hullFacing) >
            kConeDegrees)
            continue;
        gLosList[u][i] = 1;
    }
}

void ChooseAirAttackTarget(int u) {
    if (!IsLiveUnit(u)) return;
    UnitRecord& a = gUnit[u];
    int radius = 20;
    if (Random(150) > a.experience) radius += 5 + Random(10);
    const int tx = a.missionX, ty = a.missionY;
    const int t = KeepPlannedTarget(u, tx, ty);

    // Over a bridge the aircraft goes for the unit on it, or the bridge itself.
    if (HexAt(tx, ty).flags & kBridges) {
        if (t >= 0) {
            a.target = int16_t(t);
            gLoc[t].hidden = 0;
            gLosList[u][t] = 1;
        } else {
            a.target = kOrderAreaFire;
        }
        if (gStandoffAttack) FireUnitWeapons(u, -1);
        return;
    }

    const int s = a.spotter;
    if (s > 0 ? Random(100) > (IsUnitSlot(s) ? gUnit[s].experience : 0) : Random(100) > 50)
        radius *= 2;
    int best = kNoScore, winner = -1;
    for (int i = 0; i < gUnitCount; ++i) {
        if (!IsCandidate(u, i)) continue;
        const int score = CandidateScore(u, i, tx, ty, radius);
        if (score < best) {
            best = score;
            winner = i;
        }
    }
    if (winner >= 0 && best <= kWorstTakenScore) {
        a.missionX = uint8_t(gLoc[winner].x);
        a.missionY = uint8_t(gLoc[winner].y);
    }
}
