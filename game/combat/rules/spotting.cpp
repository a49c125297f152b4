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
#include "data/unitrecord.h"
#include "data/visibility.h"
#include "orders/rules/orderservices.h"
#include "platform/entry.h"
#include "platform/mapmodel/hexgeometry.h"
#include "platform/mempool.h"
#include "platform/random.h"
#include "platform/recorder.h"

#include <cstddef>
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

// The contest's answer cannot matter: the target is surely out of sight
// and the contest draws nothing, so only what it leaves behind is done.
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

// Step for enemy unit i in the modes that ask who sees u; true when i
// noticed u (and may have fired at it).
bool EnemySeesUnit(int u, int i, int mode) {
    // A strike aircraft in its attack is seen by radar at any range.
    const bool radarStrike = IsStrikeAircraftClass(gUnit[u].unitClass) && gAirAttackUnderway &&
                             gUnit[i].fireControl > 99;
    bool noticed = !(!radarStrike && SkipsContest(i, u)) && NoticesInContest(i, u);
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
struct Lookout {
    int x, y, vision;
    ContestObserver share;
};

Lookout LookoutOf(int u) {
    return {gLoc[u].x, gLoc[u].y, VisionRange(u), ContestObserverOf(u)};
}

// BeyondSight for the unit looking out, its figures taken once a pass.
bool LookoutCannotSee(const Lookout& l, int i) {
    if (l.share.radar && gUnit[i].inUse && gUnit[i].airborne == 1) return false;
    const ObjectLocation& t = gLoc[i];
    if (SurelyFartherThan(l.x, l.y, t.x, t.y, l.vision)) return true;
    const int range = HexDistance(l.x, l.y, t.x, t.y);
    return range > 0 && range > l.vision;
}

// Step for enemy unit i in the modes that ask whom u sees.
void UnitSeesEnemy(int u, int i, Lookout& l) {
    if (!l.share.draws && LookoutCannotSee(l, i)) {
        SkipContestBelowCount(u, i); // both come from the pass's walk below the count
        gLosList[u][i] = 0;
        return;
    }
    const bool noticed = NoticesInContestBy(l.share, i) && CanSee(u, i, 0) < kNotSeen;
    if (noticed) {
        if (gLoc[i].hidden) {
            gLoc[i].hidden = 0;
            gLoc[kIdTagBase + i].hidden = 0;
            gUndoMoveUnit = -1; // a move that revealed an enemy cannot be undone
        }
        gLoc[kUnitMarkerBase + i].hidden = 0;
        RecordEvent(kEventLocation, i);
        RecordEvent(kEventLocation, kUnitMarkerBase + i);
    }
    gLosList[u][i] = noticed ? 1 : 0;
}

// Every pass reads a few fields of each unit's long record in turn: the
// records a few slots on are asked for from memory before they are needed.
void AskAhead(int i) {
    constexpr int kAhead = 6;
    if (i + kAhead >= gUnitCount || i + kAhead >= kMaxUnits) return;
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

bool SeenByEnemy(int u) {
    const int side = gUnit[u].side;
    for (int i = 0; i < gUnitCount; ++i) {
        const UnitRecord& r = gUnit[i];
        if (r.inUse && r.side != side && r.men > 0 && StandsOnMap(i) && gLosList[i][u] == 1)
            return true;
    }
    return false;
}

} // namespace

void UpdateSpotting(int u, int mode, int includeRouted) {
    if (gDeployScreenActive == 1 || u < 0 || u >= gUnitCount || u >= kMaxUnits) return;
    if (gUnit[u].unitClass == kDemolitionClass || gSpottingBusy) return;
    gSpottingBusy = 1;
    const int side = gUnit[u].side;
    const bool asksWhoSeesIt = mode >= kSpotAfterFire && mode <= kSpotFired;
    const bool asksWhomItSees = mode == kSpotAfterMove || mode == kSpotLookOut;
    Lookout lookout = LookoutOf(u);
    const int worstStatus = WorstSpotterStatus(includeRouted);
    for (int i = 0; i < gUnitCount; ++i) {
        UnitRecord& r = gUnit[i];
        AskAhead(i);
        if (SkippedAsSpotter(r, i, worstStatus)) {
            gLosList[i][u] = 0;
            continue;
        }
        if (r.men == 0 && r.unitClass != kDemolitionClass) {
            // A unit found in play without men is destroyed on the spot.
            DestroyUnit(i, 1, -1);
            r.shotsTotal = 20;
            gLosList[u][i] = 0;
            lookout.share = ContestObserverOf(u); // what it set off may reach u
            continue;
        }
        const bool enemy = r.side != side;
        if (asksWhoSeesIt) {
            if (!enemy)
                gLosList[i][u] = 0;
            else if (EnemySeesUnit(u, i, mode))
                lookout.share = ContestObserverOf(u); // it may have fired at u
        }
        if (asksWhomItSees) {
            if (enemy)
                UnitSeesEnemy(u, i, lookout);
            else
                gLosList[u][i] = 0;
        }
    }
    if (asksWhoSeesIt) {
        const bool seen = SeenByEnemy(u);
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
