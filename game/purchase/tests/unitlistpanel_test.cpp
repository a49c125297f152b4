// The unit list panel and the deletion of bought formations: refunds, the
// campaign's core rules, air strikes given back, what is never deleted, the
// chain of command after a deletion, the paging of the panel, and the
// deletion that finds its indices out of the tables.
#include "purchase/screens/unitlistpanel.h"

#include "common/testsupport/testpaths.h"
#include "data/battlestate.h"
#include "data/campaigntables.h"
#include "data/formation.h"
#include "data/oobcache.h"
#include "data/purchasetables.h"
#include "data/scenario.h"
#include "data/unitrecord.h"
#include "data/unitslots.h"
#include "data/usercampaign.h"
#include "platform/mapview/mapcursor.h"
#include "platform/random.h"
#include "platform/toolkit/buttonmenu.h"
#include "purchase/rules/formationbuy.h"
#include "purchase/rules/purchasestate.h"
#include "purchase/screens/purchasemode.h"
#include "purchase/tests/purchasescreentestsupport.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class UnitList : public PurchaseScreens {
  protected:
    // Headquarters (slot 1, one unit of type 1), infantry platoons of three
    // (slot 2), fighter-bombers (slot 3), a platoon holding a fighter-bomber
    // that leads it (slot 4).
    void Fixture() {
        AddUnit(1, 1, 40);
        AddUnit(2, 1, 30);
        AddUnit(3, 44, 90);
        AddFormation(1, 1, {1});
        AddFormation(2, 1, {2, 2, 2});
        AddFormation(3, 1, {3});
        AddFormation(4, 1, {3, 2});
    }
    // Buys the slot for side 0; the units it bought.
    std::vector<int> Buy(int slot) {
        const std::vector<int> before = UnitsOfSide();
        gAllowed = 60000;
        FormationCost(slot, 0);
        BuyFormation(0, slot);
        std::vector<int> bought;
        for (int u : UnitsOfSide())
            if (std::find(before.begin(), before.end(), u) == before.end()) bought.push_back(u);
        return bought;
    }
    std::vector<int> UnitsOfSide() const {
        std::vector<int> units;
        for (int u = 0; u < kMaxUnits; ++u)
            if (gUnit[u].inUse && gUnit[u].side == 0) units.push_back(u);
        return units;
    }
    void Prepare(const std::string& script = "") {
        Fixture();
        Begin(script);
        gActiveSide = 0;
        LoadNationOob(kFixtureNation);
        SetRandomSeed(3);
    }
};

} // namespace

TEST_F(UnitList, DeletingAFormationGivesItsPointsBack) {
    Prepare();
    Buy(1);
    const uint16_t afterHq = gSpent;
    const std::vector<int> platoon = Buy(2);
    ASSERT_EQ(platoon.size(), 3u);
    EXPECT_GT(gSpent, afterHq);
    const int f = gUnit[platoon[0]].formation;
    DeleteLastFormation(int16_t(platoon[1]));
    EXPECT_EQ(gSpent, afterHq);
    for (int u : platoon)
        EXPECT_EQ(+gUnit[u].inUse, 0);
    EXPECT_EQ(+gForm[f].inUse, 0);
}

// After the campaign's first battle a core formation's points go back into
// the allowance, each unit's cost less its damage, once the player agrees;
// in the first battle they go back into what is spent.
TEST_F(UnitList, ACoreFormationAfterTheFirstBattleRaisesTheAllowance) {
    struct Case {
        int16_t battles;
        const char* key;
        bool deleted;
        bool raisesAllowed;
    } cases[] = {{1, "y", true, true}, {1, "n", false, false}, {0, "Y", true, false}};
    for (const Case& c : cases) {
        Prepare(std::string("key ") + c.key + "\n");
        gCamp = 1;
        Buy(1);
        const std::vector<int> platoon = Buy(2);
        for (int u : platoon)
            gUnit[u].coreUnit = 1;
        gUnit[platoon[0]].damage = 10;
        gScenario.battlesFought = c.battles;
        gRebuildMenuUsed = 1;
        gAllowed = 1000;
        const uint16_t spent = gSpent;
        int costs = 0;
        for (int u : platoon)
            costs += gUnit[u].cost;
        DeleteLastFormation(int16_t(platoon[2]));
        EXPECT_EQ(gUnit[platoon[0]].inUse == 0, +c.deleted) << c.key;
        EXPECT_TRUE(Shows("Delete existing core formation? Y/N"));
        EXPECT_EQ(gAllowed, c.raisesAllowed ? 1000 + costs - 10 : 1000) << c.key;
        EXPECT_EQ(gSpent, c.deleted && !c.raisesAllowed ? spent - costs : spent) << c.key;
        gRebuildMenuUsed = 0;
        gCamp = 0;
        TearDown();
    }
}

