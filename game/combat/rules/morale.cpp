/*
 * Works out how units shake off suppression: by themselves, through leaders and by taking cover.
 * MoraleRecovery walks one side and gives units on the map a new suppression from their cover,
 * fire, command and neighbours; the status that follows decides whether a stuck unit is given up.
 * Rally instead tries up to three leaders for one unit, spending points that are counted in each
 * leader's rallyUsed, and TakeCover rolls for a unit going to ground. Recovery runs in slot order,
 * so a unit sees the already updated status of friends in lower slots.
 */
#include "combat/rules/morale.h"

#include "battle/rules/forcestate.h"
#include "battle/rules/turnrecorder.h"
#include "combat/rules/abandon.h"
#include "combat/rules/combatmath.h"
#include "combat/rules/hitreport.h"
#include "combat/rules/messagedelay.h"
#include "combat/rules/recrew.h"
#include "combat/rules/suppression.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/formation.h"
#include "data/leader.h"
#include "data/leadernames.h"
#include "data/maprecords.h"
#include "data/rules/unitrules.h"
#include "data/scenario.h"
#include "data/tilelayers.h"
#include "data/unitclass.h"
#include "data/unitrecord.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/random.h"

#include <algorithm>

namespace {

constexpr int kBurningHex = 101;
constexpr int kWaterTerrain = 40;
constexpr int kCompanyRange = 7;
constexpr int kRallyRange = 6;
constexpr int kInContact = 2;
constexpr int kMinRallySuppression = 2;

uint8_t MobilityOf(const UnitRecord& u) {
    return UnitClassMobility[u.unitClass];
}

// A leader index inside the live unit slots, else none.
bool IsLiveLeader(int leader) {
    return leader >= 0 && leader < gUnitCount && leader < kMaxLeaders;
}

// The terrain id of the unit's hex; a hex outside the map reads as 0.
int TerrainIdAt(int x, int y) {
    return IsHexInTables(x, y) ? gTerId[HexIndex(x, y)] : 0;
}

// Cover of the unit's hex (step 5): a carried unit counts as under cover.
int AfterCover(const UnitRecord& u, int unit, int s) {
    const uint32_t flags = HexAt(gLoc[unit].x, gLoc[unit].y).flags;
    const bool carried = u.carrier >= 0;
    const bool hidden = gLoc[unit].hidden != 0;
    // The first matching tier wins, so a dug-in unit in a wood takes only the 0.55, not the 0.9 as
    // well.
    if (u.dugIn || (flags & kHexTrench)) return TimesFraction(s, carried || hidden ? 0.33 : 0.55);
    if (carried || (flags & (kHexStoneBuilding | kHexRough | kHexImpassable)))
        return TimesFraction(s, carried || hidden ? 0.5 : 0.66);
    if (flags & (kHexTrees | kHexWoodenBuilding)) return TimesFraction(s, hidden ? 0.75 : 0.9);
    // This can fall below zero; RecoveredSuppression lifts it back to 0 after the later steps.
    return hidden ? s - 6 : s;
}

// Fire in the unit's hex (step 7): more suppression, and a man may be lost.
int AfterBurningHex(UnitRecord& u, int unit, int s) {
    if (u.carrier >= 0 || u.airborne || HexAt(gLoc[unit].x, gLoc[unit].y).smoke != kBurningHex)
        return s;
    s += 15;
    // The chance uses the raised value: suppression 25 becomes 40, which is 40 in 200. The test on
    // men keeps the byte from wrapping below 0.
    if (MobilityOf(u) == kMobFoot && u.men > 0 && Random(200) < s) {
        u.men = uint8_t(u.men - 1);
        u.damage = int16_t(u.damage + 1);
        u.menLost = uint8_t(std::min(u.menLost + 1, 255));
    }
    return s;
}

// Friends around the unit (step 9); `supported` tells whether any stands by it.
int AfterCompany(const UnitRecord& u, int unit, int side, int s, bool* supported) {
    // A carried unit takes a flat 10 off and skips the neighbours altogether.
    if (u.carrier >= 0) {
        *supported = true;
        return s - 10;
    }
    // Neither the unit nor a unit measured below rides a carrier, so each is
    // measured from its own hex (as UnitDistance would), the unit's read once.
    const ObjectLocation& at = gLoc[unit];
    const int ux = at.x, uy = at.y;
    for (int j = 0; j < gUnitCount && j < kMaxUnits; ++j) {
        const UnitRecord& o = gUnit[j];
        if (j == unit || !o.inUse || o.offMapNow || o.side != side) continue;
        // A passenger of this unit helps at once, whatever its status; units riding anything else
        // are passed over below.
        if (o.carrier == unit) {
            --s;
            *supported = true;
            continue;
        }
        if (o.carrier >= 0) continue;
        const ObjectLocation& there = gLoc[j];
        const int d = MeasuredHexDistance(ux, uy, there.x, there.y);
        const int st = o.status;
        const bool near = d < kCompanyRange;
        if (near && st == kStatusReady) *supported = true;
        // Tested before the routed penalty, so that routed men on foot do not shake a unit of
        // higher mobility than wheeled.
        if (MobilityOf(u) > kMobWheeled && MobilityOf(o) == kMobFoot && st == kStatusRouted)
            continue;
        if (near && st >= kStatusRouted) {
            // Friends stop helping a foot unit once it is low enough: with 8 men the limit is 6,
            // so at 7 one more ready friend counts and the next does not. It is checked against
            // the running value, so slot order matters.
            ++s;
        } else if (MobilityOf(u) == kMobFoot && s <= 14 - int(u.men)) {
            // The more suppressed the unit, the likelier a ready friend takes off 2 instead of 1:
            // at 10 it is half the draws, at 5 or less none.
            continue;
        } else if (near && st == kStatusReady && Random(10) + 5 < s) {
            s -= 2;
        } else if (near && st == kStatusReady && s > 0) {
            --s;
        }
    }
    return s;
}

// The new suppression of one unit before its status is recomputed.
int RecoveredSuppression(UnitRecord& u, int unit, int side) {
    const int turn = gScenario.turn;
    // Works on a local copy, since the old u.suppression is needed again at the end. The fractions
    // come before most of the flat changes, so moving a step changes the result.
    int s = u.suppression;
    if (IsFortificationClass(u.unitClass)) s = TimesFraction(s, 0.36);
    if (turn > 0 && s > 5 && turn % 3 == 0) s = TimesFraction(s, 0.9);
    if (gForceBroken[side & 1] == 1)
        s += 9;
    else if (turn < 15 && s > 0)
        --s;
    const int rally = IsLiveLeader(u.leader) ? gLeader[u.leader].rally : 0;
    // The draw widens with the turn, so leaders help less as the battle goes on: rally 50 succeeds
    // in half the draws at turn 0 and in a third at turn 50.
    if (Random(turn + 100) < rally && s > 0) --s;
    s = AfterCover(u, unit, s);
    if (u.commandLink == 0 && !u.airborne) s += 5;
    s = AfterBurningHex(u, unit, s);
    const uint8_t category = ClassCategoryOf(u.unitClass);
    if (u.speed == 0 && u.swimSpeed == 0 &&
        (category == kCatArmour || category == kCatCarrier || category == kCatSoft))
        s += 3;
    bool supported = false;
    s = AfterCompany(u, unit, side, s, &supported);
    if (!supported) ++s;
    s = std::max(s, 0);
    // Reads the losses after AfterBurningHex, so a man just lost to fire can bring this floor of
    // 10 into play.
    if (category == kCatInfantry && u.damage > u.men) s = std::max(s, 10);
    // A unit that began with suppression keeps at least 1; only a unit already at 0 can end at 0.
    if (u.suppression > 0 && s == 0) s = 1;
    // Held at 99 before it goes into its byte: many routed friends around a
    // burning, broken unit could otherwise wrap it round to a low value.
    return std::min(s, 99);
}

// A Retreating or Routed unit that cannot get away is abandoned by its crew.
void AbandonIfStuck(const UnitRecord& u, int unit) {
    if (u.status != kStatusRetreating && u.status != kStatusRouted) return;
    const bool routed = u.status == kStatusRouted;
    const uint8_t category = ClassCategoryOf(u.unitClass);
    if (IsFortificationClass(u.unitClass) && routed) {
        if (RollDie(6) == 1) RetreatMove(unit, 0, 0);
    } else if (u.speed == 0 && u.swimSpeed == 0) {
        RetreatMove(unit, 0, 0);
    } else if (routed && (category == kCatGun || category == kCatSupport)) {
        RetreatMove(unit, 0, 0);
    }
}

void RecoverUnit(int unit, int side) {
    UnitRecord& u = gUnit[unit];
    if (u.status == kStatusAbandoned) {
        // The crew of an abandoned vehicle climbs back in when both still know each other.
        const int crew = u.crewLink;
        if (IsUnitSlot(crew) && gUnit[crew].crewLink == unit &&
            gUnit[crew].oobType == kCrewUnitType)
            RecrewVehicle(unit, crew, 0);
        return;
    }
    u.suppression = uint8_t(RecoveredSuppression(u, unit, side));
    // Adding nothing keeps the new total and brings the status into line with it. It must come
    // before the lines below, which set or read that status.
    AddSuppression(unit, 0);
    if (MobilityOf(u) == kMobAir && u.damage > 0) u.status = kStatusRetreating;
    if (TerrainIdAt(gLoc[unit].x, gLoc[unit].y) == kWaterTerrain) return;
    AbandonIfStuck(u, unit);
}

// A rally source: a leader and the unit where the leader stands.
struct RallySource {
    int leader, at;
};

RallySource SourceOf(const UnitRecord& u, int unit, int k) {
    const int f = u.formation;
    // The unit's own leader is taken before the formation is checked, so a unit without a
    // formation can still rally by it. Otherwise 0 is the formation's headquarters and 1 the one
    // above it; a pair of -1 is turned down by IsLiveLeader.
    if (k == 2) return {u.leader, unit};
    if (!IsFormationSlot(f)) return {-1, -1};
    if (k == 0) return {gForm[f].hq, gForm[f].designatedHq};
    const int higher = gForm[f].higherHq;
    return {IsUnitSlot(higher) ? gUnit[higher].leader : -1, higher};
}

// The rally points left to the leader, scaled by the side's rally strength.
int RallyPoints(int leader, int side) {
    const LeaderRecord& l = gLeader[leader];
    // Rally 60 with 20 used at a strength of 150 gives 60. A success adds 2 to rallyUsed and may
    // pass rally, which makes this negative; SourceUsable then refuses the leader.
    return (int(l.rally) - int(l.rallyUsed)) * gPref[kPrefRout0 + (side & 1)] / 100;
}

bool SourceUsable(const UnitRecord& u, int unit, int k, const RallySource& src, int points) {
    if (src.at < 0 || src.at >= gUnitCount || !IsLiveLeader(src.leader)) return false;
    // A leader elsewhere must be within 5 hexes and his unit Ready or Pinned; a leader with the
    // unit itself is spared both tests.
    if (src.at != unit) {
        const int st = gUnit[src.at].status;
        if (UnitDistance(src.at, unit) >= kRallyRange ||
            (st != kStatusReady && st != kStatusPinned))
            return false;
    }
    // Only the formation's own headquarters needs the command link; the higher one and the unit's
    // own leader do not.
    if (k == 0 && u.commandLink != kInContact) return false;
    return points > 0;
}

// The points after the unit's losses and state.
int ScaledPoints(const UnitRecord& u, int points) {
    // Losses take away at most half: 40 points with damage 5 leave 25, and a Routed unit then has
    // 12. The floor of 1 keeps a small chance for a leader who had points to give.
    points -= std::min(u.damage * 3, points / 2);
    if (u.status == kStatusRouted) points /= 2;
    if (u.status == kStatusRetreating) points = TimesFraction(points, 0.8);
    if (u.damage >= u.men) points = TimesFraction(points, 0.7);
    return std::max(points, 1);
}

void ShowRallyResult(int leader, bool reduced) {
    const LeaderRecord& l = gLeader[leader];
    view::ClearMessages();
    HitLine(kHitMessageInk, 18, 4, "%s %.15s", RankTitleOf(l), l.name);
    HitLine(kHitMessageInk, 18, 14, "%s", reduced ? "reduces suppression" : "Rally Attempt Fails ");
    view::Refresh();
    if (gCompSide != 3) WaitMessageDelay();
    view::SetInk(kHitNormalInk);
}

} // namespace

