// Computer purchases on copies of the starter installation's orders of
// battle: every nation over the war years, missions, budgets and battle
// kinds; and the same purchase twice from one seed.
#include "common/testsupport/testpaths.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/formation.h"
#include "data/leader.h"
#include "data/oobcache.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/servicedates.h"
#include "data/tests/starteroobs.h"
#include "data/unitrecord.h"
#include "mapgen/rules/mapgenstate.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "purchase/rules/aipurchase.h"
#include "purchase/rules/artillerylimit.h"
#include "purchase/rules/nationscripts.h"
#include "purchase/rules/purchasescript.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/tests/purchasetestsupport.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class PurchaseGridTest : public PurchaseTest {
  protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        nations_ = CopyStarterOobs(dir_.path());
    }

    // One computer purchase for side 0 against a defending or attacking
    // side 1 of the first nation (on `seed` when it is not 0); the slots it
    // tried, after the headquarters, are added to attempted_.
    void Purchase(int nation, int year, int month, int mission, int points, int kind,
                  uint32_t seed = 0) {
        ClearBattleState();
        SetBattle(year, month, mission, mission == 3 ? 0 : 3);
        gScenario.nation[0] = gOwnNation[0] = static_cast<uint8_t>(nation);
        gScenario.nation[1] = gOwnNation[1] = static_cast<uint8_t>(nations_.front());
        gScenario.visibility = 20;
        gScenario.season = kind == 4 ? 2 : 1;
        gBeach = kind == 1;
        gWideRiver = kind == 2;
        gUrbanBattle = kind == 3;
        gLastGeneration.deepWinter = kind == 4;
        gAirControl[0] = 1;
        gCompSide = 3;
        gAIAdjustPercent = 0;
        gAllowed = static_cast<uint16_t>(points);
        gSpent = 0;
        gMineBuy = 0;
        // The garrison flag a purchase leaves would reach the next one's
        // first buys.
        gBuyGarrison = 0;
        // A free headquarters costs nothing: at the first buy after it (the
        // second attempt) the points spent are 0 while its units stand. A
        // script that sets the points spent back to 0 after its first buys
        // (Nationalist Spain's river crossing) gives those units free too:
        // whatever stands while the points spent are 0 cost nothing.
        freeHeadquarters_ = 0;
        attempts_ = 0;
        gPurchaseTrace = [this](const BuyAttempt& a) {
            if (++attempts_ >= 2 && gSpent == 0) freeHeadquarters_ = SideCostTotal(0);
            if (attempts_ > 1) attempted_.push_back({a.nation, a.slot});
        };
        if (seed != 0) SetRandomSeed(seed);
        AiPurchase(0);
        gPurchaseTrace = nullptr;
    }

    bool HeadquartersServes(int nation) {
        if (!LoadNationOob(nation)) return false;
        const zr::OobFormationType hq = zr::ReadOobFormationType(gOobImage, 1);
        return IsDateBetween(hq.firstMonth, hq.firstYear, hq.lastMonth, hq.lastYear);
    }

    // The purchase limits every purchase keeps: the units within the points
    // (the round charge after the last block, at most 4, may go beyond
    // them), 500 units at most. The units' own costs are summed only for a
    // nation buying from its own file: under a stand-in file (another
    // nation's units under its code) the units keep their file's prices,
    // which are not the prices the nation pays.
    void ExpectWithinPoints(bool ownFile = true) {
        EXPECT_LE(gSpent, gAllowed + 4);
        if (ownFile) {
            EXPECT_LE(SideCostTotal(0) - freeHeadquarters_, gAllowed);
        }
        EXPECT_LE(UnitsOf(0).size(), 500u);
    }

    std::vector<int> nations_;
    // (nation of the order of battle, slot) of every attempt after the HQ.
    std::vector<std::pair<int, int>> attempted_;
    int32_t freeHeadquarters_ = 0; // cost of the units bought free (a free headquarters)
    int attempts_ = 0;             // buy attempts of the last purchase, headquarters included
};

TEST_F(PurchaseGridTest, EveryNationYearMissionAndBudgetEndsWithinItsPoints) {
    ASSERT_GE(nations_.size(), 4u);
    int run = 0;
    for (int nation : nations_)
        for (int year = 39; year <= 45; ++year)
            for (int month : {3, 9})
                for (int mission = 0; mission < 4; ++mission)
                    for (int points : {300, 1500, 5000, 40000}) {
                        const int kind = run++ % 5; // plain, beach, river, urban, winter
                        Purchase(nation, year, month, mission, points, kind);
                        const auto units = UnitsOf(0);
                        SCOPED_TRACE(testing::Message()
                                     << "nation " << nation << " " << month << "/" << year
                                     << " mission " << mission << " points " << points << " kind "
                                     << kind);
                        ExpectWithinPoints();
                        if (!HeadquartersServes(nation)) continue;
                        ASSERT_FALSE(units.empty());
                        const int hq = units.front();
                        EXPECT_EQ(gForm[gUnit[hq].formation].oobFormation, 1);
                        EXPECT_EQ(+gLeader[hq].rank, 8);
                        if (points < 1500) continue;
                        // A nation script buys the slots of its own numbering,
                        // which the starter file may leave empty or date out:
                        // it must try beyond its headquarters. The generic
                        // script's slots are all in the starter files.
                        if (PurchaseScriptOf(nation) == BuyForceGenericNation)
                            EXPECT_GT(units.size(), 1u);
                        else
                            EXPECT_GT(attempts_, 1);
                    }
}