// In a campaign's first battle the core force is still being chosen: a core
// formation goes once the player agrees, and its points go back into what
// is spent. Only a FIXED-core user campaign, whose core force came with its
// first scenario, keeps it; the core type of a user campaign played earlier
// does not count in another kind of campaign. The battle limit chosen at
// set-up plays no part.
TEST_F(UnitList, ACoreFormationBoughtInTheFirstBattleMayGo) {
    constexpr uint8_t kGenerated = 1, kUser = 3, kLong = 4, kPbem = 5;
    struct Case {
        const char* name;
        uint8_t campaignKind;
        int16_t coreType;
        int16_t battleLimit;
        uint16_t purchaseKind;
        bool deleted;
    } cases[] = {
        {"generated, core force", kGenerated, 0, 20, 1, true},
        {"generated, support", kGenerated, 0, 3, 2, true},
        {"long", kLong, 0, 40, 1, true},
        {"user, OPEN core", kUser, 0, 0, 1, true},
        {"user, FIXED core", kUser, kFixedCore, 0, 2, false},
        {"PBEM", kPbem, 0, 10, 1, true},
        {"generated after a FIXED user campaign", kGenerated, kFixedCore, 20, 1, true},
    };
    for (const Case& c : cases) {
        Prepare("key y\n");
        gCamp = 1;
        Buy(1);
        const uint16_t afterHq = gSpent;
        const std::vector<int> platoon = Buy(2);
        ASSERT_EQ(+gUnit[platoon[0]].coreUnit, 1) << c.name;
        gCampNum = c.campaignKind;
        gUserCampaign.coreType = c.coreType;
        gScenario.battlesFought = 0;
        gScenario.campaignBattles = c.battleLimit;
        gCamp = c.purchaseKind;
        const uint16_t spent = gSpent, allowed = gAllowed;
        DeleteLastFormation(int16_t(platoon[1]));
        EXPECT_EQ(Shows("Delete existing core formation? Y/N"), c.deleted) << c.name;
        EXPECT_EQ(Shows("You cannot delete an existing"), !c.deleted) << c.name;
        EXPECT_EQ(gUnit[platoon[0]].inUse == 0, c.deleted) << c.name;
        EXPECT_EQ(gSpent, c.deleted ? afterHq : spent) << c.name;
        EXPECT_EQ(gAllowed, allowed) << c.name;
        ClearUserCampaign();
        gCampNum = 0;
        gCamp = 0;
        TearDown();
    }
}

TEST_F(UnitList, ACoreFormationOutsideTheRebuildMenuStays) {
    Prepare();
    gCamp = 1;
    Buy(1);
    const std::vector<int> platoon = Buy(2);
    gUnit[platoon[0]].coreUnit = 1;
    gScenario.battlesFought = 2;
    DeleteLastFormation(int16_t(platoon[0]));
    EXPECT_EQ(gUnit[platoon[0]].inUse, 1);
    EXPECT_TRUE(Shows("You cannot delete an existing"));
    gCamp = 0;
}

// The refund into the allowance stops at 65535 instead of coming round.
TEST_F(UnitList, TheRefundIntoTheAllowanceDoesNotWrap) {
    Prepare("key y\n");
    gCamp = 1;
    Buy(1);
    const std::vector<int> platoon = Buy(2);
    gUnit[platoon[0]].coreUnit = 1;
    gScenario.battlesFought = 1;
    gRebuildMenuUsed = 1;
    gAllowed = 65500;
    DeleteLastFormation(int16_t(platoon[0]));
    EXPECT_EQ(gAllowed, 65535);
    gRebuildMenuUsed = 0;
    gCamp = 0;
}

TEST_F(UnitList, AnAirSupportFormationGivesAnAirStrikeBack) {
    struct Case {
        int slot;
        int strikesBack;
    } cases[] = {{3, 1}, {4, 1}, {2, 0}};
    for (const Case& c : cases) {
        Prepare();
        Buy(1);
        gAirControl[0] = 5;
        const std::vector<int> bought = Buy(c.slot);
        const int after = gAirControl[0];
        DeleteLastFormation(int16_t(bought.back()));
        EXPECT_EQ(gAirControl[0], after + c.strikesBack) << c.slot;
        TearDown();
    }
}

TEST_F(UnitList, FormationZeroAndTheFirstUnitAreNeverDeleted) {
    Prepare();
    const std::vector<int> hq = Buy(1);
    const std::vector<int> platoon = Buy(2);
    ASSERT_EQ(gUnit[hq[0]].formation, 0);
    const uint16_t spent = gSpent;
    DeleteLastFormation(int16_t(hq[0]));
    EXPECT_EQ(gUnit[hq[0]].inUse, 1);
    // A second unit moved into formation 0 is not deleted either.
    gUnit[platoon[0]].formation = 0;
    DeleteLastFormation(int16_t(platoon[0]));
    EXPECT_EQ(gUnit[platoon[0]].inUse, 1);
    EXPECT_EQ(gSpent, spent);
}

