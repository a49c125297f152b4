#include "combat/rules/spotting.h"

#include "combat/rules/combatflags.h"
#include "combat/rules/destruction.h"
#include "combat/rules/opfire.h"
#include "combat/rules/shots.h"
#include "combat/rules/sight.h"
#include "combat/rules/smoke.h"
#include "combat/rules/spottingcontest.h"
#include "data/battlestate.h"
#include "data/battleview.h"
#include "data/maprecords.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "data/visibility.h"
#include "orders/rules/orderservices.h"
#include "platform/entry.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mempool.h"
#include "platform/random.h"
#include "platform/recorder.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

uint8_t gSpottingBusy = 0;

namespace {

constexpr int kLandingCraftGunClass = 46;
constexpr int kUnitMarkerBase = kMarkerBase + 200; // the marker of unit u is 2221 + u
constexpr int kOnMapLimit = 160;
constexpr int kSeenPauseMs = 333;

bool IsStrikeAircraftClass(int unitClass) {
    return unitClass == 44 || unitClass == 62 || unitClass == 243;
}

bool StandsOnMap(int unit) {
    return std::abs(gLoc[unit].x) < kOnMapLimit;
}

// HexDistance from a hex fixed for a pass, its doubled coordinates taken
// once. The distance does not depend on which hex is measured from.
struct HexFrom {
    int X = 0, Y = 0;
    HexFrom(int x, int y) { HexToDoubled(x, y, &X, &Y); }
    int DistanceTo(int x, int y) const {
        int X2, Y2;
        HexToDoubled(x, y, &X2, &Y2);
        const int absDx = int16_t(X2 > X ? X2 - X : X - X2);
        const int absDy = int16_t(Y2 > Y ? Y2 - Y : Y - Y2);
        const int r = absDy / 2;
        if (2 * absDx < absDy) return r;
        return r + (absDx - r) / 2;
    }
};

// BeyondSight between the pass's hex and the target's for an observer of
// sight `vision` (radar: fire control of 100 or more), the target a slot
// below the count. The distance is measured whole: wherever the rows and
// columns alone tell a hex beyond sight, it lies beyond by the distance too.
// `range` receives it, or -1 for an aircraft followed by radar.
[[gnu::always_inline]] inline bool BeyondSightFrom(const HexFrom& from, int vision, bool radar,
                                                   int target, int& range) {
    range = -1;
    if (radar && gUnit[target].inUse && gUnit[target].airborne == 1) return false;
    range = from.DistanceTo(gLoc[target].x, gLoc[target].y);
    return range > 0 && range > vision;
}

// The contest of observer i for the pass's unit u (at uHex) cannot matter:
// u is surely out of i's sight and the contest draws nothing, so only what
// it leaves behind is done. `range` as BeyondSightFrom leaves it.
[[gnu::always_inline]] inline bool SkipsContestForUnit(int i, int u, const HexFrom& uHex,
                                                       int& range) {
    range = -1;
    const UnitRecord& o = gUnit[i];
    if (ClassDrawsInContest(o.unitClass)) return false;
    const int vision = std::max<int>(gScenario.visibility, o.vision);
    const bool radar = o.fireControl >= kRadarFireControl;
    if (radar && gUnit[u].inUse && gUnit[u].airborne == 1) return false;
    range = uHex.DistanceTo(gLoc[i].x, gLoc[i].y);
    if (range <= 0 || range <= vision) return false;
    SkipContestBelowCount(i, u);
    return true;
}

// The same for any two slots.
bool SkipsContest(int observer, int target) {
    if (ContestDraws(observer) || !BeyondSight(observer, target)) return false;
    SkipContest(observer, target);
    return true;
}

// The observer notices the target: the contest, then the sight line.
bool Notices(int observer, int target) {
    if (SkipsContest(observer, target)) return false;
    return NoticesInContest(observer, target) && CanSee(observer, target, 0) < kNotSeen;
}

// A unit the enemy has seen shows itself, its ID tag and its marker.
void RevealUnit(int unit) {
    gLoc[unit].hidden = 0;
    gLoc[kIdTagBase + unit].hidden = 0;
    gLoc[kUnitMarkerBase + unit].hidden = 0;
    RecordEvent(kEventLocation, unit);
    RecordEvent(kEventLocation, kUnitMarkerBase + unit);
}

// After a reaction shot at the mover u by i, the mover's side answers: every
// unit of it that sees i may fire back (those of u's formation and landing
// craft guns) or lay smoke towards it.
void ReturnFireChain(int u, int i) {
    const int side = gUnit[u].side;
    for (int j = 0; j < gUnitCount; ++j) {
        const UnitRecord& r = gUnit[j];
        if (!r.inUse || r.side != side || r.men == 0 || r.status > kStatusPinned) continue;
        if (!StandsOnMap(j) || !Notices(j, i)) continue;
        RevealUnit(i);
        gLosList[j][i] = 1;
        const bool answers =
            r.formation == gUnit[u].formation || r.unitClass == kLandingCraftGunClass;
        if (!answers || j == u) continue;
        if (DecideOpFire(j, i) == 0 && r.smokeRounds > 0 && gShotRange > 5)
            FireSmokeTowardsEnemy(j, i);
    }
}

// Whether enemy unit i, having noticed u at range r, fires at it.
int OpFireAt(int i, int u, int r) {
    if (gFiringRevealed) {
        if (Random(100) > r) return 0;
        if (Random(100) > gUnit[i].experience) return 0;
    }
    return DecideOpFire(i, u);
}

// Step for enemy unit i in the modes that ask who sees u, past the test
// that u surely lies beyond its sight (`range` as that test left it); true
// when i noticed u (and may have fired at it).
[[gnu::noinline]] bool EnemyNotices(int u, int i, int mode, bool radarStrike, int range) {
    bool noticed = NoticesInContest(i, u, range);
    int r = kNotSeen;
    if (noticed) {
        r = radarStrike ? 50 : CanSee(i, u, 0);
        noticed = r < kNotSeen;
    }
    if (noticed) {
        RevealUnit(u);
        const int h = OpFireAt(i, u, r);
        if (mode == kSpotAfterMove && h > 0 && gUnit[u].unitClass != 44 &&
            gUnit[u].unitClass != 243)
            ReturnFireChain(u, i);
    }
    gLosList[i][u] = noticed ? 1 : 0;
    return noticed;
}

// What the unit looking out brings to every pair of a pass.
// Whether its contests draw and whether it has radar come with its share.
// A distance measured from the pass's hex serves the contests while the
// share stands there too.
struct Lookout {
    int x, y, vision;
    ContestObserver share;
    bool rangesServe;
};

void TakeShare(Lookout& l, int u) {
    l.share = ContestObserverOf(u);
    l.rangesServe = l.share.x == l.x && l.share.y == l.y;
}

Lookout LookoutOf(int u) {
    Lookout l{gLoc[u].x, gLoc[u].y, VisionRange(u), {}, false};
    TakeShare(l, u);
    return l;
}

// Enemy unit i noticed by u in the modes that ask whom u sees shows itself,
// its ID tag and its marker.
[[gnu::noinline]] void RevealEnemy(int i) {
    if (gLoc[i].hidden) {
        gLoc[i].hidden = 0;
        gLoc[kIdTagBase + i].hidden = 0;
        gUndoMoveUnit = -1; // a move that revealed an enemy cannot be undone
    }
    gLoc[kUnitMarkerBase + i].hidden = 0;
    RecordEvent(kEventLocation, i);
    RecordEvent(kEventLocation, kUnitMarkerBase + i);
}

// Every pass reads a few fields of each unit's long record in turn: the
// records a few slots on are asked for from memory before they are needed.
void AskAhead(int i) {
    constexpr int kAhead = 6;
    if (i + kAhead >= kMaxUnits) return;
    const char* next = reinterpret_cast<const char*>(&gUnit[i + kAhead]);
    __builtin_prefetch(next + offsetof(UnitRecord, unitClass));
    __builtin_prefetch(next + offsetof(UnitRecord, status));
    __builtin_prefetch(next + offsetof(UnitRecord, inUse));
}

// The worst status a spotter may have: Routed when routed units spot, else
// Retreating.
int WorstSpotterStatus(int includeRouted) {
    return includeRouted == 0 ? kStatusRetreating : kStatusRouted;
}

bool SkippedAsSpotter(const UnitRecord& r, int unit, int worstStatus) {
    return !r.inUse || r.status > worstStatus || r.carrier >= 0 || !StandsOnMap(unit);
}

// Whether an enemy unit on the map sees u: a walk over the column of u.
bool SeenByEnemy(int u) {
    const int side = gUnit[u].side;
    for (int i = 0; i < gUnitCount; ++i) {
        const UnitRecord& r = gUnit[i];
        if (r.inUse && r.side != side && r.men > 0 && StandsOnMap(i) && gLosList[i][u] == 1)
            return true;
    }
    return false;
}

// What every step of a pass asks: the unit whose spotting is refreshed,
// the mode and the worst status a spotter may have.
struct Pass {
    int u, mode, worstStatus;
};

// The walk over every unit of a pass, for the modes that ask who sees u
// and whom u sees. Returns whether anything in it could leave a 1 in the
// column of u (an enemy noticing u and its fire, or a unit destroyed on the
// spot): otherwise the walk wrote 0 into every entry of that column.
template <bool kWhoSeesIt, bool kWhomItSees> bool WalkUnits(const Pass& p) {
    const int u = p.u;
    const int side = gUnit[u].side;
    Lookout lookout = LookoutOf(u);
    // The figures every step reads, held apart from the tables the steps
    // write; taken again with the share.
    const HexFrom from(lookout.x, lookout.y);
    const int vision = lookout.vision;
    HexFrom uHex(gLoc[u].x, gLoc[u].y);
    bool draws = false, radar = false, strike = false;
    const auto takeShare = [&] {
        TakeShare(lookout, u);
        draws = lookout.share.draws;
        radar = lookout.share.radar;
        strike = IsStrikeAircraftClass(gUnit[u].unitClass);
        uHex = HexFrom(gLoc[u].x, gLoc[u].y);
    };
    takeShare();
    bool columnMayHoldSeen = false;
    for (int i = 0; i < gUnitCount; ++i) {
        UnitRecord& r = gUnit[i];
        AskAhead(i);
        if (SkippedAsSpotter(r, i, p.worstStatus)) {
            gLosList[i][u] = 0;
            continue;
        }
        if (r.men == 0 && r.unitClass != kDemolitionClass) {
            // A unit found in play without men is destroyed on the spot.
            DestroyUnit(i, 1, -1);
            columnMayHoldSeen = true;
            r.shotsTotal = 20;
            gLosList[u][i] = 0;
            takeShare(); // what it set off may reach u
            continue;
        }
        const bool enemy = r.side != side;
        if (kWhoSeesIt) {
            // A strike aircraft in its attack is seen by radar at any range.
            const bool radarStrike = strike && gAirAttackUnderway && r.fireControl > 99;
            int range = -1;
            if (!enemy || (!radarStrike && SkipsContestForUnit(i, u, uHex, range))) {
                gLosList[i][u] = 0;
            } else if (EnemyNotices(u, i, p.mode, radarStrike, range)) {
                takeShare(); // it may have fired at u
                columnMayHoldSeen = true;
            }
        }
        if (kWhomItSees) {
            int range = -1;
            if (!enemy) {
                gLosList[u][i] = 0;
            } else if (!draws && BeyondSightFrom(from, vision, radar, i, range)) {
                SkipContestBelowCount(u, i); // both come from the pass's walk below the count
                gLosList[u][i] = 0;
            } else {
                // The distance measured from the pass's hex, or -1.
                const bool noticed =
                    NoticesInContestBy(lookout.share, i, lookout.rangesServe ? range : -1) &&
                    CanSee(u, i, 0) < kNotSeen;
                if (noticed) RevealEnemy(i);
                gLosList[u][i] = noticed ? 1 : 0;
            }
        }
    }
    return columnMayHoldSeen;
}

} // namespace