// The nations whose formations a nation's script buys besides its own.
std::set<int> AlliesOf(int nation) {
    static const std::map<int, std::set<int>> allies = {
        {2, {6, 7}}, {4, {16}},     {7, {18}},    {9, {11}}, {15, {7}},
        {18, {7}},   {27, {7, 30}}, {29, {6, 7}}, {30, {7}}, {33, {34}},
    };
    const auto it = allies.find(nation);
    return it == allies.end() ? std::set<int>() : it->second;
}

// The nations that buy through a script of their own.
std::vector<int> ScriptedNations() {
    std::vector<int> nations;
    for (int nation = 1; nation < kAlignmentNations; ++nation)
        if (PurchaseScriptOf(nation) != BuyForceGenericNation) nations.push_back(nation);
    return nations;
}

// The purchases of a nation's sweep below: two a month of its service.
int SweepPurchases(int nation) {
    const ServicePeriod p = NationServicePeriod(nation);
    const int months = p.lastYear * 12 + p.lastMonth - (p.firstYear * 12 + p.firstMonth) + 1;
    return 2 * std::max(months, 0);
}

TEST(ScriptedNations, ThirtyThreeNationsBuyThroughScriptsOfTheirOwn) {
    EXPECT_EQ(ScriptedNations().size(), 33u);
}

// Every scripted nation over its service period month by month, two of the
// four missions each month in turn (each mission every other month), the
// battle kinds (plain, beach, river, urban, winter) and budgets in turn and
// one of 20 seeds (the whole grid would take a few minutes): the purchase
// ends and
// stays within its points, and it tries only slots of its own order of
// battle or its allies'. A nation whose starter file is not yet written
// buys from a stand-in (the German file under its number). The slots each
// nation tried are the data its order-of-battle file must hold. Each nation
// is a case of its own; kinds, budgets and seeds turn on from where the
// nations before it in the list left them.
class ScriptedNationMonthByMonth : public PurchaseGridTest,
                                   public testing::WithParamInterface<int> {};

TEST_P(ScriptedNationMonthByMonth, EndsWithinItsPointsAndTriesOnlyItsOwnOrItsAlliesSlots) {
    const int nation = GetParam();
    const fs::path oobs = dir_.path() / "game data" / "oobs";
    const fs::path standIn = oobs / "zrob016.obf";
    ASSERT_TRUE(fs::exists(standIn));
    const int budgets[] = {300, 1500, 5000, 40000};
    int run = 0;
    for (int before : ScriptedNations())
        if (before < nation) run += SweepPurchases(before);
    char name[16];
    std::snprintf(name, sizeof name, "zrob%03d.obf", nation);
    const bool ownFile = fs::exists(oobs / name);
    if (!ownFile) fs::copy_file(standIn, oobs / name);
    attempted_.clear();
    const ServicePeriod period = NationServicePeriod(nation);
    int monthIndex = 0;
    for (int year = period.firstYear, month = period.firstMonth;
         year * 12 + month <= period.lastYear * 12 + period.lastMonth;
         month = month % 12 + 1, year += month == 1 ? 1 : 0, ++monthIndex)
        for (int mission = monthIndex % 2; mission < 4; mission += 2, ++run) {
            const int kind = run % 5;
            const int points = budgets[(run / 5) % 4];
            Purchase(nation, year, month, mission, points, kind,
                     static_cast<uint32_t>(1 + run % 20) * 0x9E3779B9u);
            SCOPED_TRACE(testing::Message()
                         << "nation " << nation << " " << month << "/" << year << " mission "
                         << mission << " points " << points << " kind " << kind);
            ExpectWithinPoints(ownFile);
        }
    const std::set<int> allies = AlliesOf(nation);
    std::set<int> slots;
    for (const auto& [from, slot] : attempted_) {
        EXPECT_TRUE(from == nation || allies.count(from) == 1) << nation << " buys of " << from;
        // Britain's default slot beyond the 1000 buys nothing.
        if (slot != 1006) {
            EXPECT_LE(slot, 999) << nation;
        }
        EXPECT_GE(slot, 1) << nation;
        if (from == nation) slots.insert(slot);
    }
    EXPECT_GT(slots.size(), 5u) << nation;
}

INSTANTIATE_TEST_SUITE_P(Nations, ScriptedNationMonthByMonth, testing::ValuesIn(ScriptedNations()),
                         [](const testing::TestParamInfo<int>& info) {
                             return "nation" + std::to_string(info.param);
                         });

TEST_F(PurchaseGridTest, OneSeedOnePurchase) {
    struct Tables {
        std::vector<uint8_t> units, formations, leaders;
        uint64_t draws;
        bool operator==(const Tables&) const = default;
    };
    auto purchase = [&](uint32_t seed) {
        SetRandomSeed(seed);
        ResetRandomDrawCount();
        Purchase(nations_.back(), 43, 6, 1, 5000, 0);
        Tables t;
        auto bytes = [](const void* p, size_t n) {
            const auto* b = static_cast<const uint8_t*>(p);
            return std::vector<uint8_t>(b, b + n);
        };
        t.units = bytes(gUnit, sizeof gUnit);
        t.formations = bytes(gForm, sizeof gForm);
        t.leaders = bytes(gLeader, sizeof gLeader);
        t.draws = RandomDrawCount();
        return t;
    };
    const Tables first = purchase(77);
    EXPECT_GT(first.draws, 0u);
    EXPECT_TRUE(first == purchase(77));
    EXPECT_FALSE(first == purchase(78));
}

} // namespace