void MoraleRecovery(int side) {
    for (int unit = 0; unit < gUnitCount && unit < kMaxUnits; ++unit) {
        UnitRecord& u = gUnit[unit];
        // Units waiting off the map as reinforcements are wiped clean of suppression here, then
        // skipped by the test below.
        if (u.reinforceTurn != 0 && u.offMapNow == 1 && u.side == side) u.suppression = 0;
        if (!u.inUse || u.offMapNow || u.status > kStatusAbandoned || u.reinforceTurn != 0 ||
            u.side != side)
            continue;
        RecoverUnit(unit, side);
    }
}

int Rally(int unit, int showMessages) {
    if (unit < 0 || unit >= kMaxUnits) return 0;
    UnitRecord& u = gUnit[unit];
    if (!u.inUse || u.status > kStatusRouted) return 0;
    // The minimum binds only when messages are asked for; a silent call goes on to the leaders
    // even at 0.
    if (showMessages == 1 && u.suppression < kMinRallySuppression) {
        HitMessage(8, 4, "May Not Rally if Suppression is Less than %d", kMinRallySuppression);
        WaitMessageDelay();
        return 0;
    }
    const int side = gLoc[unit].side;
    for (int k = 0; k < 3; ++k) {
        const RallySource src = SourceOf(u, unit, k);
        // Checked before RallyPoints, which indexes the leader table without a test of its own.
        if (!IsLiveLeader(src.leader)) continue;
        int points = RallyPoints(src.leader, side);
        if (!SourceUsable(u, unit, k, src, points)) continue;
        points = ScaledPoints(u, points);
        LeaderRecord& l = gLeader[src.leader];
        const bool reduced = Random(100) < points;
        if (reduced) {
            l.rallyUsed = uint8_t(std::min(l.rallyUsed + 2, 255));
            // Takes off half, rounded up: 7 loses 4 and keeps 3.
            AddSuppression(unit, -((u.suppression + 1) / 2));
        } else {
            // A failure uses up the leader's remaining points for any unit, and the loop goes on
            // to the next source. If the same leader turns up again as a later source, he has
            // nothing left.
            l.rallyUsed = l.rally;
        }
        if (u.side != gCompSide && showMessages == 1) ShowRallyResult(src.leader, reduced);
        if (reduced) return 1;
    }
    return 0;
}