void UpdateSpotting(int u, int mode, int includeRouted) {
    if (gDeployScreenActive == 1 || u < 0 || u >= gUnitCount || u >= kMaxUnits) return;
    if (gUnit[u].unitClass == kDemolitionClass || gSpottingBusy) return;
    gSpottingBusy = 1;
    const bool asksWhoSeesIt = mode >= kSpotAfterFire && mode <= kSpotFired;
    const bool asksWhomItSees = mode == kSpotAfterMove || mode == kSpotLookOut;
    const Pass pass{u, mode, WorstSpotterStatus(includeRouted)};
    bool columnMayHoldSeen = false;
    if (asksWhoSeesIt && asksWhomItSees)
        columnMayHoldSeen = WalkUnits<true, true>(pass);
    else if (asksWhoSeesIt)
        columnMayHoldSeen = WalkUnits<true, false>(pass);
    else if (asksWhomItSees)
        WalkUnits<false, true>(pass);
    else
        WalkUnits<false, false>(pass);
    if (asksWhoSeesIt) {
        const bool seen = columnMayHoldSeen && SeenByEnemy(u);
        if (SightSharesChecked() && seen != SeenByEnemy(u)) {
            std::fprintf(stderr, "spotting pass of unit %d took it as unseen while seen\n", u);
            std::abort();
        }
        gLoc[u].hidden = seen ? 0 : 1;
        gLoc[kIdTagBase + u].hidden = seen ? 0 : 1;
        view::PutCursorOn(gLoc[u].x, gLoc[u].y);
        if (mode == kSpotFired && seen) {
            view::ShowCursorHex();
            view::Wait(kSeenPauseMs);
        }
    }
    gSpottingBusy = 0;
    PoolCheck();
}

void MarkVisibleHexes(int unit) {
    SetMouseCursor(kCursorHourglass);
    for (int x = 1; x <= gMaxX - 2; ++x)
        for (int y = 0; y < gMaxY; ++y)
            gBlock[x * kMapMaxY + y].mark = CanSee(unit, -x, -y) < kNotSeen ? 0 : 1;
    SetMouseCursor(kCursorArrow);
}
