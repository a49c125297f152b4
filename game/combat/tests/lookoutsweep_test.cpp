// A unit looking out (UpdateSpotting mode 3) against the plain rule, on
// random battles of the 40 x 40 map with woods, hills and smoke: every enemy
// standing on the map is noticed when it loses the spotting contest and lies
// in sight. The visibility matrix, every map object's hidden flag, every
// unit's movement of last turn and the draws taken must all come out alike,
// with the pass's quick rejection of units beyond sight; spotter aircraft
// (whose contest draws) and routed units that may or may not spot included.
#include "combat/rules/sight.h"
#include "combat/rules/spotting.h"
#include "combat/rules/spottingcontest.h"
#include "combat/tests/combattestsupport.h"
#include "data/battlestate.h"
#include "data/maprecords.h"
#include "data/unitrecord.h"
#include "data/visibility.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <random>
#include <vector>

namespace {

constexpr int kUnitMarkerBase = kMarkerBase + 200;

bool SitsOut(const UnitRecord& r, int i, int includeRouted) {
    return !r.inUse || r.status > kStatusRouted || r.carrier >= 0 ||
           (r.status == kStatusRouted && includeRouted == 0) || std::abs(gLoc[i].x) >= 160;
}

// Mode 3 as the rules state it: the contest, then the sight line.
void ReferenceLookOut(int u, int includeRouted) {
    const int side = gUnit[u].side;
    for (int i = 0; i < gUnitCount; ++i) {
        const UnitRecord& r = gUnit[i];
        if (SitsOut(r, i, includeRouted)) {
            gLosList[i][u] = 0;
            continue;
        }
        if (r.side == side) {
            gLosList[u][i] = 0;
            continue;
        }
        const bool noticed = NoticesInContest(u, i) && CanSee(u, i, 0) < kNotSeen;
        if (noticed) {
            if (gLoc[i].hidden) {
                gLoc[i].hidden = 0;
                gLoc[kIdTagBase + i].hidden = 0;
            }
            gLoc[kUnitMarkerBase + i].hidden = 0;
        }
        gLosList[u][i] = noticed ? 1 : 0;
    }
}

// What a look-out may change: the matrix among the battle's units, the
// hidden flags of their map objects, ID tags and markers, their movement of
// last turn and the draws.
struct Outcome {
    std::vector<uint8_t> matrix, hidden, movedLast;
    uint64_t draws;
    bool operator==(const Outcome&) const = default;
};

Outcome Take() {
    Outcome o;
    for (int a = 0; a < gUnitCount; ++a)
        o.matrix.insert(o.matrix.end(), gLosList[a], gLosList[a] + gUnitCount);
    for (int i = 0; i < gUnitCount; ++i)
        for (int object : {i, kIdTagBase + i, kUnitMarkerBase + i})
            o.hidden.push_back(gLoc[object].hidden);
    for (int u = 0; u < gUnitCount; ++u)
        o.movedLast.push_back(gUnit[u].hexesMovedLast);
    o.draws = RandomDrawCount();
    return o;
}

class LookOutSweep : public CombatTest {
  protected:
    void Build(uint32_t seed, int count) {
        std::mt19937 rng(seed);
        auto pick = [&rng](int n) { return int(rng() % uint32_t(n)); };
        RandomSightGround(rng);
        constexpr int kClasses[] = {1, 1, 13, 5, 63, 50, 44};
        for (int i = 0; i < count; ++i) {
            const int u =
                Unit(pick(2), kClasses[pick(7)], 1 + pick(38), 1 + pick(38), 30 + pick(60));
            UnitRecord& r = gUnit[u];
            r.status = uint8_t(pick(5) == 0 ? pick(6) : kStatusReady);
            r.hexesMoved = uint8_t(pick(6));
            r.hexesMovedLast = uint8_t(pick(6));
            r.size = uint8_t(pick(4));
            r.vision = uint8_t(pick(4) == 0 ? 30 : 0);
            r.hullFacing = r.turretFacing = int16_t(60 * pick(6));
            gLoc[u].hidden = uint8_t(pick(2));
        }
        RandomSightings(rng);
    }
};

TEST_F(LookOutSweep, MatchesTheContestThenTheSightLine) {
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        ClearBattleState();
        SetUp();
        Build(seed, 70);
        for (int u = 0; u < gUnitCount; ++u) {
            const int includeRouted = u % 2;
            const Outcome before = Take();
            std::vector<UnitRecord> units(gUnit, gUnit + gUnitCount);
            SetRandomSeed(seed * 1000 + uint32_t(u));
            ResetRandomDrawCount();
            ReferenceLookOut(u, includeRouted);
            const Outcome expected = Take();
            // Back to the battle before, then the pass itself.
            for (int a = 0; a < gUnitCount; ++a)
                std::memcpy(gLosList[a], &before.matrix[std::size_t(a * gUnitCount)],
                            std::size_t(gUnitCount));
            for (int i = 0, k = 0; i < gUnitCount; ++i)
                for (int object : {i, kIdTagBase + i, kUnitMarkerBase + i})
                    gLoc[object].hidden = before.hidden[std::size_t(k++)];
            std::copy(units.begin(), units.end(), gUnit);
            SetRandomSeed(seed * 1000 + uint32_t(u));
            ResetRandomDrawCount();
            UpdateSpotting(u, kSpotLookOut, includeRouted);
            const Outcome got = Take();
            ASSERT_TRUE(got == expected) << "unit " << u;
        }
    }
}

} // namespace