TEST_F(UnitList, SubordinatesReportToTheDeletedFormationsHigherHq) {
    Prepare();
    const std::vector<int> hq = Buy(1);
    const std::vector<int> a = Buy(2);
    const std::vector<int> b = Buy(2);
    const int fa = gUnit[a[0]].formation, fb = gUnit[b[0]].formation;
    gForm[fa].higherHq = int16_t(hq[0]);
    gForm[fb].higherHq = gForm[fa].designatedHq;
    DeleteLastFormation(int16_t(a[0]));
    EXPECT_EQ(+gForm[fb].higherHq, hq[0]);
}

// An index that does not fit the tables is noted in the PBEM report and
// changes nothing.
TEST_F(UnitList, AnIndexOutsideTheTablesIsNotedAndChangesNothing) {
    Prepare();
    Buy(1);
    const std::vector<int> platoon = Buy(2);
    const uint16_t spent = gSpent;
    struct Case {
        int16_t unit;
        int16_t formation; // given to the platoon's first unit; -2 keeps it
    } cases[] = {{1200, -2}, {-1, -2}, {999, -2}, {0, 450}, {0, -5}};
    for (const Case& c : cases) {
        const int16_t unit = c.unit == 0 ? int16_t(platoon[0]) : c.unit;
        const int16_t kept = gUnit[platoon[0]].formation;
        if (c.formation != -2) gUnit[platoon[0]].formation = c.formation;
        DeleteLastFormation(unit);
        gUnit[platoon[0]].formation = kept;
        EXPECT_EQ(gSpent, spent) << c.unit << " " << c.formation;
        for (int u : platoon)
            EXPECT_EQ(+gUnit[u].inUse, 1) << c.unit << " " << c.formation;
    }
    const std::string report = zrtest::ReadText(dir_.path() / "PBEMPaths.txt");
    EXPECT_NE(report.find("Crash detected in DeleteLastFormation with index 1200 \n"),
              std::string::npos);
    EXPECT_NE(report.find("Crash detected in DeleteLastFormation with index -1 \n"),
              std::string::npos);
}

// The unit that ends a page of the panel is the first line of the next.
TEST_F(UnitList, TheUnitEndingAPageStartsTheNext) {
    AddUnit(5, 1, 5);
    AddFormation(5, 1, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
    Prepare();
    Buy(1);
    for (int i = 0; i < 8; ++i)
        Buy(5);
    CreateButtonMenu(&gMenu, 0, 0, -1, "");
    const int16_t first = FirstUnitOfSide(0);
    const int16_t last = UnitListPanel(true, first, true, true, -1);
    ASSERT_GT(last, first);
    EXPECT_NE(FindButton(&gMenu, kNextUnitsId), nullptr);
    EXPECT_EQ(FindButton(&gMenu, kPreviousUnitsId), nullptr);
    EXPECT_NE(FindButton(&gMenu, int16_t(kDeleteFormationId + last)), nullptr);
    CloseButtonMenu(&gMenu);
    CreateButtonMenu(&gMenu, 0, 0, -1, "");
    UnitListPanel(true, last, true, true, -1);
    MenuButton* top = FindButton(&gMenu, int16_t(kDeleteFormationId + last));
    ASSERT_NE(top, nullptr);
    EXPECT_NE(FindButton(&gMenu, kPreviousUnitsId), nullptr);
    CloseButtonMenu(&gMenu);
}

// The stack of earlier pages keeps the newest twenty, and an empty stack
// gives no unit.
TEST(UnitPageStackTest, KeepsTheNewestTwenty) {
    UnitPageStack stack;
    EXPECT_EQ(stack.Pop(), -1);
    for (int16_t u = 0; u < 25; ++u)
        stack.Push(u);
    EXPECT_EQ(+stack.depth, UnitPageStack::kDepth);
    for (int16_t u = 24; u >= 5; --u)
        EXPECT_EQ(stack.Pop(), u);
    EXPECT_EQ(stack.Pop(), -1);
}

TEST(SaturatingAddTest, StaysWithinSixteenBits) {
    struct Case {
        uint16_t value;
        int32_t add;
        uint16_t sum;
    } cases[] = {{65530, 10, 65535}, {100, 20, 120}, {10, -20, 0}, {65535, 65535, 65535}};
    for (const Case& c : cases)
        EXPECT_EQ(SaturatingAdd(c.value, c.add), +c.sum) << c.value << " + " << c.add;
}