void TakeCover(int unit, int force) {
    if (unit < 0 || unit >= gUnitCount || unit >= kMaxUnits) return;
    UnitRecord& u = gUnit[unit];
    if (u.status >= kStatusRetreating || u.motorised) return;
    const bool enough = u.speed - u.movesUsed >= 2 || force;
    // The message goes out before the roll, so it tells of the attempt and not of its success.
    if (enough)
        HitMessage(18, 5, "%.15s takes cover", u.name);
    else
        HitMessage(18, 5, "%.15s has insufficient MP", u.name);
    WaitMessageDelay();
    if (!enough) return;

    int chance = 15;
    const uint32_t flags = HexAt(gLoc[unit].x, gLoc[unit].y).flags;
    constexpr uint32_t kAnyCover = kHexCrater | kHexTrees | kHexFields | kHexStoneBuilding |
                                   kHexRough | kHexImpassable | kHexHedgerow | kHexTrench |
                                   kHexSnowdrifts | kHexSoftSand | kHexSwamp | kHexWoodenBuilding |
                                   kHexVolcanicSand;
    constexpr uint32_t kGoodCover =
        kHexTrees | kHexStoneBuilding | kHexRough | kHexHedgerow | kHexSwamp | kHexWoodenBuilding;
    // Open ground keeps 15, any cover makes it 30, and the better kinds reach 40 in about half the
    // draws.
    if (flags & kAnyCover) {
        chance += 15;
        if ((flags & kGoodCover) && Random(99) > 50) chance += 10;
    }
    if (ClassIn(u.unitClass, {147, 143, 45, 215, 248, 164}) && RollDie(3) != 1) chance += 25;
    // The halvings follow the bonuses and stack: 40 becomes 20 for these classes and 10 if also
    // pinned in the open. Experience is added afterwards and is not halved.
    if (ClassIn(u.unitClass, {3, 150, 148, 149, 211, 227, 229, 49, 187, 188})) chance /= 2;
    if (u.status == kStatusPinned && !gLoc[unit].hidden) chance /= 2;
    const int target = u.experience / 2 + chance;
    // Experience 60 with a chance of 30 makes a target of 60, and the die of 200 must fall below
    // it.
    ResetUnitOrders(unit, RollDie(200) < target);
}
