// Every nation fields a force at every month of its service period: its
// purchase script, at the battle points the game draws when no preference
// sets them and at three times them, for either side, buys at least one
// formation with units beside the headquarters and spends at least half its
// points. The months before a nation's army was raised or after it laid down
// its arms that still lie in its period (Germany after 5/45, Japan after
// 8/45, the LWP before 5/43, Republican Spain in 4/39, Belgium in 6/40) are
// served by the types it had first or last.
#include "battle/rules/battlepoints.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/formation.h"
#include "data/preferences.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/servicedates.h"
#include "data/unitrecord.h"
#include "install/tests/installedoobs.h"
#include "mapgen/rules/mapgenstate.h"
#include "platform/gamefolder.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "purchase/rules/aipurchase.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/tests/purchasetestsupport.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace {

int ForcesMonths(int month, int year) {
    return year * 12 + month - 1;
}

std::string Date(int at) {
    return std::to_string(at % 12 + 1) + "/" + std::to_string(at / 12);
}

// What one purchase left on its side.
struct Force {
    int formations = 0; // formations beside the headquarters that hold units
    int spent = 0, allowed = 0;
};

class NationForces : public PurchaseTest,
                     public testing::WithParamInterface<starter::NationSource> {
  protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        ASSERT_TRUE(zrtest::InstalledOobs().error.empty()) << zrtest::InstalledOobs().error;
        SetGameFolder(zrtest::InstalledOobs().dir.path());
    }

    // One computer purchase of a plain battle for `side`; the enemy holds the
    // other side. The points are the game's draw for the date times `times`,
    // capped as the battle set-up caps them.
    Force Purchase(int nation, int side, int enemy, int at, int mission, int times) {
        ComputerPurchaseBattle(side, nation, enemy, at / 12, at % 12 + 1,
                               side == 0 ? mission : 3 - mission,
                               side == 0 ? 3 - mission : mission);
        // A spread seed: the generator's first draws from a small one are near 0.
        SetRandomSeed(uint32_t(at * 4 + side * 2 + times) * 2654435761u);
        gAllowed = PlayerOnePointsFor(0, uint16_t(times * RolledBattlePoints()),
                                      gScenario.mission[side], true);
        AiPurchase(side);
        Force f;
        f.allowed = gAllowed;
        f.spent = gSpent;
        bool counted[kMaxFormations] = {};
        for (int u = 0; u < kMaxUnits; ++u) {
            const int16_t form = gUnit[u].formation;
            if (!gUnit[u].inUse || gUnit[u].side != side || !IsFormationSlot(form)) continue;
            if (gForm[form].oobFormation == 1 || counted[form]) continue;
            counted[form] = true;
            ++f.formations;
        }
        return f;
    }
};

TEST_P(NationForces, EveryMonthOfServiceBuysAForceAndSpendsHalfItsPoints) {
    const starter::NationSource nation = GetParam();
    const ServicePeriod service = NationServicePeriod(nation.code);
    // Enemies the scripts tell apart: Russia, the western Allies, Japan,
    // Germany, the Axis minors and the neutrals.
    const int enemies[] = {11, 7, 12, 16, 5, 35, 19, 36};
    const int times[] = {1, 3};
    // The failing months of each case, by its fault, as runs of months.
    std::map<std::string, std::vector<std::pair<int, int>>> faults;
    auto record = [&](const std::string& fault, int at) {
        auto& runs = faults[fault];
        if (!runs.empty() && runs.back().second == at - 1)
            runs.back().second = at;
        else
            runs.push_back({at, at});
    };
    int cases = 0;
    for (int at = ForcesMonths(service.firstMonth, service.firstYear);
         at <= ForcesMonths(service.lastMonth, service.lastYear); ++at) {
        for (int side = 0; side < 2; ++side)
            for (int budget : times) {
                // The mission and the enemy turn with the month.
                const int mission = (at + side) % 4;
                int enemy = enemies[(at + budget) % 8];
                if (enemy == nation.code) enemy = enemies[(at + budget + 1) % 8];
                const Force f = Purchase(nation.code, side, enemy, at, mission, budget);
                ++cases;
                const std::string which = "side " + std::to_string(side) + " at " +
                                          std::to_string(budget) + " times the points: ";
                if (f.formations == 0) record(which + "no formation beside the HQ", at);
                if (2 * f.spent < f.allowed) record(which + "spent less than half", at);
            }
    }
    EXPECT_GT(cases, 0);
    for (const auto& [fault, runs] : faults) {
        std::ostringstream months;
        for (const auto& [from, to] : runs)
            months << " " << Date(from) << (from == to ? "" : "-" + Date(to));
        ADD_FAILURE() << nation.name << ", " << fault << " in" << months.str();
    }
}

std::string ForcesNationName(const testing::TestParamInfo<starter::NationSource>& info) {
    return info.param.folder;
}

INSTANTIATE_TEST_SUITE_P(Nations, NationForces, testing::ValuesIn(zrtest::SourceNations()),
                         ForcesNationName);

} // namespace
