// Speed of the steps a campaign takes between two battles, on a core force
// of 100 units that the United States' purchase script bought for June 1944
// and that came out of its battle placed on the map, one unit in five
// damaged, one in seven destroyed, each with experience points to spend:
// the housekeeping after the battle, the units taken off the map and their
// battle state cleared, the core force's morale, experience and promotions,
// the refit from the units' types, and the four in that order. Each
// iteration starts from the same state after the battle.
#include "battle/rules/corerebuild.h"
#include "battle/rules/turnhousekeeping.h"
#include "common/testsupport/testpaths.h"
#include "data/aitables.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/formation.h"
#include "data/leader.h"
#include "data/maprecords.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "orders/rules/coreforce.h"
#include "platform/gamefolder.h"
#include "platform/mapmodel/mapobjects.h"
#include "platform/random.h"
#include "purchase/rules/aipurchase.h"
#include "purchase/rules/purchasestate.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace {

constexpr int kCoreUnits = 100;

// The tables the steps change, copied once the force is built.
struct Tables {
    UnitRecord unit[kMaxUnits];
    ObjectLocation loc[kMaxObjects];
    FormationRecord form[kMaxFormations];
    LeaderRecord leader[kMaxLeaders];
    int16_t unitExp[kMaxUnitsPerSide];
    uint8_t leadExp[kMaxUnitsPerSide][8];
    PriorityTarget pri[2][kPriorityTargetsPerSide];
    ScenarioHeader scenario;
    int16_t unitCount;
};

void Save(Tables& t) {
    std::memcpy(t.unit, gUnit, sizeof gUnit);
    std::memcpy(t.loc, gLoc, sizeof gLoc);
    std::memcpy(t.form, gForm, sizeof gForm);
    std::memcpy(t.leader, gLeader, sizeof gLeader);
    std::memcpy(t.unitExp, gUnitExp, sizeof gUnitExp);
    std::memcpy(t.leadExp, gLeadExp, sizeof gLeadExp);
    std::memcpy(t.pri, gPri, sizeof gPri);
    t.scenario = gScenario;
    t.unitCount = gUnitCount;
}

void Restore(const Tables& t) {
    std::memcpy(gUnit, t.unit, sizeof gUnit);
    NoteUnitClassesWritten();
    std::memcpy(gLoc, t.loc, sizeof gLoc);
    std::memcpy(gForm, t.form, sizeof gForm);
    std::memcpy(gLeader, t.leader, sizeof gLeader);
    std::memcpy(gUnitExp, t.unitExp, sizeof gUnitExp);
    std::memcpy(gLeadExp, t.leadExp, sizeof gLeadExp);
    std::memcpy(gPri, t.pri, sizeof gPri);
    gScenario = t.scenario;
    gUnitCount = t.unitCount;
}

// Player 1's purchase at a budget that buys at least 100 units; the units
// bought beyond the hundredth (the last formation's last, never a
// headquarters) are taken back.
int BuyCoreForce() {
    for (int budget = 4000; budget <= 60000; budget += 500) {
        ClearBattleState();
        ResetPurchaseState();
        gCamp = 1;
        gCampNum = 1;
        gPref[kPrefCountryExp] = 1;
        gScenario.year = 44;
        gScenario.month = 6;
        gScenario.nation[0] = gOwnNation[0] = 12;
        gScenario.nation[1] = gOwnNation[1] = 16;
        gScenario.mission[0] = kMissionAssault;
        gScenario.mission[1] = kMissionDefend;
        gScenario.visibility = 40;
        gCompSide = 3;
        gAllowed = uint16_t(budget);
        gSpent = 0;
        SetRandomSeed(1944);
        AiPurchase(0);
        if (CountUnits(0) >= kCoreUnits) break;
    }
    for (int u = kMaxUnits - 1; u >= 0 && CountUnits(0) > kCoreUnits; --u) {
        UnitRecord& r = gUnit[u];
        if (!r.inUse || r.side != 0) continue;
        bool commands = false;
        for (const FormationRecord& f : gForm)
            commands = commands || (f.inUse && (f.hq == u || f.designatedHq == u));
        if (commands) continue;
        std::memset(&r, 0, sizeof r);
        PlaceObject(u, -1, -1);
    }
    return CountUnits(0);
}

// The battle's end as the steps find it: the force on a 40 x 40 map, hurt,
// its points earned, a marginal victory.
void EndBattle() {
    gMaxX = gMaxY = 40;
    int n = 0;
    for (int u = 0; u < kMaxUnits; ++u) {
        UnitRecord& r = gUnit[u];
        if (!r.inUse || r.side != 0) continue;
        r.coreUnit = 1;
        PlaceObject(u, 2 + n % 36, 2 + n / 36);
        if (n % 5 == 1) r.damage = int16_t(r.cost / 2);
        if (n % 7 == 3) r.status = kStatusDestroyed;
        if (n % 3 == 0) r.suppression = 4;
        if (u < kMaxUnitsPerSide) gUnitExp[u] = int16_t(40 + n % 90);
        ++n;
    }
    gScenario.turn = 12;
    gScenario.resultLevel[0] = 1;
    gMoney = 2500;
}

int gCoreForce = 0; // units of the force as built

const Tables& AfterBattle() {
    static const std::unique_ptr<Tables> tables = [] {
        SetGameFolder(zrtest::GameDir());
        auto t = std::make_unique<Tables>();
        gCoreForce = BuyCoreForce();
        EndBattle();
        Save(*t);
        return t;
    }();
    return *tables;
}

void AllFour() {
    TurnHousekeeping();
    ResetUnitsAfterBattle();
    UpdateCoreForceAfterBattle();
    RebuildCoreUnits();
}

template <void (*Step)()> void BM_BetweenBattles(benchmark::State& state) {
    const Tables& after = AfterBattle();
    uint32_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        Restore(after);
        SetRandomSeed(seed++);
        state.ResumeTiming();
        Step();
        benchmark::ClobberMemory();
    }
    state.counters["coreUnits"] = gCoreForce;
}
BENCHMARK_TEMPLATE(BM_BetweenBattles, TurnHousekeeping)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BetweenBattles, ResetUnitsAfterBattle)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BetweenBattles, UpdateCoreForceAfterBattle)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BetweenBattles, RebuildCoreUnits)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BetweenBattles, AllFour)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
